/*
 * Holds the access-model migrations, the built-in role list, and the code that seeds, assigns and
 * loads roles. create_org_roles seeds a new organisation's system roles from the permission
 * catalogue. hold_builtin_role swaps an account's system role. load_person_access reads
 * assignments, their branches, grants, per-person overrides and the ask-manager policy into one
 * PersonAccess. The raise_epoch functions bump authz_epoch, and authz_me turns the caller's stored
 * inputs into the profile served at GET /authz/me.
 */
#include "frame/authz.h"

#include "common/crypto.h"

namespace velmora::frame {

namespace {

// kBuiltin's order is the order in which create_org_roles inserts the system roles.
struct KindName {
  const char* kind;
  const char* en;
  const char* ar;
};
// The built-in roles, named as the permission catalogue names their kinds.
const KindName kBuiltin[] = {{"org_admin", "Owner", "المالك"},
                             {"branch_manager", "Branch manager", "مدير الفرع"},
                             {"teller", "Cashier", "الكاشير"},
                             {"waiter", "Waiter", "النادل"},
                             {"kitchen", "Kitchen", "المطبخ"}};

// Both SQL NULL and text that is not a JSON object read as an empty object. A bad cell therefore
// means no limits instead of a failed load.
json limits_of(const store::Row& r, std::size_t i) {
  if (r.is_null(i)) return json::object();
  auto v = json::parse(r.text(i), nullptr, false);
  return v.is_object() ? v : json::object();
}

void insert_grant(store::Tx& tx, const std::string& org_id, const std::string& role_id, const std::string& key,
                  const json& limits) {
  // An empty limits object is stored as NULL, which limits_of reads back as an empty object.
  tx.exec("INSERT INTO role_grants (role_id, org_id, capability, limits) VALUES (?, ?, ?, ?)",
          {role_id, org_id, key, limits.empty() ? store::Value(nullptr) : store::Value(limits.dump())});
}

// The permission profile: what the caller holds at the selected branch (or at
// any branch they work at), what they hold at every branch, their limits and
// what they may ask a manager for.
void authz_me(Call& call) {
  const auto& c = call.who();
  const auto& catalogue = call.svc.permissions;
  // The input sets are ordered, so every array in the profile comes out sorted.
  auto list = [](const std::set<std::string>& keys) {
    json out = json::array();
    for (const auto& k : keys) out.push_back(k);
    return out;
  };
  // owner is also true for platform operators.
  json profile = {{"user_id", c.user_id},
                  {"epoch", c.authz_epoch},
                  {"spec_version", catalogue.version()},
                  {"owner", c.owner() || c.platform()},
                  {"platform", c.platform()}};
  if (!c.branch_bound()) {
    // Owners and operators hold every permission everywhere; listing them keeps clients that do not special-case it working.
    json all = list(catalogue.visible());
    // For these callers the only kind reported is the account's own role.
    profile["role_kinds"] = json::array({c.role});
    profile["capabilities"] = all;
    profile["everywhere"] = all;
    profile["ask_manager"] = json::array();
    profile["limits"] = json::object();
    call.reply(profile);
    return;
  }
  std::optional<std::string> at;
  if (call.scope.branch()) at = call.scope.branch()->id;
  // With a branch selected, rights are computed at that branch. With none, rights_anywhere covers
  // the caller's branches. everywhere always passes no branch to rights_of.
  Rights here = at ? *rights_of(catalogue, c, at) : rights_anywhere(catalogue, c);
  auto everywhere = rights_of(catalogue, c, std::nullopt);
  std::set<std::string> kinds;
  if (c.access)
    for (const auto& r : c.access->roles) kinds.insert(r.kind);
  // Without any loaded role assignment, the account's role stands in as the single kind.
  if (kinds.empty()) kinds.insert(c.role);
  json limits = json::object();
  // Limits are reported only for the here rights, not for everywhere.
  for (const auto& [k, v] : here.limits) limits[k] = v;
  profile["role_kinds"] = list(kinds);
  profile["capabilities"] = list(here.capabilities);
  profile["everywhere"] = list(everywhere->capabilities);
  profile["ask_manager"] = list(here.ask_manager);
  profile["limits"] = limits;
  call.reply(profile);
}

}  // namespace

std::vector<store::Migration> authz_migrations() {
  // Every table's org_id cascades on delete, so removing an organisation removes all its access
  // rows. Branch references cascade too, so a deleted branch row takes its branch links and
  // overrides with it.
  return {{"0500-access-roles",
           {"CREATE TABLE roles ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " name_en TEXT NOT NULL,"
            " name_ar TEXT NOT NULL,"
            // The built-in behaviour the role follows on older tablets.
            " kind TEXT NOT NULL CHECK (kind IN ('org_admin', 'branch_manager', 'teller', 'waiter', 'kitchen')),"
            " is_system BOOLEAN NOT NULL DEFAULT FALSE,"
            " created_at TEXT NOT NULL)",
            "CREATE INDEX roles_by_org ON roles (org_id, kind)",
            "CREATE TABLE role_grants ("
            " role_id TEXT NOT NULL REFERENCES roles(id) ON DELETE CASCADE,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " capability TEXT NOT NULL,"
            // A JSON object of limit kind to value, or null for no limit.
            " limits TEXT,"
            " PRIMARY KEY (role_id, capability))",
            "CREATE INDEX role_grants_by_org ON role_grants (org_id, role_id)",
            "CREATE TABLE role_assignments ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
            // Deleting a role that someone holds is refused before it gets here.
            " role_id TEXT NOT NULL REFERENCES roles(id) ON DELETE CASCADE,"
            " all_branches BOOLEAN NOT NULL DEFAULT TRUE,"
            " created_at TEXT NOT NULL)",
            "CREATE INDEX role_assignments_by_org ON role_assignments (org_id, user_id)",
            "CREATE INDEX role_assignments_by_role ON role_assignments (role_id)",
            "CREATE TABLE role_assignment_branches ("
            " assignment_id TEXT NOT NULL REFERENCES role_assignments(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " PRIMARY KEY (assignment_id, branch_id))",
            "CREATE INDEX role_assignment_branches_by_org ON role_assignment_branches (org_id, branch_id)",
            "CREATE TABLE access_overrides ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
            " capability TEXT NOT NULL,"
            // Null: at every branch. One override per person, permission and branch (kept by the writer).
            " branch_id TEXT REFERENCES branches(id) ON DELETE CASCADE,"
            " effect TEXT NOT NULL CHECK (effect IN ('allow', 'deny')),"
            " limits TEXT,"
            " created_at TEXT NOT NULL)",
            "CREATE INDEX access_overrides_by_user ON access_overrides (org_id, user_id, capability)",
            "CREATE TABLE access_policy ("
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " capability TEXT NOT NULL,"
            " ask_manager BOOLEAN NOT NULL,"
            " PRIMARY KEY (org_id, capability))",
            // Every change to a person's access, with the note the changer gave.
            "CREATE TABLE access_history ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
            " changed_by TEXT,"
            " change TEXT NOT NULL,"
            " reason TEXT,"
            " at TEXT NOT NULL)",
            "CREATE INDEX access_history_by_user ON access_history (org_id, user_id, at)"}}};
}

