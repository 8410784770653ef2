// The service over HTTP: sign-in, tokens, scoping, permissions, the catalogue,
// malformed and oversized input, injection, rate limits, switches, CORS, logs.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <map>

#include "service_process.h"

using namespace velmora::testing;
namespace fs = std::filesystem;

namespace {

const char* kAll = "00000000-0000-0000-0000-000000000000";

// Holds the ids of one shop, gathered once in SetUpTestSuite. For the second shop only org_id and
// zamalek are filled, and zamalek there holds its single provisioned branch.
struct Shop {
  std::string org_id, zamalek, maadi, warehouse;
};

// Every TEST_F case shares one service process and its data, started once. Writes made in one
// test, such as a new branch or a rename, stay for the tests after it. Tests therefore compare
// counts or look up their own rows rather than assume the seed.
class ServiceTest : public ::testing::Test {
 protected:
  // The operator and owner sign in first. The owner's token reads the demo org id and branches,
  // and the operator's token provisions the second shop.
  static void SetUpTestSuite() {
    svc = new ServiceProcess();
    operator_token = svc->login("operator@demo.velmora.local");
    owner_token = svc->login("owner@demo.velmora.local");
    auto me = svc->get_json("/api/auth/me", svc->auth(owner_token));
    demo.org_id = me["org_id"];
    // Selling branches are told apart by name and the warehouse by kind. include_warehouses is
    // needed for the warehouse to be listed at all.
    for (auto& b : svc->get_json("/api/branches?include_warehouses=true", svc->auth(owner_token))) {
      if (b["name"] == "Zamalek") demo.zamalek = b["id"];
      if (b["name"] == "Maadi") demo.maadi = b["id"];
      if (b["kind"] == "warehouse") demo.warehouse = b["id"];
    }
    // A second shop, to try reaching across organisations.
    auto res = svc->client().Post(
        "/api/orgs/provision", svc->auth(operator_token),
        json{{"name", "Leaf & Co"},
             {"slug", "leaf-co"},
             {"template", "restaurant"},
             {"currency_code", "EGP"},
             {"timezone", "Africa/Cairo"},
             {"tax_rate", 0.14},
             {"branch", {{"name", "Heliopolis"}}},
             {"owner", {{"name", "Rana"}, {"email", "rana@leaf.example"}, {"password", "leaf-pass-123"}}}}
            .dump(),
        "application/json");
    // ASSERT_TRUE guards the dereference of res on the following lines.
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 201) << res->body;
    other.org_id = json::parse(res->body)["org"]["id"];
    // Rana signs in with the email and password provisioned just above.
    other_token = svc->login("rana@leaf.example", "leaf-pass-123");
    other_owner_id = svc->get_json("/api/auth/me", svc->auth(other_token))["id"];
    // The new shop's branch list holds only the branch made at provisioning, so element 0 is that
    // branch.
    other.zamalek = svc->get_json("/api/branches", svc->auth(other_token))[0]["id"];
  }
  static void TearDownTestSuite() {
    delete svc;
    svc = nullptr;
  }

  // static inline lets these shared members be defined in the class itself, with no separate
  // definition.
  static inline ServiceProcess* svc = nullptr;
  static inline std::string operator_token, owner_token, other_token, other_owner_id;
  static inline Shop demo, other;
};

