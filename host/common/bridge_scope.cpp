/*
 * Decides whether a page script's URL may be fetched: it must parse, use https and name exactly
 * the configured host and port. The normalised form of the URL is what gets requested.
 */
#include "common/bridge_scope.hpp"

namespace velmora::host {

// An unparsable setting leaves host_ empty, so valid() is false and check refuses every URL.
BridgeScope::BridgeScope(std::string_view service_host) {
  if (const auto parsed = parse_host_setting(service_host, 443)) {
    host_ = parsed->first;
    port_ = parsed->second;
  }
}

ScopeDecision BridgeScope::check(std::string_view text) const {
  ScopeDecision decision;
  const auto parsed = parse_http_url(text);
  if (!parsed.url) {
    decision.reason = "malformed URL: " + parsed.error;
    return decision;
  }
  const auto& url = *parsed.url;
  if (url.scheme != "https") {
    decision.reason = "only https:// requests are allowed";
    return decision;
  }
  // Whole-host comparison: "api.example.com.evil.net" must not pass as "api.example.com".
  if (host_.empty() || url.host != host_ || url.port != port_) {
    decision.reason = "the host " + url.origin() + " is outside the allowed scope";
    return decision;
  }
  decision.allowed = true;
  decision.url = url.to_string();
  return decision;
}

}  // namespace velmora::host
