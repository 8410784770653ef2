#pragma once
// A test suite's shared service with the demo shop, signed in as its owner, manager and
// teller, beside a second shop (given its slug) whose ids the tests reach across with.
#include <gtest/gtest.h>

#include "service_process.h"

namespace velmora::testing {

// Each suite (the template's argument) keeps its own service and sign-ins.
template <class Suite>
class DemoShopSuite : public ::testing::Test {
 protected:
  static void start_shops(const std::string& other_slug) {
    svc = new ServiceProcess();
    owner = svc->login("owner@demo.velmora.local");
    manager = svc->login("manager@demo.velmora.local");
    teller = svc->login("teller@demo.velmora.local");
    org = svc->get_json("/api/auth/me", svc->auth(owner))["org_id"];
    for (auto& b : svc->get_json("/api/branches?include_warehouses=true", svc->auth(owner))) {
      if (b["name"] == "Zamalek") zamalek = b["id"];
      if (b["name"] == "Maadi") maadi = b["id"];
      if (b["kind"] == "warehouse") warehouse = b["id"];
    }
    std::string op = svc->login("operator@demo.velmora.local");
    auto res = svc->send("POST", "/api/orgs/provision", svc->auth(op),
                         json{{"name", "Leaf & Co"},
                              {"slug", other_slug},
                              {"template", "restaurant"},
                              {"currency_code", "EGP"},
                              {"timezone", "Africa/Cairo"},
                              {"tax_rate", 0.14},
                              {"branch", {{"name", "Heliopolis"}}},
                              {"owner", {{"name", "Rana"}, {"email", "rana@leaf.example"}, {"password", "leaf-pass-123"}}}}
                             .dump());
    ASSERT_EQ(res->status, 201) << res->body;
    other_org = json::parse(res->body)["org"]["id"];
    other = svc->login("rana@leaf.example", "leaf-pass-123");
    other_branch = svc->get_json("/api/branches", svc->auth(other))[0]["id"];
  }
  static void TearDownTestSuite() {
    delete svc;
    svc = nullptr;
  }

  static inline ServiceProcess* svc = nullptr;
  static inline std::string owner, manager, teller, other, org, other_org, zamalek, maadi, warehouse, other_branch;
};

}  // namespace velmora::testing
