// Devices of a branch, their short codes, the one-time activation codes a new
// tablet binds itself with (on the service clock), and the client-version log.
#include <gtest/gtest.h>

#include "admin_support.h"

using namespace velmora::testing;

namespace {

// Each helper is static and works on the shared `shop`, so every test sees what earlier tests left
// behind; `devices()` and `codes()` always ask for Zamalek with the owner's token.
class AdminDevices : public SharedShopTest {
 protected:

  static json devices() { return shop->call("GET", "/devices?branch_id=" + shop->zamalek, shop->owner_token).body; }
  // Returns the first Zamalek device whose label matches exactly, or a null JSON value when none
  // does.
  static json device_labelled(const std::string& label) {
    for (auto& d : devices())
      if (d["label"] == label) return d;
    return nullptr;
  }
  static json codes() {
    return shop->call("GET", "/devices/activation-codes?branch_id=" + shop->zamalek, shop->owner_token).body;
  }
  // Moves the service's own clock forward through a test-only endpoint, so expiry is checked
  // without real waiting.
  static void advance_clock(std::int64_t ms) {
    shop->svc.send("POST", "/__test/clock", {}, json{{"advance_ms", ms}}.dump());
  }
};

TEST_F(AdminDevices, CodesAreUpperCasedCheckedAndFreedByRetiring) {
  // The seeded Front counter and Bar tablet share the code 36B, so both are flagged; the retired
  // Old front till is flagged by neither.
  json front = device_labelled("Front counter"), bar = device_labelled("Bar tablet"), old = device_labelled("Old front till");
  EXPECT_TRUE(front["code_conflict"].get<bool>());
  EXPECT_TRUE(bar["code_conflict"].get<bool>());
  EXPECT_FALSE(old["code_conflict"].get<bool>()) << "a retired device counts against nobody";
  EXPECT_FALSE(old["retired_at"].is_null());
  // Device rows do not carry the organisation id.
  EXPECT_FALSE(front.contains("org_id"));

  const std::string path = "/devices/" + bar["id"].get<std::string>();
  // Sending " ab1 " with an empty label shows that the code is trimmed and upper-cased to AB1 and
  // that a blank label is stored as null.
  auto renamed = shop->call("PATCH", path, shop->owner_token, {{"code", " ab1 "}, {"label", ""}});
  ASSERT_EQ(renamed.status, 200) << renamed;
  EXPECT_EQ(renamed.body["code"], "AB1");
  EXPECT_TRUE(renamed.body["label"].is_null());
  // Once the bar tablet's code moves away from 36B, the front counter has no clash left.
  EXPECT_FALSE(device_labelled("Front counter")["code_conflict"].get<bool>());
  // A hyphen, an empty code, seven characters and an inner space are each refused with 422 naming
  // `code`.
  for (const char* bad : {"a-1", "", "ABCDEFG", "36 B"}) {
    auto a = shop->call("PATCH", path, shop->owner_token, {{"code", bad}});
    EXPECT_EQ(a.status, 422) << bad;
    EXPECT_EQ(a.field(), "code") << bad;
  }
  // Back to 36B: the conflict returns until one of them is retired.
  shop->call("PATCH", path, shop->owner_token, {{"code", "36B"}, {"label", "Bar tablet"}});
  EXPECT_TRUE(device_labelled("Front counter")["code_conflict"].get<bool>());
  auto retired = shop->call("PATCH", path, shop->owner_token, {{"retired", true}});
  EXPECT_FALSE(retired.body["retired_at"].is_null());
  EXPECT_FALSE(device_labelled("Front counter")["code_conflict"].get<bool>());
  // Un-retiring puts the bar tablet back as seeded, because later tests share this shop.
  shop->call("PATCH", path, shop->owner_token, {{"retired", false}});

  // The list is the till's; editing is the branch's settings.
  const std::string teller = shop->login("teller");
  // The fifth argument gives Zamalek as the branch; a teller may read the list but not edit a
  // device.
  EXPECT_EQ(shop->call("GET", "/devices", teller, nullptr, shop->zamalek).status, 200);
  EXPECT_EQ(shop->call("PATCH", path, teller, {{"code", "X1"}}, shop->zamalek).status, 403);
  // Without `branch_id` even the owner's listing is refused, and the error names that field.
  EXPECT_EQ(shop->call("GET", "/devices", shop->owner_token).field(), "branch_id");
}

TEST_F(AdminDevices, ActivationCodesWorkOnceWithinADayAndOnlyAFreeOneIsWithdrawn) {
  // Counts the branch's activation codes by their `state`.
  auto states = [&] {
    std::map<std::string, int> n;
    for (auto& c : codes()) ++n[c["state"].get<std::string>()];
    return n;
  };
  auto seeded = states();
  for (const char* s : {"free", "used", "expired", "revoked"}) EXPECT_GE(seeded[s], 1) << s;

  auto issued = shop->call("POST", "/devices/activation-codes", shop->owner_token,
                           {{"branch_id", shop->zamalek}, {"label", "Terrace"}, {"kind", "waiter"}});
  ASSERT_EQ(issued.status, 201) << issued;
  std::string code = issued.body["code"];
  EXPECT_EQ(code.size(), 8u);
  // Issued codes use only upper-case letters and digits, without I, O, 0 and 1.
  EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"), std::string::npos);
  EXPECT_EQ(issued.body["state"], "free");

  // A tablet uses a code once; a used code is not withdrawn.
  auto tablet = shop->svc.send("POST", "/__test/activate", {}, json{{"code", code.substr(0, 4) + " " + code.substr(4)}, {"app_version", "4.12.0"}}.dump());
  ASSERT_EQ(tablet->status, 200) << tablet->body;
  EXPECT_EQ(json::parse(tablet->body)["kind"], "waiter");
  // A second activation with the same code is refused with 409.
  EXPECT_EQ(shop->svc.send("POST", "/__test/activate", {}, json{{"code", code}}.dump())->status, 409);
  const std::string used_path = "/devices/activation-codes/" + issued.body["id"].get<std::string>() + "/revoke";
  auto used = shop->call("POST", used_path, shop->owner_token);
  // Revoking a used code answers 409, and `vars.state` says why.
  EXPECT_EQ(used.status, 409);
  EXPECT_EQ(used.body["vars"]["state"], "used");

  auto second = shop->call("POST", "/devices/activation-codes", shop->owner_token, {{"branch_id", shop->zamalek}, {"kind", "pos"}});
  const std::string revoke = "/devices/activation-codes/" + second.body["id"].get<std::string>() + "/revoke";
  auto withdrawn = shop->call("POST", revoke, shop->owner_token);
  ASSERT_EQ(withdrawn.status, 200);
  EXPECT_EQ(withdrawn.body["state"], "revoked");
  // A revoked code cannot be revoked again.
  EXPECT_EQ(shop->call("POST", revoke, shop->owner_token).status, 409);

  // 24 hours on the service clock, and one minute more.
  auto third = shop->call("POST", "/devices/activation-codes", shop->owner_token, {{"branch_id", shop->zamalek}, {"kind", "kds"}});
  // (24 × 60 + 1) minutes × 60 000 ms = 86 460 000 ms, one minute past a day.
  advance_clock((24 * 60 + 1) * 60 * 1000);
  // The token is replaced in `shop`, so the following tests also use the fresh sign-in.
  shop->owner_token = shop->login("owner");  // a day later the old sign-in has expired
  for (auto& c : codes())
    if (c["id"] == third.body["id"]) {
      EXPECT_EQ(c["state"], "expired");
    }
  // An expired code cannot activate a tablet either.
  EXPECT_EQ(shop->svc.send("POST", "/__test/activate", {}, json{{"code", third.body["code"]}}.dump())->status, 409);

  // Codes are the branch's settings; a warehouse has no tablets.
  const std::string manager = shop->login("manager");
  // A manager is refused the code list even for the branch given.
  EXPECT_EQ(shop->call("GET", "/devices/activation-codes?branch_id=" + shop->zamalek, manager, nullptr, shop->zamalek).status, 403);
  EXPECT_EQ(shop->call("POST", "/devices/activation-codes", shop->owner_token, {{"branch_id", shop->warehouse}, {"kind", "pos"}}).code(),
            "WAREHOUSE_CANNOT_SELL");
  // Each body breaks one rule and names its field: an unknown kind, a 121-character label, and a
  // missing `branch_id`.
  for (const auto& [body, field] : std::vector<std::pair<json, std::string>>{
           {{{"branch_id", shop->zamalek}, {"kind", "phone"}}, "kind"},
           {{{"branch_id", shop->zamalek}, {"kind", "pos"}, {"label", std::string(121, 'x')}}, "label"},
           {{{"kind", "pos"}}, "branch_id"}}) {
    auto bad = shop->call("POST", "/devices/activation-codes", shop->owner_token, body);
    EXPECT_EQ(bad.status, 422);
    EXPECT_EQ(bad.field(), field);
  }
}

TEST_F(AdminDevices, ClientVersionsShowLegacyHitsWithinTheWindow) {
  // The branch is passed separately from the query string; `std::nullopt` sends none.
  auto seen = [&](const std::string& query, const std::optional<std::string>& branch) {
    return shop->call("GET", "/devices/client-versions" + query, shop->owner_token, nullptr, branch).body;
  };
  auto legacy = seen("?legacy_only=true", shop->zamalek);
  // With no `days` given, only two legacy hits fall in the default window; the waiter tablet's hit
  // from three days ago is among them.
  ASSERT_EQ(legacy.size(), 2u) << legacy;  // the bar tablet (2 h ago) and the waiter tablet (3 days ago)
  for (auto& c : legacy) {
    EXPECT_FALSE(c["last_legacy_at"].is_null());
    EXPECT_TRUE(c.contains("device_code"));
  }
  // Widening the window to 30 days brings in one older legacy hit.
  EXPECT_EQ(seen("?legacy_only=true&days=30", shop->zamalek).size(), 3u);
  // Without `legacy_only`, every client version logged for Zamalek is listed.
  EXPECT_EQ(seen("", shop->zamalek).size(), 4u);
  // Every branch: the unregistered client at Maadi has no device code.
  bool unregistered = false;
  // Rows without a `device_code` come from a client with no registered device; the test expects
  // exactly such a row from Maadi.
  for (auto& c : seen("?legacy_only=true", std::string("00000000-0000-0000-0000-000000000000")))
    if (!c.contains("device_code")) {
      unregistered = true;
      EXPECT_EQ(c["branch_name"], "Maadi");
      EXPECT_EQ(c["legacy_kinds"].size(), 3u);
    }
  EXPECT_TRUE(unregistered);
  // `days=5` is refused and names `days`.
  EXPECT_EQ(shop->call("GET", "/devices/client-versions?days=5", shop->owner_token).field(), "days");
}

}  // namespace
