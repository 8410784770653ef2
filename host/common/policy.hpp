#pragma once
// The content-security policy that every HTML response carries.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::host {

struct PolicySettings {
  std::string app_origin;                     // the host's own scheme, e.g. "velmora://app"
  std::string service_host;                   // e.g. "api.velmora.example" (HTTPS only)
  std::string api_origin;                     // origin of the API base URL published to the page
  std::vector<std::string> map_script_hosts;  // web map provider: scripts
  std::vector<std::string> map_api_hosts;     // web map provider: API and static content
  std::vector<std::string> tile_hosts;        // public map-tile service
};

// Directives in a fixed order; the digests land at the end of script-src.
std::string build_content_security_policy(const PolicySettings& settings,
                                          std::span<const std::string_view> script_digests);

}  // namespace velmora::host
