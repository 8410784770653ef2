/*
 * Seeds the admin screens' demo data into the caller's transaction, on top of a shop that already
 * exists. It reads that shop's org id, branch ids and users by email. It adds two more
 * organisations, a custom role with staff assigned to it, review flags, devices and activation
 * codes, and a record of which client versions called. Every time is shop.now_ms minus a fixed
 * age, so the data stays recent whenever it is seeded.
 */
#include "admin/demo.h"

#include "admin/branches.h"
#include "admin/orgs.h"
#include "admin/review_flags.h"
#include "common/crypto.h"
#include "frame/accounts.h"
#include "frame/authz.h"

namespace velmora::admin {

namespace {

// Milliseconds, like shop.now_ms; kDay is 86,400,000.
constexpr std::int64_t kMinute = 60 * 1000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// Another shop on the service, with its first branch and an owner who cannot sign in here.
void other_shop(store::Tx& tx, const seed::DemoShop& shop, NewOrg org, const char* branch, const char* owner,
                const char* email) {
  // The returned organisation id is the one the branch and owner are attached to.
  std::string id = create_org(tx, org, shop.now);
  create_branch(tx, id, {{"name", branch}, {"timezone", "Africa/Cairo"}}, shop.now);
  // std::nullopt sits where shift_leads passes a branch, so the owner is tied to no branch.
  frame::create_user(tx, {owner, email, "org_admin", id, std::nullopt, std::string()}, shop.now);
}

// "Shift lead": works like a cashier, and may also read the branch's tills, waive the service
// charge, see the till figures and record waste up to a limit.
void shift_leads(store::Tx& tx, const seed::DemoShop& shop) {
  std::string role = crypto::uuid();
  tx.exec("INSERT INTO roles (id, org_id, name_en, name_ar, kind, is_system, created_at) VALUES (?, ?, ?, ?, 'teller', FALSE, ?)",
          {role, shop.org_id, std::string("Shift lead"), std::string("مشرف الوردية"), shop.now});
  // Copies every grant of the organisation's system teller role, limits included, so the new role
  // starts equal to a cashier. If no such role exists, the subquery is null and nothing is copied.
  tx.exec("INSERT INTO role_grants (role_id, org_id, capability, limits) "
          "SELECT ?, org_id, capability, limits FROM role_grants WHERE role_id = "
          "(SELECT id FROM roles WHERE org_id = ? AND kind = 'teller' AND is_system = TRUE)",
          {role, shop.org_id});
  // These extras carry no limits.
  for (const char* extra : {"till.read.branch", "orders.service_charge.waive", "reports.pos_metrics"})
    tx.exec("INSERT INTO role_grants (role_id, org_id, capability, limits) VALUES (?, ?, ?, NULL)",
            {role, shop.org_id, std::string(extra)});
  // Waste up to 500.00 a time.
  tx.exec("INSERT INTO role_grants (role_id, org_id, capability, limits) VALUES (?, ?, 'inventory.waste.record', ?)",
          {role, shop.org_id, json{{"max_value", 50000}}.dump()});

  // branch is a reference into shop, which outlives the array.
  struct Lead {
    const char* name;
    const char* email;
    const std::string& branch;
    const char* pin;
  };
  const Lead leads[] = {{"Yara Fathy", "yara@demo.velmora.local", shop.zamalek, "204816"},
                        {"Tamer Adel", "tamer@demo.velmora.local", shop.zamalek, "310587"},
                        {"Dina Samir", "dina@demo.velmora.local", shop.maadi, "472093"}};
  for (const auto& l : leads) {
    // Each lead is a teller bound to one branch; the PIN is stored only as a hash set after
    // construction.
    frame::NewUser u{l.name, l.email, "teller", shop.org_id, l.branch, std::string()};
    u.pin_hash = crypto::hash_password(l.pin);
    std::string id = frame::create_user(tx, u, shop.now);
    // Assigned with all_branches TRUE, unlike the single branch on the user record.
    tx.exec("INSERT INTO role_assignments (id, org_id, user_id, role_id, all_branches, created_at) VALUES (?, ?, ?, ?, TRUE, ?)",
            {crypto::uuid(), shop.org_id, id, role, shop.now});
  }
}

void flags(store::Tx& tx, const seed::DemoShop& shop) {
  // at throws if the base seed lacks these users, which stops the seed instead of writing flags
  // with no author.
  const std::string& teller = shop.users.at("teller@demo.velmora.local");
  const std::string& waiter = shop.users.at("waiter@demo.velmora.local");
  struct Flag {
    const std::string& author;
    const std::string& branch;
    const char* reason;
    const char* capability;
    std::int64_t ago;
    bool reviewed;
  };
  // Ages run from 3 hours to 6 days, and only the last flag is marked reviewed.
  const Flag all[] = {
      {teller, shop.zamalek, "stale_snapshot", "orders.void", 3 * kHour, false},
      {teller, shop.zamalek, "unauthorized_offline", "refunds.create", 5 * kHour, false},
      {waiter, shop.maadi, "pin_wrong_branch", "pos.sign_in", 26 * kHour, false},
      {teller, shop.zamalek, "unauthorized_offline", "orders.staff_drink.record:overspent", 2 * kDay, false},
      {waiter, shop.zamalek, "stale_snapshot", "orders.staff_drink.record:comp_mismatch", 3 * kDay, false},
      {teller, shop.zamalek, "unauthorized_offline", "orders.discount.manual_percent", 6 * kDay, true},
  };
  for (const auto& f : all) {
    std::string id = record_flag(tx, {shop.org_id, f.branch, f.author, f.reason, f.capability,
                                      store::instant(shop.now_ms - f.ago)},
                                 shop.now);
    // The review is dated 5 days ago, one day after that flag was raised 6 days ago.
    if (f.reviewed)
      tx.exec("UPDATE review_flags SET reviewed_at = ?, reviewed_by = ?, note = ? WHERE id = ?",
              {store::instant(shop.now_ms - 5 * kDay), shop.users.at("owner@demo.velmora.local"),
               std::string("Discount agreed with the customer by phone."), id});
  }
}

// Every device goes into shop.zamalek and was created 60 days ago. last_seen_at is now minus
// seen_ago; retired_at is null unless an age is given.
std::string device(store::Tx& tx, const seed::DemoShop& shop, const char* code, const char* label, const char* kind,
                   const char* platform, const char* version, std::int64_t seen_ago, std::optional<std::int64_t> retired_ago) {
  std::string id = crypto::uuid();
  tx.exec("INSERT INTO devices (id, org_id, branch_id, code, label, kind, platform, app_version, last_seen_at, retired_at, "
          "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {id, shop.org_id, shop.zamalek, std::string(code), std::string(label), std::string(kind), std::string(platform),
           std::string(version), store::instant(shop.now_ms - seen_ago),
           retired_ago ? store::Value(store::instant(shop.now_ms - *retired_ago)) : store::Value(nullptr),
           store::instant(shop.now_ms - 60 * kDay)});
  return id;
}

// A code expires a day after issue. A used code is marked used 20 minutes after issue with its
// device, and a revoked one is revoked an hour after issue. For example, issued_ago of 50 days
// gives an expiry 49 days ago.
void code(store::Tx& tx, const seed::DemoShop& shop, const char* text, const char* label, const char* kind,
          std::int64_t issued_ago, std::optional<std::string> used_by, bool revoked) {
  std::int64_t issued = shop.now_ms - issued_ago;
  tx.exec("INSERT INTO activation_codes (id, org_id, branch_id, code, label, kind, expires_at, used_at, used_device_id, "
          "revoked_at, created_by, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {crypto::uuid(), shop.org_id, shop.zamalek, std::string(text), std::string(label), std::string(kind),
           store::instant(issued + kDay), used_by ? store::Value(store::instant(issued + 20 * kMinute)) : store::Value(nullptr),
           store::nullable(used_by), revoked ? store::Value(store::instant(issued + kHour)) : store::Value(nullptr),
           shop.users.at("owner@demo.velmora.local"), store::instant(issued)});
}

