/*
 * Serves the staff-account routes of an organisation: listing, creating, editing and soft-deleting
 * accounts, suggesting a free PIN, and giving or taking branches. Handlers that act on an existing
 * account first call reach_account, which keeps a branch-bound caller to accounts working only at
 * their branches. may_give and owners_check then decide whether the caller may act on that
 * account's role. Rows are read through kUserColumns into a StaffAccount, whose to_json is the
 * reply shape. Changes that alter what an account may do raise its session and authz epochs.
 */
#include "admin/users.h"

#include <algorithm>

#include "admin/pins.h"
#include "common/crypto.h"
#include "common/rights.h"
#include "common/rows.h"
#include "frame/accounts.h"
#include "frame/authz.h"

namespace velmora::admin {

namespace {

using namespace fields;

// Every role kind an account may be created with or moved to. may_give narrows this list for each
// caller.
const std::vector<std::string> kRoleKinds = {"super_admin", "org_admin", "branch_manager", "teller", "waiter", "kitchen"};

// pin and password are both optional here. create_user requires one or the other depending on
// whether the role is a till role.
const Fields kUserCreate = {
    text("name").max(120).required(),
    one_of("role", kRoleKinds).required(),
    id("org_id").nullable(),
    email("email").nullable(),
    phone("phone").nullable(),
    text("pin").also(exact_digits(6)),
    password("password"),
};

// Every key is optional. A key that is absent keeps the stored value, and patch_user tells absent
// apart from null.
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

// Columns 8 and 9 are booleans computed in SQL, so no hash is read here. A non-empty password_hash
// counts as having a password.
constexpr store::Sql kUserColumns =
    "SELECT id, org_id, name, email, role, phone, branch_id, is_active, pin_hash IS NOT NULL, password_hash <> '' "
    "FROM users ";

// Fields are filled positionally from kUserColumns. phone (5) and branch_id (6) may be NULL.
StaffAccount user_from(const store::Row& r) {
  return {r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.opt_text(5), r.opt_text(6),
          r.flag(7), r.flag(8),  r.flag(9)};
}

// The roles a caller may hand out: operators any; branch managers only the till
// roles; everyone else any role of a shop. Anything else is a 403.
void may_give(const Caller& c, const std::string& role) {
  // For example, a branch_manager giving teller passes only if till_role_kind accepts teller. An
  // org_admin giving branch_manager passes, because only super_admin is barred to shop callers.
  bool ok = c.platform() || (c.role == "branch_manager" ? till_role_kind(role) : role != "super_admin");
  if (!ok)
    throw ApiError(403, "ROLE_NOT_YOURS_TO_GIVE", "Forbidden: You may not give the role " + role,
                   "لا يمكنك منح هذا الدور", {{"field", "role"}, {"role", role}});
}

ApiError not_yourself(const char* what) {
  return ApiError(403, "NOT_ON_YOURSELF", std::string("Forbidden: You can't ") + what + " your own account",
                  "لا يمكنك تنفيذ هذا على حسابك");
}

// Owners are added, changed and removed only by those who may manage owners.
void owners_check(Call& call, const std::string& role) {
  // Applies only to the org_admin role. patch_user calls it with both the old and the new role, so
  // making someone an owner and unmaking an owner both need the right.
  if (role == "org_admin" && !call.can("staff.owners.manage")) throw errors::missing_permission("staff.owners.manage");
}

ApiError email_taken() {
  return ApiError(409, "EMAIL_TAKEN", "Conflict: An account with this email already exists",
                  "يوجد حساب بهذا البريد الإلكتروني", {{"field", "email"}});
}

ApiError phone_taken(const std::string& phone) {
  return ApiError(409, "PHONE_TAKEN", "Conflict: Someone already signs in with " + phone,
                  "يوجد حساب بهذا الرقم", {{"field", "phone"}, {"phone", phone}});
}

void unique_contacts(store::Tx& tx, const std::optional<std::string>& email, const std::optional<std::string>& phone,
                     const std::string& except) {
  // except keeps the account itself out of the check when editing; create passes an empty id. A
  // missing email or phone is not checked, so many accounts may have none.
  if (email && tx.one("SELECT 1 FROM users WHERE email = ? AND id <> ?", {*email, except})) throw email_taken();
  if (phone && tx.one("SELECT 1 FROM users WHERE phone = ? AND id <> ?", {*phone, except})) throw phone_taken(*phone);
}

std::optional<std::string> opt(const json& f, const char* key) {
  auto it = f.find(key);
  // Absent and explicit null both give nullopt.
  if (it == f.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

// ---- handlers ------------------------------------------------------------------------------------

void list_users(Call& call) {
  const Caller& c = call.who();
  const std::string org = call.scope.org();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    std::set<std::string> reachable;
    // A branch-bound caller sees accounts linked to at least one of their branches, plus their own
    // account. This is looser than reach_account, which needs every branch of the account to be
    // the caller's, so a listed account may still answer 403 when edited.
    if (c.branch_bound())
      for (const auto& r : tx.query("SELECT user_id, branch_id FROM user_branches WHERE org_id = ?", {org}))
        if (c.works_at(r.text(1))) reachable.insert(r.text(0));
    for (const auto& r : tx.query(store::Query(kUserColumns)
                                      .add("WHERE org_id = ? AND deleted_at IS NULL ORDER BY name, id", {org}))) {
      StaffAccount u = user_from(r);
      if (c.branch_bound() && !reachable.count(u.id) && u.id != c.user_id) continue;
      out.push_back(u.to_json());
    }
  });
  call.reply(out);
}

void create_user(Call& call) {
  const json& f = call.fields();
  const Caller& c = call.who();
  const std::string role = f["role"];
  // The role checks run first, before any hashing or database work.
  may_give(c, role);
  owners_check(call, role);
  const bool till = till_role_kind(role);
  auto email = opt(f, "email"), phone = opt(f, "phone"), pin = opt(f, "pin"), password = opt(f, "password");
  // Till roles need a PIN and other roles a password. Whenever there is a password, an email is
  // needed too. For example, a waiter with only a PIN needs no email, while a teller given both a
  // PIN and a password does.
  if (till && !pin) throw fields::invalid("pin", required_problem());
  if (!till && !password) throw fields::invalid("password", required_problem());
  if ((!till || password) && !email) throw fields::invalid("email", required_problem());

  std::optional<std::string> org;
  // A super_admin belongs to no organisation, so org stays empty and no PinCheck is built for it.
  if (role != "super_admin") org = call.scope.org();
  // A branch-bound account starts at the branch the request names, else at the creator's own.
  std::optional<std::string> branch;
  if (role != "super_admin" && role != "org_admin") {
    // Only a scope of kind branch counts. Otherwise a branch-bound creator's own branch is used,
    // and an unbound creator leaves branch empty.
    if (call.scope.branch() && call.scope.branch()->kind == "branch") branch = call.scope.branch()->id;
    else if (c.branch_bound()) branch = c.branch_id;
  }
  std::optional<PinCheck> pins;
  // The PinCheck is built outside the transaction and confirmed inside it, together with the
  // uniqueness checks and the insert.
  if (pin && org) pins.emplace(call.svc, *org, *pin);
  // Hashing happens before the write transaction opens. An account without a password gets an
  // empty hash, which kUserColumns reads as has_password false.
  frame::NewUser user{f["name"], email.value_or(""), role, org, branch,
                      password ? crypto::hash_password(*password) : std::string()};
  if (pin) user.pin_hash = crypto::hash_password(*pin);
  user.phone = phone;
  const std::string now = iso_utc(call.svc.clock.now_millis());
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    if (pins) pins->confirm(tx);
    unique_contacts(tx, email, phone, "");
    std::string id = frame::create_user(tx, user, now);
    created = user_from(*tx.one(store::Query(kUserColumns).add("WHERE id = ?", {id}))).to_json();
  });
  call.reply(201, created);
}