TEST_F(ServiceTest, SignInAnswersTokenAndUserOrRefusesWithTheEnvelope) {
  auto c = svc->client();
  // The upper-case email still signs in, so email matching ignores case.
  auto ok = c.Post("/api/auth/login", R"({"email":"OWNER@demo.velmora.local","password":"demo-pass-123"})",
                   "application/json");
  ASSERT_EQ(ok->status, 200) << ok->body;
  auto body = json::parse(ok->body);
  EXPECT_EQ(body["user"]["role"], "org_admin");
  EXPECT_EQ(body["user"]["org_id"], demo.org_id);
  // The user object must carry every listed field, branch_id included.
  for (const char* f : {"id", "name", "email", "role", "org_id", "branch_id"}) EXPECT_TRUE(body["user"].contains(f)) << f;

  struct Case {
    const char* body;
    int status;
    const char* code;
  } cases[] = {
      {R"({"email":"owner@demo.velmora.local","password":"wrong-password"})", 401, "INVALID_CREDENTIALS"},
      {R"({"email":"nobody@demo.velmora.local","password":"demo-pass-123"})", 401, "INVALID_CREDENTIALS"},
      {R"({"email":"owner@demo.velmora.local"})", 422, "VALIDATION_FAILED"},
      {R"({"email":"owner@demo.velmora.local","password":12345678})", 422, "VALIDATION_FAILED"},
      {R"(["owner@demo.velmora.local","demo-pass-123"])", 400, "BAD_REQUEST"},
      {R"({"email":"owner@demo.velmora.local","password":)", 400, "INVALID_JSON"},
  };
  // A wrong password and an unknown email give the same 401 code, so the answer does not reveal
  // which one failed. A JSON array is well-formed but not an object and gives BAD_REQUEST.
  // Truncated text gives INVALID_JSON.
  for (const auto& tc : cases) {
    auto res = c.Post("/api/auth/login", tc.body, "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, tc.status) << tc.body;
    auto e = json::parse(res->body);
    EXPECT_EQ(e["code"], tc.code) << tc.body;
    // Every refusal carries the same envelope: error and message as strings and vars as an object.
    EXPECT_TRUE(e["error"].is_string() && e["message"].is_string() && e["vars"].is_object()) << res->body;
  }
}

TEST_F(ServiceTest, EveryDemoRoleSignsInAndMeReturnsItsOwnRecord) {
  // Each address is the role name followed by the demo domain, one per seeded role.
  for (const char* role : {"operator", "owner", "manager", "teller", "waiter", "kitchen"}) {
    std::string email = std::string(role) + "@demo.velmora.local";
    auto me = svc->get_json("/api/auth/me", svc->auth(svc->login(email)));
    EXPECT_EQ(me["email"], email);
  }
}

TEST_F(ServiceTest, TamperedMalformedAndExpiredTokensAnswer401) {
  std::string t = owner_token;
  // first and second are the positions of the two dots that separate header, payload and
  // signature.
  auto first = t.find('.'), second = t.find('.', first + 1);
  std::string flipped_payload = t;
  // first + 3 is the third payload character. It is swapped between A and B, so it always changes
  // whatever it was.
  flipped_payload[first + 3] = flipped_payload[first + 3] == 'A' ? 'B' : 'A';
  std::string flipped_sig = t;
  // The last signature character is swapped the same way.
  flipped_sig.back() = flipped_sig.back() == 'A' ? 'B' : 'A';
  // A token that claims to need no signature.
  std::string unsigned_token = "eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0" + t.substr(first, second - first) + ".";
  // The other bad values are: header and payload with the signature part cut off, a three-part
  // string of junk, an empty token, and a valid token with one extra character.
  for (const auto& bad : {flipped_payload, flipped_sig, unsigned_token, t.substr(0, second), std::string("x.y.z"),
                          std::string(""), t + "A"}) {
    auto res = svc->client().Get("/api/auth/me", {{"Authorization", "Bearer " + bad}});
    EXPECT_EQ(res->status, 401) << bad;
    EXPECT_EQ(json::parse(res->body)["code"], "UNAUTHORIZED");
  }
  // A request with no Authorization header at all is also 401.
  EXPECT_EQ(svc->client().Get("/api/auth/me")->status, 401);

  // Expiry by the service's clock: 12 hours later the same token is refused.
  std::string fresh = svc->login("manager@demo.velmora.local");
  // This confirms the fresh token works before the clock moves, so the later 401 can only come
  // from expiry.
  svc->get_json("/api/auth/me", svc->auth(fresh));
  auto c = svc->client();
  // 43,201,000 ms is 12 hours and 1 second.
  ASSERT_EQ(c.Post("/__test/clock", R"({"advance_ms": 43201000})", "application/json")->status, 200);
  auto res = c.Get("/api/auth/me", svc->auth(fresh));
  EXPECT_EQ(res->status, 401);
  // The clock is wound back by the same amount because the process is shared with the other tests.
  // Leaving it ahead would expire their tokens.
  ASSERT_EQ(c.Post("/__test/clock", R"({"advance_ms": -43201000})", "application/json")->status, 200);
  // The same token works again once the clock is back, so expiry is judged against the clock on
  // each request.
  svc->get_json("/api/auth/me", svc->auth(fresh));
}

TEST_F(ServiceTest, AnotherOrganisationOrItsBranchesAreRefused) {
  // Another shop's ids answer exactly as ids that match nothing.
  struct Case {
    std::string what, method, path;
    httplib::Headers headers;
    std::string body;
    int status;
    const char* code;
  } cases[] = {
      {"foreign X-Org-Id", "GET", "/api/branches", svc->auth(owner_token, other.org_id), "", 403, "ORG_FORBIDDEN"},
      {"foreign X-Branch-Id", "GET", "/api/auth/me", svc->auth(owner_token, std::nullopt, other.zamalek), "", 404,
       "BRANCH_NOT_FOUND"},
      {"own org, foreign branch", "GET", "/api/auth/me", svc->auth(owner_token, demo.org_id, other.zamalek), "", 404,
       "BRANCH_NOT_FOUND"},
      {"unknown branch", "GET", "/api/auth/me", svc->auth(owner_token, std::nullopt, "no-such-branch"), "", 404,
       "BRANCH_NOT_FOUND"},
      {"org_id query of another shop", "GET", "/api/branches?org_id=" + other.org_id, svc->auth(owner_token), "", 404,
       "ORG_NOT_FOUND"},
      {"branch path of another shop", "GET", "/api/branches/" + other.zamalek, svc->auth(owner_token), "", 404,
       "BRANCH_NOT_FOUND"},
      {"org path of another shop", "GET", "/api/orgs/" + other.org_id, svc->auth(owner_token), "", 404,
       "ORG_NOT_FOUND"},
      {"permission profile for a foreign branch", "GET", "/api/authz/me?branch_id=" + other.zamalek,
       svc->auth(owner_token), "", 404, "BRANCH_NOT_FOUND"},
      {"teller in a branch not theirs", "GET", "/api/auth/me",
       svc->auth(svc->login("teller@demo.velmora.local"), std::nullopt, demo.maadi), "", 403, "NOT_YOUR_BRANCH"},
      {"operator: branch outside the chosen org", "GET", "/api/auth/me",
       svc->auth(operator_token, demo.org_id, other.zamalek), "", 404, "BRANCH_NOT_FOUND"},
      {"operator: unknown org", "GET", "/api/branches", svc->auth(operator_token, "no-such-org"), "", 404,
       "ORG_NOT_FOUND"},
      {"create a branch in another shop", "POST", "/api/branches", svc->auth(owner_token),
       R"({"name":"Trojan","org_id":")" + other.org_id + R"("})", 404, "ORG_NOT_FOUND"},
      {"edit another shop's branch", "PATCH", "/api/branches/" + other.zamalek, svc->auth(owner_token),
       R"({"name":"Taken over"})", 404, "BRANCH_NOT_FOUND"},
      {"edit another shop's user", "PATCH", "/api/users/" + other_owner_id, svc->auth(owner_token),
       R"({"is_active":false})", 404, "USER_NOT_FOUND"},
  };
  // Foreign ids answer 404 with the same codes as ids that match nothing. The 403 cases are a
  // foreign org named in the scope header and a teller naming a branch of their own shop that they
  // are not assigned to.
  for (const auto& tc : cases) {
    auto res = svc->send(tc.method, tc.path, tc.headers, tc.body);
    ASSERT_TRUE(res) << tc.what;
    EXPECT_EQ(res->status, tc.status) << tc.what << ": " << res->body;
    EXPECT_EQ(json::parse(res->body)["code"], tc.code) << tc.what;
  }
  // Nothing above reached the other shop.
  auto theirs = svc->get_json("/api/branches", svc->auth(other_token));
  // The other shop still has exactly one branch, named Heliopolis, so the create and edit cases
  // wrote nothing there.
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(theirs[0]["name"], "Heliopolis");
  EXPECT_EQ(svc->get_json("/api/auth/me", svc->auth(other_token))["email"], "rana@leaf.example");
}

TEST_F(ServiceTest, ScopeHeadersNarrowWhatEachRoleSees) {
  // The all-branches id means every branch the caller may see.
  auto owners = svc->get_json("/api/branches?include_warehouses=true", svc->auth(owner_token, demo.org_id, kAll));
  auto selling = svc->get_json("/api/branches", svc->auth(owner_token));  // warehouses only when asked
  // The difference of one is the warehouse found in setup. Without include_warehouses only rows of
  // kind branch are listed, whatever branches earlier tests added.
  EXPECT_EQ(owners.size(), selling.size() + 1);
  for (const auto& b : selling) EXPECT_EQ(b["kind"], "branch");

  auto manager = svc->login("manager@demo.velmora.local");
  // Even asking for all branches, the manager sees exactly one, Zamalek.
  auto mine = svc->get_json("/api/branches?include_warehouses=true", svc->auth(manager, std::nullopt, kAll));
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0]["id"], demo.zamalek);

  // The operator works in whichever organisation it names.
  auto theirs = svc->get_json("/api/branches", svc->auth(operator_token, other.org_id));
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(theirs[0]["id"], other.zamalek);
  auto every_shop = svc->get_json("/api/orgs", svc->auth(operator_token));
  // Both shops must appear in the operator's list of organisations.
  for (const auto& id : {demo.org_id, other.org_id})
    EXPECT_NE(std::find_if(every_shop.begin(), every_shop.end(), [&](const json& o) { return o["id"] == id; }), every_shop.end());
  auto own_orgs = svc->get_json("/api/orgs", svc->auth(owner_token));
  ASSERT_EQ(own_orgs.size(), 1u);
  EXPECT_EQ(own_orgs[0]["id"], demo.org_id);
  // Every row returned under the signup_source filter carries that value. If none match, the loop
  // checks nothing.
  for (const auto& o : svc->get_json("/api/orgs?signup_source=self", svc->auth(operator_token)))
    EXPECT_EQ(o["signup_source"], "self");
  // Without an organisation the operator gets a clear refusal, not every shop's branches.
  auto res = svc->client().Get("/api/branches", svc->auth(operator_token));
  EXPECT_EQ(res->status, 400);
}

