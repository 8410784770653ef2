/*
 * Registers the sign-in and who-am-I endpoints. login rate-limits by remote address and looks up
 * the lower-cased address. It then checks the password and, after that, the account and
 * organisation flags. It reloads the caller through the service directory, and signed_in_answer
 * issues a token carrying the account's session epoch.
 */
#include "frame/auth.h"

#include <algorithm>

#include "common/crypto.h"
#include "frame/accounts.h"

namespace velmora::frame {

namespace {

ApiError bad_credentials() {
  return ApiError(401, "INVALID_CREDENTIALS", "Unauthorized: invalid email or password",
                  "البريد الإلكتروني أو كلمة المرور غير صحيحة");
}

// Lengths are not checked here: any refusal but "invalid credentials" would tell what an account looks like.
const Fields kLogin = {fields::text("email").max(100000).required().lower(),
                       fields::password("password").min(1).max(100000).required()};

void login(Call& call) {
  // A positive value is the number of seconds to wait, sent back as Retry-After.
  if (int wait = call.svc.login_limiter.take(call.req.remote_addr); wait > 0) {
    call.res.set_header("Retry-After", std::to_string(wait));
    throw errors::rate_limited(wait);
  }
  const std::string email = call.fields()["email"];
  const std::string password = call.fields()["password"];
  // Over-long input gets the same refusal as a wrong password, before the store is touched.
  if (email.size() > 320 || password.size() > 1024) throw bad_credentials();

  std::optional<LoginRecord> rec;
  call.svc.db.read([&](store::Tx& tx) { rec = find_login(tx, email); });
  if (!rec) {
    // This path also passes the password through crypto before giving the same refusal as a wrong
    // password.
    crypto::verify_nothing(password);
    throw bad_credentials();
  }
  if (!crypto::verify_password(rec->password_hash, password)) throw bad_credentials();
  // Account and organisation status are revealed only after the password has matched.
  if (!rec->active)
    throw ApiError(403, "ACCOUNT_INACTIVE", "Forbidden: this account is switched off", "هذا الحساب موقوف");
  if (!rec->org_active)
    throw ApiError(403, "ORG_SUSPENDED", "This business is suspended. Contact support to reactivate it.",
                   "هذا النشاط موقوف. تواصل مع الدعم لإعادة تفعيله.");
  auto caller = call.svc.directory.caller(rec->user_id);
  // An account switched off or deleted between the two reads gets the generic refusal.
  if (!caller) throw bad_credentials();
  call.reply(signed_in_answer(call.svc, *caller));
}

void me(Call& call) { call.reply(user_json(call.who())); }

}  // namespace

json signed_in_answer(const Services& svc, const Caller& caller) {
  auto now = svc.clock.now_seconds();
  // Positional TokenClaims order: user, role, org, iat, exp, a fresh session id, epoch. Example:
  // now 1000 with a TTL of 3600 gives exp 4600.
  std::string token = svc.signer.issue({caller.user_id, caller.role, caller.org_id, now,
                                        now + svc.settings.token_ttl_seconds, crypto::uuid(), caller.session_epoch});
  return {{"token", token}, {"user", user_json(caller)}};
}

void install_auth(Api& api) {
  api.on("POST /auth/login", {.access = Access::open(), .scope = From::none(), .body = &kLogin, .handle = login});
  api.on("GET /auth/me", {.access = Access::signed_in(), .handle = me});
}

}  // namespace velmora::frame
