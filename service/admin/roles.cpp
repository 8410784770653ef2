/*
 * Serves the HTTP routes that list, create, rename and delete an organisation's roles, set or
 * clear one grant of a role with its limits, and read or set which till and approval permissions
 * ask a manager. Each handler does its work inside one transaction from call.svc.db and loads a
 * role through call.scope with kRoleById, which filters by the organisation. role_json turns a
 * role row into the reply, with its grants and live member count. Writes that change what people
 * hold raise the authz epoch of the role's holders or of the whole organisation.
 */
#include "admin/roles.h"

#include <algorithm>

#include "admin/access_rules.h"
#include "common/crypto.h"
#include "common/rights.h"
#include "frame/authz.h"

namespace velmora::admin {

namespace {

using namespace fields;

// Passed to call.scope.load as the not-found error when the roleId names no role that kRoleById
// finds in the request's organisation.
constexpr NotFound kNoRole{"ROLE_NOT_FOUND", "no such role", "الدور غير موجود"};

// The column order here fixes the indexes used everywhere below: 0 id, 1 org_id, 2 name_en, 3
// name_ar, 4 kind, 5 is_system. list_roles repeats the same columns in its own query, so both must
// change together.
const store::Sql kRoleById = "SELECT id, org_id, name_en, name_ar, kind, is_system FROM roles WHERE id = ? AND org_id = ?";

// The kinds a shop may create roles of. org_admin is not among them, so no new role can work like
// the owner's role, which not_the_owners keeps unchangeable.
const std::vector<std::string> kMadeKinds = {"branch_manager", "teller", "waiter", "kitchen"};

// Body of POST /authz/roles. When copy_from is null or absent, create_role starts the role from
// the catalogue's defaults for the kind.
const Fields kRoleCreate = {
    text("name_en").max(80).required(),
    text("name_ar").max(80).required(),
    one_of("kind", kMadeKinds).required(),
    id("copy_from").nullable(),
};

const Fields kRoleRename = {text("name_en").max(80).required(), text("name_ar").max(80).required()};


// Body of PUT grants. granted false only deletes the grant row, but limits_apply_to still checks
// the limits against the permission.
const Fields kGrant = {
    text("capability").max(100).required(),
    boolean("granted").required(),
    limits_field(),
};

const Fields kPolicy = {text("capability").max(100).required(), boolean("ask_manager").required()};

// The permissions a shop may set to "ask a manager": those used at the till and those that wait for approval.
bool askable(const PermissionEntry& e) { return !e.legacy() && (e.pos || e.approval); }

// Rank used to sort roles: the five known kinds get 0 to 4 in this order, and any other kind gets
// 5, so it sorts after them. For example, teller ranks 2, ahead of waiter at 3.
int kind_order(const std::string& kind) {
  static const char* order[] = {"org_admin", "branch_manager", "teller", "waiter", "kitchen"};
  for (int i = 0; i < 5; ++i)
    if (kind == order[i]) return i;
  return 5;
}

// Reads a limits column as a JSON object. Parsing runs without exceptions, so unparsable text
// gives a discarded value. That value, a NULL column or any non-object all become {}, so callers
// can always treat limits as an object.
json limits_json(const store::Row& r, std::size_t i) {
  if (r.is_null(i)) return json::object();
  auto v = json::parse(r.text(i), nullptr, false);
  return v.is_object() ? v : json::object();
}

// Grants are sorted by capability. Members count distinct users whose accounts are not deleted, so
// a person assigned twice counts once, and an empty result gives 0. editable is false only for
// org_admin, matching not_the_owners.
json role_json(store::Tx& tx, const store::Row& r) {
  const std::string id = r.text(0);
  json grants = json::array();
  for (const auto& g : tx.query("SELECT capability, limits FROM role_grants WHERE role_id = ? ORDER BY capability", {id}))
    grants.push_back({{"capability", g.text(0)}, {"limits", limits_json(g, 1)}});
  auto members = tx.one(
      "SELECT COUNT(DISTINCT a.user_id) FROM role_assignments a JOIN users u ON u.id = a.user_id "
      "WHERE a.role_id = ? AND u.deleted_at IS NULL",
      {id});
  return {{"id", id},
          {"name_en", r.text(2)},
          {"name_ar", r.text(3)},
          {"kind", r.text(4)},
          {"is_system", r.flag(5)},
          {"editable", r.text(4) != "org_admin"},
          {"members", members ? members->integer(0) : 0},
          {"grants", grants}};
}

// Decides on the kind (column 4), not on is_system, so a built-in role of any other kind can still
// be renamed and have its grants changed.
void not_the_owners(const store::Row& role) {
  if (role.text(4) == "org_admin")
    throw ApiError(409, "ROLE_NOT_EDITABLE", "Conflict: The owner's role cannot be changed", "لا يمكن تغيير دور المالك");
}

// Nobody hands out what they do not hold themselves.
void caller_holds(const Call& call, const std::string& key) {
  // The error names the missing key, so the caller learns which right they lack.
  if (!holds(call.svc.permissions, call.who(), key, std::nullopt)) throw errors::missing_permission(key);
}

// ---- handlers ------------------------------------------------------------------------------------

void list_roles(Call& call) {
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    auto rows = tx.query("SELECT id, org_id, name_en, name_ar, kind, is_system FROM roles WHERE org_id = ?", {call.scope.org()});
    // Sorts by kind_order, then system roles before custom ones of the same kind, then by English
    // name. For example, a built-in teller role comes before a custom teller role named Alpha, and
    // both come after every branch_manager role.
    std::stable_sort(rows.begin(), rows.end(), [](const store::Row& a, const store::Row& b) {
      auto ka = kind_order(a.text(4)), kb = kind_order(b.text(4));
      if (ka != kb) return ka < kb;
      if (a.flag(5) != b.flag(5)) return a.flag(5);
      return a.text(2) < b.text(2);
    });
    // Each role's grants and member count are read in the same read transaction as the role list.
    for (const auto& r : rows) out.push_back(role_json(tx, r));
  });
  call.reply(out);
}

