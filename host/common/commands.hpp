#pragma once
// The commands page scripts can call by name, and the router that also reaches the bridge.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velmora::host {

struct CommandResult {
  bool ok = false;
  nlohmann::json value;  // when ok
  std::string error;     // when refused or failed

  static CommandResult success(nlohmann::json v) { return {true, std::move(v), {}}; }
  static CommandResult refusal(std::string e) { return {false, nullptr, std::move(e)}; }
};

using CommandReply = std::function<void(CommandResult)>;

// The synchronous command table: `ping` and `get_app_version`.
// Returns a refusal naming the command for anything else.
CommandResult run_app_command(std::string_view name);

class HttpBridge;

class CommandRouter {
 public:
  explicit CommandRouter(HttpBridge* bridge) : bridge_(bridge) {}

  // Replies exactly once, possibly later and from the UI thread's event loop.
  void invoke(std::string_view name, const nlohmann::json& args, CommandReply reply) const;

 private:
  HttpBridge* bridge_;
};

}  // namespace velmora::host
