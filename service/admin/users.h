#pragma once
// Staff accounts of an organisation: who signs in, with which role, at which branches.
#include <optional>
#include <string>

#include "common/api.h"

namespace velmora::admin {

inline constexpr NotFound kNoUser{"USER_NOT_FOUND", "no such user", "المستخدم غير موجود"};

// An account as the screens read it; its secrets never leave the service.
struct StaffAccount {
  std::string id, org_id, name, email, role;
  std::optional<std::string> phone, branch_id;
  bool is_active = true, has_pin = false, has_password = false;

  json to_json() const;
};

// The account `user_id` of the request's organisation, if the caller may reach
// it: a 404 for a missing or foreign id; a branch-bound caller reaches only
// accounts that work at their branches alone (never an owner), else 403.
StaffAccount reach_account(const Call& call, store::Tx& tx, const std::string& user_id);

void install_users(Api& api, Services& svc);

}  // namespace velmora::admin
