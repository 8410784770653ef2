// The operator's register of shops and a shop's branches: who may create, list
// and delete, what a clash or a bad field answers, that a failed or refused
// write leaves nothing behind, logos checked by their bytes, and deletion.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "admin_support.h"

using namespace velmora::testing;

namespace {

// The helpers read the shared `shop`, and both counting and lookup go through the operator's
// `/orgs` list, which covers every shop.
class AdminOrgs : public SharedShopTest {
 protected:

  // Every field is valid, so a test can break exactly one field through a JSON pointer and know
  // which failure to expect.
  static json provision_body(const std::string& slug, const std::string& email) {
    return {{"name", "Nile Roasters"},
            {"slug", slug},
            {"template", "cafe"},
            {"currency_code", "EGP"},
            {"timezone", "Africa/Cairo"},
            {"tax_rate", 0.14},
            {"branch", {{"name", "Garden City"}, {"address", "3 Qasr El Nil St"}}},
            {"owner", {{"name", "Hany Nile"}, {"email", email}, {"password", "roasting-123"}, {"pin", "246810"}}}};
  }

  // Counts shops in the operator's full list; it is used to prove that refused provisions added
  // none.
  static std::size_t org_count() {
    return shop->call("GET", "/orgs", shop->operator_token).body.size();
  }

