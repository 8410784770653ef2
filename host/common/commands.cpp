/*
 * Routes a page script's command by name: fetch commands go to the HTTP bridge when one is set,
 * and everything else goes to the fixed app table.
 */
#include "common/commands.hpp"

#include "common/http_bridge.hpp"
#include "common/identity.hpp"

namespace velmora::host {

CommandResult run_app_command(std::string_view name) {
  if (name == "ping") return CommandResult::success("pong");
  if (name == "get_app_version") return CommandResult::success(std::string(kVersion));
  return CommandResult::refusal("unknown command `" + std::string(name) + "`");
}

void CommandRouter::invoke(std::string_view name, const nlohmann::json& args,
                           CommandReply reply) const {
  // With a null bridge, fetch names fall through to the table and come back as unknown commands.
  if (bridge_ != nullptr && HttpBridge::handles(name)) {
    bridge_->invoke(name, args, std::move(reply));
    return;
  }
  reply(run_app_command(name));
}

}  // namespace velmora::host