TEST_F(ServiceTest, BranchListsShowEveryWriteAtOnce) {
  auto before = svc->get_json("/api/branches?include_warehouses=true", svc->auth(owner_token));
  auto created = svc->client().Post("/api/branches", svc->auth(owner_token),
                                    R"({"name":"Dokki","kind":"branch","old_bill_hours":4,"standard_float":20000})",
                                    "application/json");
  // The body names no org, so the org_id checked next comes from the caller's token.
  ASSERT_EQ(created->status, 201) << created->body;
  auto branch = json::parse(created->body);
  EXPECT_EQ(branch["org_id"], demo.org_id);
  EXPECT_EQ(branch["old_bill_hours"], 4);
  auto after = svc->get_json("/api/branches?include_warehouses=true", svc->auth(owner_token));
  EXPECT_EQ(after.size(), before.size() + 1);
  auto renamed = svc->client().Patch(("/api/branches/" + branch["id"].get<std::string>()).c_str(),
                                     svc->auth(owner_token), R"({"name":"Dokki East","phone":null})", "application/json");
  ASSERT_EQ(renamed->status, 200) << renamed->body;
  bool seen = false;
  // seen becomes true only if the new name shows on the very next list read.
  for (const auto& b : svc->get_json("/api/branches", svc->auth(owner_token)))
    if (b["id"] == branch["id"]) seen = b["name"] == "Dokki East";
  EXPECT_TRUE(seen);
  // The operator creating in another shop does not touch this one's list.
  EXPECT_EQ(svc->get_json("/api/branches", svc->auth(other_token)).size(), 1u);
}

TEST_F(ServiceTest, PermissionsFollowRoleDefaults) {
  auto waiter = svc->login("waiter@demo.velmora.local");
  auto kitchen = svc->login("kitchen@demo.velmora.local");
  auto patch = svc->client().Patch(("/api/branches/" + demo.zamalek).c_str(), svc->auth(waiter),
                                   R"({"phone":"0100"})", "application/json");
  // A waiter may list branches but not edit them. The kitchen role may not even list them.
  EXPECT_EQ(patch->status, 403);
  EXPECT_EQ(json::parse(patch->body)["code"], "PERMISSION_DENIED");
  EXPECT_EQ(svc->client().Get("/api/branches", svc->auth(kitchen))->status, 403);
  EXPECT_EQ(svc->client().Get("/api/branches", svc->auth(waiter))->status, 200);

  auto profile = svc->get_json("/api/authz/me", svc->auth(waiter));
  // role_kinds is compared as a whole array, so it must hold only waiter.
  EXPECT_EQ(profile["role_kinds"], json::array({"waiter"}));
  EXPECT_FALSE(profile["owner"].get<bool>());
  EXPECT_FALSE(profile["platform"].get<bool>());
  auto caps = profile["capabilities"];
  EXPECT_NE(std::find(caps.begin(), caps.end(), "pos.sign_in"), caps.end());
  EXPECT_EQ(std::find(caps.begin(), caps.end(), "branches.create"), caps.end());
  // At the one branch the waiter works at, what they hold there is what they hold everywhere.
  EXPECT_EQ(profile["everywhere"], profile["capabilities"]);
  auto owner = svc->get_json("/api/authz/me?branch_id=" + demo.maadi, svc->auth(owner_token));
  EXPECT_TRUE(owner["owner"].get<bool>());
  // This is an exact count, so any capability added to or removed from the owner's defaults fails
  // this line and must be updated with it.
  EXPECT_EQ(owner["capabilities"].size(), 156u);
  for (const char* f : {"user_id", "epoch", "spec_version", "ask_manager", "limits"}) EXPECT_TRUE(owner.contains(f)) << f;
}

