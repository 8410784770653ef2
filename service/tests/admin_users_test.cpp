// Staff accounts: who may create whom (the role hierarchy holds on the service,
// not only in the dialog), PINs unique within a shop and kept only as slow
// hashes, the rules of till and dashboard accounts, and deletion.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "admin_support.h"

using namespace velmora::testing;

namespace {

// Every test in this suite shares one running service and demo shop, so each test uses names, PINs
// and e-mails that no other test here uses. A shared value would make a 201 turn into a 409
// depending on which test ran first.
class AdminUsers : public SharedShopTest {};

TEST_F(AdminUsers, TheRoleHierarchyHoldsOnTheService) {
  // The owner lets the manager create accounts.
  auto grant = shop->call("PUT", "/authz/users/" + shop->user_id("manager") + "/overrides", shop->owner_token,
                          {{"capability", "staff.users.create"}, {"effect", "allow"}, {"branch_id", nullptr}});
  // ASSERT stops the test here: without this override every creation by the manager below would be
  // refused anyway, and the 403 checks would prove nothing.
  ASSERT_EQ(grant.status, 200) << grant;
  const std::string manager = shop->login("manager");
  // The manager now holds the create capability, yet each of these roles must still be refused on
  // the service itself. The account names them "Too High".
  for (const char* role : {"org_admin", "branch_manager", "super_admin"}) {
    auto a = shop->call("POST", "/users", manager,
                        {{"name", "Too High"}, {"role", role}, {"email", std::string(role) + "@high.example"}, {"password", "password-123"}},
                        shop->zamalek);
    EXPECT_EQ(a.status, 403) << role << ": " << a;
  }
  // A till account needs only a name, a role and a PIN. The explicit null e-mail and phone must be
  // taken as absent. The branch passed here is the branch that the check below expects on the new
  // account.
  auto teller = shop->call("POST", "/users", manager,
                           {{"name", "Rana Teller"}, {"role", "teller"}, {"pin", "135790"}, {"email", nullptr}, {"phone", nullptr}},
                           shop->zamalek);
  ASSERT_EQ(teller.status, 201) << teller;
  EXPECT_TRUE(teller.body["email"].is_null());
  EXPECT_EQ(teller.body["branch_id"], shop->zamalek) << "a manager's new account works at the manager's branch";
  EXPECT_TRUE(teller.body["has_pin"].get<bool>());
  // The answer reports only whether a PIN is set and never carries the stored hash.
  EXPECT_FALSE(teller.body.contains("pin_hash"));
  const std::string id = teller.body["id"];
  // Raising an existing account to branch_manager is refused just as creating one at that role
  // was.
  auto raise = shop->call("PATCH", "/users/" + id, manager, {{"role", "branch_manager"}}, shop->zamalek);
  EXPECT_EQ(raise.status, 403) << raise;
  // The kitchen account is a till role a manager may give.
  EXPECT_EQ(shop->call("POST", "/users", manager, {{"name", "Grill"}, {"role", "kitchen"}, {"pin", "864200"}}, shop->zamalek).status, 201);
  // Only an operator makes an operator.
  EXPECT_EQ(shop->call("PATCH", "/users/" + id, shop->owner_token, {{"role", "super_admin"}}).status, 403);
  // Both this POST and the PATCH above use the owner's token, so a super_admin account is refused
  // even at the top of the shop.
  EXPECT_EQ(shop->call("POST", "/users", shop->owner_token,
                       {{"name", "Op"}, {"role", "super_admin"}, {"email", "op@velmora.example"}, {"password", "password-123"}})
                .status,
            403);
  // The manager reaches no one beyond their branch, and never an owner.
  EXPECT_EQ(shop->call("PATCH", "/users/" + shop->user_id("owner"), manager, {{"name", "Not You"}}).status, 403);
}

TEST_F(AdminUsers, PinsAreUniqueWithinAShopAndKeptOnlyAsSlowHashes) {
  auto first = shop->call("POST", "/users", shop->owner_token, {{"name", "Pin One"}, {"role", "waiter"}, {"pin", "505050"}}, shop->zamalek);
  ASSERT_EQ(first.status, 201) << first;
  auto clash = shop->call("POST", "/users", shop->owner_token, {{"name", "Pin Two"}, {"role", "waiter"}, {"pin", "505050"}}, shop->zamalek);
  // A second account with the same PIN in the same shop is refused as a conflict. field() reads
  // vars.field from the error body, which names the PIN as the cause.
  EXPECT_EQ(clash.status, 409);
  EXPECT_EQ(clash.field(), "pin");
  // A shift lead's seeded PIN is taken too; editing keeps one's own PIN.
  EXPECT_EQ(shop->call("PATCH", "/users/" + first.body["id"].get<std::string>(), shop->owner_token, {{"pin", "204816"}}).field(), "pin");
  // Sending an account's own current PIN is not a clash with itself, so the uniqueness check must
  // leave out the account being edited.
  EXPECT_EQ(shop->call("PATCH", "/users/" + first.body["id"].get<std::string>(), shop->owner_token, {{"pin", "505050"}}).status, 200);

  auto suggested = shop->call("GET", "/users/pin-suggestion", shop->owner_token);
  ASSERT_EQ(suggested.status, 200);
  // The suggestion must be usable as it stands: six ASCII digits, and accepted for a new account
  // at once (201), so it cannot be a PIN already held in the shop.
  std::string pin = suggested.body["pin"];
  EXPECT_EQ(pin.size(), 6u);
  EXPECT_EQ(pin.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(shop->call("POST", "/users", shop->owner_token, {{"name", "Pin Three"}, {"role", "teller"}, {"pin", pin}}, shop->zamalek).status, 201);
  // Asking for a suggestion needs more than a teller's rights.
  EXPECT_EQ(shop->call("GET", "/users/pin-suggestion", shop->login("teller")).status, 403);

  // Every stored PIN and password is an argon2id hash; the service log never holds one.
  sqlite3* db = nullptr;
  // The database file is opened read-only from the service's data directory while the service
  // still runs. This shows what is actually stored, not what the API chooses to return.
  ASSERT_EQ(sqlite3_open_v2((shop->svc.data_dir() / "velmora.db").string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT pin_hash, password_hash FROM users", -1, &st, nullptr);
  int pins = 0;
  // Each row has two hash columns. NULL or empty values, such as a till account without a
  // password, are skipped. Any other value must begin with the argon2id prefix.
  while (sqlite3_step(st) == SQLITE_ROW)
    for (int i = 0; i < 2; ++i) {
      auto v = sqlite3_column_text(st, i);
      if (!v || std::string(reinterpret_cast<const char*>(v)).empty()) continue;
      std::string h(reinterpret_cast<const char*>(v));
      EXPECT_EQ(h.rfind("$argon2id$", 0), 0u) << h;
      // Only column 0, the PIN hash, is counted.
      if (i == 0) ++pins;
    }
  sqlite3_finalize(st);
  sqlite3_close(db);
  // At least the two made here (the demo's shift leads hold seeded ones too); this test may
  // run alone, so it counts nothing another test made.
  EXPECT_GE(pins, 2);
  // The raw PIN sent in this test must appear nowhere in the service's log text.
  EXPECT_EQ(shop->svc.log().find("505050"), std::string::npos);
}

// Each case lacks or spoils exactly one thing and names the field that the refusal must point at.
TEST_F(AdminUsers, TillAndDashboardAccountsNeedWhatTheySignInWith) {
  struct Case {
    json body;
    std::string field;
  };
  const Case cases[] = {
      {{{"name", "No Pin"}, {"role", "teller"}}, "pin"},
      {{{"name", "Pass No Mail"}, {"role", "teller"}, {"pin", "111222"}, {"password", "password-123"}}, "email"},
      {{{"name", "Manager No Mail"}, {"role", "branch_manager"}, {"password", "password-123"}}, "email"},
      {{{"name", "Manager No Pass"}, {"role", "branch_manager"}, {"email", "m2@bean.example"}}, "password"},
      {{{"name", "Short Pin"}, {"role", "teller"}, {"pin", "12345"}}, "pin"},
      {{{"name", "Bad Mail"}, {"role", "branch_manager"}, {"email", "m3@"}, {"password", "password-123"}}, "email"},
      {{{"name", "Short Pass"}, {"role", "branch_manager"}, {"email", "m4@bean.example"}, {"password", "short"}}, "password"},
      {{{"name", ""}, {"role", "teller"}, {"pin", "333444"}}, "name"},
      {{{"name", "Chef"}, {"role", "chef"}, {"pin", "333444"}}, "role"},
      {{{"name", "Dup Mail"}, {"role", "branch_manager"}, {"email", "manager@demo.velmora.local"}, {"password", "password-123"}}, "email"},
  };
  // The list is counted first so the test can show afterwards that no refused body created an
  // account.
  auto before = shop->call("GET", "/users", shop->owner_token).body.size();
  for (const auto& c : cases) {
    auto a = shop->call("POST", "/users", shop->owner_token, c.body, shop->zamalek);
    // Format problems and the duplicate e-mail may answer 422 or 409, but vars.field must always
    // name the case's field.
    EXPECT_TRUE(a.status == 422 || a.status == 409) << c.body.dump() << ": " << a;
    EXPECT_EQ(a.field(), c.field) << c.body.dump() << ": " << a;
  }
  // An unchanged count means no refused body left a partial account behind.
  EXPECT_EQ(shop->call("GET", "/users", shop->owner_token).body.size(), before);
  // A cashier with an e-mail and a password also signs in to the dashboard.
  auto both = shop->call("POST", "/users", shop->owner_token,
                         {{"name", "Both Ways"}, {"role", "teller"}, {"pin", "777888"}, {"email", "Both@Bean.example"}, {"password", "password-123"}},
                         shop->zamalek);
  ASSERT_EQ(both.status, 201) << both;
  // The e-mail is stored lower-cased, and signing in with the lower-case form works.
  EXPECT_EQ(both.body["email"], "both@bean.example");
  EXPECT_FALSE(shop->svc.login("both@bean.example", "password-123").empty());
}

TEST_F(AdminUsers, ADeletedAccountCannotSignInAndFreesItsAddress) {
  auto made = shop->call("POST", "/users", shop->owner_token,
                         {{"name", "Leaving Soon"}, {"role", "branch_manager"}, {"email", "leaving@bean.example"}, {"password", "password-123"}},
                         shop->maadi);
  ASSERT_EQ(made.status, 201);
  const std::string id = made.body["id"];
  const std::string token = shop->svc.login("leaving@bean.example", "password-123");
  // The manager's token is refused; only the owner's delete further down succeeds.
  EXPECT_EQ(shop->call("DELETE", "/users/" + id, shop->login("manager")).status, 403);
  EXPECT_EQ(shop->call("DELETE", "/users/" + shop->user_id("owner"), shop->owner_token).status, 403) << "not oneself";
  ASSERT_EQ(shop->call("DELETE", "/users/" + id, shop->owner_token).status, 200);
  // The token issued before the deletion stops working at once, not only the password.
  EXPECT_EQ(shop->call("GET", "/auth/me", token).status, 401);
  // The login goes through svc.send directly so that its 401 status can be checked; svc.login
  // returns only a token.
  EXPECT_EQ(shop->svc.send("POST", "/api/auth/login", {}, json{{"email", "leaving@bean.example"}, {"password", "password-123"}}.dump())->status, 401);
  for (auto& u : shop->call("GET", "/users", shop->owner_token).body) EXPECT_NE(u["id"], id);
  // After deletion the account is unknown to the API, so an edit answers 404 rather than 403.
  EXPECT_EQ(shop->call("PATCH", "/users/" + id, shop->owner_token, {{"name", "Back"}}).status, 404);
  // The same e-mail is accepted for a new account, so deletion releases the unique address.
  EXPECT_EQ(shop->call("POST", "/users", shop->owner_token,
                       {{"name", "New Leaver"}, {"role", "branch_manager"}, {"email", "leaving@bean.example"}, {"password", "password-123"}})
                .status,
            201);
}

}  // namespace
