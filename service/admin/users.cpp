#include "admin/users.h"

#include <algorithm>

#include "common/crypto.h"
#include "common/rows.h"

namespace velmora::admin {

namespace {

using namespace fields;

constexpr NotFound kNoUser{"USER_NOT_FOUND", "no such user", "المستخدم غير موجود"};

const Table kUsers("users", {{"id", Col::Text},
                             {"org_id", Col::Text},
                             {"name", Col::Text},
                             {"email", Col::Text},
                             {"phone", Col::Text},
                             {"role", Col::Text},
                             {"is_active", Col::Bool}});

const std::vector<std::string> kRoleKinds = {"super_admin", "org_admin", "branch_manager", "teller", "waiter", "kitchen"};

const Fields kUserPatch = {
    text("name").max(120),
    email("email").nullable(),
    phone("phone").nullable(),
    one_of("role", kRoleKinds),
    boolean("is_active"),
    text("pin").also(exact_digits(6)),
    password("password"),
};

const Fields kBranchGrant = {id("branch_id").required()};

// The roles a caller may hand out: operators any; branch managers only the till roles; others all but operator.
void may_give(const Caller& c, const std::string& role) {
  bool ok = c.platform() || (c.role == "branch_manager" ? (role == "teller" || role == "waiter" || role == "kitchen")
                                                         : role != "super_admin");
  if (!ok) throw errors::forbidden("you may not give the role " + role);
}

// The account a path names, within the scope; a branch-bound caller reaches only
// accounts that work at their branches alone.
store::Row target(Call& call, store::Tx& tx) {
  auto row = call.scope.load(tx, kUsers.select("WHERE id = ? AND org_id = ?").sql(), call.param("userId"), kNoUser);
  const Caller& c = call.who();
  if (c.branch_bound()) {
    auto theirs = tx.query("SELECT branch_id FROM user_branches WHERE user_id = ? AND org_id = ?",
                           {row.text(0), call.scope.org()});
    bool within = !theirs.empty() && std::all_of(theirs.begin(), theirs.end(), [&](const store::Row& r) {
      return c.works_at(r.text(0));
    });
    if (!within || row.text(5) == "org_admin")
      throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: that account works beyond your branches",
                     "هذا الحساب يعمل خارج فروعك");
  }
  return row;
}

void list_users(Call& call) {
  JsonWriter w;
  w.begin_array();
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : tx.query(kUsers.select("WHERE org_id = ? ORDER BY name, id", {call.scope.org()})))
      kUsers.write(w, r);
  });
  w.end_array();
  call.reply_text(200, w.take());
}

void patch_user(Call& call) {
  json f = call.fields();
  const Caller& c = call.who();
  if (f.contains("role")) may_give(c, f["role"]);
  std::optional<std::string> password_hash, pin_hash;
  if (f.contains("password")) password_hash = crypto::hash_password(f["password"].get<std::string>());
  if (f.contains("pin")) pin_hash = crypto::hash_password(f["pin"].get<std::string>());
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    auto before = target(call, tx);
    json row = kUsers.json_of(before);
    if (row["role"] != "org_admin" || c.platform() || c.owner()) may_give(c, row["role"]);
    row.update(f);
    if (row["role"] == "super_admin")
      throw fields::invalid("role", {"one_of", "is not a role of a shop", "ليس دورًا في متجر", {}});
    if (row["email"].is_null() && !(row["role"] == "teller" || row["role"] == "waiter" || row["role"] == "kitchen"))
      throw fields::invalid("email", required_problem());
    // A new role, a switched-off account or a new password ends the account's sessions.
    bool ends_sessions = row["role"] != kUsers.json_of(before)["role"] ||
                         (!row["is_active"].get<bool>() && before.flag(6)) || password_hash.has_value();
    kUsers.update(tx, row, "WHERE id = ? AND org_id = ?", {before.text(0), call.scope.org()});
    if (password_hash) tx.exec("UPDATE users SET password_hash = ? WHERE id = ?", {*password_hash, before.text(0)});
    if (pin_hash) tx.exec("UPDATE users SET pin_hash = ? WHERE id = ?", {*pin_hash, before.text(0)});
    if (ends_sessions)
      tx.exec("UPDATE users SET session_epoch = session_epoch + 1, authz_epoch = authz_epoch + 1 WHERE id = ?",
              {before.text(0)});
    updated = kUsers.json_of(*tx.one(kUsers.select("WHERE id = ?", {before.text(0)})));
  });
  call.reply(updated);
}

void user_branches(Call& call) {
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    auto u = target(call, tx);
    for (const auto& r : tx.query("SELECT branch_id FROM user_branches WHERE user_id = ? AND org_id = ? ORDER BY branch_id",
                                  {u.text(0), call.scope.org()}))
      out.push_back({{"branch_id", r.text(0)}});
  });
  call.reply(out);
}

// Giving or taking a branch changes where the account may work: its sessions end.
void change_branches(Call& call, const std::string& branch_id, bool give) {
  auto branch = call.at_branch(branch_id);
  call.svc.db.write([&](store::Tx& tx) {
    auto u = target(call, tx);
    std::int64_t changed =
        give ? (tx.one("SELECT 1 FROM user_branches WHERE user_id = ? AND branch_id = ?", {u.text(0), branch.id})
                    ? 0
                    : tx.exec("INSERT INTO user_branches (user_id, branch_id, org_id) VALUES (?, ?, ?)",
                              {u.text(0), branch.id, branch.org_id}))
             : tx.exec("DELETE FROM user_branches WHERE user_id = ? AND branch_id = ? AND org_id = ?",
                       {u.text(0), branch.id, branch.org_id});
    if (changed)
      tx.exec("UPDATE users SET session_epoch = session_epoch + 1, authz_epoch = authz_epoch + 1 WHERE id = ?",
              {u.text(0)});
  });
  call.reply(give ? 201 : 200, {{"branch_id", branch.id}});
}

}  // namespace

void install_users(Api& api, Services&) {
  api.on("GET /users", {.access = Access::permission("staff.users.read"), .scope = From::query_org("org_id"),
                        .handle = list_users});
  api.on("PATCH /users/{userId}",
         {.access = Access::permission("staff.users.edit"), .body = &kUserPatch, .handle = patch_user});
  api.on("GET /users/{userId}/branches", {.access = Access::permission("staff.users.read"), .handle = user_branches});
  api.on("POST /users/{userId}/branches",
         {.access = Access::permission("staff.users.edit"), .body = &kBranchGrant, .handle = [](Call& call) {
            change_branches(call, call.fields()["branch_id"], true);
          }});
  api.on("DELETE /users/{userId}/branches/{branchId}",
         {.access = Access::permission("staff.users.edit"), .handle = [](Call& call) {
            change_branches(call, call.param("branchId"), false);
          }});
}

}  // namespace velmora::admin