void patch_user(Call& call) {
  json f = call.fields();
  const Caller& c = call.who();
  // The requested role is checked here, before loading. The account's current role is checked
  // after reach_account loads it.
  if (f.contains("role")) may_give(c, f["role"]);
  auto pin = opt(f, "pin"), password = opt(f, "password");
  std::optional<PinCheck> pins;
  // Unlike in create_user, PinCheck also receives the id of the account being edited.
  if (pin) pins.emplace(call.svc, call.scope.org(), *pin, call.param("userId"));
  std::optional<std::string> password_hash, pin_hash;
  if (password) password_hash = crypto::hash_password(*password);
  if (pin) pin_hash = crypto::hash_password(*pin);
  const std::string now = iso_utc(call.svc.clock.now_millis());
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    StaffAccount u = reach_account(call, tx, call.param("userId"));
    const bool self = u.id == c.user_id;
    // Changing someone of a role you could not give is changing their rank.
    if (!self) may_give(c, u.role);
    owners_check(call, u.role);
    // The new role is the requested one or, when none is sent, the current one. owners_check runs
    // on both the old and the new role.
    std::string role = f.value("role", u.role);
    owners_check(call, role);
    // A caller may still change their own name, contacts, PIN or password, but not their own role
    // or active state.
    if (self && (role != u.role || (f.contains("is_active") && !f["is_active"].get<bool>())))
      throw not_yourself("change the role or switch off");
    // A key sent as null clears the value, while an absent key keeps it. The stored email is
    // passed through email_of, just as to_json does.
    std::optional<std::string> email = f.contains("email") ? opt(f, "email") : frame::email_of(u.email);
    std::optional<std::string> phone = f.contains("phone") ? opt(f, "phone") : u.phone;
    // The create_user rules are applied to the outcome. For example, moving a PIN-only waiter to
    // branch_manager fails unless a password is sent, and then an email is required as well.
    bool has_password = password.has_value() || u.has_password;
    if ((!till_role_kind(role) || has_password) && !email) throw fields::invalid("email", required_problem());
    if (!till_role_kind(role) && !has_password) throw fields::invalid("password", required_problem());
    if (pins) pins->confirm(tx);
    unique_contacts(tx, email, phone, u.id);

    bool active = f.value("is_active", u.is_active);
    // All five fields are rewritten in one statement. The email is stored through sign_in_key with
    // the account id, the same call delete_user makes with an empty address.
    tx.exec("UPDATE users SET name = ?, email = ?, phone = ?, role = ?, is_active = ? WHERE id = ? AND org_id = ?",
            {f.value("name", u.name), frame::sign_in_key(email.value_or(""), u.id), store::nullable(phone), role, active,
             u.id, u.org_id});
    if (password_hash) tx.exec("UPDATE users SET password_hash = ? WHERE id = ?", {*password_hash, u.id});
    if (pin_hash) tx.exec("UPDATE users SET pin_hash = ? WHERE id = ?", {*pin_hash, u.id});
    // hold_builtin_role runs only when the role kind actually changes.
    if (role != u.role) frame::hold_builtin_role(tx, u.org_id, u.id, role, now);
    // A new role, a switched-off account or a new password ends the account's sessions;
    // switching it back on changes what it holds without signing anyone out.
    if (role != u.role || (!active && u.is_active) || password_hash)
      tx.exec("UPDATE users SET session_epoch = session_epoch + 1, authz_epoch = authz_epoch + 1 WHERE id = ?", {u.id});
    else if (active != u.is_active)
      frame::raise_epoch_of_user(tx, u.id);
    updated = user_from(*tx.one(store::Query(kUserColumns).add("WHERE id = ?", {u.id}))).to_json();
  });
  call.reply(updated);
}