TEST_F(ServiceTest, EveryCataloguePathIsRoutedOrAnswersTheEnvelope) {
  auto c = svc->client();
  // VELMORA_API_CATALOGUE_FILE names the catalogue read here. Each operation has a method and a
  // path and may set stream.
  std::ifstream in(VELMORA_API_CATALOGUE_FILE);
  auto catalogue = json::parse(in);
  int routed = 0;
  for (const auto& op : catalogue["operations"]) {
    std::string method = op["method"], path = op["path"];
    if (op.value("stream", false) && method == "GET") continue;  // covered by the stream tests
    std::string concrete;
    // Each {name} placeholder is replaced: "date" by a fixed date, "kind" by "bonus", and any
    // other name by a fixed id. For example, "/branches/{id}" becomes "/branches/" followed by
    // that id. i then jumps to the closing brace, so copying resumes after it.
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (path[i] != '{') {
        concrete += path[i];
        continue;
      }
      auto end = path.find('}', i);
      auto name = path.substr(i + 1, end - i - 1);
      concrete += name == "date" ? "2026-03-01" : name == "kind" ? "bonus" : "00000000-0000-4000-8000-000000000001";
      i = end;
    }
    httplib::Request req;
    req.method = method;
    req.path = "/api" + concrete;
    // The operator is scoped to the demo org, so routes that need an org scope run far enough to
    // answer.
    req.headers = svc->auth(operator_token, demo.org_id);
    if (method != "GET" && method != "DELETE") {
      // Writes get an empty JSON object, so they reach validation instead of failing on a missing
      // body.
      req.body = "{}";
      req.set_header("Content-Type", "application/json");
    }
    auto res = c.send(req);
    ASSERT_TRUE(res) << method << " " << concrete;
    // With exceptions off, parse returns a discarded value rather than throwing, so a non-JSON
    // body is reported with its text.
    auto body = json::parse(res->body, nullptr, false);
    ASSERT_FALSE(body.is_discarded()) << method << " " << concrete << ": " << res->body;
    // No route may fail with a 5xx except 501, which marks an operation listed but not served.
    // Those are not counted as routed.
    EXPECT_TRUE(res->status < 500 || res->status == 501) << method << " " << concrete << ": " << res->body;
    if (res->status >= 400) {
      ASSERT_TRUE(body.is_object()) << res->body;
      EXPECT_TRUE(body["code"].is_string() && body["error"].is_string()) << res->body;
      // ROUTE_NOT_FOUND here would mean the catalogue lists a path that the router lacks.
      EXPECT_NE(body["code"], "ROUTE_NOT_FOUND") << method << " " << concrete;
    }
    if (res->status != 501) ++routed;
  }
  EXPECT_GE(routed, 11);  // sign-in, profile, organisations and branches at least

  // These are unknown paths, a path too deep, wrong methods, a path outside /api and a holiday
  // path with month 13. All must answer 404 ROUTE_NOT_FOUND, so a bad path parameter matches no
  // route.
  for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{
           {"GET", "/api/nothing"}, {"GET", "/api"}, {"GET", "/api/orgs/a/b/c/d"}, {"POST", "/api/auth/me"},
           {"DELETE", "/api/auth/login"}, {"GET", "/api/staff/holidays/2026-13-01"}, {"GET", "/nothing"}}) {
    httplib::Request req;
    req.method = method;
    req.path = path;
    req.headers = svc->auth(owner_token);
    auto res = c.send(req);
    EXPECT_EQ(res->status, 404) << method << " " << path;
    EXPECT_EQ(json::parse(res->body)["code"], "ROUTE_NOT_FOUND") << method << " " << path;
  }
}

TEST_F(ServiceTest, MalformedAndOversizedBodiesAnswer400And413) {
  auto c = svc->client();
  std::string path = "/api/branches/" + demo.maadi;
  struct Case {
    std::string body;
    int status;
    const char* code;
  } cases[] = {
      {"{\"phone\": ", 400, "INVALID_JSON"},
      {"[1,2]", 400, "BAD_REQUEST"},
      {"", 400, "BAD_REQUEST"},
      {std::string("{\"name\": \"a\xff\xfe\"}"), 400, "INVALID_JSON"},
      {R"({"latitude": 91})", 422, "COORDINATES_OUT_OF_RANGE"},
      {R"({"old_bill_hours": 169})", 422, "SETTING_OUT_OF_RANGE"},
      {R"({"name": ""})", 422, "VALIDATION_FAILED"},
      {R"({"printer_brand": "acme"})", 422, "VALIDATION_FAILED"},
      {R"({"timezone": "Mars/Olympus_Mons"})", 422, "VALIDATION_FAILED"},
      // Over the JSON limit but under the upload limit: refused by the service.
      {"{\"address\": \"" + std::string(1100 * 1024, 'a') + "\"}", 413, "PAYLOAD_TOO_LARGE"},
      // Over every limit: refused before the body is read.
      {"{\"address\": \"" + std::string(7 * 1024 * 1024, 'a') + "\"}", 413, "PAYLOAD_TOO_LARGE"},
  };
  for (const auto& tc : cases) {
    auto res = c.Patch(path.c_str(), svc->auth(owner_token), tc.body, "application/json");
    // Messages print only the first 40 characters of the body, so the megabyte cases stay
    // readable.
    ASSERT_TRUE(res) << tc.body.substr(0, 40);
    EXPECT_EQ(res->status, tc.status) << tc.body.substr(0, 40) << ": " << res->body;
    EXPECT_EQ(json::parse(res->body)["code"], tc.code) << tc.body.substr(0, 40);
  }
  // Nothing above changed the branch.
  auto b = svc->get_json(path, svc->auth(owner_token));
  EXPECT_EQ(b["name"], "Maadi");
}

