// Self sign-up over HTTP: the one-time code rules against the settable clock, the sign-up
// token, the shop it creates, and what the database keeps of codes, passwords and tokens.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "service_process.h"

using namespace velmora::testing;
namespace fs = std::filesystem;

namespace {

// status 0 with a null body stands for no HTTP answer. code() gives "" when the body is not an
// object or has no code, so a comparison against an error code then simply fails.
struct Answer {
  int status;
  json body;
  std::string code() const { return body.is_object() && body.contains("code") ? body["code"].get<std::string>() : ""; }
};

// The whole suite shares one service, so clock advances add up across tests, a number spent in one
// test stays spent, and each test uses its own phone numbers. The seen_* sets collect every code,
// password and token that earlier tests used, for the final scan test. With gtest's default order,
// that test runs last.
class SignupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { svc = new ServiceProcess(); }
  static void TearDownTestSuite() {
    delete svc;
    svc = nullptr;
  }

  // A body that is not JSON gives a discarded json value rather than an exception.
  static Answer post(const std::string& path, const json& body) {
    auto res = svc->client().Post(path, body.dump(), "application/json");
    if (!res) return {0, nullptr};
    return {res->status, json::parse(res->body, nullptr, false)};
  }
  // The fatal assertion returns only from this helper, not from the calling test.
  static void advance(std::int64_t ms) { ASSERT_EQ(post("/__test/clock", {{"advance_ms", ms}}).status, 200); }
  static Answer send_code(const std::string& phone) { return post("/api/public/signup/otp", {{"phone", phone}}); }
  static Answer verify(const std::string& phone, const std::string& code) {
    return post("/api/public/signup/verify", {{"phone", phone}, {"code", code}});
  }
  // The newest code the outbox holds for this number.
  static std::string last_code(const std::string& phone) {
    // Later messages overwrite earlier ones, so the last match in the outbox wins. The outbox
    // stores the number in normalised form, which is why callers pass 20… numbers. If no message
    // matches, "" is returned and recorded.
    auto res = svc->client().Get("/__test/outbox");
    std::string code;
    const json outbox = json::parse(res->body);
    for (const auto& m : outbox["messages"])
      if (m["to"] == phone) code = m["code"];
    seen_codes.insert(code);
    return code;
  }
  // Always six digits and always different from code, so the rejection cannot depend on the
  // format.
  static std::string wrong_than(const std::string& code) { return code == "000000" ? "000001" : "000000"; }
  static std::string token_for_code(const std::string& phone, const std::string& code) {
    auto v = verify(phone, code);
    EXPECT_EQ(v.status, 200) << v.body;
    // A missing signup_token yields "", which the scan tests also record.
    std::string token = v.body.value("signup_token", "");
    seen_tokens.insert(token);
    return token;
  }
  // A verified number's sign-up token.
  static std::string token_for(const std::string& phone) {
    EXPECT_EQ(send_code(phone).status, 200);
    return token_for_code(phone, last_code(phone));
  }
  static json shop(const std::string& token, const std::string& email, const std::string& password = "brew-tea-2026") {
    // Each password goes into the set before use, so later scans look for it.
    seen_passwords.insert(password);
    return {{"shop_name", "Corner Cup"}, {"owner_name", "Hoda Samir"}, {"email", email}, {"password", password},
            {"template", "cafe"}, {"signup_token", token}, {"terms_version", "1.0"}};
  }

  static inline ServiceProcess* svc = nullptr;
  static inline std::set<std::string> seen_codes, seen_tokens, seen_passwords;
};

