/*
 * Checks build_content_security_policy by splitting its text back into directives. parse_policy
 * cuts the text at each semicolon, takes the first word of each piece as the directive name and
 * the remaining words as its sources, and fails the test on a repeated name. The tests build their
 * input from settings() and compare the parsed map against exact source lists. They also check
 * where digests are placed, and that an API origin equal to the service host is listed once.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/policy.hpp"

namespace velmora::host {
namespace {

// directive name -> its sources, in order
std::map<std::string, std::vector<std::string>> parse_policy(const std::string& policy) {
  std::map<std::string, std::vector<std::string>> out;
  std::stringstream directives(policy);
  std::string directive;
  while (std::getline(directives, directive, ';')) {
    std::istringstream words(directive);
    std::string name;
    words >> name;
    // A piece with no words, such as the one after a trailing ';', gives an empty name and is
    // skipped.
    if (name.empty()) continue;
    // A repeat is reported but parsing goes on, so the later sources are appended to the earlier
    // entry.
    EXPECT_FALSE(out.contains(name)) << "repeated directive " << name;
    std::string source;
    while (words >> source) out[name].push_back(source);
  }
  return out;
}

bool has(const std::vector<std::string>& sources, const std::string& source) {
  return std::find(sources.begin(), sources.end(), source) != sources.end();
}

PolicySettings settings() {
  PolicySettings s;
  s.app_origin = "velmora://app";
  s.service_host = "api.velmora.example";
  s.api_origin = "http://127.0.0.1:8080";
  s.map_script_hosts = {"https://maps.provider.example", "https://*.provider.example",
                        "https://*.provider-static.example"};
  s.map_api_hosts = {"https://api.provider.example"};
  s.tile_hosts = {"https://*.tiles.example"};
  return s;
}

TEST(ContentSecurityPolicy, HasEveryDirectiveWithItsSources) {
  const std::string_view digests[] = {"sha256-AAAA", "sha256-BBBB"};
  const auto policy = parse_policy(build_content_security_policy(settings(), digests));

  // Comparing whole vectors checks order too: swapping 'unsafe-inline' and 'unsafe-eval' fails.
  // Digests come last in script-src, quoted, in the order they were passed.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"default-src", {"'self'", "velmora:"}},
      {"img-src", {"'self'", "data:", "https:", "velmora:", "blob:"}},
      {"style-src", {"'self'", "'unsafe-inline'"}},
      {"font-src", {"'self'", "data:"}},
      {"script-src",
       {"'self'", "'unsafe-inline'", "'unsafe-eval'", "https://maps.provider.example",
        "https://*.provider.example", "https://*.provider-static.example", "'sha256-AAAA'",
        "'sha256-BBBB'"}},
      {"connect-src",
       {"'self'", "velmora:", "https://api.velmora.example", "http://127.0.0.1:8080",
        "https://api.provider.example", "https://*.tiles.example"}},
      {"worker-src", {"'self'", "blob:"}},
  };
  EXPECT_EQ(policy, expected);
}

TEST(ContentSecurityPolicy, EveryDigestIsQuotedInScriptSrcOnly) {
  std::vector<std::string> texts;
  // Builds 318 distinct digests so that the policy is long; each must appear quoted in script-src
  // and nowhere else.
  for (int i = 0; i < 318; ++i) texts.push_back("sha256-digest" + std::to_string(i) + "=");
  std::vector<std::string_view> digests(texts.begin(), texts.end());
  const auto text = build_content_security_policy(settings(), digests);
  const auto policy = parse_policy(text);
  for (const auto& digest : texts) {
    EXPECT_TRUE(has(policy.at("script-src"), "'" + digest + "'")) << digest;
  }
  for (const auto& [name, sources] : policy) {
    if (name == "script-src") continue;
    for (const auto& source : sources) EXPECT_EQ(source.find("sha256-"), std::string::npos) << name;
  }
  // The policy is used as one header value, so it must hold no line break.
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(ContentSecurityPolicy, ApiOnTheServiceHostIsListedOnce) {
  auto s = settings();
  // With this API origin, the https origin derived from service_host and the API origin are the
  // same string.
  s.api_origin = "https://api.velmora.example";
  const auto policy = parse_policy(build_content_security_policy(s, {}));
  const auto& connect = policy.at("connect-src");
  EXPECT_EQ(std::count(connect.begin(), connect.end(), "https://api.velmora.example"), 1);
}

}  // namespace
}  // namespace velmora::host