TEST_F(ServiceTest, InjectionInEveryQueryParameterNeitherFailsNorLeaks) {
  const auto shops_before = svc->get_json("/api/orgs", svc->auth(operator_token)).size();
  // The payloads are quote tricks, SQL comments, the LIKE wildcards % and _, path climbing,
  // markup, a 5000-character string, non-ASCII bytes, JSON words, numbers and a control byte.
  const std::vector<std::string> payloads = {
      "' OR '1'='1", "\" OR \"\"=\"", "1; DROP TABLE users; --", "%", "_", "' UNION SELECT id, email FROM users --",
      "../../../etc/passwd", "<script>alert(1)</script>", std::string(5000, 'x'), "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7",
      "null", "true", "-1", "1e309", std::string("a\x01") + "b"};
  struct Endpoint {
    std::string path;
    std::vector<std::string> params;
  } endpoints[] = {
      {"/api/orgs", {"signup_source"}},
      {"/api/branches", {"org_id", "include_warehouses"}},
      {"/api/public/orgs/brand", {"org_id", "slug"}},
      {"/api/authz/me", {"branch_id"}},
  };
  auto c = svc->client();
  for (const auto& ep : endpoints)
    for (const auto& param : ep.params)
      for (const auto& p : payloads) {
        // encode_query_param percent-encodes the payload, so it arrives as the parameter's value
        // and not as extra query syntax.
        std::string url = ep.path + "?" + param + "=" + httplib::detail::encode_query_param(p);
        auto res = c.Get(url.c_str(), svc->auth(owner_token));
        ASSERT_TRUE(res) << url;
        EXPECT_LT(res->status, 500) << url << ": " << res->body;
        // The other shop's id or name, or any password field, in an answer would mean the
        // parameter widened what the owner may see.
        EXPECT_EQ(res->body.find(other.org_id), std::string::npos) << url;
        EXPECT_EQ(res->body.find("Leaf"), std::string::npos) << url;
        EXPECT_EQ(res->body.find("password"), std::string::npos) << url;
        // Every answer, errors included, must still parse as JSON.
        EXPECT_NE(json::parse(res->body, nullptr, false).is_discarded(), true) << url;
      }
  // The tables are all still there.
  EXPECT_EQ(svc->get_json("/api/orgs", svc->auth(operator_token)).size(), shops_before);
  // Signing in again shows the users table still answers after every payload.
  svc->login("owner@demo.velmora.local");
}

#ifdef VELMORA_HAVE_CORE
// This test is built only when VELMORA_HAVE_CORE is defined.
TEST_F(ServiceTest, TimeZonesAreTheCoresBuiltInSet) {
  auto zones = svc->get_json("/api/timezones", svc->auth(owner_token));
  ASSERT_TRUE(zones.is_array());
  EXPECT_GT(zones.size(), 300u);
  EXPECT_NE(std::find(zones.begin(), zones.end(), "Africa/Cairo"), zones.end());
  EXPECT_TRUE(std::is_sorted(zones.begin(), zones.end()));
  // The zone list needs a signed-in caller.
  EXPECT_EQ(svc->client().Get("/api/timezones")->status, 401);
}
#endif

TEST_F(ServiceTest, PublicBrandNeedsNoSignIn) {
  // Empty headers send no token, so the brand is readable before sign-in.
  auto by_slug = svc->get_json("/api/public/orgs/brand?slug=bean-there", {});
  EXPECT_EQ(by_slug["org_id"], demo.org_id);
  EXPECT_EQ(by_slug["name"], "Bean There");
  for (const char* f : {"logo_url", "background_color", "custom_branding"}) EXPECT_TRUE(by_slug.contains(f));
  EXPECT_EQ(svc->get_json("/api/public/orgs/brand?org_id=" + other.org_id, {})["name"], "Leaf & Co");
  // get_json's third argument is the expected status, here 404 for a slug that matches no shop.
  EXPECT_EQ(svc->get_json("/api/public/orgs/brand?slug=nope", {}, 404)["code"], "ORG_NOT_FOUND");
  // With neither org_id nor slug given, the error names org_id as the missing field.
  EXPECT_EQ(svc->get_json("/api/public/orgs/brand", {}, 422)["vars"]["field"], "org_id");
}

TEST_F(ServiceTest, ProvisioningRefusesTakenSlugsAndEmailsAndNonOperators) {
  const auto shops_before = svc->get_json("/api/orgs", svc->auth(operator_token)).size();
  json body = {{"name", "Again"},
               {"slug", "leaf-co"},
               {"template", "cafe"},
               {"branch", {{"name", "B"}}},
               {"owner", {{"name", "X"}, {"email", "x@example.com"}, {"password", "long-enough"}}}};
  auto c = svc->client();
  // leaf-co is the slug provisioned for the second shop in setup, so it is taken.
  auto res = c.Post("/api/orgs/provision", svc->auth(operator_token), body.dump(), "application/json");
  EXPECT_EQ(res->status, 409);
  EXPECT_NE(json::parse(res->body)["error"].get<std::string>().find("slug"), std::string::npos);
  body["slug"] = "again";
  // The demo owner's email in another case still counts as taken, matching the case-insensitive
  // sign-in.
  body["owner"]["email"] = "OWNER@demo.velmora.local";
  res = c.Post("/api/orgs/provision", svc->auth(operator_token), body.dump(), "application/json");
  EXPECT_EQ(res->status, 409);
  EXPECT_NE(json::parse(res->body)["error"].get<std::string>().find("email"), std::string::npos);
  // An owner is refused with 403, where the operator was allowed to provision in setup.
  res = c.Post("/api/orgs/provision", svc->auth(owner_token), body.dump(), "application/json");
  EXPECT_EQ(res->status, 403);
  // Nothing half-made was left behind by the refusals.
  EXPECT_EQ(svc->get_json("/api/orgs", svc->auth(operator_token)).size(), shops_before);
}

