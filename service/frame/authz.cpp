#include "frame/authz.h"

namespace velmora::frame {

namespace {

// The permission profile, from the role's defaults in the permission catalogue.
void authz_me(Call& call) {
  const auto& c = call.who();
  json caps = json::array();
  if (c.platform()) {
    // An operator holds every permission; listing them keeps clients that do not special-case it working.
    std::set<std::string> all;
    for (const char* role : kRoles)
      for (const auto& k : call.svc.permissions.grants(role)) all.insert(k);
    for (const auto& k : all) caps.push_back(k);
  } else {
    for (const auto& k : call.svc.permissions.grants(c.role)) caps.push_back(k);
  }
  json profile = {{"user_id", c.user_id},
                  {"epoch", c.authz_epoch},
                  {"spec_version", call.svc.permissions.version()},
                  {"owner", c.owner() || c.platform()},
                  {"platform", c.platform()},
                  {"role_kinds", json::array({c.role})},
                  {"capabilities", caps},
                  {"ask_manager", json::array()},
                  {"limits", json::object()}};
  // Owners and operators hold their grants in every branch; branch-bound roles only where they work.
  if (!c.branch_bound()) profile["everywhere"] = caps;
  call.reply(profile);
}

}  // namespace

void install_authz(Api& api) {
  api.on("GET /authz/me", {.access = Access::signed_in(),
                           .scope = From::query_branch("branch_id").every_branch_allowed(),
                           .handle = authz_me});
}

}  // namespace velmora::frame
