/*
 * Runs the three-step public sign-up of a new shop. send_code keeps a slow hash of a random
 * six-digit code for a phone number, within a per-number cooldown and hourly limit, and hands the
 * code to the configured sender. verify checks the number's newest code and counts wrong tries up
 * to a lock-out; on success it returns a random sign-up token whose hash is stored with the
 * number. create_shop spends that token once to create the organisation, its first branch, its
 * owner and a sign-up record in one transaction. One Signup object holds the rules and sender for
 * all three routes, and the first two steps draw from the per-address sign-in limiter.
 */
#include "frame/signup.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "admin/branches.h"
#include "admin/orgs.h"
#include "common/crypto.h"
#include "frame/accounts.h"
#include "frame/auth.h"

#ifdef VELMORA_HAVE_CORE
#include <velmora/core/phone.hpp>
#endif

namespace velmora::frame {

namespace {

// ---- refusals ---------------------------------------------------------------------------

int seconds_until(std::int64_t ms) { return static_cast<int>(std::max<std::int64_t>(1, (ms + 999) / 1000)); }

// wait_seconds is rounded up and is never below one: 1500 ms gives 2, and a wait of 0 or less
// gives 1.
ApiError cooldown(std::int64_t wait_ms) {
  return ApiError(429, "SIGNUP_OTP_COOLDOWN", "A code was sent to this number a moment ago. Wait before asking again.",
                  "أُرسل رمز إلى هذا الرقم منذ لحظات. انتظر قبل طلب رمز آخر.", {{"wait_seconds", seconds_until(wait_ms)}});
}

ApiError hourly_limit(std::int64_t wait_ms) {
  return ApiError(429, "SIGNUP_OTP_LIMIT", "Too many codes for this number. Try again in an hour.",
                  "رموز كثيرة لهذا الرقم. حاول مرة أخرى بعد ساعة.", {{"wait_seconds", seconds_until(wait_ms)}});
}

ApiError phone_taken() {
  return ApiError(409, "SIGNUP_PHONE_TAKEN", "Conflict: a shop already uses this phone number",
                  "يوجد متجر يستخدم رقم الهاتف هذا بالفعل", {{"field", "phone"}});
}

ApiError email_taken() {
  return ApiError(409, "SIGNUP_EMAIL_TAKEN", "Conflict: an account with this email already exists",
                  "يوجد حساب بهذا البريد الإلكتروني بالفعل", {{"field", "email"}});
}

// tries_left is what remains before the lock-out, as computed by verify.
ApiError code_wrong(int tries_left) {
  return ApiError(422, "SIGNUP_CODE_WRONG", "That code is not right.", "هذا الرمز غير صحيح.",
                  {{"tries_left", tries_left}});
}

ApiError code_expired() {
  return ApiError(410, "SIGNUP_CODE_EXPIRED", "That code has expired or was already used.",
                  "انتهت صلاحية هذا الرمز أو استُخدم من قبل.");
}

ApiError code_locked() {
  return ApiError(429, "SIGNUP_CODE_LOCKED", "Too many wrong tries. Ask for a new code.",
                  "محاولات خاطئة كثيرة. اطلب رمزًا جديدًا.");
}

ApiError token_expired() {
  return ApiError(410, "SIGNUP_TOKEN_EXPIRED", "The phone check timed out. Verify the number again.",
                  "انتهت مهلة التحقق من الهاتف. تحقّق من الرقم مرة أخرى.");
}

// ---- input ------------------------------------------------------------------------------

using namespace fields;

// Only terms version 1.0 is accepted; every other value is refused as a format problem.
std::optional<Problem> current_terms(const json& v) {
  if (v == "1.0") return std::nullopt;
  return Problem{"format", "must be the current terms", "يجب أن تكون الشروط الحالية", {}};
}

const Fields kSendCode = {phone("phone").required()};
// The code must be exactly six digits, the form new_code produces.
const Fields kVerify = {phone("phone").required(), text("code").required().also(exact_digits(6))};
const Fields kCreateShop = {
    text("shop_name").min(2).max(80).required(),
    text("owner_name").max(80).required(),
    email("email").required(),
    password("password").required(),
    one_of("template", {"cafe", "restaurant"}).required(),
    text("terms_version").required().also(current_terms),
    text("signup_token").max(128).required(),
};

// Attempts from one address share the sign-in budget, so guessing across many numbers is slowed too.
void take_attempt(Call& call) {
  // A positive wait means this address has spent its budget; the wait is sent both as Retry-After
  // and inside the error.
  if (int wait = call.svc.login_limiter.take(call.req.remote_addr); wait > 0) {
    call.res.set_header("Retry-After", std::to_string(wait));
    throw errors::rate_limited(wait);
  }
}

std::string new_code() {
  // randombytes_uniform yields 0 to 999999 without modulo bias; left-padding with zeros turns 42
  // into 000042, so every code has six digits.
  auto n = randombytes_uniform(1000000);
  std::string code = std::to_string(n);
  return std::string(6 - code.size(), '0') + code;
}

// Tokens are stored and looked up only by this digest; the plain token appears only in the verify
// reply.
std::string token_hash(const std::string& token) { return crypto::hex(crypto::sha256(token)); }

// Keeps lowercase ASCII letters and digits, turns each other run of bytes into one hyphen, and
// stops at 40 characters. For example, Café Nile! gives caf-nile. An empty result falls back to
// shop.
std::string slug_base(const std::string& name) {
  std::string slug;
  for (unsigned char c : name) {
    if (std::isalnum(c) && c < 0x80)
      slug += static_cast<char>(std::tolower(c));
    else if (!slug.empty() && slug.back() != '-')
      slug += '-';
    if (slug.size() >= 40) break;
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return slug.empty() ? "shop" : slug;
}

// ---- handlers ---------------------------------------------------------------------------

struct Signup {
  Services& svc;
  // May be empty; send_code then refuses with 503 before touching the limiter or the database.
  CodeSender send;
  SignupRules rules;

  void send_code(Call& call) {
    // With nothing to send it, a code would be stored and never arrive.
    if (!send)
      throw ApiError(503, "MESSAGING_UNAVAILABLE",
                     "Service unavailable: codes cannot be sent by WhatsApp just now. Try again later.",
                     "الخدمة غير متاحة: لا يمكن إرسال الرموز عبر واتساب الآن. حاول مرة أخرى لاحقًا.");
    const std::string phone = call.fields()["phone"];
    // The limiter is charged even when the number is refused later, for example because it is
    // already taken.
    take_attempt(call);
    const std::string code = new_code();
    // Hashed before the transaction: the slow hash should not hold the write lock.
    const std::string code_hash = crypto::hash_password(code);
    const std::string id = crypto::uuid();
    const std::int64_t now = svc.clock.now_millis();
    svc.db.write([&](store::Tx& tx) {
      // A number already used by a shop cannot start a sign-up.
      if (phone_in_use(tx, phone)) throw phone_taken();
      // Codes sent in the last hour, oldest first; codes in every state count, replaced ones
      // included.
      auto window = tx.query(
          "SELECT sent_at FROM signup_codes WHERE phone = ? AND sent_at > ? ORDER BY sent_at",
          {phone, store::instant(now - 3600 * 1000)});
      // With codes_per_hour 5 and the oldest of five codes sent 50 minutes ago, the wait is that
      // send time plus one hour minus now, which is 10 minutes.
      if (static_cast<int>(window.size()) >= rules.codes_per_hour)
        throw hourly_limit(window.front().millis(0) + 3600 * 1000 - now);
      // The wait applies only while the last code can still be used: after a lock-out or an
      // expiry the person may ask for a new one at once.
      if (auto last = tx.one(
              "SELECT sent_at FROM signup_codes WHERE phone = ? AND state = 'pending' AND expires_at > ? "
              "ORDER BY sent_at DESC LIMIT 1",
              {phone, store::instant(now)});
          last && last->millis(0) + rules.resend_after_ms > now)
        throw cooldown(last->millis(0) + rules.resend_after_ms - now);
      // Only the newest code counts.
      tx.exec("UPDATE signup_codes SET state = 'replaced' WHERE phone = ? AND state = 'pending'", {phone});
      // id is generated before the transaction so that the failure path below can find this row.
      tx.exec(
          "INSERT INTO signup_codes (id, phone, code_hash, sent_at, expires_at) VALUES (?, ?, ?, ?, ?)",
          {id, phone, code_hash, store::instant(now), store::instant(now + rules.code_ttl_ms)});
    });
    try {
      // Sending happens after the commit and outside the write lock, so the stored code exists
      // before the message leaves.
      send(phone, code);
    } catch (const std::exception&) {
      // An unsent code must not hold the number in its wait.
      svc.db.write([&](store::Tx& tx) { tx.exec("UPDATE signup_codes SET state = 'replaced' WHERE id = ?", {id}); });
      throw ApiError(502, "MESSAGE_NOT_SENT", "The code could not be sent. Try again in a moment.",
                     "تعذّر إرسال الرمز. حاول مرة أخرى بعد لحظة.");
    }
    // Tells the client how long to wait before asking again: 60 seconds with the default rules.
    call.reply({{"resend_after_seconds", seconds_until(rules.resend_after_ms)}});
  }

  // Only the number's newest code is checked; older codes are never looked at.
  void verify(Call& call) {
    const std::string phone = call.fields()["phone"];
    const std::string code = call.fields()["code"];
    take_attempt(call);

    std::optional<store::Row> row;
    svc.db.read([&](store::Tx& tx) {
      row = tx.one(
          "SELECT id, code_hash, state, expires_at FROM signup_codes WHERE phone = ? ORDER BY sent_at DESC LIMIT 1",
          {phone});
    });
    if (!row) throw code_expired();
    const std::string id = row->text(0), state = row->text(2);
    if (state == "locked") throw code_locked();
    // A verified, replaced or expired code is refused as expired before any hash work is done.
    if (state != "pending" || svc.clock.now_millis() >= row->millis(3)) throw code_expired();
    // The slow hash runs outside any transaction. The row may change state meanwhile, and the
    // conditional updates below catch that.
    const bool right = crypto::verify_password(row->text(1), code);

    const std::int64_t now = svc.clock.now_millis();
    if (right) {
      const std::string token = crypto::base64url(crypto::random_bytes(32));
      svc.db.write([&](store::Tx& tx) {
        // Another request may have used or locked the code while this one was checking it.
        if (tx.exec("UPDATE signup_codes SET state = 'verified' WHERE id = ? AND state = 'pending'", {id}) != 1) {
          // The update matched no pending row, so the code changed state after it was read; its
          // present state decides which refusal is sent.
          auto now_state = tx.one("SELECT state FROM signup_codes WHERE id = ?", {id});
          if (now_state && now_state->text(0) == "locked") throw code_locked();
          throw code_expired();
        }
        // The token is bound to the phone number, not to the code row, and it expires after
        // token_ttl_ms, 30 minutes by default.
        tx.exec("INSERT INTO signup_tokens (token_hash, phone, created_at, expires_at) VALUES (?, ?, ?, ?)",
                {token_hash(token), phone, store::instant(now), store::instant(now + rules.token_ttl_ms)});
      });
      call.reply({{"signup_token", token}});
      return;
    }

    // The count is committed before the refusal is answered, so a wrong try always counts.
    std::optional<std::int64_t> attempts;
    std::string after = "pending";
    svc.db.write([&](store::Tx& tx) {
      // attempts in the CASE is the old value. With wrong_tries 5, the fifth wrong try sets
      // attempts to 5 and locks the code, while the fourth leaves one try. Rows that are no longer
      // pending are not counted.
      tx.exec(
          "UPDATE signup_codes SET attempts = attempts + 1, "
          "state = CASE WHEN attempts + 1 >= ? THEN 'locked' ELSE state END "
          "WHERE id = ? AND state = 'pending'",
          {std::int64_t{rules.wrong_tries}, id});
      // The reread shows the row's state whatever the update did, including when a concurrent
      // request locked, verified or replaced the code.
      if (auto r = tx.one("SELECT attempts, state FROM signup_codes WHERE id = ?", {id})) {
        attempts = r->integer(0);
        after = r->text(1);
      }
    });
    if (after == "locked") throw code_locked();
    if (after != "pending" || !attempts) throw code_expired();
    // After the third wrong try with wrong_tries 5, this reports 2 tries left.
    throw code_wrong(rules.wrong_tries - static_cast<int>(*attempts));
  }

  // Draws nothing from the limiter; instead it needs a live token from verify.
  void create_shop(Call& call) {
    const json& f = call.fields();
    const std::string shop_name = f["shop_name"], owner_name = f["owner_name"], email = f["email"];
    const std::string tmpl = f["template"], terms = f["terms_version"], token = f["signup_token"];
    // Hashed before the transaction: the slow hash must not hold the writer's turn.
    const std::string password_hash = crypto::hash_password(f["password"].get<std::string>());

    const std::int64_t now = svc.clock.now_millis();
    const std::string now_iso = iso_utc(now);
    std::string org_id, branch_id, user_id;
    svc.db.write([&](store::Tx& tx) {
      // The token must be unused and unexpired. The phone number comes from the token, never from
      // the request body.
      auto t = tx.one("SELECT phone FROM signup_tokens WHERE token_hash = ? AND used_at IS NULL AND expires_at > ?",
                      {token_hash(token), store::instant(now)});
      if (!t) throw token_expired();
      const std::string phone = t->text(0);
      if (phone_in_use(tx, phone)) throw phone_taken();
      if (email_in_use(tx, email)) throw email_taken();
      // Refusals above roll the transaction back, so the token stays good for a corrected retry.
      tx.exec("UPDATE signup_tokens SET used_at = ? WHERE token_hash = ?", {store::instant(now), token_hash(token)});

      admin::NewOrg org{.name = shop_name, .slug = slug_base(shop_name), .signup_source = "self"};
      const std::string base = org.slug;
      // A taken slug gets six random hex digits appended, and this repeats until the slug is free.
      while (tx.one("SELECT 1 FROM orgs WHERE slug = ?", {org.slug}))
        org.slug = base + "-" + crypto::hex(crypto::random_bytes(3));
      org_id = admin::create_org(tx, org, now_iso);
      // The first branch takes the shop's name.
      branch_id = admin::create_branch(tx, org_id, json{{"name", shop_name}}, now_iso)["id"];
      // The owner is an org_admin of the new organisation and uses the password hashed above.
      NewUser owner{owner_name, email, "org_admin", org_id, std::nullopt, password_hash};
      owner.phone = phone;
      user_id = create_user(tx, owner, now_iso);
      tx.exec("INSERT INTO signups (org_id, phone, template, terms_version, accepted_at) VALUES (?, ?, ?, ?, ?)",
              {org_id, phone, tmpl, terms, now_iso});
    });
    // Looked up after the commit; since the user was just created, a missing caller is reported as
    // an internal error.
    auto caller = svc.directory.caller(user_id);
    if (!caller) throw errors::internal();
    json answer = signed_in_answer(svc, *caller);
    answer["branch_id"] = branch_id;
    // The reply is the usual signed-in answer with the new branch id added.
    call.reply(201, answer);
  }
};

}  // namespace

// Captures svc by reference, so Services must outlive the returned sender. Each code becomes one
// WhatsApp outbox message stamped with the current time.
CodeSender outbox_sender(Services& svc) {
  return [&svc](const std::string& phone, const std::string& code) {
    svc.outbox.push({{"channel", "whatsapp"},
                     {"kind", "signup_code"},
                     {"to", phone},
                     {"code", code},
                     {"at", iso_utc(svc.clock.now_millis())}});
  };
}

// 0006 stored instants as integers. 0008 drops the code and token tables and recreates them with
// text instants, which discards any live codes and tokens; the signups table stays as 0006 created
// it.
std::vector<store::Migration> signup_migrations() {
  return {{"0006-signup",
           {"CREATE TABLE signup_codes ("
            " id TEXT PRIMARY KEY,"
            " phone TEXT NOT NULL,"
            // A slow salted hash: six digits are few enough to guess from a fast one.
            " code_hash TEXT NOT NULL,"
            " sent_at BIGINT NOT NULL,"
            " expires_at BIGINT NOT NULL,"
            " attempts BIGINT NOT NULL DEFAULT 0,"
            " state TEXT NOT NULL DEFAULT 'pending' CHECK (state IN ('pending', 'verified', 'locked', 'replaced')))",
            "CREATE INDEX signup_codes_phone ON signup_codes (phone, sent_at)",
            "CREATE TABLE signup_tokens ("
            " token_hash TEXT PRIMARY KEY,"
            " phone TEXT NOT NULL,"
            " created_at BIGINT NOT NULL,"
            " expires_at BIGINT NOT NULL,"
            " used_at BIGINT)",
            "CREATE TABLE signups ("
            " org_id TEXT PRIMARY KEY REFERENCES orgs(id) ON DELETE CASCADE,"
            " phone TEXT NOT NULL,"
            " template TEXT NOT NULL CHECK (template IN ('cafe', 'restaurant')),"
            " terms_version TEXT NOT NULL,"
            " accepted_at TEXT NOT NULL)"}},
          // Instants are stored as text like every other; codes and tokens live minutes, so
          // the tables start empty rather than carry old ones over.
          {"0008-signup-instants",
           {"DROP TABLE signup_tokens", "DROP TABLE signup_codes",
            "CREATE TABLE signup_codes ("
            " id TEXT PRIMARY KEY,"
            " phone TEXT NOT NULL,"
            " code_hash TEXT NOT NULL,"
            " sent_at TEXT NOT NULL,"
            " expires_at TEXT NOT NULL,"
            " attempts BIGINT NOT NULL DEFAULT 0,"
            " state TEXT NOT NULL DEFAULT 'pending' CHECK (state IN ('pending', 'verified', 'locked', 'replaced')))",
            "CREATE INDEX signup_codes_phone ON signup_codes (phone, sent_at)",
            "CREATE TABLE signup_tokens ("
            " token_hash TEXT PRIMARY KEY,"
            " phone TEXT NOT NULL,"
            " created_at TEXT NOT NULL,"
            " expires_at TEXT NOT NULL,"
            " used_at TEXT)"}}};
}

// The step ids of earlier versions, which gave two steps the number 0005.
std::vector<store::RenamedMigration> signup_renamed_migrations() { return {{"0005-signup", "0006-signup"}}; }

void install_signup(Api& api, Services& svc, CodeSender send, SignupRules rules) {
  // One shared Signup holds the sender and the rules, and each route's handler keeps it alive
  // through its captured shared_ptr.
  auto flow = std::make_shared<Signup>(Signup{svc, std::move(send), rules});
  api.on("POST /public/signup/otp", {.access = Access::open(), .scope = From::none(), .body = &kSendCode,
                                     .handle = [flow](Call& c) { flow->send_code(c); }});
  api.on("POST /public/signup/verify", {.access = Access::open(), .scope = From::none(), .body = &kVerify,
                                        .handle = [flow](Call& c) { flow->verify(c); }});
  api.on("POST /public/signup", {.access = Access::open(), .scope = From::none(), .body = &kCreateShop,
                                 .handle = [flow](Call& c) { flow->create_shop(c); }});
}

}  // namespace velmora::frame
