// Every bound operation, called with every role's token, answers as the role
// defaults of the permission catalogue say: the declarations are the rule.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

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
  std::string method, path;
  Access::Kind kind;
  std::string key;
  bool stream;
};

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
  fs::remove_all(dir);
  return out;
}

// Role defaults read from the catalogue file itself, not through the service's reader.
std::map<std::string, std::set<std::string>> role_defaults() {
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

TEST(Access, BindingAnUnknownPermissionOrAMismatchedBodyStopsTheStart) {
  Api api(Catalogue::builtin(), PermissionCatalogue::builtin());
  auto handle = [](Call&) {};
  static const Fields body = {fields::text("name")};
  EXPECT_THROW(api.on("GET /branches", {.access = Access::permission("branches.raed"), .handle = handle}),
               std::logic_error);
  EXPECT_THROW(api.on("PATCH /branches/{branchId}", {.access = Access::permission("branches.edit"), .handle = handle}),
               std::logic_error);  // a JSON operation must declare its fields
  EXPECT_THROW(api.on("GET /branches", {.access = Access::signed_in(), .body = &body, .handle = handle}),
               std::logic_error);  // a read declares none
  EXPECT_THROW(api.on("GET /no/such/operation", {.access = Access::signed_in(), .handle = handle}), std::logic_error);
  api.on("GET /branches", {.access = Access::permission("branches.read"), .handle = handle});
  EXPECT_THROW(api.on("GET /branches", {.access = Access::permission("branches.read"), .handle = handle}),
               std::logic_error);
}

TEST(Access, EveryBoundOperationFollowsTheRoleDefaults) {
  auto ops = bound_operations();
  ASSERT_GT(ops.size(), 15u);
  auto defaults = role_defaults();
  ServiceProcess svc;
  std::map<std::string, std::string> tokens;  // role -> token
  for (auto [role, email] : std::vector<std::pair<std::string, std::string>>{
           {"super_admin", "operator"}, {"org_admin", "owner"}, {"branch_manager", "manager"},
           {"teller", "teller"},         {"waiter", "waiter"},   {"kitchen", "kitchen"}})
    tokens[role] = svc.login(email + "@demo.velmora.local");
  auto me = svc.get_json("/api/auth/me", svc.auth(tokens["org_admin"]));
  std::string org = me["org_id"], zamalek;
  for (auto& b : svc.get_json("/api/branches", svc.auth(tokens["org_admin"])))
    if (b["name"] == "Zamalek") zamalek = b["id"];

  int checked = 0;
  for (const auto& op : ops) {
    if (op.stream) continue;  // the stream tests cover it
    std::string path;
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
      i = end;
    }
    for (const auto& [role, token] : tokens) {
      bool expected = op.kind == Access::Kind::Public || op.kind == Access::Kind::SignedIn ||
                      role == "super_admin" ||
                      (op.kind == Access::Kind::Permission && defaults[role].count(op.key));
      auto res = svc.send(op.method, "/api" + path,
                          svc.auth(token, role == "super_admin" ? std::optional<std::string>(org) : std::nullopt, zamalek),
                          op.method != "GET" && op.method != "DELETE" ? "{}" : "");
      ASSERT_TRUE(res) << op.method << " " << op.path;
      auto answer = json::parse(res->body, nullptr, false);
      std::string code = answer.is_object() ? answer.value("code", "") : "";
      bool refused = res->status == 401 || (res->status == 403 && (code == "PERMISSION_DENIED" || code == "FORBIDDEN"));
      EXPECT_EQ(!refused, expected) << role << " " << op.method << " " << op.path << " (" << op.key << "): "
                                    << res->status << " " << res->body;
      ++checked;
    }
  }
  EXPECT_GT(checked, 60);
}

}  // namespace