void create_role(Call& call) {
  const json& f = call.fields();
  const std::string org = call.scope.org();
  const std::string kind = f["kind"];
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    std::vector<std::pair<std::string, json>> grants;
    // Cloning copies the source role's grants and stored limits. The source must have the same
    // kind as the new role, or the request fails on copy_from.
    if (f.contains("copy_from") && f["copy_from"].is_string()) {
      auto from = call.scope.reference(tx, kRoleById, f["copy_from"], "copy_from");
      if (from.text(4) != kind)
        throw fields::invalid("copy_from", {"kind", "must be a role that works like the new one", "يجب أن يكون دورًا من النوع نفسه", {}});
      for (const auto& g : tx.query("SELECT capability, limits FROM role_grants WHERE role_id = ?", {from.text(0)}))
        grants.emplace_back(g.text(0), limits_json(g, 1));
    } else {
      // Without a source, the new role gets each non-legacy permission whose defaults include the
      // kind, each with empty limits. Permissions core to the kind are left out, just as put_grant
      // refuses to store them.
      for (const auto& e : call.svc.permissions.entries())
        if (!e.legacy() && e.defaults.count(kind) && !e.core.count(kind)) grants.emplace_back(e.key, json::object());
    }
    // Platform operators and owners skip this check. Anyone else must hold every permission the
    // new role would start with, or nothing is written.
    if (!call.who().platform() && !call.who().owner())
      for (const auto& [key, _] : grants) caller_holds(call, key);
    std::string id = crypto::uuid();
    // Created roles are never system roles, so delete_role is allowed to remove them later.
    tx.exec("INSERT INTO roles (id, org_id, name_en, name_ar, kind, is_system, created_at) VALUES (?, ?, ?, ?, ?, FALSE, ?)",
            {id, org, f["name_en"].get<std::string>(), f["name_ar"].get<std::string>(), kind,
             store::instant(call.svc.clock.now_millis())});
    for (const auto& [key, limits] : grants)
      tx.exec("INSERT INTO role_grants (role_id, org_id, capability, limits) VALUES (?, ?, ?, ?)",
              {id, org, key, limits.empty() ? store::Value(nullptr) : store::Value(limits.dump())});
    // The role is read back through kRoleById so the reply has the same shape as an entry of
    // list_roles.
    created = role_json(tx, *tx.one(kRoleById, {id, org}));
  });
  call.reply(201, created);
}

void rename_role(Call& call) {
  const json& f = call.fields();
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    auto role = call.scope.load(tx, kRoleById, call.param("roleId"), kNoRole);
    not_the_owners(role);
    tx.exec("UPDATE roles SET name_en = ?, name_ar = ? WHERE id = ? AND org_id = ?",
            {f["name_en"].get<std::string>(), f["name_ar"].get<std::string>(), role.text(0), role.text(1)});
    // The profile names the roles a person holds.
    frame::raise_epoch_of_role_holders(tx, role.text(0));
    // The role is reloaded after the update so the reply shows the new names.
    updated = role_json(tx, *tx.one(kRoleById, {role.text(0), role.text(1)}));
  });
  call.reply(updated);
}

void delete_role(Call& call) {
  call.svc.db.write([&](store::Tx& tx) {
    auto role = call.scope.load(tx, kRoleById, call.param("roleId"), kNoRole);
    // Refuses built-in roles with 409, before any member count is taken.
    if (role.flag(5))
      throw ApiError(409, "ROLE_BUILT_IN", "Conflict: A built-in role cannot be deleted", "لا يمكن حذف دور أساسي");
    auto members = tx.one(
        "SELECT COUNT(DISTINCT a.user_id) FROM role_assignments a JOIN users u ON u.id = a.user_id "
        "WHERE a.role_id = ? AND u.deleted_at IS NULL",
        {role.text(0)});
    // This is the same count role_json reports, so a holder whose account is deleted does not
    // block the deletion.
    if (members && members->integer(0) > 0)
      throw ApiError(409, "ROLE_IN_USE",
                     "Conflict: " + std::to_string(members->integer(0)) + " people hold this role; take it from them first",
                     "هناك من يحمل هذا الدور؛ انزعه منهم أولًا", {{"members", members->integer(0)}});
    tx.exec("DELETE FROM roles WHERE id = ? AND org_id = ?", {role.text(0), role.text(1)});
  });
  // Replies with the id from the path, because the row no longer exists.
  call.reply({{"id", call.param("roleId")}});
}