TEST_F(ServiceTest, FaultSwitchFailsANamedPathExactlyNTimes) {
  auto c = svc->client();
  // The rule matches GET on /authz/me, written without the /api prefix. It fails the next two such
  // requests with 503 and needs no token.
  ASSERT_EQ(c.Post("/__test/faults", R"({"method":"GET","path":"/authz/me","times":2,"status":503})",
                   "application/json")
                ->status,
            200);
  EXPECT_EQ(c.Get("/api/auth/me", svc->auth(owner_token))->status, 200);  // another path is untouched
  // The first two matching requests fail and the third succeeds, so times counts down once per
  // matching request.
  EXPECT_EQ(c.Get("/api/authz/me", svc->auth(owner_token))->status, 503);
  auto second = c.Get("/api/authz/me", svc->auth(owner_token));
  EXPECT_EQ(second->status, 503);
  EXPECT_EQ(json::parse(second->body)["code"], "FAULT_INJECTED");
  EXPECT_EQ(c.Get("/api/authz/me", svc->auth(owner_token))->status, 200);
  // The outbox is reachable because this suite runs with test switches on.
  auto outbox = c.Get("/__test/outbox");
  ASSERT_EQ(outbox->status, 200);
  EXPECT_TRUE(json::parse(outbox->body)["messages"].is_array());
}

TEST_F(ServiceTest, CorsAllowsTheDashboardOriginsOnly) {
  auto c = svc->client();
  // The service's own origin: scheme, loopback address and port.
  std::string own = "http://127.0.0.1:" + std::to_string(svc->port());
  for (const std::string& origin : {std::string("velmora://app"), own}) {
    // A preflight from an accepted origin answers 204 and echoes that exact origin. The four
    // headers the dashboard sends must be allowed.
    auto pre = c.Options("/api/branches", {{"Origin", origin}, {"Access-Control-Request-Method", "GET"},
                                           {"Access-Control-Request-Headers", "authorization,x-org-id,x-branch-id"}});
    EXPECT_EQ(pre->status, 204) << origin;
    EXPECT_EQ(pre->get_header_value("Access-Control-Allow-Origin"), origin);
    auto allowed = pre->get_header_value("Access-Control-Allow-Headers");
    for (const char* h : {"Authorization", "X-Org-Id", "X-Branch-Id", "Content-Type"})
      EXPECT_NE(allowed.find(h), std::string::npos) << h;
    auto get = c.Get("/api/auth/me", {{"Origin", origin}, {"Authorization", "Bearer " + owner_token}});
    EXPECT_EQ(get->get_header_value("Access-Control-Allow-Origin"), origin);
  }
  // A foreign preflight is refused outright and carries no allow-origin header.
  auto evil = c.Options("/api/branches", {{"Origin", "https://evil.example"}, {"Access-Control-Request-Method", "GET"}});
  EXPECT_EQ(evil->status, 403);
  EXPECT_FALSE(evil->has_header("Access-Control-Allow-Origin"));
  // A plain request from a foreign origin is still answered, but without the header, so a browser
  // withholds the answer from that page.
  auto get = c.Get("/api/auth/me", {{"Origin", "https://evil.example"}, {"Authorization", "Bearer " + owner_token}});
  EXPECT_FALSE(get->has_header("Access-Control-Allow-Origin"));
}

TEST_F(ServiceTest, LogsHoldNoTokenOrPassword) {
  auto token = svc->login("owner@demo.velmora.local");
  // The token travels in the query string as well as in the header, to show that neither place is
  // written to the log.
  svc->client().Get(("/api/auth/me?token=" + token).c_str(), svc->auth(token));
  auto log = svc->log();
  // The log does record requests. Otherwise the absence checks below would pass on an empty log.
  EXPECT_NE(log.find("/api/auth/login"), std::string::npos);
  // A 20-character slice of the payload, taken after the first dot, stands for the token in either
  // form.
  EXPECT_EQ(log.find(token.substr(token.find('.') + 1, 20)), std::string::npos);
  EXPECT_EQ(log.find(kDemoPassword), std::string::npos);
  EXPECT_EQ(log.find("leaf-pass-123"), std::string::npos);
  // Email addresses are not logged either.
  EXPECT_EQ(log.find("owner@demo"), std::string::npos);
}

TEST_F(ServiceTest, RememberedSignInsAnswerOnlyForTheirOwnCaller) {
  auto teller = svc->login("teller@demo.velmora.local");
  auto manager = svc->login("manager@demo.velmora.local");
  // A teller at Maadi and a manager at the warehouse are not assigned there and get 403. Rana
  // naming a demo branch, and the operator scoped to her shop naming Maadi, see ids that look
  // unknown and get 404.
  struct Case {
    std::string token, email;
    std::optional<std::string> org, branch;
    int status;
  } cases[] = {
      {owner_token, "owner@demo.velmora.local", std::nullopt, demo.maadi, 200},
      {teller, "teller@demo.velmora.local", std::nullopt, demo.maadi, 403},
      {teller, "teller@demo.velmora.local", std::nullopt, demo.zamalek, 200},
      {manager, "manager@demo.velmora.local", std::nullopt, demo.warehouse, 403},
      {other_token, "rana@leaf.example", std::nullopt, demo.zamalek, 404},
      {other_token, "rana@leaf.example", std::nullopt, other.zamalek, 200},
      {operator_token, "operator@demo.velmora.local", demo.org_id, demo.maadi, 200},
      {operator_token, "operator@demo.velmora.local", other.org_id, demo.maadi, 404},
  };
  // Several rounds, so every later answer comes from what the earlier ones left behind.
  for (int round = 0; round < 3; ++round)
    for (const auto& tc : cases) {
      // Each case sends its own token, org and branch. A 200 must carry that caller's own email,
      // so an answer kept for one token is never served to another.
      auto res = svc->client().Get("/api/auth/me", svc->auth(tc.token, tc.org, tc.branch));
      ASSERT_TRUE(res);
      EXPECT_EQ(res->status, tc.status) << tc.email << " round " << round << ": " << res->body;
      if (res->status == 200) {
        EXPECT_EQ(json::parse(res->body)["email"], tc.email) << "round " << round;
      }
    }
}