TEST_F(SignupTest, AVerifiedNumberCreatesAShopItsOwnerCanSignInTo) {
  const std::string phone = "201012340001";
  auto sent = send_code("0101 234 0001");  // any form the core reads is the same number
  ASSERT_EQ(sent.status, 200) << sent.body;
  EXPECT_EQ(sent.body["resend_after_seconds"], 60);
  const std::string code = last_code(phone);
  ASSERT_TRUE(std::regex_match(code, std::regex("[0-9]{6}"))) << code;

  auto token = token_for_code(phone, code);
  // The mixed-case email comes back lowercased, and the later sign-in uses that form.
  auto created = post("/api/public/signup", shop(token, "Hoda@Corner.example"));
  ASSERT_EQ(created.status, 201) << created.body;
  seen_tokens.insert(created.body["token"].get<std::string>());
  EXPECT_EQ(created.body["user"]["role"], "org_admin");
  EXPECT_EQ(created.body["user"]["email"], "hoda@corner.example");
  const std::string org_id = created.body["user"]["org_id"], branch_id = created.body["branch_id"];

  // The answer's token works, the owner can sign in again, and the branch is the shop's.
  auto headers = svc->auth(created.body["token"]);
  EXPECT_EQ(svc->get_json("/api/auth/me", headers)["org_id"], org_id);
  auto branches = svc->get_json("/api/branches", svc->auth(svc->login("hoda@corner.example", "brew-tea-2026")));
  ASSERT_EQ(branches.size(), 1u);
  EXPECT_EQ(branches[0]["id"], branch_id);
  EXPECT_EQ(branches[0]["name"], "Corner Cup");
  auto org = svc->get_json("/api/orgs/" + org_id, headers);
  EXPECT_EQ(org["signup_source"], "self");

  // Each step is spent: the token, the code and the number.
  EXPECT_EQ(post("/api/public/signup", shop(token, "other@corner.example")).code(), "SIGNUP_TOKEN_EXPIRED");
  EXPECT_EQ(verify(phone, code).code(), "SIGNUP_CODE_EXPIRED");
  auto again = send_code(phone);
  EXPECT_EQ(again.status, 409);
  EXPECT_EQ(again.code(), "SIGNUP_PHONE_TAKEN");
}