// The key, the limits and, only when granting, the caller's own holding are checked before the
// transaction. So a caller allowed to manage roles may take away a permission they do not hold,
// but may not give one.
void put_grant(Call& call) {
  const json& f = call.fields();
  const std::string key = f["capability"];
  const PermissionEntry* entry = &permission_named(call, key);
  const bool granted = f["granted"];
  json limits = f.value("limits", json(nullptr));
  limits_apply_to(*entry, limits);
  if (granted) caller_holds(call, key);
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    auto role = call.scope.load(tx, kRoleById, call.param("roleId"), kNoRole);
    not_the_owners(role);
    // Permissions core to the role's kind are refused with a field error, because the catalogue
    // marks them always on for that kind.
    if (entry->core.count(role.text(4)))
      throw fields::invalid("capability", {"core", "is always on for this kind of role", "مفعّلة دائمًا لهذا النوع من الأدوار", {}});
    // Delete then insert leaves at most one row per role and capability. Repeating a grant
    // replaces its limits, and granted false leaves no row.
    tx.exec("DELETE FROM role_grants WHERE role_id = ? AND capability = ?", {role.text(0), key});
    if (granted)
      tx.exec("INSERT INTO role_grants (role_id, org_id, capability, limits) VALUES (?, ?, ?, ?)",
              {role.text(0), role.text(1), key,
               limits.is_object() && !limits.empty() ? store::Value(limits.dump()) : store::Value(nullptr)});
    frame::raise_epoch_of_role_holders(tx, role.text(0));
    // role is the row loaded above. The grants and member count are read fresh inside this
    // transaction, so they reflect the change.
    updated = role_json(tx, role);
  });
  call.reply(updated);
}

// Lists every askable permission in catalogue order. ask_manager is true only where the
// organisation has a row saying so; a missing row or a row saying false both report false.
void get_policy(Call& call) {
  std::set<std::string> asked;
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : tx.query("SELECT capability FROM access_policy WHERE org_id = ? AND ask_manager = TRUE",
                                  {call.scope.org()}))
      asked.insert(r.text(0));
  });
  json out = json::array();
  for (const auto& e : call.svc.permissions.entries())
    if (askable(e)) out.push_back({{"capability", e.key}, {"ask_manager", asked.count(e.key) != 0}});
  call.reply(out);
}

void put_policy(Call& call) {
  const json& f = call.fields();
  const std::string key = f["capability"];
  const PermissionEntry* entry = call.svc.permissions.entry(key);
  // A key that is unknown or not askable is refused before any write.
  if (!entry || !askable(*entry))
    throw fields::invalid("capability", {"unknown", "is not a permission a manager can be asked for",
                                         "ليست صلاحية يمكن طلب موافقة المدير عليها", {}});
  const std::string org = call.scope.org();
  call.svc.db.write([&](store::Tx& tx) {
    // Delete then insert keeps one row per organisation and capability, and stores false
    // explicitly as well. The organisation-wide epoch is raised because the policy applies to
    // everyone there.
    tx.exec("DELETE FROM access_policy WHERE org_id = ? AND capability = ?", {org, key});
    tx.exec("INSERT INTO access_policy (org_id, capability, ask_manager) VALUES (?, ?, ?)", {org, key, f["ask_manager"].get<bool>()});
    frame::raise_epoch_of_org(tx, org);
  });
  call.reply({{"capability", key}, {"ask_manager", f["ask_manager"]}});
}

}  // namespace

// Reading needs staff.permissions.read and every change needs staff.roles.manage. Create and grant
// add the caller_holds checks on top of that.
void install_roles(Api& api) {
  api.on("GET /authz/roles", {.access = Access::permission("staff.permissions.read"), .handle = list_roles});
  api.on("POST /authz/roles",
         {.access = Access::permission("staff.roles.manage"), .body = &kRoleCreate, .handle = create_role});
  api.on("PATCH /authz/roles/{roleId}",
         {.access = Access::permission("staff.roles.manage"), .body = &kRoleRename, .handle = rename_role});
  api.on("DELETE /authz/roles/{roleId}", {.access = Access::permission("staff.roles.manage"), .handle = delete_role});
  api.on("PUT /authz/roles/{roleId}/grants",
         {.access = Access::permission("staff.roles.manage"), .body = &kGrant, .handle = put_grant});
  api.on("GET /authz/policy", {.access = Access::permission("staff.permissions.read"), .handle = get_policy});
  api.on("PUT /authz/policy", {.access = Access::permission("staff.roles.manage"), .body = &kPolicy, .handle = put_policy});
}

}  // namespace velmora::admin
