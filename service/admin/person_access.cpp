/*
 * Serves the endpoints that show and change one person's access within the caller's organisation.
 * Every handler first builds a Subject through subject(), which resolves the optional branch,
 * loads the person and works out once whether the caller is locked out of editing. The two write
 * handlers refuse when a lock is present, then change rows inside one write transaction, call
 * frame::raise_epoch_of_user and append an access_history row. Each handler that returns the
 * person rebuilds the Subject after the write, so the reply shows what is now stored, with
 * effective answers computed by decide() over the permission catalogue.
 */
#include "admin/person_access.h"

#include <algorithm>

#include "admin/users.h"
#include "admin/access_rules.h"
#include "common/crypto.h"
#include "common/rights.h"
#include "frame/accounts.h"
#include "frame/authz.h"

namespace velmora::admin {

namespace {

using namespace fields;

// A limit as the editor stores it: whole non-negative numbers, "own" a switch.

const Fields kAssignments = {
    list_of("assignments", {id("role_id").required(), boolean("all_branches").required(), list("branch_ids", id(""))})
        .required()
        .max(50),
    text("reason").max(200).nullable(),
};

// An effect of "inherit" is accepted but never stored: put_override only deletes the matching row,
// so the person falls back to what their roles give.
const Fields kOverride = {
    text("capability").max(100).required(),
    one_of("effect", {"inherit", "allow", "deny"}).required(),
    id("branch_id").nullable(),
    text("reason").max(200).nullable(),
    limits_field(),
};

// Why the caller may not change this person's access, or nullopt when they may.
struct Lock {
  // code is one of no_permission, self, owner or higher_rank and is sent as locked_code and as the
  // reason detail of the 403; reason is the English sentence shown to the caller.
  std::string code, reason;
};
// The checks run in this order and the first that fails wins, so a caller without the edit
// permission who opens their own page gets no_permission, not self. Only a strictly higher rank
// locks; an equal rank may be edited. The permission is checked at `where`, or without a branch
// when it is nullopt.
std::optional<Lock> lock_of(const Call& call, const Caller& person, const std::optional<std::string>& where) {
  const Caller& c = call.who();
  if (!holds(call.svc.permissions, c, "staff.permissions.edit", where))
    return Lock{"no_permission", "You may look at access here, not change it."};
  if (person.user_id == c.user_id) return Lock{"self", "You can't change your own access."};
  if (person.owner()) return Lock{"owner", "The owner can do everything; their access can't be changed."};
  if (rank_of(person.role) > rank_of(c.role)) return Lock{"higher_rank", "They rank above you."};
  return std::nullopt;
}

// where is nullopt when the request covers all branches; lock is computed once here, and both the
// reply and refuse_if_locked use it.
struct Subject {
  Caller person;
  std::optional<BranchRef> where;
  std::optional<Lock> lock;
};

// The person a path names and the branch the request asks about, checked.
Subject subject(Call& call, const std::string& user_id, const std::optional<std::string>& branch_id) {
  // A missing or empty branch_id, or kAllBranches, leaves where empty; any other value is resolved
  // through call.at_branch.
  std::optional<BranchRef> where;
  if (branch_id && !branch_id->empty() && *branch_id != kAllBranches) where = call.at_branch(*branch_id);
  std::optional<Caller> person;
  call.svc.db.read([&](store::Tx& tx) {
    reach_account(call, tx, user_id);
    person = frame::load_person(tx, user_id);
  });
  // An unknown user id ends the request with kNoUser's error after reach_account has run in the
  // read.
  if (!person) throw kNoUser.error();
  std::optional<std::string> at;
  if (where) at = where->id;
  auto lock = lock_of(call, *person, at);
  return {std::move(*person), where, lock};
}

// One entry per role assignment, or an empty array when the person has no access record.
// branch_ids is sent empty for an all-branches assignment even if ids are stored.
json roles_json(const Caller& person) {
  json out = json::array();
  if (!person.access) return out;
  for (const auto& r : person.access->roles) {
    json branches = json::array();
    for (const auto& b : r.branch_ids) branches.push_back(b);
    out.push_back({{"id", r.assignment_id},
                   {"role_id", r.role_id},
                   {"role_name_en", r.name_en},
                   {"role_name_ar", r.name_ar},
                   {"kind", r.kind},
                   {"all_branches", r.all_branches},
                   {"branch_ids", r.all_branches ? json::array() : branches}});
  }
  return out;
}

// For each catalogue entry except legacy ones, source starts as "role", becomes "owner" for the
// owner, and becomes "core" when any role applying at the branch has the entry as core for its
// kind. Core is set last, so an owner whose role kind is core for a capability shows "core".
// from_roles lists each applying role that grants the capability or has it as core.
json person_json(Call& call, const Subject& s) {
  const auto& catalogue = call.svc.permissions;
  std::optional<std::string> at;
  if (s.where) at = s.where->id;
  json caps = json::array();
  for (const auto& e : catalogue.entries()) {
    if (e.legacy()) continue;
    auto d = decide(catalogue, s.person, e.key, at);
    std::string source = "role";
    json from = json::array();
    if (s.person.owner()) source = "owner";
    if (s.person.access)
      for (const auto& r : s.person.access->roles) {
        if (!r.applies_at(at)) continue;
        if (e.core.count(r.kind)) source = "core";
        if (r.grants.count(e.key) || e.core.count(r.kind))
          from.push_back({{"role_id", r.role_id}, {"name_en", r.name_en}, {"name_ar", r.name_ar}});
      }
    // Overrides are listed for every branch and for the organisation as a whole, not only for the
    // branch asked about.
    json overrides = json::array();
    if (s.person.access)
      for (const auto& o : s.person.access->overrides)
        if (o.capability == e.key)
          overrides.push_back({{"branch_id", o.branch_id ? json(*o.branch_id) : json(nullptr)},
                               {"effect", o.allow ? "allow" : "deny"},
                               {"limits", o.limits}});
    // A capability is editable only when nothing locks the person and it comes from roles; owner
    // and core answers can't be changed here.
    caps.push_back({{"capability", e.key},
                    {"source", source},
                    {"editable", !s.lock && source == "role"},
                    {"from_roles", from},
                    {"effective", d.effective},
                    {"limits", d.limits},
                    {"overrides", overrides}});
  }
  return {{"user_id", s.person.user_id},
          {"branch_id", at ? json(*at) : json(nullptr)},
          {"can_edit", !s.lock},
          {"locked_code", s.lock ? json(s.lock->code) : json(nullptr)},
          {"locked_reason", s.lock ? json(s.lock->reason) : json(nullptr)},
          {"assignments", roles_json(s.person)},
          {"capabilities", caps}};
}

// The lock's code travels in the details as "reason", so a client can tell self, owner,
// higher_rank and no_permission apart.
void refuse_if_locked(const Subject& s) {
  if (s.lock)
    throw ApiError(403, "ACCESS_LOCKED", "Forbidden: " + s.lock->reason, "لا يمكنك تغيير صلاحيات هذا الشخص",
                   {{"reason", s.lock->code}});
}

// The change is stored as JSON text. The reason is kept only when it is a string; null or any
// other value stores NULL.
void record(store::Tx& tx, const Call& call, const std::string& user_id, const json& change, const json& reason) {
  tx.exec("INSERT INTO access_history (id, org_id, user_id, changed_by, change, reason, at) VALUES (?, ?, ?, ?, ?, ?, ?)",
          {crypto::uuid(), call.scope.org(), user_id, call.who().user_id, change.dump(),
           reason.is_string() ? store::Value(reason.get<std::string>()) : store::Value(nullptr),
           store::instant(call.svc.clock.now_millis())});
}

// ---- handlers ------------------------------------------------------------------------------------

void get_person(Call& call) {
  auto s = subject(call, call.param("userId"), call.query("branch_id"));
  call.reply(person_json(call, s));
}

// Replaces every assignment the person has in this organisation with the given list.
void put_assignments(Call& call) {
  const json& f = call.fields();
  // No branch here, so the lock tests the caller's edit permission without a branch.
  auto s = subject(call, call.param("userId"), std::nullopt);
  refuse_if_locked(s);
  const Caller& c = call.who();
  const auto& list = f["assignments"];
  const std::string org = call.scope.org();
  const std::string now = store::instant(call.svc.clock.now_millis());
  call.svc.db.write([&](store::Tx& tx) {
    std::set<std::string> seen;
    // The old assignments are deleted before the loop, inside the same write, so the list fully
    // replaces them rather than adding to them.
    tx.exec("DELETE FROM role_assignments WHERE user_id = ? AND org_id = ?", {s.person.user_id, org});
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& a = list[i];
      const std::string at = "assignments[" + std::to_string(i) + "]";
      const std::string role_id = a["role_id"];
      auto role = tx.one("SELECT id, kind FROM roles WHERE id = ? AND org_id = ?", {role_id, org});
      if (!role) throw fields::invalid(at + ".role_id", not_found_problem());
      // Checked after the role is found: a list naming one role twice fails at the second entry,
      // for example assignments[1].role_id.
      if (!seen.insert(role_id).second) throw fields::invalid(at + ".role_id", duplicate_problem(role_id));
      const std::string kind = role->text(1);
      if (kind == "org_admin")
        throw fields::invalid(at + ".role_id", {"owner_role", "is the owner's role, which is not given here",
                                                "دور المالك لا يُمنح من هنا", {}});
      // Callers who are neither platform nor owner may give only till role kinds, and only roles
      // whose every grant they hold themselves, tested without a branch.
      if (!c.platform() && !c.owner() && !till_role_kind(kind))
        throw ApiError(403, "ROLE_NOT_YOURS_TO_GIVE", "Forbidden: You may give only the Cashier, Waiter and Kitchen roles",
                       "يمكنك منح أدوار الكاشير والنادل والمطبخ فقط", {{"field", at + ".role_id"}});
      // Nobody hands out more than they hold themselves.
      if (!c.platform() && !c.owner())
        for (const auto& g : tx.query("SELECT capability FROM role_grants WHERE role_id = ?", {role_id}))
          if (!holds(call.svc.permissions, c, g.text(0), std::nullopt)) throw errors::missing_permission(g.text(0));
      // With all_branches true any branch_ids are ignored; otherwise at least one is required, and
      // each must be a branch of this organisation that is not deleted and one the caller works
      // at.
      bool all = a["all_branches"];
      std::vector<std::string> branches;
      if (!all) {
        const json ids = a.value("branch_ids", json::array());
        if (ids.empty()) throw fields::invalid(at + ".branch_ids", required_problem());
        for (std::size_t j = 0; j < ids.size(); ++j) {
          const std::string b = ids[j];
          if (!tx.one("SELECT 1 FROM branches WHERE id = ? AND org_id = ? AND deleted_at IS NULL", {b, org}))
            throw fields::invalid(at + ".branch_ids[" + std::to_string(j) + "]", not_found_problem());
          if (!c.works_at(b))
            throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: You don't work at that branch", "أنت لا تعمل في هذا الفرع",
                           {{"field", at + ".branch_ids[" + std::to_string(j) + "]"}});
          branches.push_back(b);
        }
      }
      // One assignment row, then one row per listed branch; an all-branches assignment gets no
      // branch rows.
      std::string id = crypto::uuid();
      tx.exec("INSERT INTO role_assignments (id, org_id, user_id, role_id, all_branches, created_at) VALUES (?, ?, ?, ?, ?, ?)",
              {id, org, s.person.user_id, role_id, all, now});
      for (const auto& b : branches)
        tx.exec("INSERT INTO role_assignment_branches (assignment_id, branch_id, org_id) VALUES (?, ?, ?)", {id, b, org});
    }
    frame::raise_epoch_of_user(tx, s.person.user_id);
    record(tx, call, s.person.user_id, {{"assignments", list}}, f.value("reason", json(nullptr)));
  });
  // The reply is rebuilt from a fresh subject(), so it shows the assignments just written.
  call.reply(person_json(call, subject(call, call.param("userId"), std::nullopt)));
}