// The row stays for the orders and tills that name it; the account can no
// longer sign in, and its e-mail address and phone are free for a new account.
void delete_user(Call& call) {
  const Caller& c = call.who();
  const std::string now = store::instant(call.svc.clock.now_millis());
  std::string id;
  call.svc.db.write([&](store::Tx& tx) {
    StaffAccount u = reach_account(call, tx, call.param("userId"));
    // The checks run in order: yourself first, then rank, then owners.
    if (u.id == c.user_id) throw not_yourself("delete");
    may_give(c, u.role);
    owners_check(call, u.role);
    // A single update soft-deletes the account. The address moves to deleted_email and email
    // becomes sign_in_key of an empty address for this id. Phone and PIN are cleared, and both
    // epochs rise.
    tx.exec(
        "UPDATE users SET deleted_at = ?, deleted_email = ?, email = ?, phone = NULL, pin_hash = NULL, "
        "is_active = FALSE, session_epoch = session_epoch + 1, authz_epoch = authz_epoch + 1 WHERE id = ? AND org_id = ?",
        {now, store::nullable(frame::email_of(u.email)), frame::sign_in_key("", u.id), u.id, u.org_id});
    id = u.id;
  });
  call.reply({{"id", id}});
}

void pin_suggestion(Call& call) {
  // When suggest_pin finds nothing, the reply is a 409 so the screen asks for a typed PIN instead.
  auto pin = suggest_pin(call.svc, call.scope.org());
  if (!pin)
    throw ApiError(409, "NO_FREE_PIN", "Conflict: No free PIN was found; type one instead", "لم نجد رقمًا سريًا متاحًا؛ اكتب واحدًا");
  call.reply({{"pin", *pin}});
}

void user_branches(Call& call) {
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    // reach_account gates the lookup. Links to deleted branches are left out, and the rest come
    // back in branch id order.
    auto u = reach_account(call, tx, call.param("userId"));
    for (const auto& r : tx.query(
             "SELECT ub.branch_id FROM user_branches ub JOIN branches b ON b.id = ub.branch_id "
             "WHERE ub.user_id = ? AND ub.org_id = ? AND b.deleted_at IS NULL ORDER BY ub.branch_id",
             {u.id, call.scope.org()}))
      out.push_back({{"branch_id", r.text(0)}});
  });
  call.reply(out);
}

