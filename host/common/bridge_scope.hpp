#pragma once
// Which URLs page scripts may reach through the HTTP bridge: https://<service host>/**.
#include <string>
#include <string_view>

#include "common/url.hpp"

namespace velmora::host {

struct ScopeDecision {
  bool allowed = false;
  std::string url;     // the normalised URL to request when allowed
  std::string reason;  // why it was refused otherwise
};

class BridgeScope {
 public:
  // `service_host` is "host" or "host:port" (port 443 when omitted).
  explicit BridgeScope(std::string_view service_host);

  bool valid() const { return !host_.empty(); }
  ScopeDecision check(std::string_view url) const;

 private:
  std::string host_;
  int port_ = 443;
};

}  // namespace velmora::host