// Sets, replaces or clears one override for the person, keyed by capability and branch, where no
// branch means the organisation as a whole.
void put_override(Call& call) {
  const json& f = call.fields();
  const std::string key = f["capability"];
  const PermissionEntry* entry = &permission_named(call, key);
  std::optional<std::string> branch;
  // Only a string branch_id selects a branch; null or absent means an organisation-wide override.
  if (f.contains("branch_id") && f["branch_id"].is_string()) branch = f["branch_id"].get<std::string>();
  auto s = subject(call, call.param("userId"), branch);
  refuse_if_locked(s);
  const std::string effect = f["effect"];
  json limits = f.value("limits", json(nullptr));
  limits_apply_to(*entry, limits);
  // A deny is refused when any role that applies at that branch has the capability as core for its
  // kind; allow and inherit are not checked here.
  if (s.person.access)
    for (const auto& r : s.person.access->roles)
      if (r.applies_at(branch) && entry->core.count(r.kind) && effect == "deny")
        throw fields::invalid("capability", {"core", "is always on for this person's role", "مفعّلة دائمًا لدور هذا الشخص", {}});
  // Nobody allows what they do not hold themselves.
  if (effect == "allow" && !holds(call.svc.permissions, call.who(), key, branch)) throw errors::missing_permission(key);
  const std::string org = call.scope.org();
  call.svc.db.write([&](store::Tx& tx) {
    // The branch-less row is matched with IS NULL because "branch_id = NULL" matches no row in
    // SQL.
    if (branch)
      tx.exec("DELETE FROM access_overrides WHERE org_id = ? AND user_id = ? AND capability = ? AND branch_id = ?",
              {org, s.person.user_id, key, *branch});
    else
      tx.exec("DELETE FROM access_overrides WHERE org_id = ? AND user_id = ? AND capability = ? AND branch_id IS NULL",
              {org, s.person.user_id, key});
    // For inherit the deletion is all that happens. Limits are stored only when they are a JSON
    // object.
    if (effect != "inherit")
      tx.exec(
          "INSERT INTO access_overrides (id, org_id, user_id, capability, branch_id, effect, limits, created_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          {crypto::uuid(), org, s.person.user_id, key, store::nullable(branch), effect,
           limits.is_object() ? store::Value(limits.dump()) : store::Value(nullptr),
           store::instant(call.svc.clock.now_millis())});
    frame::raise_epoch_of_user(tx, s.person.user_id);
    record(tx, call, s.person.user_id,
           {{"capability", key}, {"effect", effect}, {"branch_id", branch ? json(*branch) : json(nullptr)}, {"limits", limits}},
           f.value("reason", json(nullptr)));
  });
  call.reply(person_json(call, subject(call, call.param("userId"), branch)));
}

