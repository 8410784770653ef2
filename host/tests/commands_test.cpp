#include <gtest/gtest.h>

#include "common/bridge_scope.hpp"
#include "common/commands.hpp"
#include "common/http_bridge.hpp"

namespace velmora::host {
namespace {

TEST(CommandTable, AnswersTheTwoCommands) {
  const auto ping = run_app_command("ping");
  ASSERT_TRUE(ping.ok);
  EXPECT_EQ(ping.value, "pong");
  const auto version = run_app_command("get_app_version");
  ASSERT_TRUE(version.ok);
  EXPECT_EQ(version.value, "1.4.20");
}

TEST(CommandTable, RefusesEverythingElseAsUnknown) {
  for (const char* name : {"pong", "PING", "ping ", "", "get_app_versions", "fetch"}) {
    SCOPED_TRACE(name);
    const auto result = run_app_command(name);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, std::string("unknown command `") + name + "`");
  }
}

TEST(CommandRouter, RoutesBridgeOperationsToTheBridgeAndTheRestToTheTable) {
  HttpBridge bridge(BridgeScope("api.velmora.example"), nullptr,
                    [](std::function<void()> task) { task(); });
  const CommandRouter router(&bridge);
  std::vector<CommandResult> replies;
  const auto collect = [&](CommandResult r) { replies.push_back(std::move(r)); };

  router.invoke("ping", nlohmann::json::object(), collect);
  router.invoke("fetch", {{"url", "https://api.velmora.example/menu-items"}}, collect);
  router.invoke("fetch", {{"url", "https://other.example/"}}, collect);
  router.invoke("launch_missiles", nlohmann::json::object(), collect);

  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(replies[0].value, "pong");
  EXPECT_TRUE(replies[1].ok);
  EXPECT_TRUE(replies[1].value.contains("rid"));
  EXPECT_FALSE(replies[2].ok);
  EXPECT_EQ(replies[3].error, "unknown command `launch_missiles`");
}

}  // namespace
}  // namespace velmora::host
