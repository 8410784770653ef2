#pragma once
// Where a caller may act in the staff area. Staff records belong to branches: a
// right counts at the branches concerned, so a branch manager reaches the people,
// records and rules of their own branches, and business-wide things (departments,
// the business's rules) need the right at every branch.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::staff {

// Every branch and warehouse of the organisation.
std::vector<std::string> org_branch_ids(store::Tx& tx, const std::string& org_id);

bool holds_at(const Call& call, const std::string& key, const std::string& branch_id);
// True when the list is not empty and the caller holds `key` at each branch of it.
bool holds_at_all(const Call& call, const std::string& key, const std::vector<std::string>& branch_ids);
// True when the caller holds `key` at one branch of the list at least.
bool holds_at_any(const Call& call, const std::string& key, const std::vector<std::string>& branch_ids);
// For a person's or a record's branches: the caller holds `key` at one of them
// (any), or at each of them (all). Someone with no branch left is reached only
// by roles that are not bound to branches.
bool holds_for_any(const Call& call, const std::string& key, const std::vector<std::string>& branch_ids);
bool holds_for_all(const Call& call, const std::string& key, const std::vector<std::string>& branch_ids);
// The caller holds `key` at every branch of the organisation (owners, operators,
// or a role given it everywhere).
bool holds_everywhere(const Call& call, store::Tx& tx, const std::string& key);
// 403 naming `key` unless holds_everywhere.
void require_everywhere(const Call& call, store::Tx& tx, const std::string& key);

// The branch a body names: 422 naming `field` when it is not a branch of this
// organisation; 403 NOT_YOUR_BRANCH when the caller may not use `key` there.
std::string branch_for(const Call& call, store::Tx& tx, const std::string& branch_id, const std::string& field,
                       const std::string& key);

// The organisation's zone and today's business date in it.
std::string org_zone(store::Tx& tx, const std::string& org_id);
std::string branch_zone(store::Tx& tx, const std::string& org_id, const std::string& branch_id);
std::string today(const Call& call, const std::string& zone);

}  // namespace velmora::staff
