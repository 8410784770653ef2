/*
 * Seeds a whole demo shop on an empty database in one write transaction: an organisation, three
 * branches, one account per kAccounts entry, then every area's records through area_seeders().
 * Passwords are chosen and hashed first, outside that transaction. Only after the transaction has
 * run are the accounts printed, by role and e-mail only. Passwords the service chose are then
 * appended to the credentials file, and a configured demo password never goes there.
 */
#include "admin/branches.h"
#include "admin/orgs.h"
#include "common/crypto.h"
#include "frame/accounts.h"
#include "seed/credentials.h"
#include "seed/demo_shop.h"
#include "seed/seed.h"

namespace velmora::seed {

namespace {

struct DemoAccount {
  const char* role;
  const char* name;
  const char* email;
  int branch;  // index into the demo branches, -1 for none
  const char* phone = nullptr;  // canonical digits
};

// printed[i] and hashes[i] are matched to kAccounts[i] by position. Only the super_admin entry
// gets no organisation.
const DemoAccount kAccounts[] = {
    {"super_admin", "Nour Operator", "operator@demo.velmora.local", -1},
    {"org_admin", "Salma Owner", "owner@demo.velmora.local", -1, "201005550100"},
    {"branch_manager", "Karim Manager", "manager@demo.velmora.local", 0},
    {"teller", "Mona Cashier", "teller@demo.velmora.local", 0},
    {"waiter", "Omar Waiter", "waiter@demo.velmora.local", 0},
    {"kitchen", "Hassan Kitchen", "kitchen@demo.velmora.local", 0},
};

}  // namespace

bool demo(Services& svc, std::ostream& out) {
  std::vector<std::pair<const DemoAccount*, std::string>> printed;
  // Passwords are made and hashed before the transaction: the slow hash must not hold the writer's turn.
  std::vector<std::string> hashes;
  for (const auto& a : kAccounts) {
    // A configured demo password is shared by every account, and otherwise each account gets its
    // own random one. value_or evaluates random_password() in both cases.
    printed.emplace_back(&a, svc.settings.demo_password.value_or(crypto::random_password()));
    hashes.push_back(crypto::hash_password(printed.back().second));
  }
  bool seeded = false;
  DemoShop shop;
  shop.now_ms = svc.clock.now_millis();
  shop.now = store::instant(shop.now_ms);
  const std::string& now = shop.now;
  svc.db.write([&](store::Tx& tx) {
    // This is checked inside the writer's transaction. Any existing user or organisation leaves
    // seeded false, so the caller gets false and nothing is changed.
    if (frame::any_user(tx) || tx.one("SELECT 1 FROM orgs LIMIT 1")) return;
    // The demo shop's roles keep the permission catalogue's defaults.
    admin::NewOrg org{.name = "Bean There", .slug = "bean-there", .tax_rate = 0.14, .signup_source = "velmora",
                      .background_color = "#3b2417", .template_key = "cafe",
                      .rules = frame::StartingRules::CatalogueDefaults};
    std::string org_id = admin::create_org(tx, org, now);
    std::vector<std::string> branch_ids;
    for (const json& b : {json{{"name", "Zamalek"},
                               {"phone", "0227350001"},
                               {"address", "12 Brazil St, Zamalek, Cairo"},
                               {"latitude", 30.0626},
                               {"longitude", 31.2197},
                               {"printer_brand", "epson"},
                               {"printer_ip", "192.168.1.50"},
                               {"printer_port", 9100},
                               {"standard_float", 50000}},
                          json{{"name", "Maadi"},
                               {"phone", "0223580002"},
                               {"address", "Road 9, Maadi, Cairo"},
                               {"latitude", 29.9602},
                               {"longitude", 31.2569},
                               {"standard_float", 30000}},
                          json{{"name", "Central warehouse"},
                               {"kind", "warehouse"},
                               {"address", "Industrial Zone, 6th of October"},
                               {"latitude", 29.9399},
                               {"longitude", 30.9116}}})
      branch_ids.push_back(admin::create_branch(tx, org_id, fields::check(admin::kBranchFields, b), now)["id"]);
    // i walks kAccounts and hashes in step. An account's branch index picks from branch_ids in the
    // order the branches were created above.
    for (std::size_t i = 0; i < std::size(kAccounts); ++i) {
      const auto& a = kAccounts[i];
      bool platform = std::string(a.role) == "super_admin";
      frame::NewUser user{a.name, a.email, a.role, platform ? std::nullopt : std::optional<std::string>(org_id),
                          a.branch >= 0 ? std::optional<std::string>(branch_ids[a.branch]) : std::nullopt, hashes[i]};
      if (a.phone) user.phone = a.phone;
      shop.users[a.email] = frame::create_user(tx, user, now);
    }
    // The branch ids are read back by position, which is the creation order of the three branches
    // above.
    shop.org_id = org_id;
    shop.zamalek = branch_ids[0];
    shop.maadi = branch_ids[1];
    shop.warehouse = branch_ids[2];
    // Every seeder shares this transaction with the organisation, branches and users, and each one
    // sees what the earlier seeders wrote.
    for (const auto& [area, seeder] : area_seeders()) seeder(tx, svc, shop);
    seeded = true;
  });
  // When the database already held data, nothing is printed and no credentials file is touched.
  if (!seeded) return false;
  out << "Demo shop \"Bean There\" seeded (branches Zamalek and Maadi, one warehouse). Accounts:\n";
  std::vector<Credential> made;
  for (const auto& [a, password] : printed) {
    out << "  " << a->role << "  " << a->email << "\n";
    // Only passwords the service chose are remembered. Passwords are never written to out.
    if (!svc.settings.demo_password) made.push_back({a->role, a->email, password});
  }
  if (svc.settings.demo_password)
    out << "Their password is the one VELMORA_DEMO_PASSWORD gives.\n";
  else
    remember_credentials(svc.settings.data_dir, made);
  out.flush();
  return true;
}

}  // namespace velmora::seed
