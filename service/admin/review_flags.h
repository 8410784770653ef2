#pragma once
// Acts the tills did offline that the permission check did not back, and PINs
// tried at the wrong branch, for a person with approvals.review to look at.
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::admin {

std::vector<store::Migration> review_flag_migrations();
void install_review_flags(Api& api);

// A flag as the till reports it (the demo shop's seeder writes some).
struct NewFlag {
  std::string org_id;
  std::optional<std::string> branch_id;
  std::string author_id;
  std::string reason;      // stale_snapshot | unauthorized_offline | pin_wrong_branch
  std::string capability;  // a permission key, optionally ":" and a detail code
  std::string occurred_at;
};
std::string record_flag(store::Tx& tx, const NewFlag& flag, const std::string& now_iso);

}  // namespace velmora::admin
