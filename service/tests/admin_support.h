#pragma once
// The demo shop as the administration tests meet it: the service, the shop's
// ids, signed-in tokens by demo account, and one call that answers status and JSON.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "service_process.h"

namespace velmora::testing {

struct Answer {
  int status = 0;
  json body;
  std::string text;
  std::string code() const { return body.is_object() ? body.value("code", "") : ""; }
  std::string field() const {
    return body.is_object() && body.contains("vars") && body["vars"].is_object() ? body["vars"].value("field", "") : "";
  }
};

inline std::ostream& operator<<(std::ostream& out, const Answer& a) { return out << a.status << " " << a.text; }

class ShopUnderTest {
 public:
  explicit ShopUnderTest(ServiceProcess::Options options = {}) : svc(std::move(options)) {
    operator_token = login("operator");
    owner_token = login("owner");
    auto me = svc.get_json("/api/auth/me", svc.auth(owner_token));
    org = me["org_id"];
    for (auto& b : svc.get_json("/api/branches?include_warehouses=true", svc.auth(owner_token))) {
      if (b["name"] == "Zamalek") zamalek = b["id"];
      if (b["name"] == "Maadi") maadi = b["id"];
      if (b["kind"] == "warehouse") warehouse = b["id"];
    }
    for (auto& u : svc.get_json("/api/users", svc.auth(owner_token))) {
      if (u["email"].is_string()) users[u["email"].get<std::string>()] = u["id"];
    }
  }

  // A demo account's token, "teller" for teller@demo.velmora.local.
  std::string login(const std::string& who) const {
    return svc.login(who.find('@') == std::string::npos ? who + "@demo.velmora.local" : who);
  }
  std::string user_id(const std::string& who) const { return users.at(who + "@demo.velmora.local"); }

  // Any request; an operator's call names the demo shop in X-Org-Id.
  Answer call(const std::string& method, const std::string& path, const std::string& token, const json& body = nullptr,
              const std::optional<std::string>& branch = std::nullopt) const {
    std::optional<std::string> org_header;
    if (token == operator_token) org_header = org;
    auto res = svc.send(method, "/api" + path, svc.auth(token, org_header, branch), body.is_null() ? "" : body.dump());
    Answer a;
    if (!res) {
      ADD_FAILURE() << "no answer for " << method << " " << path;
      return a;
    }
    a.status = res->status;
    a.text = res->body;
    a.body = json::parse(res->body, nullptr, false);
    return a;
  }

  ServiceProcess svc;
  std::string operator_token, owner_token;
  std::string org, zamalek, maadi, warehouse;
  std::map<std::string, std::string> users;  // e-mail -> id
};

// A test suite whose tests share one demo shop, started once for the suite.
class SharedShopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shop = new ShopUnderTest(); }
  static void TearDownTestSuite() {
    delete shop;
    shop = nullptr;
  }
  static inline ShopUnderTest* shop = nullptr;
};

}  // namespace velmora::testing