// Unknown kinds come back unchanged. Example: "teller" with arabic false gives "Cashier"; "custom"
// gives "custom".
std::string role_kind_label(const std::string& kind, bool arabic) {
  for (const auto& b : kBuiltin)
    if (kind == b.kind) return arabic ? b.ar : b.en;
  return kind;
}

// Each kBuiltin entry gets one system role with a fresh id. Every role except org_admin also
// receives grant rows.
void create_org_roles(store::Tx& tx, const std::string& org_id, StartingRules rules, const std::string& now) {
  const auto& catalogue = PermissionCatalogue::builtin();
  for (const auto& b : kBuiltin) {
    std::string id = crypto::uuid();
    tx.exec("INSERT INTO roles (id, org_id, name_en, name_ar, kind, is_system, created_at) VALUES (?, ?, ?, ?, ?, TRUE, ?)",
            {id, org_id, std::string(b.en), std::string(b.ar), std::string(b.kind), now});
    // The owner holds everything; the role keeps no list.
    if (std::string_view(b.kind) == "org_admin") continue;
    for (const auto& e : catalogue.entries()) {
      // A catalogue entry is granted only if it is not legacy, lists this kind among its defaults
      // and does not list it in core.
      if (e.legacy() || !e.defaults.count(b.kind) || e.core.count(b.kind)) continue;
      json limits = json::object();
      // Under NewShop, cashiers get no refunds.create grant, and orders.void is limited to their
      // own sales no older than 10 minutes. CatalogueDefaults keeps the catalogue's grants
      // unchanged.
      if (rules == StartingRules::NewShop && std::string_view(b.kind) == "teller") {
        if (e.key == "refunds.create") continue;  // asked of a manager instead
        if (e.key == "orders.void") limits = {{"own", true}, {"max_age_minutes", 10}};
      }
      insert_grant(tx, org_id, id, e.key, limits);
    }
  }
  // Only NewShop writes a policy row, marking refunds.create as asked of a manager.
  if (rules == StartingRules::NewShop)
    tx.exec("INSERT INTO access_policy (org_id, capability, ask_manager) VALUES (?, 'refunds.create', TRUE)", {org_id});
}

void hold_builtin_role(store::Tx& tx, const std::string& org_id, const std::string& user_id, const std::string& kind,
                       const std::string& now) {
  // Removes every system-role assignment first, so the account ends with at most one. Assignments
  // to custom roles are untouched. If no system role of `kind` exists (for example super_admin,
  // which is not in kBuiltin), the account is left with none.
  tx.exec(
      "DELETE FROM role_assignments WHERE user_id = ? AND org_id = ? AND role_id IN "
      "(SELECT id FROM roles WHERE org_id = ? AND is_system = TRUE)",
      {user_id, org_id, org_id});
  auto role = tx.one("SELECT id FROM roles WHERE org_id = ? AND kind = ? AND is_system = TRUE", {org_id, kind});
  if (!role) return;
  tx.exec("INSERT INTO role_assignments (id, org_id, user_id, role_id, all_branches, created_at) VALUES (?, ?, ?, ?, TRUE, ?)",
          {crypto::uuid(), org_id, user_id, role->text(0), now});
}