  // Returns an empty string when no shop has that slug.
  static std::string other_org_id(const std::string& slug) {
    for (auto& o : shop->call("GET", "/orgs", shop->operator_token).body)
      if (o["slug"] == slug) return o["id"];
    return "";
  }
};

TEST_F(AdminOrgs, OnlyOperatorsCreateDeleteOrListEveryShop) {
  auto all = shop->call("GET", "/orgs", shop->operator_token);
  ASSERT_EQ(all.status, 200);
  EXPECT_GE(all.body.size(), 3u);  // the demo shop, a self-signed-up one and a switched-off one
  auto own = shop->call("GET", "/orgs", shop->owner_token);
  // An owner's `/orgs` holds only their own shop.
  ASSERT_EQ(own.body.size(), 1u);
  EXPECT_EQ(own.body[0]["id"], shop->org);

  auto self = shop->call("GET", "/orgs?signup_source=self", shop->operator_token);
  ASSERT_EQ(self.body.size(), 1u);
  EXPECT_EQ(self.body[0]["slug"], "sip-and-stroll");
  for (auto& o : shop->call("GET", "/orgs?signup_source=velmora", shop->operator_token).body)
    EXPECT_NE(o["signup_source"], "self");
  // An unknown `signup_source` filter value is refused, naming the field.
  EXPECT_EQ(shop->call("GET", "/orgs?signup_source=someone", shop->operator_token).field(), "signup_source");

  // Both owner and manager tokens are refused when they try to provision or delete a shop.
  for (const auto& token : {shop->owner_token, shop->login("manager")}) {
    EXPECT_EQ(shop->call("POST", "/orgs/provision", token, provision_body("owner-made", "x@owner-made.example")).status, 403);
    EXPECT_EQ(shop->call("DELETE", "/orgs/" + shop->org, token).status, 403);
  }
  // Another shop's id is answered as one that does not exist.
  EXPECT_EQ(shop->call("GET", "/orgs/" + other_org_id("sip-and-stroll"), shop->owner_token).status, 404);
  // Writing to another shop also answers 404, not 403, so its existence is not revealed.
  EXPECT_EQ(shop->call("PATCH", "/orgs/" + other_org_id("sip-and-stroll"), shop->owner_token, {{"name", "Mine"}}).status, 404);
}

TEST_F(AdminOrgs, ProvisioningOpensAShopWithItsBranchOwnerAndStartingRules) {
  auto made = shop->call("POST", "/orgs/provision", shop->operator_token, provision_body("nile-roasters", "hany@nile.example"));
  ASSERT_EQ(made.status, 201) << made;
  EXPECT_EQ(made.body["org"]["slug"], "nile-roasters");
  // A shop provisioned by an operator is recorded with source "velmora", unlike a self-signed-up
  // one.
  EXPECT_EQ(made.body["org"]["signup_source"], "velmora");
  EXPECT_DOUBLE_EQ(made.body["org"]["tax_rate"].get<double>(), 0.14);

  // The owner account from the request body can sign in right away, and it sees only the one
  // branch, which takes the shop's timezone.
  auto owner = shop->svc.login("hany@nile.example", "roasting-123");
  ASSERT_FALSE(owner.empty());
  auto branches = shop->call("GET", "/branches", owner);
  ASSERT_EQ(branches.body.size(), 1u);
  EXPECT_EQ(branches.body[0]["name"], "Garden City");
  EXPECT_EQ(branches.body[0]["timezone"], "Africa/Cairo");

  // What the wizard's summary promises is what the new shop's roles hold.
  auto roles = shop->call("GET", "/authz/roles", owner).body;
  // The template yields five roles, all of them system roles.
  ASSERT_EQ(roles.size(), 5u);
  for (auto& r : roles) {
    EXPECT_TRUE(r["is_system"].get<bool>());
    if (r["kind"] != "teller") continue;
    bool refunds = false;
    for (auto& g : r["grants"]) {
      if (g["capability"] == "refunds.create") refunds = true;
      if (g["capability"] == "orders.void") {
        // A teller may void only their own orders, and only within 10 minutes.
        EXPECT_EQ(g["limits"], (json{{"own", true}, {"max_age_minutes", 10}}));
      }
    }
    EXPECT_FALSE(refunds) << "a cashier asks a manager for refunds";
  }
  // The last policy entry for refunds.create decides `asked`.
  bool asked = false;
  for (auto& p : shop->call("GET", "/authz/policy", owner).body)
    if (p["capability"] == "refunds.create") asked = p["ask_manager"];
  EXPECT_TRUE(asked);
}

TEST_F(AdminOrgs, AClashOrABadFieldNamesItsFieldAndLeavesNothingBehind) {
  auto before = org_count();
  // "bean-there" already belongs to an existing shop, so the clash answers 409, names `slug`, and
  // says so in its message.
  auto slug = shop->call("POST", "/orgs/provision", shop->operator_token, provision_body("bean-there", "new@bean.example"));
  EXPECT_EQ(slug.status, 409);
  EXPECT_EQ(slug.field(), "slug");
  EXPECT_NE(slug.body["error"].get<std::string>().find("slug"), std::string::npos);
  // The demo owner's email is taken, so the clash is reported on the nested `owner.email`.
  auto email = shop->call("POST", "/orgs/provision", shop->operator_token,
                          provision_body("brand-new-shop", "owner@demo.velmora.local"));
  EXPECT_EQ(email.status, 409);
  EXPECT_EQ(email.field(), "owner.email");
  EXPECT_NE(email.body["error"].get<std::string>().find("email"), std::string::npos);

  struct Case {
    std::string path;  // JSON pointer into the body
    json value;
    std::string field;
  };
  const Case cases[] = {
      {"/name", "   ", "name"},
      {"/name", std::string(121, 'x'), "name"},
      {"/slug", "Bean There!", "slug"},
      {"/currency_code", "egp", "currency_code"},
      {"/timezone", "Mars/Olympus", "timezone"},
      {"/tax_rate", 1.5, "tax_rate"},
      {"/tax_rate", -0.01, "tax_rate"},
      {"/template", "bakery", "template"},
      {"/branch/name", "", "branch.name"},
      {"/owner/email", "not-an-email", "owner.email"},
      {"/owner/password", "short", "owner.password"},
      {"/owner/pin", "12ab56", "owner.pin"},
      {"/owner/pin", "1234567", "owner.pin"},
  };
  // Each case gets its own slug, built from its field with '_' and '.' replaced by '-', for
  // example "owner.pin" becomes "fresh-owner-pin"; a slug clash therefore cannot hide the intended
  // failure.
  for (const auto& c : cases) {
    std::string slug = "fresh-" + c.field;
    for (char& ch : slug)
      if (ch == '_' || ch == '.') ch = '-';
    json body = provision_body(slug, "fresh@nowhere.example");
    // The pointer writes into nested objects, so "/owner/pin" replaces only the PIN.
    body[json::json_pointer(c.path)] = c.value;
    auto a = shop->call("POST", "/orgs/provision", shop->operator_token, body);
    EXPECT_EQ(a.status, 422) << c.path << ": " << a;
    EXPECT_EQ(a.field(), c.field) << c.path << ": " << a;
  }
  // No shop is added by any refused provision.
  EXPECT_EQ(org_count(), before);
  // A refused provision leaves no owner account behind either, so the login is refused with 401.
  EXPECT_EQ(shop->svc.send("POST", "/api/auth/login", {}, json{{"email", "fresh@nowhere.example"}, {"password", "roasting-123"}}.dump())->status, 401);
}

TEST_F(AdminOrgs, SettingsKeepRatesToSixDecimalsAndLeaveTaxToTheOperator) {
  auto path = "/orgs/" + shop->org;
  // 0.1234567 is rounded to six decimals, giving 0.123457; 0.125 is kept as it is.
  auto a = shop->call("PATCH", path, shop->operator_token, {{"tax_rate", 0.1234567}, {"service_charge_rate", 0.125}});
  ASSERT_EQ(a.status, 200) << a;
  EXPECT_DOUBLE_EQ(a.body["tax_rate"].get<double>(), 0.123457);
  EXPECT_DOUBLE_EQ(a.body["service_charge_rate"].get<double>(), 0.125);

  // Only the operator may change the tax rate; the owner's attempt is refused with a code and
  // names the field.
  auto owner = shop->call("PATCH", path, shop->owner_token, {{"tax_rate", 0.1}});
  EXPECT_EQ(owner.status, 403);
  EXPECT_EQ(owner.code(), "ORG_FIELD_VELMORA_ONLY");
  EXPECT_EQ(owner.field(), "tax_rate");
  // Sending what is already there is no change.
  EXPECT_EQ(shop->call("PATCH", path, shop->owner_token, {{"tax_rate", 0.123457}, {"receipt_footer", "Shukran!"}}).status, 200);
  EXPECT_EQ(shop->call("PATCH", path, shop->owner_token, {{"slug", "bean-here"}}).code(), "ORG_FIELD_VELMORA_ONLY");

  // Social links: https with a host, a blank one removes what was there.
  auto set = shop->call("PATCH", path, shop->owner_token,
                        {{"social_links", {{"instagram", " https://instagram.com/beanthere "}, {"website", "https://bean.example"}}}});
  ASSERT_EQ(set.status, 200) << set;
  EXPECT_EQ(set.body["social_links"]["instagram"], "https://instagram.com/beanthere");
  // A blank value removes only that key; the website link stays.
  auto cleared = shop->call("PATCH", path, shop->owner_token, {{"social_links", {{"instagram", ""}}}});
  EXPECT_FALSE(cleared.body["social_links"].contains("instagram"));
  EXPECT_EQ(cleared.body["social_links"]["website"], "https://bean.example");
  // Refused: plain http, https with no host, no scheme at all, and a space in the host.
  for (const char* bad : {"http://instagram.com/beanthere", "https://", "instagram.com/x", "https:// spaced.example"}) {
    auto r = shop->call("PATCH", path, shop->owner_token, {{"social_links", {{"instagram", bad}}}});
    EXPECT_EQ(r.status, 422) << bad;
    EXPECT_EQ(r.field(), "social_links.instagram") << bad;
  }
}

TEST_F(AdminOrgs, LogosAreCheckedByTheirBytesAndServedSafely) {
  // Sends a multipart `logo` part with the claimed content type straight through the HTTP client;
  // status 0 means no response, and a non-JSON body parses without throwing.
  auto upload = [&](const std::string& bytes, const std::string& claimed) {
    httplib::MultipartFormDataItems items = {{"logo", bytes, "logo", claimed}};
    auto res = shop->svc.client().Put(("/api/orgs/" + shop->org + "/logo").c_str(), shop->svc.auth(shop->owner_token), items);
    Answer a;
    a.status = res ? res->status : 0;
    a.text = res ? res->body : "";
    a.body = json::parse(a.text, nullptr, false);
    return a;
  };
  // The 8-byte PNG signature followed by 64 zero bytes is enough to pass the byte check.
  std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0');
  auto ok = upload(png, "image/png");
  ASSERT_EQ(ok.status, 200) << ok;
  std::string url = ok.body["logo_url"];
  auto got = shop->svc.client().Get(url.c_str());
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, 200);
  // The stored file is served back byte for byte, with its real type and nosniff set.
  EXPECT_EQ(got->body, png);
  EXPECT_EQ(got->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(got->get_header_value("X-Content-Type-Options"), "nosniff");
  EXPECT_EQ(shop->call("GET", "/orgs/" + shop->org, shop->owner_token).body["logo_url"], url);

  // An SVG containing a script is accepted, but it is served under a policy that forbids all
  // loading, sandboxes the document and allows no scripts.
  auto svg = upload("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><script>alert(1)</script></svg>",
                    "image/svg+xml");
  ASSERT_EQ(svg.status, 200) << svg;
  auto served = shop->svc.client().Get(svg.body["logo_url"].get<std::string>().c_str());
  EXPECT_EQ(served->get_header_value("Content-Type"), "image/svg+xml");
  auto policy = served->get_header_value("Content-Security-Policy");
  EXPECT_NE(policy.find("default-src 'none'"), std::string::npos);
  EXPECT_NE(policy.find("sandbox"), std::string::npos);
  EXPECT_EQ(policy.find("script-src"), std::string::npos);

  // A web page claiming to be a PNG, an empty file and one over 5 MB are refused on the field.
  for (const auto& [bytes, claimed] : std::vector<std::pair<std::string, std::string>>{
           {"<html><script>alert(1)</script></html>", "image/png"},
           {"", "image/png"},
           {std::string("\x89PNG\r\n\x1a\n", 8) + std::string(5 * 1024 * 1024, 'x'), "image/png"}}) {
    auto bad = upload(bytes, claimed);
    EXPECT_EQ(bad.status, 422) << bad;
    EXPECT_EQ(bad.field(), "logo");
  }

  // Setting `logo_url` to null clears it, and the old URL then answers 404.
  auto removed = shop->call("PATCH", "/orgs/" + shop->org, shop->owner_token, {{"logo_url", nullptr}});
  EXPECT_TRUE(removed.body["logo_url"].is_null());
  EXPECT_EQ(shop->svc.client().Get(url.c_str())->status, 404);
}

TEST_F(AdminOrgs, BranchesKeepPrinterAndTaxRulesAndDeletedOnesLeaveEveryList) {
  // With `printer_brand` null, the printer IP and port sent alongside it are not kept.
  auto made = shop->call("POST", "/branches", shop->owner_token,
                         {{"name", "Heliopolis"}, {"kind", "branch"}, {"timezone", "Africa/Cairo"}, {"printer_brand", nullptr},
                          {"printer_ip", "10.0.0.9"}, {"printer_port", 9100}});
  ASSERT_EQ(made.status, 201) << made;
  EXPECT_TRUE(made.body["printer_ip"].is_null()) << "no printer keeps no printer address";
  EXPECT_TRUE(made.body["printer_port"].is_null());
  std::string id = made.body["id"];
  // The second request after a creation.
  auto second = shop->call("PATCH", "/branches/" + id, shop->owner_token, {{"old_bill_hours", 5}, {"standard_float", 25000}});
  EXPECT_EQ(second.body["old_bill_hours"], 5);
  for (int hours : {0, 169}) {
    auto bad = shop->call("PATCH", "/branches/" + id, shop->owner_token, {{"old_bill_hours", hours}});
    EXPECT_EQ(bad.status, 422);
    EXPECT_EQ(bad.field(), "old_bill_hours");
  }
  auto tax = shop->call("PATCH", "/branches/" + id, shop->owner_token, {{"tax_rate", 0.05}});
  EXPECT_EQ(tax.status, 403);
  EXPECT_EQ(tax.code(), "ORG_FIELD_VELMORA_ONLY");
  // The service charge rate is also operator-only when a branch is created.
  EXPECT_EQ(shop->call("POST", "/branches", shop->owner_token, {{"name", "Taxed"}, {"service_charge_rate", 0.1}}).code(),
            "ORG_FIELD_VELMORA_ONLY");
  auto by_operator = shop->call("PATCH", "/branches/" + id, shop->operator_token, {{"tax_rate", 0.05}, {"tax_inclusive", false}});
  EXPECT_DOUBLE_EQ(by_operator.body["tax_rate"].get<double>(), 0.05);

  // Zamalek has paired tablets: it keeps selling.
  auto still = shop->call("PATCH", "/branches/" + shop->zamalek, shop->owner_token, {{"kind", "warehouse"}});
  EXPECT_EQ(still.status, 409);
  EXPECT_EQ(still.code(), "BRANCH_STILL_SELLING");
  EXPECT_EQ(shop->call("PATCH", "/branches/" + id, shop->owner_token, {{"kind", "warehouse"}}).body["kind"], "warehouse");

  EXPECT_EQ(shop->call("DELETE", "/branches/" + id, shop->login("manager")).status, 403);
  ASSERT_EQ(shop->call("DELETE", "/branches/" + id, shop->owner_token).status, 200);
  EXPECT_EQ(shop->call("GET", "/branches/" + id, shop->owner_token).status, 404);
  for (auto& b : shop->call("GET", "/branches?include_warehouses=true", shop->owner_token).body) EXPECT_NE(b["id"], id);
  // Once a branch is deleted, its device list answers 404 like the branch itself.
  EXPECT_EQ(shop->call("GET", "/devices", shop->owner_token, nullptr, id).status, 404);
}

// Runs its own shop in a fresh data directory, so deleting a whole shop cannot disturb the shared
// one.
TEST(AdminOrgDeletion, RemovesEveryRowOfTheShopAndNoOtherShopsRows) {
  std::filesystem::path dir = fresh_dir();
  std::string gone, kept;
  {
    ShopUnderTest shop({.data_dir = dir});
    // `kept` holds the id of the shop deleted here, and every org_id count below is taken against
    // it.
    kept = shop.org;
    ASSERT_EQ(shop.call("DELETE", "/orgs/" + shop.org, shop.operator_token).status, 200);
    EXPECT_EQ(shop.svc.send("GET", "/api/orgs/" + shop.org, shop.svc.auth(shop.operator_token))->status, 404);
    EXPECT_EQ(shop.svc.send("POST", "/api/auth/login", {}, json{{"email", "owner@demo.velmora.local"}, {"password", kDemoPassword}}.dump())->status, 401);
    // `gone` records the sip-and-stroll shop's id, so its rows can be checked after the deletion.
    for (auto& o : shop.svc.get_json("/api/orgs", shop.svc.auth(shop.operator_token)))
      if (o["slug"] == "sip-and-stroll") gone = o["id"];
    // The service is stopped before the database file is opened directly below.
    shop.svc.stop();
  }
  // Every table that carries org_id holds nothing of the deleted shop.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "velmora.db").string().c_str(), &db), SQLITE_OK);
  std::vector<std::string> tables;
  // The callback appends the first column of each row, which is the table name, to `tables`.
  sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type = 'table'",
               [](void* out, int, char** cols, char**) {
                 static_cast<std::vector<std::string>*>(out)->push_back(cols[0]);
                 return 0;
               },
               &tables, nullptr);
  int checked = 0;
  for (const auto& t : tables) {
    std::string has = "SELECT 1 FROM pragma_table_info('" + t + "') WHERE name = 'org_id'";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, has.c_str(), -1, &st, nullptr);
    bool with_org = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    if (!with_org) continue;
    std::string count = "SELECT COUNT(*) FROM \"" + t + "\" WHERE org_id = ?";
    sqlite3_prepare_v2(db, count.c_str(), -1, &st, nullptr);
    sqlite3_bind_text(st, 1, kept.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0) << t << " keeps rows of the deleted shop";
    sqlite3_finalize(st);
    ++checked;
  }
  // More than ten org-scoped tables must have been checked, so an empty scan cannot pass.
  EXPECT_GT(checked, 10);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM branches WHERE org_id = ?", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, gone.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_step(st);
  // The other shop still has its one branch.
  EXPECT_EQ(sqlite3_column_int(st, 0), 1) << "another shop's rows stay";
  sqlite3_finalize(st);
  sqlite3_close(db);
  std::filesystem::remove_all(dir);
}

}  // namespace