// This test runs its own process, because deactivating and reassigning demo users would break the
// tokens the shared suite holds.
TEST(ServiceSessions, AccountChangesEndItsSessionsFromTheNextRequest) {
  ServiceProcess svc;
  auto owner = svc.login("owner@demo.velmora.local");
  auto waiter = svc.login("waiter@demo.velmora.local");
  auto teller = svc.login("teller@demo.velmora.local");
  auto manager = svc.login("manager@demo.velmora.local");
  std::string zamalek, maadi;
  // Any branch not named Zamalek is stored as maadi. With the demo's two selling branches, that is
  // Maadi.
  for (auto& b : svc.get_json("/api/branches", svc.auth(owner))) (b["name"] == "Zamalek" ? zamalek : maadi) = b["id"];
  std::map<std::string, std::string> ids;
  // User ids are keyed by email, for the account changes below.
  for (auto& u : svc.get_json("/api/users", svc.auth(owner))) ids[u["email"]] = u["id"];
  // Each token has been seen, so the middleware holds its account.
  for (const auto& t : {waiter, teller, manager}) svc.get_json("/api/auth/me", svc.auth(t, std::nullopt, zamalek));

  // Every account change is sent as the owner and must succeed with a status below 300.
  auto send = [&](const char* method, const std::string& path, const std::string& body) {
    auto res = svc.send(method, path, svc.auth(owner), body);
    EXPECT_TRUE(res && res->status < 300) << method << " " << path << ": " << (res ? res->body : "");
  };
  send("PATCH", "/api/users/" + ids["waiter@demo.velmora.local"], R"({"is_active":false})");
  // The teller is given Maadi as well.
  send("POST", "/api/users/" + ids["teller@demo.velmora.local"] + "/branches", R"({"branch_id":")" + maadi + "\"}");
  // Only the manager's name changes, which must not end the session.
  send("PATCH", "/api/users/" + ids["manager@demo.velmora.local"], R"({"name":"Karim M."})");

  // Switched off, or given another branch: the old token is refused on the next request.
  EXPECT_EQ(svc.client().Get("/api/auth/me", svc.auth(waiter))->status, 401);
  EXPECT_EQ(svc.client().Get("/api/auth/me", svc.auth(teller))->status, 401);
  // A signed-in again teller works at both branches now.
  auto fresh = svc.login("teller@demo.velmora.local");
  EXPECT_EQ(svc.get_json("/api/auth/me", svc.auth(fresh, std::nullopt, maadi))["email"], "teller@demo.velmora.local");
  // A change that touches neither role, branches nor the switch keeps the session.
  EXPECT_EQ(svc.get_json("/api/auth/me", svc.auth(manager))["name"], "Karim M.");
  // The switched-off waiter cannot sign in again either.
  auto again = svc.client().Post("/api/auth/login", R"({"email":"waiter@demo.velmora.local","password":"demo-pass-123"})",
                                 "application/json");
  // A switched-off account is refused with 403 at sign-in, not with 401.
  EXPECT_EQ(again->status, 403);
}

TEST(ServiceRateLimit, AClientOverItsRateGets429) {
  // A rate of 1 with a burst of 5. unlimited_rate false lets the limits apply.
  ServiceProcess svc({.flags = {"--rate-limit", "1", "--rate-burst", "5", "--login-rate", "3"},
                      .unlimited_rate = false});
  auto c = svc.client();
  int limited = 0;
  std::string body, retry_after;
  for (int i = 0; i < 12; ++i) {
    auto res = c.Get("/api/public/orgs/brand?slug=bean-there");
    if (res->status == 429) {
      ++limited;
      body = res->body;
      retry_after = res->get_header_value("Retry-After");
    }
  }
  // Twelve quick requests: about the first five pass on the burst, leaving up to seven for 429. At
  // least five allows for a token refilling while the loop runs.
  ASSERT_GE(limited, 5);
  EXPECT_EQ(json::parse(body)["code"], "RATE_LIMITED");
  // Retry-After is read as whole seconds and must be at least 1.
  EXPECT_GE(std::stoi(retry_after), 1);
}

TEST(ServiceRateLimit, SignInAttemptsHaveTheirOwnTighterLimit) {
  ServiceProcess svc({.flags = {"--login-rate", "3"}, .unlimited_rate = false});
  auto c = svc.client();
  std::vector<int> statuses;
  for (int i = 0; i < 5; ++i)
    statuses.push_back(
        c.Post("/api/auth/login", R"({"email":"owner@demo.velmora.local","password":"guess"})", "application/json")
            ->status);
  // With a sign-in rate of 3, three wrong guesses answer 401 and the fourth and fifth answer 429.
  EXPECT_EQ(statuses, (std::vector<int>{401, 401, 401, 429, 429}));
}

TEST(ServiceSettings, TestSwitchesAreRefusedOffLoopbackAndAbsentByDefault) {
  // run_to_exit returns the exit status. Refused settings give 2: switches with a non-loopback
  // bind, a port above 65535, and an unknown flag.
  EXPECT_EQ(run_to_exit({"--bind", "0.0.0.0", "--test-switches", "--data-dir", (fresh_dir() / "d").string()}), 2);
  EXPECT_EQ(run_to_exit({"--port", "70000"}), 2);
  EXPECT_EQ(run_to_exit({"--no-such-flag"}), 2);
  // Without switches, both test routes answer 404.
  ServiceProcess svc({.demo = false, .test_switches = false});
  auto res = svc.client().Post("/__test/clock", R"({"advance_ms": 1})", "application/json");
  EXPECT_EQ(res->status, 404);
  res = svc.client().Post("/__test/faults", R"({"method":"GET","path":"/auth/me","times":1,"status":500})",
                          "application/json");
  EXPECT_EQ(res->status, 404);
}