// Checked in order: user_id present, user_id a well-formed id (a malformed one answers as an
// unknown user), capability present, capability known; only then is the person loaded.
void explain(Call& call) {
  auto user = call.query("user_id");
  auto key = call.query("capability");
  if (!user || user->empty()) throw fields::invalid("user_id", required_problem());
  if (!valid_param(ParamType::Id, *user)) throw kNoUser.error();
  if (!key || key->empty()) throw fields::invalid("capability", required_problem());
  const PermissionEntry* entry = &permission_named(call, *key);
  auto s = subject(call, *user, call.query("branch_id"));
  std::optional<std::string> at;
  if (s.where) at = s.where->id;
  // The last argument asks decide for its steps, which are sent as they come, with empty role
  // names sent as null.
  auto d = decide(call.svc.permissions, s.person, *key, at, true);
  json steps = json::array();
  for (const auto& st : d.steps)
    steps.push_back({{"kind", st.kind},
                     {"role_name", st.role_name.empty() ? json(nullptr) : json(st.role_name)},
                     {"role_name_ar", st.role_name_ar.empty() ? json(nullptr) : json(st.role_name_ar)},
                     {"applies_here", st.applies_here},
                     {"grants", st.grants}});
  call.reply({{"capability", *key},
              {"label_en", entry->label_en},
              {"label_ar", entry->label_ar},
              {"effective", d.effective},
              {"limits", d.limits},
              {"steps", steps}});
}

}  // namespace

// Reads need staff.permissions.read and writes staff.permissions.edit; lock_of tests the edit
// permission again, at the branch the request names.
void install_person_access(Api& api) {
  api.on("GET /authz/users/{userId}", {.access = Access::permission("staff.permissions.read"), .handle = get_person});
  api.on("PUT /authz/users/{userId}/assignments", {.access = Access::permission("staff.permissions.edit"),
                                                    .body = &kAssignments,
                                                    .handle = put_assignments});
  api.on("PUT /authz/users/{userId}/overrides",
         {.access = Access::permission("staff.permissions.edit"), .body = &kOverride, .handle = put_override});
  api.on("GET /authz/explain", {.access = Access::permission("staff.permissions.read"), .handle = explain});
}

}  // namespace velmora::admin