TEST_F(SignupTest, ANumberWaitsBetweenCodesAndGetsFiveAnHour) {
  // A stopped clock: the waits the service names are then exact, however slowly codes hash.
  ASSERT_EQ(post("/__test/clock", {{"frozen", true}}).status, 200);
  const std::string phone = "201112340002";
  ASSERT_EQ(send_code(phone).status, 200);
  auto soon = send_code(phone);
  EXPECT_EQ(soon.status, 429);
  EXPECT_EQ(soon.code(), "SIGNUP_OTP_COOLDOWN");
  EXPECT_EQ(soon.body["vars"]["wait_seconds"].get<int>(), 60);
  // The first code was at t=0, so after 45 s there are 15 s left; another 14.999 s leaves 1 ms,
  // which is still a cooldown, and +1 ms reaches t=60 s.
  advance(45'000);
  EXPECT_EQ(send_code(phone).body["vars"]["wait_seconds"].get<int>(), 15);
  advance(14'999);
  EXPECT_EQ(send_code(phone).code(), "SIGNUP_OTP_COOLDOWN");
  advance(1);
  // Codes go out at 60, 121, 182 and 243 s, and the loop ends at t=304 s. Refused requests did not
  // count toward the five.
  for (int sent = 2; sent <= 5; ++sent) {
    ASSERT_EQ(send_code(phone).status, 200) << "code " << sent;
    advance(61'000);
  }
  // Five codes went out within 4 minutes; the sixth waits until the first is an hour old.
  auto capped = send_code(phone);
  EXPECT_EQ(capped.status, 429);
  EXPECT_EQ(capped.code(), "SIGNUP_OTP_LIMIT");
  // The first code was at t=0, so the sixth waits until t=3600: 3600 − 304 = 3296 s.
  EXPECT_EQ(capped.body["vars"]["wait_seconds"].get<int>(), 3600 - 60 - 4 * 61);
  advance((3600 - 60 - 4 * 61) * 1000 - 1);
  EXPECT_EQ(send_code(phone).code(), "SIGNUP_OTP_LIMIT");
  advance(1);
  EXPECT_EQ(send_code(phone).status, 200);
  // Only the newest code counts.
  EXPECT_EQ(verify(phone, last_code(phone)).status, 200);
  ASSERT_EQ(post("/__test/clock", {{"frozen", false}}).status, 200);
}

TEST_F(SignupTest, ACodeExpiresAfterTenMinutes) {
  const std::string phone = "201212340003";
  ASSERT_EQ(send_code(phone).status, 200);
  const std::string code = last_code(phone);
  // Exactly 600000 ms already counts as expired, so the limit is inclusive.
  advance(10 * 60 * 1000);
  auto late = verify(phone, code);
  EXPECT_EQ(late.status, 410);
  EXPECT_EQ(late.code(), "SIGNUP_CODE_EXPIRED");
  // An expired code does not hold the number in its wait.
  EXPECT_EQ(send_code(phone).status, 200);
  EXPECT_EQ(verify(phone, last_code(phone)).status, 200);
}

TEST_F(SignupTest, FiveWrongTriesLockTheCodeUntilANewOneIsSent) {
  const std::string phone = "201512340004";
  ASSERT_EQ(send_code(phone).status, 200);
  const std::string code = last_code(phone);
  // Four wrong tries report 4, 3, 2 and 1 tries left; the fifth wrong try locks the code.
  for (int left = 4; left >= 1; --left) {
    auto wrong = verify(phone, wrong_than(code));
    EXPECT_EQ(wrong.code(), "SIGNUP_CODE_WRONG");
    EXPECT_EQ(wrong.body["vars"]["tries_left"], left);
  }
  EXPECT_EQ(verify(phone, wrong_than(code)).code(), "SIGNUP_CODE_LOCKED");
  // Locked means locked, even for the right digits; a new code may be sent at once.
  EXPECT_EQ(verify(phone, code).code(), "SIGNUP_CODE_LOCKED");
  ASSERT_EQ(send_code(phone).status, 200);
  EXPECT_EQ(verify(phone, last_code(phone)).status, 200);
}

TEST_F(SignupTest, ASignupTokenLastsThirtyMinutes) {
  const std::string phone = "201012340005";
  auto token = token_for(phone);
  // Exactly thirty minutes already expires the token.
  advance(30 * 60 * 1000);
  auto late = post("/api/public/signup", shop(token, "late@corner.example"));
  EXPECT_EQ(late.status, 410);
  EXPECT_EQ(late.code(), "SIGNUP_TOKEN_EXPIRED");
  // An unknown token gets the same answer as an expired one.
  EXPECT_EQ(post("/api/public/signup", shop("made-up-token", "late@corner.example")).code(), "SIGNUP_TOKEN_EXPIRED");
}

TEST_F(SignupTest, ATakenEmailOrPhoneIsRefusedAndTheTokenSurvivesTheRefusal) {
  // The demo owner's contact number.
  EXPECT_EQ(send_code("01005550100").code(), "SIGNUP_PHONE_TAKEN");

  const std::string phone = "201112340006";
  auto token = token_for(phone);
  // The stored email is lowercase, so the uppercase form is also caught as taken.
  auto taken = post("/api/public/signup", shop(token, "OWNER@demo.velmora.local"));
  EXPECT_EQ(taken.status, 409);
  EXPECT_EQ(taken.code(), "SIGNUP_EMAIL_TAKEN");
  EXPECT_EQ(taken.body["vars"]["field"], "email");
  // The same token, reused after the refusal, still creates the shop.
  auto created = post("/api/public/signup", shop(token, "second@corner.example"));
  EXPECT_EQ(created.status, 201) << created.body;

  // A number verified twice before either finished: the first shop takes it.
  const std::string twice = "201212340007";
  auto first = token_for(twice);
  // Passes the 60 s cooldown so a second code, and with it a second token, can be had for the same
  // number.
  advance(61'000);
  auto second = token_for(twice);
  ASSERT_EQ(post("/api/public/signup", shop(first, "first@twice.example")).status, 201);
  EXPECT_EQ(post("/api/public/signup", shop(second, "second@twice.example")).code(), "SIGNUP_PHONE_TAKEN");
}

TEST_F(SignupTest, MalformedRequestsAreRefusedWithTheField) {
  struct Case {
    const char* path;
    json body;
    const char* field;
  } cases[] = {
      {"/api/public/signup/otp", {{"phone", "12345"}}, "phone"},
      {"/api/public/signup/otp", {{"phone", 201012345678}}, "phone"},
      {"/api/public/signup/otp", json::object(), "phone"},
      {"/api/public/signup/verify", {{"phone", "201012340009"}, {"code", "12345"}}, "code"},
      {"/api/public/signup/verify", {{"phone", "201012340009"}, {"code", "12345a"}}, "code"},
  };
  for (const auto& c : cases) {
    auto a = post(c.path, c.body);
    EXPECT_EQ(a.status, 422) << c.body;
    EXPECT_EQ(a.body["vars"]["field"], c.field) << c.body;
  }
  // "some-token" is not a real token, so a change that passes validation would get
  // SIGNUP_TOKEN_EXPIRED instead of 422. The 422 answers therefore show that fields are checked
  // before the token.
  const json good = shop("some-token", "x@corner.example");
  struct Change {
    const char* field;
    json value;
  } changes[] = {
      {"shop_name", " A "}, {"shop_name", std::string(81, 'x')}, {"owner_name", "  "},
      {"owner_name", std::string(81, 'y')}, {"email", "not-an-email"}, {"password", "short"},
      {"template", "bar"}, {"terms_version", "0.9"}, {"terms_version", nullptr},
  };
  for (const auto& c : changes) {
    json body = good;
    body[c.field] = c.value;
    auto a = post("/api/public/signup", body);
    EXPECT_EQ(a.status, 422) << c.field << " " << c.value;
    EXPECT_EQ(a.body["vars"]["field"], c.field);
  }
  // Eighty Arabic letters are eighty characters, not 160 bytes.
  std::string arabic;
  for (int i = 0; i < 80; ++i) arabic += "ب";
  json body = good;
  body["shop_name"] = arabic;
  // The token error shows that the 80-letter name passed validation and reached the token check.
  EXPECT_EQ(post("/api/public/signup", body).code(), "SIGNUP_TOKEN_EXPIRED");
}

// Makes a shop of its own, and looks also for every secret the cases before it used when they
// ran against the same service.
TEST_F(SignupTest, TheDatabaseAndTheLogKeepNoCodePasswordOrToken) {
  const std::string phone = "201512340010";
  ASSERT_EQ(send_code(phone).status, 200);
  // A wrong try first also exercises the failed-verification path before the scan.
  EXPECT_EQ(verify(phone, wrong_than(last_code(phone))).code(), "SIGNUP_CODE_WRONG");
  auto created = post("/api/public/signup", shop(token_for_code(phone, last_code(phone)), "scan@corner.example", "Secret-Scan-Pass-9"));
  ASSERT_EQ(created.status, 201) << created.body;
  seen_tokens.insert(created.body["token"].get<std::string>());
  ASSERT_FALSE(seen_codes.empty());
  std::string raw;
  for (const auto& entry : fs::directory_iterator(svc->data_dir())) {
    // The prefix match also picks up side files such as the -wal or -journal ones, so recent
    // writes are covered.
    if (entry.path().filename().string().rfind("velmora.db", 0) != 0) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    raw += std::string(std::istreambuf_iterator<char>(in), {});
  }
  // An empty read would make every find() pass without checking anything.
  ASSERT_FALSE(raw.empty());
  for (const auto& p : seen_passwords) EXPECT_EQ(raw.find(p), std::string::npos) << "password " << p;
  for (const auto& t : seen_tokens) EXPECT_EQ(raw.find(t), std::string::npos) << "token " << t;

  // Six digits turn up by chance in identifiers and dates, so codes are looked for in every
  // value of every table rather than in the raw pages.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((svc->data_dir() / "velmora.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> values;
  // A lambda without captures converts to sqlite3_exec's C callback. NULL columns are skipped, and
  // the same lambda collects both the table names and the row values.
  auto collect = [](void* out, int n, char** cols, char**) {
    for (int i = 0; i < n; ++i)
      if (cols[i]) static_cast<std::vector<std::string>*>(out)->push_back(cols[i]);
    return 0;
  };
  std::vector<std::string> tables;
  ASSERT_EQ(sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type = 'table'", collect, &tables, nullptr), SQLITE_OK);
  for (const auto& t : tables) {
    std::string sql = "SELECT * FROM \"" + t + "\"";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), collect, &values, nullptr), SQLITE_OK) << t;
  }
  sqlite3_close(db);
  // This guards against a scan that read too little to prove anything.
  ASSERT_GT(values.size(), 50u);
  for (const auto& code : seen_codes)
    for (const auto& v : values) EXPECT_NE(v, code) << "a stored value is the code " << code;

  const std::string log = svc->log();
  for (const auto& code : seen_codes)
    EXPECT_FALSE(std::regex_search(log, std::regex("(^|[^0-9])" + code + "([^0-9]|$)"))) << "the log holds " << code;
}

}  // namespace