TEST(ServiceAccounts, MadeUpPasswordsAreKeptOwnerOnlyAndNeverPrinted) {
  auto dir = fresh_dir() / "data";
  {
    ServiceProcess svc({.env = {{"VELMORA_DEMO_PASSWORD", ""}}, .data_dir = dir});
    const auto file = dir / "accounts.txt";
    ASSERT_TRUE(fs::exists(file)) << svc.startup_output();
    // The accounts file must have no group or others permission bits.
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    std::map<std::string, std::string> passwords;
    std::ifstream in(file);
    // Blank and # lines are skipped. Each other line is split on whitespace into role, email and
    // password.
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string role, email, password;
      fields >> role >> email >> password;
      passwords[email] = password;
    }
    ASSERT_EQ(passwords.size(), 6u);  // the demo accounts, its operator among them
    // The owner's password is 16 characters long.
    EXPECT_EQ(passwords["owner@demo.velmora.local"].size(), 16u);
    // Neither the start-up output nor the log holds one; the output names the file.
    for (const auto& [email, password] : passwords) {
      EXPECT_EQ(svc.startup_output().find(password), std::string::npos) << email;
      EXPECT_EQ(svc.log().find(password), std::string::npos) << email;
    }
    EXPECT_NE(svc.startup_output().find(file.string()), std::string::npos) << svc.startup_output();
    auto token = svc.login("owner@demo.velmora.local", passwords["owner@demo.velmora.local"]);
    svc.login("operator@demo.velmora.local", passwords["operator@demo.velmora.local"]);
    // The signing key, the database and the data folder itself must all be owner-only.
    for (const char* f : {"signing.key", "velmora.db", "."})
      EXPECT_EQ(fs::status(dir / f).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
          << f;
    // The first process is stopped before a second one starts on the same data folder.
    svc.stop();
    // A restart keeps the key, so the session stays valid, and names the file again.
    ServiceProcess again({.data_dir = dir});
    EXPECT_NE(again.startup_output().find(file.string()), std::string::npos);
    EXPECT_EQ(again.startup_output().find(passwords["owner@demo.velmora.local"]), std::string::npos);
    // A token signed before the restart is still accepted.
    again.get_json("/api/auth/me", again.auth(token));
    again.stop();
    // A key others can read is not used.
    fs::permissions(dir / "signing.key", fs::perms::others_read, fs::perm_options::add);
    EXPECT_EQ(run_to_exit({"--port", "0", "--data-dir", dir.string()}), 1);
  }
  // dir sits inside a fresh folder, so removing its parent clears everything the test made.
  fs::remove_all(dir.parent_path());
}

TEST(ServiceAccounts, FirstOperatorGetsASetOrRandomPassword) {
  ServiceProcess svc({.env = {{"VELMORA_ADMIN_PASSWORD", "operator-secret-1"}}, .demo = false});
  // The set password is not echoed at start-up.
  EXPECT_EQ(svc.startup_output().find("operator-secret-1"), std::string::npos);
  auto token = svc.login("admin@velmora.local", "operator-secret-1");
  EXPECT_EQ(svc.get_json("/api/auth/me", svc.auth(token))["role"], "super_admin");
}

TEST(ServiceSite, ServesTheBuiltSiteOutsideTheApiPrefix) {
  auto site = fresh_dir();
  fs::create_directories(site / "assets");
  std::ofstream(site / "index.html") << "<!doctype html><title>entry</title>";
  std::ofstream(site / "assets" / "app-1a2b.js") << "console.log('plain')";
  std::ofstream(site / "assets" / "app-1a2b.js.br") << "BROTLI-BYTES";
  std::ofstream(site / "favicon.ico") << "ico";
  // secret.txt sits one level above the site folder.
  std::ofstream(site.parent_path() / "secret.txt") << "do not serve";
  ServiceProcess svc({.flags = {"--site-dir", site.string()}, .demo = false});
  auto c = svc.client();
  // A path that names no file falls back to index.html. The query string does not change that.
  auto route = c.Get("/orders/123?tab=lines");
  ASSERT_EQ(route->status, 200);
  EXPECT_NE(route->body.find("entry"), std::string::npos);
  EXPECT_EQ(route->get_header_value("Cache-Control"), "no-cache");
  // Bodies exactly as they left the service: a twin is already encoded and must go out once.
  c.set_decompress(false);
  // br is accepted, so the .br twin goes out as is, with one Content-Encoding of br and a single
  // Content-Type.
  auto br = c.Get("/assets/app-1a2b.js", {{"Accept-Encoding", "gzip, br"}});
  ASSERT_EQ(br->status, 200);
  EXPECT_EQ(br->get_header_value_count("Content-Encoding"), 1u);
  EXPECT_EQ(br->get_header_value("Content-Encoding"), "br");
  EXPECT_EQ(br->get_header_value_count("Content-Type"), 1u);
  EXPECT_EQ(br->body, "BROTLI-BYTES");
  // The hashed asset is sent with immutable in its Cache-Control.
  EXPECT_NE(br->get_header_value("Cache-Control").find("immutable"), std::string::npos);
  // With gzip only, the plain file goes out with its JavaScript content type.
  auto plain = c.Get("/assets/app-1a2b.js", {{"Accept-Encoding", "gzip"}});
  EXPECT_EQ(plain->body, "console.log('plain')");
  EXPECT_EQ(plain->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
  EXPECT_EQ(c.Get("/assets/missing.js")->status, 404);
  EXPECT_EQ(c.Get("/missing.png")->status, 404);
  // Both the plain and the encoded dot segments answer 404 rather than reaching the file above the
  // site.
  EXPECT_EQ(c.Get("/../secret.txt")->status, 404);
  EXPECT_EQ(c.Get("/%2e%2e/secret.txt")->status, 404);
  // The API keeps its own answers under its prefix, even where a route has the same name.
  EXPECT_EQ(c.Get("/api/orders")->status, 401);
  // A browser accepts compression: errors still carry their own code, and JSON goes out as written.
  auto refused = c.Get("/api/orders", {{"Accept-Encoding", "gzip, deflate, br"}});
  EXPECT_EQ(refused->status, 401);
  // An error body is sent without Content-Encoding even when the client accepts compression, so
  // its JSON code stays readable.
  EXPECT_FALSE(refused->has_header("Content-Encoding"));
  EXPECT_EQ(json::parse(refused->body)["code"], "UNAUTHORIZED");
  auto unknown = c.Get("/api/no/such/path", {{"Accept-Encoding", "br"}});
  // An unknown API path answers the API's own 404 envelope, not the entry page.
  EXPECT_EQ(json::parse(unknown->body)["code"], "ROUTE_NOT_FOUND");
  fs::remove_all(site);
}

}  // namespace
