#pragma once
// The access model's tables (roles, their grants, who holds which role where,
// per-person overrides, the ask-a-manager policy) and the permission profile
// (GET /authz/me). The rule itself is common/rights.h; the screens that edit
// these tables are admin/roles.cpp and admin/person_access.cpp.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"
#include "common/rights.h"

namespace velmora::frame {

std::vector<store::Migration> authz_migrations();
void install_authz(Api& api);

// What a new organisation's roles start with: the permission catalogue's
// defaults, or the rules a new shop is opened with (a cashier voids only their
// own sale within 10 minutes, refunds are asked of a manager).
enum class StartingRules { CatalogueDefaults, NewShop };

// The owner's role and one built-in role per kind, with their grants and the policy.
void create_org_roles(store::Tx& tx, const std::string& org_id, StartingRules rules, const std::string& now_iso);
// Gives an account the organisation's built-in role of `kind`, at every branch,
// in place of any built-in role it held (a change of role).
void hold_builtin_role(store::Tx& tx, const std::string& org_id, const std::string& user_id, const std::string& kind,
                       const std::string& now_iso);

// The inputs of a person's rights, as stored now.
std::shared_ptr<const PersonAccess> load_person_access(store::Tx& tx, const std::string& org_id,
                                                       const std::string& user_id, bool active);

// Rights computed before these changes are not used again (signs nobody out).
void raise_epoch_of_user(store::Tx& tx, const std::string& user_id);
void raise_epoch_of_role_holders(store::Tx& tx, const std::string& role_id);
void raise_epoch_of_org(store::Tx& tx, const std::string& org_id);

// The catalogue's label of a role kind ("Cashier").
std::string role_kind_label(const std::string& kind, bool arabic);

}  // namespace velmora::frame
