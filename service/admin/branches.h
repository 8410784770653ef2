#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::admin {

std::vector<store::Migration> branch_migrations();
void install_branches(Api& api, Services& svc);

// Creates a branch from fields already checked by check_branch_fields.
json create_branch(store::Tx& tx, const std::string& org_id, const json& fields, const std::string& now_iso);
// Call after committing any change to an organisation's branches.
void branches_changed(const std::string& org_id);
// Validates the writable fields of a branch; `creating` requires the name.
json check_branch_fields(const json& body, bool creating);

}  // namespace velmora::admin
