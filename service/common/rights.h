#pragma once
// What a person may do, decided in one place: every operation's declared
// permission, the handlers' own checks, the profile the dashboard reads
// (GET /authz/me), a person's access sheet and the explanation of one answer
// are all this rule.
//
// A person's right to a permission at a branch is decided in this order:
//   1. owner      the organisation's owner holds every permission (and
//                 operators hold everything everywhere);
//   2. inactive   a switched-off account holds nothing;
//   3. core       a permission that is always on for the kind of a role the
//                 person holds cannot be taken away;
//   4. assignment each role the person holds that applies at the branch
//                 (all branches, or this one) grants its permissions;
//   5. override   a per-person "allow" or "deny" for this branch, else one for
//                 every branch, replaces what the roles gave;
//   6. protected  (owners only) a protected permission is never lost;
//   7. limit      a held permission carries the limits of what granted it;
//   8. ask        a permission not held may still be asked of a manager when
//                 the organisation's policy says so.
// A branch-bound person holds nothing at a branch they do not work at. A
// request that names no branch is checked against what the person holds at
// every branch they work at (`everywhere`).
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/permissions.h"
#include "common/scope.h"

namespace velmora {

// One role a person holds, and where it applies.
struct HeldRole {
  std::string assignment_id;
  std::string role_id;
  std::string name_en, name_ar;
  std::string kind;  // org_admin | branch_manager | teller | waiter | kitchen
  bool all_branches = true;
  std::set<std::string> branch_ids;
  std::map<std::string, nlohmann::json> grants;  // permission -> limits (an object; empty: no limit)

  bool applies_at(const std::optional<std::string>& branch) const {
    return all_branches || (branch && branch_ids.count(*branch) != 0);
  }
};

// One per-person exception.
struct AccessOverride {
  std::string capability;
  std::optional<std::string> branch_id;  // nullopt: every branch
  bool allow = false;
  nlohmann::json limits = nlohmann::json::object();
};

// What a person's rights are computed from. Loaded with the account and
// versioned by its authz_epoch: every change to these inputs raises it.
struct PersonAccess {
  bool active = true;
  std::vector<HeldRole> roles;
  std::vector<AccessOverride> overrides;
  std::set<std::string> ask_manager;  // the organisation's ask-a-manager policy
};

// What a person holds at one branch, or everywhere.
struct Rights {
  std::set<std::string> capabilities;
  std::map<std::string, nlohmann::json> limits;  // only for limited permissions
  std::set<std::string> ask_manager;
};

// One line of an explanation; `kind` is one of owner, inactive, core,
// assignment, override_allow, override_deny, protected, limit, ask_manager, not_held.
struct RightsStep {
  std::string kind;
  std::string role_name, role_name_ar;
  bool applies_here = true;
  bool grants = false;
};

struct Decision {
  bool effective = false;
  nlohmann::json limits = nlohmann::json::object();
  std::vector<RightsStep> steps;
};

// The rule for one permission at `branch` (nullopt: the setting for every
// branch, without branch-only roles and overrides). `person.access` may be null
// for owners and operators. With `explain`, the steps are recorded.
Decision decide(const PermissionCatalogue& catalogue, const Caller& person, const std::string& key,
                const std::optional<std::string>& branch, bool explain = false);

// Everything the person holds at `branch`; with nullopt, what they hold at
// every branch they work at. Cached by (user, branch, authz epoch).
std::shared_ptr<const Rights> rights_of(const PermissionCatalogue& catalogue, const Caller& person,
                                        const std::optional<std::string>& branch);

// Everything the person holds at some branch they work at (the profile's
// `capabilities` when no branch is selected).
Rights rights_anywhere(const PermissionCatalogue& catalogue, const Caller& person);

// Whether `caller` holds `key` at `branch` (nullopt: the request names no
// branch, so at every branch they work at).
bool holds(const PermissionCatalogue& catalogue, const Caller& caller, const std::string& key,
           const std::optional<std::string>& branch);

// The rank of a role kind: operator 4, owner 3, branch manager 2, the till roles 1.
int rank_of(const std::string& kind);

// Role kinds a branch manager may hand out.
bool till_role_kind(const std::string& kind);

}  // namespace velmora
