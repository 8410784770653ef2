// Roles, per-person overrides and the ask-a-manager policy: what each change
// does to what a person may do, who may make it, and that it signs nobody out.
#include <gtest/gtest.h>

#include "admin_support.h"

using namespace velmora::testing;

namespace {

// Helpers over the shop that SharedShopTest provides; each lookup returns JSON null when nothing
// matches.
class AdminAccess : public SharedShopTest {
 protected:

  // Finds a role by its English name in the list the token's holder can see.
  static json role_named(const std::string& token, const std::string& name) {
    for (auto& r : shop->call("GET", "/authz/roles", token).body)
      if (r["name_en"] == name) return r;
    return nullptr;
  }
  static bool has(const json& list, const std::string& key) {
    return std::find(list.begin(), list.end(), json(key)) != list.end();
  }
  // Finds the entry for one permission key in a person's capability list as /authz/users returns
  // it.
  static json capability(const json& person, const std::string& key) {
    for (auto& c : person["capabilities"])
      if (c["capability"] == key) return c;
    return nullptr;
  }
};

TEST_F(AdminAccess, ADenyAtOneBranchTakesThePermissionThereOnly) {
  const std::string teller = shop->login("teller");
  const std::string mona = shop->user_id("teller");
  // Sets the teller's till.open override at Zamalek to effect; reason and limits are sent as null.
  auto put = [&](const std::string& effect) {
    return shop->call("PUT", "/authz/users/" + mona + "/overrides", shop->owner_token,
                      {{"capability", "till.open"}, {"effect", effect}, {"branch_id", shop->zamalek}, {"reason", nullptr}, {"limits", nullptr}});
  };
  ASSERT_EQ(put("deny").status, 200);

  auto why = shop->call("GET", "/authz/explain?user_id=" + mona + "&capability=till.open&branch_id=" + shop->zamalek, shop->owner_token);
  ASSERT_EQ(why.status, 200) << why;
  EXPECT_FALSE(why.body["effective"].get<bool>());
  EXPECT_EQ(why.body["label_en"], "Open a till");
  // Two steps: the Cashier assignment grants the permission here, then the deny override takes it
  // away.
  ASSERT_EQ(why.body["steps"].size(), 2u) << why;
  EXPECT_EQ(why.body["steps"][0]["kind"], "assignment");
  EXPECT_EQ(why.body["steps"][0]["role_name"], "Cashier");
  EXPECT_TRUE(why.body["steps"][0]["grants"].get<bool>());
  EXPECT_TRUE(why.body["steps"][0]["applies_here"].get<bool>());
  EXPECT_EQ(why.body["steps"][1]["kind"], "override_deny");

  // Her token still works: access changes sign nobody out.
  auto me = shop->call("GET", "/authz/me", teller, nullptr, shop->zamalek);
  ASSERT_EQ(me.status, 200);
  // The deny removes the key from the Zamalek profile and from what she holds everywhere.
  EXPECT_FALSE(has(me.body["capabilities"], "till.open"));
  EXPECT_FALSE(has(me.body["everywhere"], "till.open"));
  EXPECT_EQ(shop->call("GET", "/devices", teller, nullptr, shop->zamalek).status, 403);
  // Her other permissions at Zamalek are untouched.
  EXPECT_TRUE(has(shop->call("GET", "/authz/me", teller, nullptr, shop->zamalek).body["capabilities"], "orders.create"));

  // At Maadi (where she is given work) the deny does not reach.
  ASSERT_EQ(shop->call("POST", "/users/" + mona + "/branches", shop->owner_token, {{"branch_id", shop->maadi}}).status, 201);
  const std::string again = shop->login("teller");  // a new workplace ends her sessions
  // With work at Maadi as well, the same deny still blocks Zamalek only.
  EXPECT_TRUE(has(shop->call("GET", "/authz/me", again, nullptr, shop->maadi).body["capabilities"], "till.open"));
  EXPECT_EQ(shop->call("GET", "/devices", again, nullptr, shop->maadi).status, 200);
  EXPECT_EQ(shop->call("GET", "/devices", again, nullptr, shop->zamalek).status, 403);

  // "inherit" clears the override; removing the Maadi work afterwards returns the teller to her
  // starting setup.
  ASSERT_EQ(put("inherit").status, 200);
  EXPECT_EQ(shop->call("GET", "/devices", again, nullptr, shop->zamalek).status, 200);
  ASSERT_EQ(shop->call("DELETE", "/users/" + mona + "/branches/" + shop->maadi, shop->owner_token).status, 200);
}

TEST_F(AdminAccess, ARoleInUseOrBuiltInIsNotDeleted) {
  json lead = role_named(shop->owner_token, "Shift lead");
  ASSERT_TRUE(lead.is_object());
  // Three people hold Shift lead, so deleting it is refused with 409 even though it is not a
  // system role.
  EXPECT_EQ(lead["members"], 3);
  EXPECT_EQ(lead["kind"], "teller");
  EXPECT_FALSE(lead["is_system"].get<bool>());
  auto held = shop->call("DELETE", "/authz/roles/" + lead["id"].get<std::string>(), shop->owner_token);
  EXPECT_EQ(held.status, 409);
  EXPECT_EQ(held.code(), "ROLE_IN_USE");
  json cashier = role_named(shop->owner_token, "Cashier");
  // Cashier is built in, so it cannot be deleted; Owner cannot be edited at all.
  EXPECT_EQ(shop->call("DELETE", "/authz/roles/" + cashier["id"].get<std::string>(), shop->owner_token).code(), "ROLE_BUILT_IN");
  json owner = role_named(shop->owner_token, "Owner");
  EXPECT_FALSE(owner["editable"].get<bool>());
  EXPECT_EQ(shop->call("PATCH", "/authz/roles/" + owner["id"].get<std::string>(), shop->owner_token,
                       {{"name_en", "Boss"}, {"name_ar", "الرئيس"}}).code(),
            "ROLE_NOT_EDITABLE");

  // A new role copies another of its kind; nobody holds it, so it goes.
  auto made = shop->call("POST", "/authz/roles", shop->owner_token,
                         {{"name_en", " Barista "}, {"name_ar", "باريستا"}, {"kind", "teller"}, {"copy_from", lead["id"]}});
  ASSERT_EQ(made.status, 201) << made;
  // The name is trimmed, so " Barista " becomes "Barista", and the grants are copied from Shift
  // lead, a teller-kind role.
  EXPECT_EQ(made.body["name_en"], "Barista");
  EXPECT_EQ(made.body["grants"], lead["grants"]);
  // Copying from a role of another kind, teller into waiter, is refused on copy_from.
  EXPECT_EQ(shop->call("POST", "/authz/roles", shop->owner_token,
                       {{"name_en", "Odd"}, {"name_ar", "غريب"}, {"kind", "waiter"}, {"copy_from", lead["id"]}}).field(),
            "copy_from");
  // An empty name, an 81-character name and the org_admin kind are each refused with 422, naming
  // the field at fault.
  for (const auto& [body, field] : std::vector<std::pair<json, std::string>>{
           {{{"name_en", ""}, {"name_ar", "س"}, {"kind", "teller"}, {"copy_from", nullptr}}, "name_en"},
           {{{"name_en", std::string(81, 'r')}, {"name_ar", "س"}, {"kind", "teller"}, {"copy_from", nullptr}}, "name_en"},
           {{{"name_en", "Owner two"}, {"name_ar", "س"}, {"kind", "org_admin"}, {"copy_from", nullptr}}, "kind"}}) {
    auto bad = shop->call("POST", "/authz/roles", shop->owner_token, body);
    EXPECT_EQ(bad.status, 422);
    EXPECT_EQ(bad.field(), field);
  }
  // The new role has no members, so the delete succeeds.
  EXPECT_EQ(shop->call("DELETE", "/authz/roles/" + made.body["id"].get<std::string>(), shop->owner_token).status, 200);
}

TEST_F(AdminAccess, AGrantChangeReachesItsHoldersWithoutSigningThemOut) {
  json lead = role_named(shop->owner_token, "Shift lead");
  // Shift leads sign in at the till only: give Yara a dashboard password to read her profile.
  ASSERT_EQ(shop->call("PATCH", "/users/" + shop->users.at("yara@demo.velmora.local"), shop->owner_token,
                       {{"password", "yara-pass-123"}}).status, 200);
  const std::string token = shop->svc.login("yara@demo.velmora.local", "yara-pass-123");
  auto before = shop->call("GET", "/authz/me", token, nullptr, shop->zamalek).body;
  EXPECT_TRUE(has(before["capabilities"], "till.read.branch"));
  EXPECT_EQ(before["limits"]["inventory.waste.record"]["max_value"], 50000);
  const std::string path = "/authz/roles/" + lead["id"].get<std::string>() + "/grants";
  // Withdraws one grant from Shift lead and raises its waste limit from 50000 to 80000.
  ASSERT_EQ(shop->call("PUT", path, shop->owner_token, {{"capability", "till.read.branch"}, {"granted", false}}).status, 200);
  ASSERT_EQ(shop->call("PUT", path, shop->owner_token,
                       {{"capability", "inventory.waste.record"}, {"granted", true}, {"limits", {{"max_value", 80000}}}}).status, 200);
  auto after = shop->call("GET", "/authz/me", token, nullptr, shop->zamalek);
  ASSERT_EQ(after.status, 200) << "the same token still works";
  // The epoch in her profile moves on, while the same token keeps working.
  EXPECT_GT(after.body["epoch"].get<int>(), before["epoch"].get<int>());
  EXPECT_FALSE(has(after.body["capabilities"], "till.read.branch"));
  EXPECT_EQ(after.body["limits"]["inventory.waste.record"]["max_value"], 80000);
  // Where another role she holds grants it without a limit, no limit applies.
  EXPECT_FALSE(after.body["limits"].contains("refunds.create"));

  // Core permissions of the kind stay; unknown keys and limits are named.
  EXPECT_EQ(shop->call("PUT", path, shop->owner_token, {{"capability", "pos.sign_in"}, {"granted", false}}).field(), "capability");
  EXPECT_EQ(shop->call("PUT", path, shop->owner_token, {{"capability", "till.fly"}, {"granted", true}}).field(), "capability");
  // A negative max_amount is refused on limits, and an unknown limit is named by its path,
  // "limits.own".
  EXPECT_EQ(shop->call("PUT", path, shop->owner_token,
                       {{"capability", "refunds.create"}, {"granted", true}, {"limits", {{"max_amount", -5}}}}).field(),
            "limits");
  EXPECT_EQ(shop->call("PUT", path, shop->owner_token,
                       {{"capability", "refunds.create"}, {"granted", true}, {"limits", {{"own", true}}}}).field(),
            "limits.own");

  // The ask-a-manager policy reaches everyone's profile.
  ASSERT_EQ(shop->call("PUT", "/authz/policy", shop->owner_token, {{"capability", "tickets.void"}, {"ask_manager", true}}).status, 200);
  auto waiter = shop->call("GET", "/authz/me", shop->login("waiter"), nullptr, shop->zamalek).body;
  EXPECT_TRUE(has(waiter["ask_manager"], "tickets.void"));
  // The policy is refused for menu.items.edit, naming capability.
  EXPECT_EQ(shop->call("PUT", "/authz/policy", shop->owner_token, {{"capability", "menu.items.edit"}, {"ask_manager", true}}).field(),
            "capability");
}

TEST_F(AdminAccess, NobodyGivesWhatTheyDoNotHoldOrChangesThoseAboveThem) {
  const std::string manager_id = shop->user_id("manager");
  // Gives the manager both admin permissions everywhere, so the refusals below come from what he
  // holds and not from lacking these two.
  for (const char* key : {"staff.roles.manage", "staff.permissions.edit"})
    ASSERT_EQ(shop->call("PUT", "/authz/users/" + manager_id + "/overrides", shop->owner_token,
                         {{"capability", key}, {"effect", "allow"}, {"branch_id", nullptr}}).status,
              200);
  const std::string manager = shop->login("manager");
  const std::string lead = role_named(manager, "Shift lead")["id"];
  // branches.delete is not the manager's to give, by grant or by override.
  auto grant = shop->call("PUT", "/authz/roles/" + lead + "/grants", manager, {{"capability", "branches.delete"}, {"granted", true}});
  EXPECT_EQ(grant.status, 403);
  const std::string mona = shop->user_id("teller");
  auto allow = shop->call("PUT", "/authz/users/" + mona + "/overrides", manager,
                          {{"capability", "branches.delete"}, {"effect", "allow"}, {"branch_id", shop->zamalek}}, shop->zamalek);
  EXPECT_EQ(allow.status, 403);
  // Denying a permission he holds is accepted at his branch.
  EXPECT_EQ(shop->call("PUT", "/authz/users/" + mona + "/overrides", manager,
                       {{"capability", "refunds.create"}, {"effect", "deny"}, {"branch_id", shop->zamalek}}, shop->zamalek).status,
            200);
  // Only the till roles, by assignment too.
  json manager_role = role_named(manager, "Branch manager");
  // Assigning the Branch manager role is refused. Cashier everywhere plus Shift lead at Zamalek is
  // accepted.
  auto up = shop->call("PUT", "/authz/users/" + mona + "/assignments", manager,
                       {{"assignments", {{{"role_id", manager_role["id"]}, {"all_branches", true}, {"branch_ids", json::array()}}}}}, shop->zamalek);
  EXPECT_EQ(up.status, 403);
  auto lead_here = shop->call("PUT", "/authz/users/" + mona + "/assignments", manager,
                              {{"assignments", {{{"role_id", role_named(manager, "Cashier")["id"]}, {"all_branches", true}},
                                                {{"role_id", lead}, {"all_branches", false}, {"branch_ids", {shop->zamalek}}}}}},
                              shop->zamalek);
  ASSERT_EQ(lead_here.status, 200) << lead_here;
  EXPECT_EQ(lead_here.body["assignments"].size(), 2u);

  // can_edit: never oneself, never the owner, never a higher rank.
  auto self = shop->call("GET", "/authz/users/" + manager_id, manager, nullptr, shop->zamalek).body;
  // locked_code names the reason editing is refused, here "self".
  EXPECT_FALSE(self["can_edit"].get<bool>());
  EXPECT_EQ(self["locked_code"], "self");
  auto owner = shop->call("GET", "/authz/users/" + shop->user_id("owner"), shop->owner_token).body;
  // Not even the owner can edit the owner, and overrides on the owner are refused with 403.
  EXPECT_FALSE(owner["can_edit"].get<bool>());
  EXPECT_EQ(capability(owner, "staff.owners.manage")["source"], "owner");
  EXPECT_TRUE(shop->call("GET", "/authz/users/" + mona, manager, nullptr, shop->zamalek).body["can_edit"].get<bool>());
  EXPECT_EQ(shop->call("PUT", "/authz/users/" + shop->user_id("owner") + "/overrides", shop->owner_token,
                       {{"capability", "menu.items.edit"}, {"effect", "deny"}, {"branch_id", nullptr}}).status,
            403);
  auto cashier = shop->call("GET", "/authz/users/" + mona + "?branch_id=" + shop->zamalek, shop->owner_token).body;
  // Core permissions show source "core" and cannot be edited. The deny the manager set earlier
  // shows as the teller's first refunds.create override.
  EXPECT_EQ(capability(cashier, "pos.sign_in")["source"], "core");
  EXPECT_FALSE(capability(cashier, "pos.sign_in")["editable"].get<bool>());
  EXPECT_FALSE(capability(cashier, "refunds.create")["effective"].get<bool>());
  EXPECT_EQ(capability(cashier, "refunds.create")["overrides"][0]["effect"], "deny");
  // An override on a core key is refused on capability.
  EXPECT_EQ(shop->call("PUT", "/authz/users/" + mona + "/overrides", shop->owner_token,
                       {{"capability", "pos.sign_in"}, {"effect", "deny"}, {"branch_id", nullptr}}).field(),
            "capability");
}

// Every id belonging to another shop must answer 404 to this shop's owner, never 403, so the owner
// cannot tell those records exist.
TEST_F(AdminAccess, AnotherShopsIdsAreAnsweredAsMissing) {
  // The self-signed-up shop's owner and branch.
  const std::string sip = [&] {
    // The operator lists every shop and picks the other one by its slug.
    for (auto& o : shop->call("GET", "/orgs", shop->operator_token).body)
      if (o["slug"] == "sip-and-stroll") return o["id"].get<std::string>();
    return std::string();
  }();
  // The operator names that shop to read its branches, users and roles.
  auto branches = shop->svc.get_json("/api/branches", shop->svc.auth(shop->operator_token, sip));
  const std::string their_branch = branches[0]["id"];
  auto users = shop->svc.get_json("/api/users", shop->svc.auth(shop->operator_token, sip));
  const std::string their_owner = users[0]["id"];
  auto their_roles = shop->svc.get_json("/api/authz/roles", shop->svc.auth(shop->operator_token, sip));
  const std::string their_role = their_roles[1]["id"];
  const std::string t = shop->owner_token;
  struct Case {
    std::string method, path;
    json body;
  };
  const Case cases[] = {
      {"GET", "/authz/users/" + their_owner, nullptr},
      {"PUT", "/authz/users/" + their_owner + "/overrides", {{"capability", "till.open"}, {"effect", "deny"}}},
      {"PUT", "/authz/users/" + their_owner + "/assignments", {{"assignments", json::array()}}},
      {"GET", "/authz/explain?user_id=" + their_owner + "&capability=till.open", nullptr},
      {"PATCH", "/authz/roles/" + their_role, {{"name_en", "Mine"}, {"name_ar", "لي"}}},
      {"DELETE", "/authz/roles/" + their_role, nullptr},
      {"PUT", "/authz/roles/" + their_role + "/grants", {{"capability", "till.open"}, {"granted", true}}},
      {"PATCH", "/users/" + their_owner, {{"name", "Mine"}}},
      {"DELETE", "/users/" + their_owner, nullptr},
      {"GET", "/users/" + their_owner + "/branches", nullptr},
      {"PATCH", "/branches/" + their_branch, {{"name", "Mine"}}},
      {"DELETE", "/branches/" + their_branch, nullptr},
      {"GET", "/devices?branch_id=" + their_branch, nullptr},
      {"GET", "/devices/activation-codes?branch_id=" + their_branch, nullptr},
      {"POST", "/devices/activation-codes", {{"branch_id", their_branch}, {"kind", "pos"}}},
      {"GET", "/authz/explain?user_id=" + shop->user_id("teller") + "&capability=till.open&branch_id=" + their_branch, nullptr},
  };
  for (const auto& c : cases) {
    auto a = shop->call(c.method, c.path, t, c.body);
    // Writes and deletes answer 404 too, as do reads.
    EXPECT_EQ(a.status, 404) << c.method << " " << c.path << ": " << a;
  }
}

}  // namespace
