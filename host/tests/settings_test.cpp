/*
 * Covers parse_arguments, page_start_script and build_app_context. parse() runs parse_arguments
 * with a lookup backed by a map in place of the process environment, so each case sets its own
 * variables. On success the result carries settings; on a stop, settings are empty and exit_status
 * and message say what to report. build_app_context turns settings and a packed site into a
 * context holding the policy, a resolver that serves that policy, and the entry URL, or into an
 * error naming the bad input.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/app_context.hpp"
#include "common/settings.hpp"
#include "site_fixture.hpp"

namespace velmora::host {
namespace {

ArgumentsResult parse(std::vector<std::string_view> args,
                      std::map<std::string, std::string> env = {}) {
  // env is a by-value parameter that lives for the whole call, so capturing it by reference holds.
  // An unknown name gives nullopt, which counts as unset.
  return parse_arguments(args, [&](std::string_view name) -> std::optional<std::string> {
    const auto it = env.find(std::string(name));
    if (it == env.end()) return std::nullopt;
    return it->second;
  });
}

// Precedence is flag, then environment, then default, and both "--api-url X" and "--api-url=X" are
// accepted.
TEST(HostArguments, ApiUrlFromFlagThenEnvironmentThenDefault) {
  EXPECT_EQ(parse({}).settings->api_url, default_settings().api_url);
  EXPECT_EQ(parse({}, {{"VELMORA_API_URL", "http://10.0.0.2:9000"}}).settings->api_url,
            "http://10.0.0.2:9000");
  EXPECT_EQ(parse({"--api-url", "http://127.0.0.1:1"}, {{"VELMORA_API_URL", "http://x"}})
                .settings->api_url,
            "http://127.0.0.1:1");
  EXPECT_EQ(parse({"--api-url=https://api.velmora.example/v1"}).settings->api_url,
            "https://api.velmora.example/v1");
}

TEST(HostArguments, TestHooksOnlyByExplicitSwitch) {
  EXPECT_FALSE(parse({}).settings->test_hooks);
  // A value of "0" leaves the hooks off; only "1" is shown switching them on.
  EXPECT_FALSE(parse({}, {{"VELMORA_TEST_HOOKS", "0"}}).settings->test_hooks);
  EXPECT_TRUE(parse({}, {{"VELMORA_TEST_HOOKS", "1"}}).settings->test_hooks);
}

TEST(HostArguments, UsageErrorsStopTheLaunch) {
  // A flag missing its value and an unknown flag both stop with status 2 and the usage text.
  // --version also stops with no settings, but with status 0.
  for (const auto& args : std::vector<std::vector<std::string_view>>{{"--api-url"}, {"--bogus"}}) {
    const auto result = parse(args);
    EXPECT_FALSE(result.settings);
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_NE(result.message.find("Usage:"), std::string::npos);
  }
  const auto version = parse({"--version"});
  EXPECT_FALSE(version.settings);
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.message, "velmora-dashboard 1.4.20\n");
}

TEST(AppContext, PublishesTheApiUrlSafelyQuoted) {
  // The URL carries a double quote, script text and a raw U+2028. The expected line shows the
  // quotes escaped and U+2028 written as the six-character escape, so the value stays inside one
  // string literal.
  const auto script = page_start_script("http://127.0.0.1:8080/\"+alert(1)+\"\u2028", "velmora");
  EXPECT_NE(script.find(R"(window.__VELMORA_API_URL__ = "http://127.0.0.1:8080/\"+alert(1)+\"\u2028";)"),
            std::string::npos)
      << script;
}

TEST(AppContext, BuildsPolicyAndResolverFromSettings) {
  testing::SiteFixture fixture;
  fixture.add("/index.html", "<p>x</p>").digest("sha256-abc=");
  HostSettings settings = default_settings();
  settings.api_url = "http://127.0.0.1:8123/api";
  settings.service_host = "api.velmora.example";
  const auto built = build_app_context(settings, fixture.site(), nullptr);
  ASSERT_TRUE(built.context) << built.error;
  const auto& policy = built.context->policy;
  EXPECT_NE(policy.find("connect-src 'self' velmora: https://api.velmora.example http://127.0.0.1:8123"),
            std::string::npos)
      << policy;
  EXPECT_NE(policy.find("'sha256-abc='"), std::string::npos);
  // The resolver attaches exactly the policy string stored in the context.
  EXPECT_EQ(*built.context->resolver->resolve("/").header("Content-Security-Policy"), policy);
  EXPECT_EQ(built.context->entry_url(), "velmora://app/");
}

TEST(AppContext, CreationFailsOnUnusableSettingsOrSite) {
  testing::SiteFixture good;
  good.add("/index.html", "x");
  testing::SiteFixture no_entry;
  no_entry.add("/app.js", "x");
  struct Case {
    std::string api_url;
    std::string service_host;
    const testing::SiteFixture* site;
    std::string error_part;
  };
  // A value that is not a URL and an ftp URL are both refused as API URL. The service host must be
  // a bare host, so a scheme is refused. A site without index.html fails as well.
  const Case cases[] = {
      {"not a url", "localhost", &good, "API URL"},
      {"ftp://127.0.0.1/", "localhost", &good, "API URL"},
      {"http://127.0.0.1:8080", "https://localhost", &good, "service host"},
      {"http://127.0.0.1:8080", "localhost", &no_entry, "index.html"},
  };
  for (const auto& c : cases) {
    HostSettings settings = default_settings();
    settings.api_url = c.api_url;
    settings.service_host = c.service_host;
    const auto built = build_app_context(settings, c.site->site(), nullptr);
    EXPECT_FALSE(built.context);
    EXPECT_NE(built.error.find(c.error_part), std::string::npos) << built.error;
  }
}

}  // namespace
}  // namespace velmora::host
