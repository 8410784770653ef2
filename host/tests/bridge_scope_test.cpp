#include <gtest/gtest.h>

#include <string>

#include "common/bridge_scope.hpp"
#include "common/url.hpp"

namespace velmora::host {
namespace {

struct ScopeCase {
  std::string url;
  bool allowed;
  std::string why;
};

void expect_scope(const BridgeScope& scope, const std::vector<ScopeCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url + " (" + c.why + ")");
    const auto decision = scope.check(c.url);
    EXPECT_EQ(decision.allowed, c.allowed) << decision.reason;
    if (!c.allowed) {
      EXPECT_FALSE(decision.reason.empty());
    }
  }
}

TEST(BridgeScope, AllowsHttpsOnTheServiceHostAnyPath) {
  expect_scope(BridgeScope("api.velmora.example"), {
      {"https://api.velmora.example/anything", true, "plain path"},
      {"https://api.velmora.example/", true, "root"},
      {"https://api.velmora.example", true, "no path"},
      {"https://api.velmora.example/a/b/c?x=1&y=%20#frag", true, "query and fragment"},
      {"HTTPS://API.Velmora.Example/menu", true, "case of scheme and host"},
      {"https://api.velmora.example./menu", true, "trailing dot of a fully qualified name"},
      {"https://api.velmora.example:443/menu", true, "explicit default port"},
  });
}

TEST(BridgeScope, RefusesEverythingOutsideTheScope) {
  expect_scope(BridgeScope("api.velmora.example"), {
      {"http://api.velmora.example/anything", false, "plain http on the service host"},
      {"ws://api.velmora.example/", false, "other scheme"},
      {"file:///etc/passwd", false, "file"},
      {"https://evil.example/", false, "other host"},
      {"https://velmora.example/", false, "parent domain"},
      {"https://x.api.velmora.example/", false, "subdomain"},
      {"https://api.velmora.example.evil.example/", false, "host that starts with the name"},
      {"https://api.velmora.examples/", false, "longer top-level name"},
      {"https://api.velmora.example-evil.example/", false, "dash continuation"},
      {"https://api.velmora.example@evil.example/", false, "user info then other host"},
      {"https://user:pass@api.velmora.example/", false, "credentials in the URL"},
      {"https://evil.example@api.velmora.example/", false, "user info before the service host"},
      {"https://api.velmora.example:8443/", false, "other port"},
      {"https://api.velmora.example\\@evil.example/", false, "back-slash trick"},
      {"https://api.velmora.example%2F@evil.example/", false, "encoded slash in authority"},
      {"https://api%2evelmora.example/", false, "percent-encoded host"},
      {"https:/api.velmora.example/", false, "one slash"},
      {"https:api.velmora.example/", false, "no slashes"},
      {"//api.velmora.example/", false, "scheme-relative"},
      {"/menu-items", false, "relative"},
      {"", false, "empty"},
      {"https://", false, "no host"},
      {"https:///menu", false, "empty host"},
      {"https://api.velmora.example:/", false, "empty port"},
      {"https://api.velmora.example:99999/", false, "port out of range"},
      {"https://api.velmora.example:44x/", false, "port not numeric"},
      {"https://api..velmora.example/", false, "empty label"},
      {"https://api.velmora.example /x", false, "space"},
      {"https://api.velmora.example/\n", false, "line break"},
      {"https://api.velmora.example/\xc3\xa9", false, "raw non-ASCII"},
      {"https://[::1]/", false, "IPv6 literal"},
      {"https://api.velmora.example/" + std::string(9000, 'a'), false, "oversized URL"},
  });
}

TEST(BridgeScope, ServiceHostWithPortAndLiteralAddresses) {
  expect_scope(BridgeScope("localhost:8443"), {
      {"https://localhost:8443/api/health", true, "same port"},
      {"https://localhost/api/health", false, "default port is another port"},
      {"https://localhost:8444/", false, "neighbouring port"},
  });
  expect_scope(BridgeScope("127.0.0.1"), {
      {"https://127.0.0.1/x", true, "IPv4 literal"},
      {"https://127.0.0.10/x", false, "longer address"},
  });
  EXPECT_FALSE(BridgeScope("").valid());
  EXPECT_FALSE(BridgeScope("https://api.velmora.example").valid());
  EXPECT_FALSE(BridgeScope("user@api.velmora.example").valid());
  EXPECT_TRUE(BridgeScope("api.velmora.example").valid());
}

TEST(BridgeScope, RequestsTheNormalisedUrlItChecked) {
  const auto decision =
      BridgeScope("api.velmora.example").check("HTTPS://API.VELMORA.EXAMPLE:443/a?b=1#frag");
  ASSERT_TRUE(decision.allowed);
  EXPECT_EQ(decision.url, "https://api.velmora.example/a?b=1");
}

TEST(UrlParser, SplitsAbsoluteUrls) {
  const auto parsed = parse_http_url("http://127.0.0.1:8080/api/v1?x=1");
  ASSERT_TRUE(parsed.url) << parsed.error;
  EXPECT_EQ(parsed.url->scheme, "http");
  EXPECT_EQ(parsed.url->host, "127.0.0.1");
  EXPECT_EQ(parsed.url->port, 8080);
  EXPECT_EQ(parsed.url->path, "/api/v1");
  EXPECT_EQ(parsed.url->query, "x=1");
  EXPECT_EQ(parsed.url->origin(), "http://127.0.0.1:8080");

  const auto v6 = parse_http_url("http://[::1]:9000/");
  ASSERT_TRUE(v6.url) << v6.error;
  EXPECT_EQ(v6.url->origin(), "http://[::1]:9000");
  EXPECT_EQ(parse_http_url("https://example.com:443/").url->origin(), "https://example.com");
}

}  // namespace
}  // namespace velmora::host
