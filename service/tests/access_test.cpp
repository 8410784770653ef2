// Every bound operation, called with every role's token, answers as the role
// defaults of the permission catalogue say: the declarations are the rule.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "admin_support.h"
#include "areas.h"
#include "common/crypto.h"
#include "service_process.h"
#include "store/sqlite_database.h"

using namespace velmora;
using namespace velmora::testing;
namespace fs = std::filesystem;

namespace {

// The bound operations and their declarations, as the service binds them.
struct Bound {
  // The method and path template as bound, e.g. "DELETE /branches/{branchId}", which is the form
  // removes_its_record matches.
  std::string method, path;
  Access::Kind kind;
  std::string key;
  // Streaming operations are skipped by the access test below.
  bool stream;
};

// Builds a throwaway service on a fresh database only to run areas::install and read back what it
// bound. No request is served, so one connection is enough.
std::vector<Bound> bound_operations() {
  crypto::init();
  auto dir = fresh_dir();
  store::SqliteDatabase db((dir / "t.db").string(), 1);
  EventBus bus(16);
  Clock clock;
  TokenSigner signer(crypto::random_bytes(32));
  RateLimiter limiter(1, 1);
  FaultSwitch faults;
  Outbox outbox;
  Services svc{{}, db, bus, clock, signer, PermissionCatalogue::builtin(), limiter, faults, outbox, {}};
  Api api(Catalogue::builtin(), PermissionCatalogue::builtin());
  areas::install(api, svc);
  std::vector<Bound> out;
  for (const auto& [op, ep] : api.bound())
    out.push_back({op->method, op->path, ep->access.kind(), ep->access.key(), op->stream});
  // The directory goes once the declarations have been copied out.
  fs::remove_all(dir);
  return out;
}

// Role defaults read from the catalogue file itself, not through the service's reader.
std::map<std::string, std::set<std::string>> role_defaults() {
  // For each non-legacy permission, every role listed under "defaults" or "core" is counted as
  // holding it; a missing list reads as an empty array.
  std::ifstream in(VELMORA_PERMISSIONS_FILE);
  auto doc = json::parse(in);
  std::map<std::string, std::set<std::string>> out;
  for (const auto& p : doc["permissions"]) {
    if (p["tier"] == "legacy") continue;
    for (const char* field : {"defaults", "core"})
      for (const auto& role : p.value(field, json::array())) out[role].insert(p["key"]);
  }
  return out;
}

// Each binding below breaks one rule and must throw while binding, before the service could start.
TEST(Access, BindingAnUnknownPermissionOrAMismatchedBodyStopsTheStart) {
  Api api(Catalogue::builtin(), PermissionCatalogue::builtin());
  auto handle = [](Call&) {};
  static const Fields body = {fields::text("name")};
  // "branches.raed" is not a key in the permission catalogue.
  EXPECT_THROW(api.on("GET /branches", {.access = Access::permission("branches.raed"), .handle = handle}),
               std::logic_error);
  EXPECT_THROW(api.on("PATCH /branches/{branchId}", {.access = Access::permission("branches.edit"), .handle = handle}),
               std::logic_error);  // a JSON operation must declare its fields
  EXPECT_THROW(api.on("GET /branches", {.access = Access::signed_in(), .body = &body, .handle = handle}),
               std::logic_error);  // a read declares none
  // An operation the operation catalogue does not have.
  EXPECT_THROW(api.on("GET /no/such/operation", {.access = Access::signed_in(), .handle = handle}), std::logic_error);
  api.on("GET /branches", {.access = Access::permission("branches.read"), .handle = handle});
  // The same operation bound a second time.
  EXPECT_THROW(api.on("GET /branches", {.access = Access::permission("branches.read"), .handle = handle}),
               std::logic_error);
}

TEST(Access, EveryBoundOperationFollowsTheRoleDefaults) {
  auto ops = bound_operations();
  // A floor on the count catches a binding step that binds little or nothing.
  ASSERT_GT(ops.size(), 15u);
  auto defaults = role_defaults();
  ServiceProcess svc;
  // Each role is paired with the demo account prefix that holds it; the email is the prefix plus
  // the demo domain.
  const std::vector<std::pair<std::string, std::string>> accounts = {
      {"super_admin", "operator"}, {"org_admin", "owner"}, {"branch_manager", "manager"},
      {"teller", "teller"},         {"waiter", "waiter"},   {"kitchen", "kitchen"}};
  std::string owner = svc.login("owner@demo.velmora.local");
  auto me = svc.get_json("/api/auth/me", svc.auth(owner));
  std::string org = me["org_id"], zamalek;
  for (auto& b : svc.get_json("/api/branches", svc.auth(owner)))
    if (b["name"] == "Zamalek") zamalek = b["id"];
  // Operations that remove the record they name are aimed at one spare record per
  // account, so no call takes away what the next one meets: a branch each (where the
  // branch-bound accounts also work) and, for the operator, a spare shop.
  std::map<std::string, std::string> spare_branch;
  std::map<std::string, std::string> user_ids;
  for (auto& u : svc.get_json("/api/users", svc.auth(owner)))
    if (u["email"].is_string()) user_ids[u["email"]] = u["id"];
  for (const auto& [role, who] : accounts) {
    auto made = svc.send("POST", "/api/branches", svc.auth(owner), json{{"name", "Spare for " + who}}.dump());
    ASSERT_EQ(made->status, 201) << made->body;
    spare_branch[role] = json::parse(made->body)["id"];
    // The operator and the owner are not tied to branches. The other accounts are given work at
    // their spare branch so that a delete there falls within their reach.
    if (role != "super_admin" && role != "org_admin")
      svc.send("POST", "/api/users/" + user_ids[who + "@demo.velmora.local"] + "/branches", svc.auth(owner),
               json{{"branch_id", spare_branch[role]}}.dump());
  }
  std::map<std::string, std::string> tokens;  // role -> token
  // Tokens are taken only now, after the branch assignments above.
  for (const auto& [role, who] : accounts) tokens[role] = svc.login(who + "@demo.velmora.local");
  std::string spare_org;
  {
    // The operator provisions a second shop, so deleting a shop never touches the demo shop.
    auto made = svc.send("POST", "/api/orgs/provision", svc.auth(tokens["super_admin"]),
                         json{{"name", "Spare"}, {"slug", "spare-shop"}, {"template", "cafe"},
                              {"branch", {{"name", "Spare"}}},
                              {"owner", {{"name", "Spare"}, {"email", "spare@spare.example"}, {"password", "spare-pass-1"}}}}
                             .dump());
    ASSERT_EQ(made->status, 201) << made->body;
    spare_org = json::parse(made->body)["org"]["id"];
  }
  const std::set<std::string> removes_its_record = {"DELETE /branches/{branchId}", "DELETE /orgs/{orgId}"};

  int checked = 0;
  for (const auto& op : ops) {
    if (op.stream) continue;  // the stream tests cover it
    std::string path;
    // Replaces each {name} in the template with a value; e.g. "/branches/{branchId}" becomes
    // "/branches/" followed by Zamalek's id.
    for (std::size_t i = 0; i < op.path.size(); ++i) {
      if (op.path[i] != '{') {
        path += op.path[i];
        continue;
      }
      auto end = op.path.find('}', i);
      auto name = op.path.substr(i + 1, end - i - 1);
      // Real scope ids; records that do not exist, so no call changes what the next one meets.
      path += name == "branchId" ? zamalek : name == "orgId" ? org : name == "date" ? "2026-03-01"
            : name == "kind" ? "bonus" : "00000000-0000-4000-8000-000000000001";
      // Resumes after the closing brace.
      i = end;
    }
    for (const auto& [role, token] : tokens) {
      std::string target = path;
      if (removes_its_record.count(op.method + " " + op.path)) {
        // For removals, the 36 characters of the real id just inserted are overwritten. The
        // operator deletes the spare shop, other roles aim at their own org, and branch deletes go
        // to each role's spare branch.
        auto at = target.find(op.path.find("{orgId}") != std::string::npos ? org : zamalek);
        target.replace(at, 36, op.path.find("{orgId}") != std::string::npos
                                   ? (role == "super_admin" ? spare_org : org)
                                   : spare_branch[role]);
      }
      // Public and signed-in operations admit every role, and the operator passes everything. A
      // permission operation admits a role only if its catalogue defaults list the key.
      bool expected = op.kind == Access::Kind::Public || op.kind == Access::Kind::SignedIn ||
                      role == "super_admin" ||
                      (op.kind == Access::Kind::Permission && defaults[role].count(op.key));
      // The operator acts inside the demo org by naming it, and every call names Zamalek as the
      // branch. Writes carry an empty JSON object, since the call only has to get past the access
      // check.
      auto res = svc.send(op.method, "/api" + target,
                          svc.auth(token, role == "super_admin" ? std::optional<std::string>(org) : std::nullopt, zamalek),
                          op.method != "GET" && op.method != "DELETE" ? "{}" : "");
      ASSERT_TRUE(res) << op.method << " " << op.path;
      auto answer = json::parse(res->body, nullptr, false);
      std::string code = answer.is_object() ? answer.value("code", "") : "";
      // Only 401, or 403 with an access code, counts as refused. A 404 or 422 caused by an
      // invented id or an empty body still means access was granted.
      bool refused = res->status == 401 || (res->status == 403 && (code == "PERMISSION_DENIED" || code == "FORBIDDEN"));
      EXPECT_EQ(!refused, expected) << role << " " << op.method << " " << op.path << " (" << op.key << "): "
                                    << res->status << " " << res->body;
      ++checked;
    }
  }
  // With six roles per operation, more than 60 calls shows the loop really ran.
  EXPECT_GT(checked, 60);
}

// For each setup of roles and overrides, three answers agree: the profile
// (/authz/me), the explanation and the status of an operation that needs the
// permission, at a branch and for a request that names none.
TEST(Access, TheProfileTheExplanationAndTheOperationAgree) {
  ShopUnderTest shop;
  const std::string mona = shop.user_id("teller");
  const std::string omar = shop.user_id("waiter");
  std::string cashier_role;
  for (auto& r : shop.call("GET", "/authz/roles", shop.owner_token).body)
    if (r["name_en"] == "Cashier") cashier_role = r["id"];
  // Returns a step that sets the user's till.open override to effect; a null branch means every
  // branch. The values are copied so the step can run later.
  auto override_for = [&](const std::string& user, const std::string& effect, const json& branch) {
    return [&shop, user, effect, branch] {
      auto a = shop.call("PUT", "/authz/users/" + user + "/overrides", shop.owner_token,
                         {{"capability", "till.open"}, {"effect", effect}, {"branch_id", branch}});
      ASSERT_EQ(a.status, 200) << a;
    };
  };
  // Grants or withdraws till.open on the Cashier role, for everyone who holds it.
  auto cashier_grant = [&](bool granted) {
    return [&shop, cashier_role, granted] {
      ASSERT_EQ(shop.call("PUT", "/authz/roles/" + cashier_role + "/grants", shop.owner_token,
                          {{"capability", "till.open"}, {"granted", granted}}).status,
                200);
    };
  };
  // Gives the teller the Cashier role at the listed branches, or at all branches when the list is
  // empty.
  auto cashier_at = [&](const json& branches) {
    return [&shop, mona, cashier_role, branches] {
      json a = {{"role_id", cashier_role}, {"all_branches", branches.empty()}, {"branch_ids", branches}};
      ASSERT_EQ(shop.call("PUT", "/authz/users/" + mona + "/assignments", shop.owner_token, {{"assignments", {a}}}).status, 200);
    };
  };
  struct Setup {
    const char* name;
    std::string person, who;
    std::function<void()> apply, undo;
    bool here;  // holds till.open at Zamalek
  };
  // Each undo reverses its apply, so every setup starts from the role defaults.
  const std::vector<Setup> setups = {
      {"a cashier by her role", mona, "teller", [] {}, [] {}, true},
      {"a waiter by his role", omar, "waiter", [] {}, [] {}, false},
      {"denied at Zamalek", mona, "teller", override_for(mona, "deny", shop.zamalek), override_for(mona, "inherit", shop.zamalek), false},
      {"denied at every branch", mona, "teller", override_for(mona, "deny", nullptr), override_for(mona, "inherit", nullptr), false},
      {"a waiter allowed at Zamalek", omar, "waiter", override_for(omar, "allow", shop.zamalek), override_for(omar, "inherit", shop.zamalek), true},
      {"a waiter allowed everywhere", omar, "waiter", override_for(omar, "allow", nullptr), override_for(omar, "inherit", nullptr), true},
      {"the cashier role without it", mona, "teller", cashier_grant(false), cashier_grant(true), false},
      {"the role without it, allowed for her", mona, "teller",
       [&] { cashier_grant(false)(); override_for(mona, "allow", nullptr)(); },
       [&] { override_for(mona, "inherit", nullptr)(); cashier_grant(true)(); }, true},
      {"her role only at Maadi", mona, "teller", cashier_at(json::array({shop.maadi})), cashier_at(json::array()), false},
  };
  for (const auto& s : setups) {
    SCOPED_TRACE(s.name);
    s.apply();
    const std::string token = shop.login(s.who);
    // The profile, the explanation and the operation are all asked about Zamalek.
    auto me = shop.call("GET", "/authz/me", token, nullptr, shop.zamalek).body;
    bool in_profile = std::find(me["capabilities"].begin(), me["capabilities"].end(), json("till.open")) != me["capabilities"].end();
    bool explained = shop.call("GET", "/authz/explain?user_id=" + s.person + "&capability=till.open&branch_id=" + shop.zamalek,
                               shop.owner_token).body["effective"];
    // /devices answers 200 exactly when the person holds till.open there, which makes it the
    // operation checked here.
    int status = shop.call("GET", "/devices", token, nullptr, shop.zamalek).status;
    EXPECT_EQ(in_profile, s.here);
    EXPECT_EQ(explained, s.here);
    EXPECT_EQ(status, s.here ? 200 : 403);
    // Naming no branch: what they hold at every branch they work at.
    auto anywhere = shop.call("GET", "/authz/me", token).body;
    bool everywhere = std::find(anywhere["everywhere"].begin(), anywhere["everywhere"].end(), json("till.open")) != anywhere["everywhere"].end();
    // For these people, the branch-less answer must match the Zamalek one.
    EXPECT_EQ(everywhere, s.here);
    EXPECT_EQ(shop.call("GET", "/devices/client-versions", token).status, s.here ? 200 : 403);
    s.undo();
  }
}

}  // namespace
