#pragma once
// Everything the window needs, built once before the event loop starts.
#include <memory>
#include <string>

#include "common/identity.hpp"
#include "common/packed_site.hpp"
#include "common/resolver.hpp"
#include "common/settings.hpp"

namespace velmora::host {

inline constexpr std::string_view kAppScheme = "velmora";
inline constexpr std::string_view kAppOrigin = "velmora://app";

struct AppContext {
  WindowConfig window;
  HostSettings settings;
  std::string policy;
  std::unique_ptr<SiteTable> site;
  std::unique_ptr<SiteResolver> resolver;
  std::string page_start_script;  // runs in every page before its own scripts
  // The site's router owns every path, so the window opens on "/" (answered with the
  // entry page) rather than on "/index.html", which is not a route of the dashboard.
  std::string entry_url() const { return std::string(kAppOrigin) + "/"; }
};

struct ContextResult {
  std::unique_ptr<AppContext> context;
  std::string error;
};

ContextResult build_app_context(const HostSettings& settings, const PackedSite& site, LogSink log);

// The script published at document start: the API base URL and the command entry point
// `window.__VELMORA_HOST__.invoke(name, args)`.
std::string page_start_script(std::string_view api_url, std::string_view handler_name);

inline constexpr std::string_view kCommandHandler = "velmora";
inline constexpr std::string_view kTestHandler = "velmoraTest";

}  // namespace velmora::host