// last_legacy_kind is the last element of kinds, or null when empty. legacy_kinds always stores
// the whole array, so an empty one is saved as [], not null.
void client(store::Tx& tx, const seed::DemoShop& shop, const std::string& branch, std::optional<std::string> device_id,
            const char* who, const char* version, std::int64_t first_ago, std::int64_t seen_ago,
            std::optional<std::int64_t> legacy_ago, json kinds, const char* path) {
  tx.exec("INSERT INTO client_versions (id, org_id, branch_id, device_id, client, app_version, first_seen_at, last_seen_at, "
          "last_legacy_at, last_legacy_kind, legacy_kinds, last_legacy_path) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {crypto::uuid(), shop.org_id, branch, store::nullable(device_id), std::string(who), std::string(version),
           store::instant(shop.now_ms - first_ago), store::instant(shop.now_ms - seen_ago),
           legacy_ago ? store::Value(store::instant(shop.now_ms - *legacy_ago)) : store::Value(nullptr),
           kinds.empty() ? store::Value(nullptr) : store::Value(kinds.back().get<std::string>()), kinds.dump(),
           path ? store::Value(std::string(path)) : store::Value(nullptr)});
}

}  // namespace

// The order matters: devices come before codes and clients, which pass the returned device ids.
void seed_demo_admin(store::Tx& tx, Services&, const seed::DemoShop& shop) {
  // Two more shops on the service: one that signed itself up, one switched off.
  other_shop(tx, shop,
             {.name = "Sip & Stroll", .slug = "sip-and-stroll", .signup_source = "self", .template_key = "cafe"},
             "Heliopolis", "Laila Hassan", "laila@sipandstroll.example");
  other_shop(tx, shop,
             {.name = "Cairo Crumbs", .slug = "cairo-crumbs", .tax_rate = 0.14, .template_key = "restaurant",
              .is_active = false},
             "Dokki", "Sherif Nabil", "sherif@cairocrumbs.example");

  // Needs the base seed's system teller role to copy its grants.
  shift_leads(tx, shop);
  flags(tx, shop);

  // Zamalek's tablets: two share the code 36B, one is retired.
  std::string front = device(tx, shop, "36B", "Front counter", "pos", "android", "4.12.0", 5 * kMinute, std::nullopt);
  // Shares the front counter's code but reports an older app version.
  std::string bar = device(tx, shop, "36B", "Bar tablet", "pos", "android", "4.9.3", 2 * kHour, std::nullopt);
  std::string kds = device(tx, shop, "12K", "Kitchen screen", "kds", "android", "4.12.0", 10 * kMinute, std::nullopt);
  std::string waiter = device(tx, shop, "7W", "Waiter 1", "waiter", "ios", "4.11.1", 40 * kMinute, std::nullopt);
  // Last seen 40 days ago and retired 35 days ago, five days after its last contact.
  std::string old = device(tx, shop, "40R", "Old front till", "pos", "android", "3.8.0", 40 * kDay, 35 * kDay);

  // Activation codes in every state.
  code(tx, shop, "K7PM4QXA", "Terrace tablet", "waiter", 2 * kHour, std::nullopt, false);
  // Marked used by the kitchen screen, even though its one-day expiry passed 49 days ago.
  code(tx, shop, "H3TN8WCE", "Kitchen screen", "kds", 50 * kDay, kds, false);
  // Never used nor revoked; issued 3 days ago, so it expired 2 days ago.
  code(tx, shop, "R9VJ2LDB", "Spare till", "pos", 3 * kDay, std::nullopt, false);
  // Revoked an hour after issue, 7 hours ago, before its expiry.
  code(tx, shop, "M4YF6GSU", "Bar tablet", "pos", 8 * kHour, std::nullopt, true);

  // Which apps called lately; the older ones still use paths of the old API.
  client(tx, shop, shop.zamalek, front, "Velmora POS (Android)", "4.12.0", 60 * kDay, 5 * kMinute, std::nullopt,
         json::array(), nullptr);
  // Its last legacy call is its last sighting, and last_legacy_kind is menu_v1, the array's last
  // element.
  client(tx, shop, shop.zamalek, bar, "Velmora POS (Android)", "4.9.3", 60 * kDay, 2 * kHour, 2 * kHour,
         json::array({"orders_v1", "menu_v1"}), "/v1/orders");
  client(tx, shop, shop.zamalek, waiter, "Velmora Waiter (iOS)", "4.11.1", 45 * kDay, 40 * kMinute, 3 * kDay,
         json::array({"tables_v1"}), "/v1/tables/sections");
  client(tx, shop, shop.zamalek, kds, "Velmora Kitchen (Android)", "4.12.0", 50 * kDay, 10 * kMinute, 20 * kDay,
         json::array({"kitchen_v1"}), "/v1/kitchen/tickets");
  // No device id, so device_id is stored as null.
  client(tx, shop, shop.maadi, std::nullopt, "Velmora POS (Android) unregistered", "4.2.0", 9 * kDay, 6 * kHour, 6 * kHour,
         json::array({"auth_v1", "orders_v1", "menu_v1"}), "/v1/auth/pin");
  // The retired till's last legacy call matches its last sighting, 40 days ago.
  client(tx, shop, shop.zamalek, old, "Velmora POS (Android)", "3.8.0", 200 * kDay, 40 * kDay, 40 * kDay,
         json::array({"orders_v1"}), "/v1/orders");
}

}  // namespace velmora::admin
