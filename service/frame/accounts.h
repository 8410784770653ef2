#pragma once
// User accounts: who may sign in, with which role, in which organisation and branches.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::frame {

// A new account, its secrets already hashed (hash them before the write
// transaction: the slow hash must not hold the writer's turn).
struct NewUser {
  std::string name;
  std::string email;  // lower-cased; empty for a till account without one
  std::string role;
  std::optional<std::string> org_id;
  std::optional<std::string> branch_id;
  std::string password_hash;  // empty: no dashboard sign-in
  std::optional<std::string> pin_hash;  // the till PIN's hash
  std::optional<std::string> phone;     // canonical digits; an owner's contact number, one account each
};

std::vector<store::Migration> account_migrations();
void install_accounts(Services& svc);

// Answers the new account's id.
std::string create_user(store::Tx& tx, const NewUser& user, const std::string& now_iso);
bool any_user(store::Tx& tx);
// Accounts without an e-mail address (till staff who sign in with a PIN) keep a
// sign-in key that no address can equal; answers show it as null.
std::string sign_in_key(const std::string& email, const std::string& user_id);
std::optional<std::string> email_of(const std::string& stored);
bool email_in_use(store::Tx& tx, const std::string& email);
bool phone_in_use(store::Tx& tx, const std::string& canonical_phone);
json user_json(const Caller& c);

struct LoginRecord {
  std::string user_id;
  std::string password_hash;
  bool active = false;
  bool org_active = true;
};
std::optional<LoginRecord> find_login(store::Tx& tx, const std::string& email);
// The account as the middleware knows a signed-in caller (active accounts only).
std::optional<Caller> load_caller(store::Tx& tx, const std::string& user_id);
// Any account that was not deleted, switched off or not, for the access screens.
std::optional<Caller> load_person(store::Tx& tx, const std::string& user_id);

}  // namespace velmora::frame