std::shared_ptr<const PersonAccess> load_person_access(store::Tx& tx, const std::string& org_id,
                                                       const std::string& user_id, bool active) {
  // Returned as a pointer to const, so the loaded inputs are shared read-only by whoever holds the
  // Caller.
  auto a = std::make_shared<PersonAccess>();
  a->active = active;
  // by_assignment maps an assignment id to its index in roles. by_role maps a role id to every
  // index that holds it, because one role can be assigned more than once.
  std::map<std::string, std::size_t> by_assignment;
  std::map<std::string, std::vector<std::size_t>> by_role;
  // Ordering puts system roles first, then sorts by English name and assignment id, so roles come
  // in a stable order.
  for (const auto& r : tx.query(
           "SELECT a.id, r.id, r.name_en, r.name_ar, r.kind, a.all_branches FROM role_assignments a "
           "JOIN roles r ON r.id = a.role_id WHERE a.user_id = ? AND a.org_id = ? ORDER BY r.is_system DESC, r.name_en, a.id",
           {user_id, org_id})) {
    HeldRole h;
    h.assignment_id = r.text(0);
    h.role_id = r.text(1);
    h.name_en = r.text(2);
    h.name_ar = r.text(3);
    h.kind = r.text(4);
    h.all_branches = r.flag(5);
    by_assignment[h.assignment_id] = a->roles.size();
    by_role[h.role_id].push_back(a->roles.size());
    a->roles.push_back(std::move(h));
  }
  // The branch and grant queries run only when a role is held. Branch rows for unknown assignments
  // are skipped by the find.
  if (!a->roles.empty()) {
    // Branches that were deleted leave every assignment.
    for (const auto& r : tx.query(
             "SELECT ab.assignment_id, ab.branch_id FROM role_assignment_branches ab "
             "JOIN role_assignments a ON a.id = ab.assignment_id JOIN branches b ON b.id = ab.branch_id "
             "WHERE a.user_id = ? AND ab.org_id = ? AND b.deleted_at IS NULL",
             {user_id, org_id}))
      if (auto it = by_assignment.find(r.text(0)); it != by_assignment.end()) a->roles[it->second].branch_ids.insert(r.text(1));
    // Each grant row is copied onto every held instance of its role, keyed by capability, with
    // limits parsed by limits_of.
    for (const auto& r : tx.query(
             "SELECT g.role_id, g.capability, g.limits FROM role_grants g "
             "WHERE g.org_id = ? AND g.role_id IN (SELECT role_id FROM role_assignments WHERE user_id = ? AND org_id = ?)",
             {org_id, user_id, org_id}))
      for (auto i : by_role[r.text(0)]) a->roles[i].grants[r.text(1)] = limits_of(r, 2);
  }
  // Overrides load even for people who hold no role. NULL limits stay JSON null, while unparsable
  // text becomes an empty object.
  for (const auto& r : tx.query(
           "SELECT capability, branch_id, effect, limits FROM access_overrides WHERE org_id = ? AND user_id = ?",
           {org_id, user_id})) {
    AccessOverride o;
    o.capability = r.text(0);
    o.branch_id = r.opt_text(1);
    // Any value other than "allow" reads as deny. The CHECK constraint admits only these two.
    o.allow = r.text(2) == "allow";
    o.limits = r.is_null(3) ? json(nullptr) : limits_of(r, 3);
    a->overrides.push_back(std::move(o));
  }
  // The ask-manager set is organisation-wide: every person in the organisation gets the same
  // capabilities here.
  for (const auto& r : tx.query("SELECT capability FROM access_policy WHERE org_id = ? AND ask_manager = TRUE", {org_id}))
    a->ask_manager.insert(r.text(0));
  return a;
}

void raise_epoch_of_user(store::Tx& tx, const std::string& user_id) {
  // Touches only authz_epoch. session_epoch, which tokens carry, stays the same.
  tx.exec("UPDATE users SET authz_epoch = authz_epoch + 1 WHERE id = ?", {user_id});
}

void raise_epoch_of_role_holders(store::Tx& tx, const std::string& role_id) {
  // An account holding the role through several assignments is raised once, because the UPDATE
  // matches each users row once.
  tx.exec("UPDATE users SET authz_epoch = authz_epoch + 1 WHERE id IN (SELECT user_id FROM role_assignments WHERE role_id = ?)",
          {role_id});
}

void raise_epoch_of_org(store::Tx& tx, const std::string& org_id) {
  // Accounts without an organisation have a NULL org_id and are never matched.
  tx.exec("UPDATE users SET authz_epoch = authz_epoch + 1 WHERE org_id = ?", {org_id});
}

void install_authz(Api& api) {
  // The branch comes from the branch_id query parameter. authz_me handles both a selected branch
  // and none.
  api.on("GET /authz/me", {.access = Access::signed_in(),
                           .scope = From::query_branch("branch_id").every_branch_allowed(),
                           .handle = authz_me});
}

}  // namespace velmora::frame