// Giving or taking a branch changes where the account may work: its sessions end.
void change_branches(Call& call, const std::string& branch_id, bool give) {
  // The branch is resolved before the transaction, and its id and org_id are used in every
  // statement below.
  auto branch = call.at_branch(branch_id);
  call.svc.db.write([&](store::Tx& tx) {
    auto u = reach_account(call, tx, call.param("userId"));
    // Changing your own branches skips the rank check, because reach_account already lets callers
    // reach their own account.
    if (u.id != call.who().user_id) may_give(call.who(), u.role);
    // Giving a branch the account already has yields 0, so a repeated give ends no sessions.
    // Taking a branch yields the result of the DELETE.
    std::int64_t changed =
        give ? (tx.one("SELECT 1 FROM user_branches WHERE user_id = ? AND branch_id = ?", {u.id, branch.id})
                    ? 0
                    : tx.exec("INSERT INTO user_branches (user_id, branch_id, org_id) VALUES (?, ?, ?)",
                              {u.id, branch.id, branch.org_id}))
             : tx.exec("DELETE FROM user_branches WHERE user_id = ? AND branch_id = ? AND org_id = ?",
                       {u.id, branch.id, branch.org_id});
    // The account's home branch follows: the first one it still works at.
    if (!give && u.branch_id == branch.id)
      tx.exec("UPDATE users SET branch_id = (SELECT MIN(branch_id) FROM user_branches WHERE user_id = ?) WHERE id = ?",
              {u.id, u.id});
    // An account without a home branch takes the first branch given to it as its home.
    if (give && !u.branch_id) tx.exec("UPDATE users SET branch_id = ? WHERE id = ?", {branch.id, u.id});
    if (changed)
      tx.exec("UPDATE users SET session_epoch = session_epoch + 1, authz_epoch = authz_epoch + 1 WHERE id = ?", {u.id});
  });
  // Giving replies 201 and taking replies 200, both with the branch id.
  call.reply(give ? 201 : 200, {{"branch_id", branch.id}});
}

}  // namespace

// has_password is not included in the reply. email goes through email_of and is sent as null when
// that yields nothing.
json StaffAccount::to_json() const {
  auto e = frame::email_of(email);
  return {{"id", id},
          {"org_id", org_id},
          {"name", name},
          {"email", e ? json(*e) : json(nullptr)},
          {"phone", phone ? json(*phone) : json(nullptr)},
          {"role", role},
          {"is_active", is_active},
          {"branch_id", branch_id ? json(*branch_id) : json(nullptr)},
          {"has_pin", has_pin}};
}

StaffAccount reach_account(const Call& call, store::Tx& tx, const std::string& user_id) {
  auto r = tx.one(store::Query(kUserColumns).add("WHERE id = ? AND org_id = ? AND deleted_at IS NULL",
                                                  {user_id, call.scope.org()}));
  if (!r) throw kNoUser.error();
  StaffAccount u = user_from(*r);
  const Caller& c = call.who();
  // Accounts with no branch links are out of reach, since within needs a non-empty list. For
  // example, an account linked to branches A and B is refused to a caller who works only at A, and
  // an owner is always refused.
  if (c.branch_bound() && u.id != c.user_id) {
    auto theirs = tx.query("SELECT branch_id FROM user_branches WHERE user_id = ? AND org_id = ?", {u.id, u.org_id});
    bool within = !theirs.empty() && std::all_of(theirs.begin(), theirs.end(), [&](const store::Row& b) {
      return c.works_at(b.text(0));
    });
    if (!within || u.role == "org_admin")
      throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: That account works beyond your branches",
                     "هذا الحساب يعمل خارج فروعك");
  }
  return u;
}

// The list takes the organisation from the org_id query parameter and create takes it from the
// body. The PIN suggestion needs edit rights, and the branch routes need edit rights for both
// giving and taking.
void install_users(Api& api, Services&) {
  api.on("GET /users", {.access = Access::permission("staff.users.read"), .scope = From::query_org("org_id"),
                        .handle = list_users});
  api.on("POST /users", {.access = Access::permission("staff.users.create"),
                         .scope = From::body_org("org_id"),
                         .body = &kUserCreate,
                         .handle = create_user});
  api.on("GET /users/pin-suggestion", {.access = Access::permission("staff.users.edit"), .handle = pin_suggestion});
  api.on("PATCH /users/{userId}",
         {.access = Access::permission("staff.users.edit"), .body = &kUserPatch, .handle = patch_user});
  api.on("DELETE /users/{userId}", {.access = Access::permission("staff.users.delete"), .handle = delete_user});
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
