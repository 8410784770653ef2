/*
 * Assembles the AppContext the window runs with and stops at the first unusable input. The API URL
 * and service host are checked first, then the packed site is loaded into a SiteTable. Only a
 * valid table yields the script digests that the content security policy is built from, and the
 * resolver and page start script come last. On failure the result carries an error text and a null
 * context.
 */
#include "common/app_context.hpp"

#include <nlohmann/json.hpp>

#include "common/bridge_scope.hpp"
#include "common/policy.hpp"
#include "common/url.hpp"

namespace velmora::host {

std::string page_start_script(std::string_view api_url, std::string_view handler_name) {
  // JSON string literals are valid JavaScript; dump() escapes quotes and control characters.
  const std::string url = nlohmann::json(std::string(api_url)).dump(-1, ' ', true);
  const std::string handler = nlohmann::json(std::string(handler_name)).dump();
  // Because defineProperty is given only a value, __VELMORA_HOST__ is neither writable nor
  // configurable, and the frozen object keeps invoke from being replaced; a missing args is sent
  // as {}.
  return "window.__VELMORA_API_URL__ = " + url + ";\n"
         "Object.defineProperty(window, '__VELMORA_HOST__', {value: Object.freeze({\n"
         "  invoke(cmd, args) {\n"
         "    return window.webkit.messageHandlers[" + handler + "].postMessage(\n"
         "      {cmd: String(cmd), args: args === undefined ? {} : args});\n"
         "  },\n"
         "})});\n";
}

ContextResult build_app_context(const HostSettings& settings, const PackedSite& site,
                                LogSink log) {
  ContextResult result;
  const auto api = parse_http_url(settings.api_url);
  if (!api.url) {
    result.error = "the API URL `" + settings.api_url + "` is not usable: " + api.error;
    return result;
  }
  if (!BridgeScope(settings.service_host).valid()) {
    result.error = "the service host setting `" + settings.service_host + "` is not a host name";
    return result;
  }

  auto context = std::make_unique<AppContext>();
  context->settings = settings;
  context->site = std::make_unique<SiteTable>(site);
  if (!context->site->valid()) {
    result.error = "the packed site is unusable: " + context->site->error();
    return result;
  }

  PolicySettings policy;
  policy.app_origin = std::string(kAppOrigin);
  policy.service_host = settings.service_host;
  policy.api_origin = api.url->origin();
  policy.map_script_hosts = settings.map_script_hosts;
  policy.map_api_hosts = settings.map_api_hosts;
  policy.tile_hosts = settings.tile_hosts;
  // The digests come from the site table, so the policy can only be built after the validity check
  // above has passed.
  context->policy = build_content_security_policy(policy, context->site->script_digests());
  context->resolver = std::make_unique<SiteResolver>(*context->site, context->policy, std::move(log));
  context->page_start_script = page_start_script(settings.api_url, kCommandHandler);
  result.context = std::move(context);
  return result;
}

}  // namespace velmora::host
