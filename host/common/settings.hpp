#pragma once
// Host settings: build-time defaults (host names for the policy and the bridge) and the
// few things a launch can change (the API base URL, test hooks).
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::host {

struct HostSettings {
  std::string api_url;       // published to the page as window.__VELMORA_API_URL__
  std::string service_host;  // "host[:port]" for connect-src and the bridge scope
  std::vector<std::string> map_script_hosts;
  std::vector<std::string> map_api_hosts;
  std::vector<std::string> tile_hosts;
  // Test-only: report page events on stdout and accept window commands on stdin.
  bool test_hooks = false;
};

HostSettings default_settings();

using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

struct ArgumentsResult {
  std::optional<HostSettings> settings;  // empty when the launch should stop
  std::string message;                   // usage error, help or version text
  int exit_status = 0;
};

// Flags: --api-url URL (or --api-url=URL), --help, --version.
// Environment: VELMORA_API_URL (flag wins), VELMORA_TEST_HOOKS=1.
ArgumentsResult parse_arguments(std::span<const std::string_view> args, const EnvLookup& env);

std::string usage_text();

}  // namespace velmora::host
