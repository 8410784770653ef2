#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::admin {

std::vector<store::Migration> branch_migrations();
void install_branches(Api& api, Services& svc);

// The fields a branch is created or edited with.
extern const Fields kBranchFields;
// Creates a branch from fields checked against kBranchFields; answers the record.
json create_branch(store::Tx& tx, const std::string& org_id, const json& fields, const std::string& now_iso);

}  // namespace velmora::admin
