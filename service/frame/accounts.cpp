/*
 * Defines the user tables and the account operations built on them: creating accounts, looking
 * them up for login and for request handling, and rendering them as JSON. create_user writes the
 * users row and an optional branch link. For accounts in an organisation it also writes the
 * built-in role assignment through hold_builtin_role. read_account is the single loader behind
 * load_caller and load_person. install_accounts wires load_caller into the service directory,
 * which resolves a user id inside its own read transaction.
 */
#include "frame/accounts.h"

#include <algorithm>

#include "common/crypto.h"
#include "frame/authz.h"

namespace velmora::frame {

// Each migration is a name with its SQL statements. Columns added after 0003 come as ALTER TABLE
// statements, so existing users tables gain them.
std::vector<store::Migration> account_migrations() {
  return {{"0003-users",
           {"CREATE TABLE users ("
            " id TEXT PRIMARY KEY,"
            // Platform operators belong to no organisation; everyone else to exactly one.
            " org_id TEXT REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT REFERENCES branches(id) ON DELETE SET NULL,"
            " name TEXT NOT NULL,"
            // Stored lower-cased, so the unique rule is case-blind on every store.
            " email TEXT NOT NULL UNIQUE,"
            " role TEXT NOT NULL CHECK (role IN ('super_admin', 'org_admin', 'branch_manager', 'teller', 'waiter', "
            "'kitchen')),"
            " password_hash TEXT NOT NULL,"
            " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
            " authz_epoch BIGINT NOT NULL DEFAULT 1,"
            " created_at TEXT NOT NULL,"
            " CHECK ((role = 'super_admin') = (org_id IS NULL)))",
            "CREATE TABLE user_branches ("
            " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " PRIMARY KEY (user_id, branch_id))"}},
          {"0004-user-pins", {"ALTER TABLE users ADD COLUMN pin_hash TEXT"}},
          {"0005-user-phones",
           {"ALTER TABLE users ADD COLUMN phone TEXT",
            "CREATE UNIQUE INDEX users_phone ON users (phone) WHERE phone IS NOT NULL"}},
          // Tokens carry it; raising it ends every session of the account.
          {"0007-user-session-epoch", {"ALTER TABLE users ADD COLUMN session_epoch BIGINT NOT NULL DEFAULT 1"}},
          // Every business table is reached by its organisation first.
          {"0009-accounts-by-org",
           {"CREATE INDEX users_by_org ON users (org_id)",
            "CREATE INDEX user_branches_by_org ON user_branches (org_id, branch_id)"}},
          // A deleted account keeps its row (past orders and tills name it) but
          // frees its e-mail address and phone for a new account.
          {"0502-users-deleted",
           {"ALTER TABLE users ADD COLUMN deleted_at TEXT", "ALTER TABLE users ADD COLUMN deleted_email TEXT"}}};
}

std::string create_user(store::Tx& tx, const NewUser& u, const std::string& now) {
  std::string id = crypto::uuid();
  // An empty address is replaced by the no-email key before lower-casing. The NOT NULL UNIQUE
  // email column then gets a value built from this account's own id.
  std::string email = sign_in_key(u.email, id);
  // Lower-casing keeps the unique rule case-blind, and email_in_use and find_login match only a
  // lower-cased argument. Each byte goes through unsigned char because std::tolower on a negative
  // char is undefined.
  std::transform(email.begin(), email.end(), email.begin(), [](unsigned char c) { return std::tolower(c); });
  tx.exec(
      "INSERT INTO users (id, org_id, branch_id, name, email, role, password_hash, pin_hash, phone, created_at) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {id, store::nullable(u.org_id), store::nullable(u.branch_id), u.name, email, u.role, u.password_hash,
       store::nullable(u.pin_hash), store::nullable(u.phone), now});
  // The user_branches link is written only when both ids are given. A branch without an
  // organisation writes no link.
  if (u.branch_id && u.org_id)
    tx.exec("INSERT INTO user_branches (user_id, branch_id, org_id) VALUES (?, ?, ?)", {id, *u.branch_id, *u.org_id});
  // Accounts without an organisation get no role assignment. For the others, if the organisation
  // has no system role of u.role's kind, hold_builtin_role inserts nothing.
  if (u.org_id) hold_builtin_role(tx, *u.org_id, id, u.role, now);
  return id;
}

// LIMIT 1 stops at the first row, so the cost does not grow with the table.
bool any_user(store::Tx& tx) { return tx.one("SELECT 1 FROM users LIMIT 1").has_value(); }

namespace {
const std::string kNoEmail = "no-email:";
}

// Example: an empty email for user id "abc" gives "no-email:abc". A real address comes back
// unchanged.
std::string sign_in_key(const std::string& email, const std::string& user_id) {
  return email.empty() ? kNoEmail + user_id : email;
}

std::optional<std::string> email_of(const std::string& stored) {
  // Any stored key starting with the prefix is reported as having no address. This is how
  // user_json turns the sentinel into null.
  if (stored.compare(0, kNoEmail.size(), kNoEmail) == 0) return std::nullopt;
  return stored;
}

bool email_in_use(store::Tx& tx, const std::string& email) {
  // Exact comparison, so the caller must pass the lower-cased address.
  return tx.one("SELECT 1 FROM users WHERE email = ?", {email}).has_value();
}

bool phone_in_use(store::Tx& tx, const std::string& canonical_phone) {
  return tx.one("SELECT 1 FROM users WHERE phone = ?", {canonical_phone}).has_value();
}

json user_json(const Caller& c) {
  return {{"id", c.user_id},
          {"name", c.name},
          {"email", email_of(c.email) ? json(c.email) : json(nullptr)},
          {"role", c.role},
          {"org_id", c.org_id ? json(*c.org_id) : json(nullptr)},
          {"branch_id", c.branch_id ? json(*c.branch_id) : json(nullptr)}};
}

std::optional<LoginRecord> find_login(store::Tx& tx, const std::string& email) {
  // The LEFT JOIN with COALESCE lets accounts without an organisation count as belonging to an
  // active one.
  auto r = tx.one(
      "SELECT u.id, u.password_hash, u.is_active, COALESCE(o.is_active, TRUE) FROM users u "
      "LEFT JOIN orgs o ON o.id = u.org_id WHERE u.email = ?",
      {email});
  if (!r) return std::nullopt;
  return LoginRecord{r->text(0), r->text(1), r->flag(2), r->flag(3)};
}

namespace {

// An account with where it works and what its rights come from; `only_active`
// leaves out switched-off accounts and those of a suspended organisation.
std::optional<Caller> read_account(store::Tx& tx, const std::string& user_id, bool only_active) {
  // The last column folds account and organisation activity into one flag, so a suspended
  // organisation switches off all its accounts.
  auto r = tx.one(
      "SELECT u.id, u.role, u.name, u.email, u.org_id, u.branch_id, u.authz_epoch, u.session_epoch, "
      "u.is_active AND COALESCE(o.is_active, TRUE) FROM users u "
      "LEFT JOIN orgs o ON o.id = u.org_id WHERE u.id = ? AND u.deleted_at IS NULL",
      {user_id});
  if (!r) return std::nullopt;
  bool active = r->flag(8);
  // load_person passes false, so switched-off accounts still load, with their access marked
  // inactive.
  if (only_active && !active) return std::nullopt;
  // Filled positionally from the query columns. The empty slot holds the branch set, which is
  // filled below.
  Caller c{r->text(0), r->text(1), r->text(2),    r->text(3),    r->opt_text(4),
           r->opt_text(5), {},      r->integer(6), r->integer(7)};
  // Only branch-bound callers collect branches and access inputs.
  if (c.branch_bound()) {
    // Deleted branches are nobody's workplace.
    for (const auto& b : tx.query(
             "SELECT ub.branch_id FROM user_branches ub JOIN branches b ON b.id = ub.branch_id "
             "WHERE ub.user_id = ? AND b.deleted_at IS NULL",
             {c.user_id}))
      c.branches.insert(b.text(0));
    // The home branch counts even without a user_branches row, as long as it is not deleted.
    if (c.branch_id && tx.one("SELECT 1 FROM branches WHERE id = ? AND deleted_at IS NULL", {*c.branch_id}))
      c.branches.insert(*c.branch_id);
    // The activity flag is passed on, so the loaded access reflects a switched-off account.
    if (c.org_id) c.access = load_person_access(tx, *c.org_id, c.user_id, active);
  }
  return c;
}

}  // namespace

std::optional<Caller> load_caller(store::Tx& tx, const std::string& user_id) { return read_account(tx, user_id, true); }

std::optional<Caller> load_person(store::Tx& tx, const std::string& user_id) { return read_account(tx, user_id, false); }

void install_accounts(Services& svc) {
  // Captures svc by reference, so the Services object must outlive every use of directory.caller.
  svc.directory.caller = [&svc](const std::string& id) {
    std::optional<Caller> c;
    svc.db.read([&](store::Tx& tx) { c = load_caller(tx, id); });
    return c;
  };
}

}  // namespace velmora::frame
