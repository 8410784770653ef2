// The demo shop's stock: suppliers and packs that complete the catalogue, two
// more categories, reorder levels, and three weeks and more of history. Zamalek
// and the warehouse opened with a count 27 days ago and were counted again 20
// days ago; deliveries and waste follow. A few Zamalek items sit at or below
// their reorder point and one is below zero. Maadi has reorder levels but has
// never been counted (the first-run state).
#include <algorithm>
#include <map>
#include <velmora/core/inventory.hpp>

#include "common/crypto.h"
#include "inventory/counts.h"
#include "inventory/ingredients.h"
#include "inventory/inventory.h"
#include "inventory/ledger.h"

namespace velmora::inventory {

namespace {

constexpr std::int64_t kDay = 86400000;
constexpr std::int64_t kHour = 3600000;

struct DemoSupplier {
  const char* name;
  const char* contact;
  const char* email;
  const char* phone;
};

const DemoSupplier kSuppliers[] = {
    {"Nile Dairy Co.", "Heba Mostafa", "orders@niledairy.example", "201001112233"},
    {"Cairo Coffee Roasters", "Tarek Fahmy", "sales@cairoroasters.example", "201112223344"},
    {"Delta Fresh Produce", "Amr Saleh", "amr@deltafresh.example", "201223334455"},
    {"PackRight Egypt", "Dina Kamal", "dina@packright.example", "201554445566"},
};

// Ingredient, preferred supplier (index into kSuppliers, -1 for none), pack name and size in its unit.
struct DemoPack {
  const char* ingredient;
  int supplier;
  const char* pack_unit;
  const char* pack_size;
};

const DemoPack kPacks[] = {
    {"Espresso beans", 1, "bag", "1"},      {"Decaf beans", 1, "bag", "1"},
    {"Full cream milk", 0, "crate", "12"},  {"Skimmed milk", 0, "crate", "12"},
    {"Oat milk", 0, "case", "6"},           {"Whipped cream", 0, "case", "6"},
    {"Butter", 0, "block", "5"},            {"Cream cheese", 0, "tub", "2"},
    {"Lemons", 2, "crate", "10"},           {"Oranges", 2, "crate", "10"},
    {"Mangoes", 2, "crate", "8"},           {"Strawberries", 2, "tray", "2.5"},
    {"Bananas", 2, "bunch", "3"},           {"Mint leaves", 2, "bunch", "0.25"},
    {"Cup 8 oz", 3, "sleeve", "50"},        {"Cup 12 oz", 3, "sleeve", "50"},
    {"Cup 16 oz", 3, "sleeve", "50"},       {"Lid", 3, "sleeve", "100"},
    {"Straw", 3, "box", "500"},             {"Paper bag", 3, "bundle", "100"},
    {"Sugar", -1, "sack", "25"},            {"Flour", -1, "sack", "10"},
};

struct DemoExtra {
  const char* name;
  const char* category;
  const char* unit;
  std::int64_t cost;
};

// Two more categories with a few ingredients each.
const std::pair<const char*, const char*> kExtraCategories[] = {{"frozen", "Frozen"}, {"cleaning", "Cleaning supplies"}};
const DemoExtra kExtras[] = {
    {"Frozen berries", "frozen", "kg", 18000},
    {"Frozen mango chunks", "frozen", "kg", 14000},
    {"Dish soap", "cleaning", "l", 6000},
    {"Sanitiser", "cleaning", "l", 9000},
};

// What the shelves held: opening count (27 days ago), the count 20 days ago, and reorder levels.
struct DemoStock {
  const char* ingredient;
  double opening, counted;   // Zamalek
  double par_min, par_max;   // Zamalek
  double warehouse;          // opening and count at the warehouse (0: not kept there)
  double maadi_min, maadi_max;
};

const DemoStock kStock[] = {
    {"Espresso beans", 7, 6.6, 3, 8, 40, 2, 6},
    {"Decaf beans", 2, 1.9, 1, 3, 8, 0.5, 2},
    {"Full cream milk", 36, 34.5, 20, 60, 0, 15, 40},
    {"Skimmed milk", 10, 9, 6, 20, 0, 4, 12},
    {"Oat milk", 6, 5.5, 6, 12, 0, 3, 8},
    {"Whipped cream", 3, 2.8, 1, 4, 0, 0, 0},
    {"Butter", 3, 2.6, 1, 4, 6, 0, 0},
    {"Cream cheese", 2, 2, 1, 3, 0, 0, 0},
    {"Vanilla syrup", 4, 3.7, 1, 4, 12, 1, 3},
    {"Caramel syrup", 3, 2.9, 1, 4, 10, 1, 3},
    {"Hazelnut syrup", 3, 2.9, 1, 4, 8, 0, 0},
    {"Chocolate sauce", 3, 3, 1, 4, 8, 0, 0},
    {"Honey", 1.5, 1.4, 0.5, 2, 6, 0, 0},
    {"Sugar", 15, 14, 5, 25, 100, 5, 20},
    {"Cocoa powder", 2, 1.8, 0.5, 2, 10, 0, 0},
    {"Cinnamon", 0.5, 0.45, 0.2, 0.6, 2, 0, 0},
    {"Cardamom", 300, 260, 100, 400, 1000, 0, 0},
    {"Ice", 40, 40, 20, 60, 0, 0, 0},
    {"Black tea leaves", 2.5, 2.4, 1, 3, 10, 0, 0},
    {"Green tea leaves", 1, 0.9, 0.5, 1.5, 5, 0, 0},
    {"Mint leaves", 1, 0.7, 0.5, 1.5, 0, 0, 0},
    {"Lemons", 6, 5.2, 3, 10, 0, 0, 0},
    {"Oranges", 10, 9.5, 4, 12, 0, 0, 0},
    {"Mangoes", 5, 4.6, 2, 8, 0, 0, 0},
    {"Strawberries", 3, 2.2, 3, 6, 0, 0, 0},
    {"Bananas", 4, 3.5, 2, 6, 0, 0, 0},
    {"Flour", 12, 11, 5, 20, 60, 0, 0},
    {"Eggs", 90, 84, 30, 120, 0, 0, 0},
    {"Dark chocolate", 3, 2.7, 1, 4, 10, 0, 0},
    {"Croissant dough", 60, 24, 20, 80, 0, 12, 40},
    {"Cup 8 oz", 500, 470, 200, 800, 3000, 100, 400},
    {"Cup 12 oz", 450, 430, 200, 800, 3000, 100, 400},
    {"Cup 16 oz", 300, 180, 200, 600, 2000, 100, 300},
    {"Lid", 900, 870, 300, 1500, 6000, 0, 0},
    {"Straw", 1200, 1150, 300, 2000, 10000, 0, 0},
    {"Paper bag", 350, 330, 100, 500, 2000, 0, 0},
    {"Frozen berries", 0, 3, 1, 5, 20, 0, 0},
    {"Dish soap", 0, 4, 2, 6, 20, 0, 0},
};

// A stock event after the second count, posted in time order.
struct Event {
  std::int64_t at;
  std::string branch, ingredient, type;
  Milli quantity;
  std::optional<Micro> value;
  std::optional<std::string> note;
};

Milli m(double q) { return milli(q); }

}  // namespace

void seed_demo_stock(store::Tx& tx, Services&, const seed::DemoShop& shop) {
  const std::string& org = shop.org_id;
  auto at = [&](std::int64_t ms_ago) { return store::instant(shop.now_ms - ms_ago); };
  std::string owner = shop.users.at("owner@demo.velmora.local");
  std::string manager = shop.users.at("manager@demo.velmora.local");

  std::vector<std::string> supplier_ids;
  for (const auto& s : kSuppliers) {
    supplier_ids.push_back(crypto::uuid());
    tx.exec("INSERT INTO suppliers (id, org_id, name, contact_name, email, phone, is_active, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, TRUE, ?, ?)",
            {supplier_ids.back(), org, s.name, s.contact, s.email, s.phone, shop.now, shop.now});
  }
  auto sort = tx.one("SELECT MAX(sort_order) FROM ingredient_categories WHERE org_id = ?", {org})->integer(0);
  std::map<std::string, std::string> categories;
  for (const auto& [slug, name] : kExtraCategories) {
    categories[slug] = crypto::uuid();
    tx.exec("INSERT INTO ingredient_categories (id, org_id, name, slug, is_packaging, sort_order, created_at) "
            "VALUES (?, ?, ?, ?, FALSE, ?, ?)",
            {categories[slug], org, name, slug, ++sort, shop.now});
  }
  for (const auto& e : kExtras)
    tx.exec("INSERT INTO ingredients (id, org_id, name, category_id, unit, cost_per_unit, is_active, created_at, "
            "updated_at) VALUES (?, ?, ?, ?, ?, ?, TRUE, ?, ?)",
            {crypto::uuid(), org, e.name, categories.at(e.category), e.unit, e.cost, shop.now, shop.now});
  for (const auto& p : kPacks)
    tx.exec("UPDATE ingredients SET supplier_id = ?, pack_unit = ?, pack_size = ? WHERE id = ? AND org_id = ?",
            {p.supplier >= 0 ? store::Value(supplier_ids[p.supplier]) : store::Value(nullptr), p.pack_unit,
             p.pack_size, demo_ingredient(tx, org, p.ingredient), org});
  tx.exec("UPDATE ingredients SET supplier_id = ? WHERE org_id = ? AND name IN ('Frozen berries', 'Frozen mango chunks')",
          {supplier_ids[2], org});

  std::map<std::string, std::string> ids;
  for (const auto& s : kStock) ids[s.ingredient] = demo_ingredient(tx, org, s.ingredient);

  // Opening counts: everything on the shelf enters the books (every line differs from an empty book).
  // Zamalek counts the whole branch; the warehouse counts what it keeps.
  auto count = [&](const std::string& branch, std::int64_t ms_ago, const std::string& by, bool opening,
                   auto figure) {
    std::vector<std::string> chosen;
    std::vector<CountedLine> lines;
    for (const auto& s : kStock) {
      double q = figure(s);
      if (q <= 0) continue;
      chosen.push_back(ids[s.ingredient]);
      lines.push_back({ids[s.ingredient], m(q), std::nullopt});
    }
    CountScope scope;
    if (branch != shop.zamalek) scope.ingredient_ids = chosen;
    std::string id = start_count(tx, org, branch, scope,
                                 opening ? std::optional<std::string>("Opening stock") : std::nullopt, by, at(ms_ago));
    // A reason wherever the tolerance asks for one, as the person counting gave it.
    for (auto& l : lines) {
      auto level = ledger::level(tx, org, branch, l.ingredient_id);
      Milli book = level ? level->on_hand : 0;
      auto flagged = core::is_variance_flagged(qty(book), qty(*l.counted), 10);
      if (flagged.ok() && *flagged)
        l.reason = opening ? "other" : (*l.counted < book ? "spoilage" : "miscount");
    }
    save_count_lines(tx, org, id, lines);
    finalize_count(tx, org, id, by, at(ms_ago - kHour));
  };
  count(shop.zamalek, 27 * kDay, manager, true, [](const DemoStock& s) { return s.opening; });
  count(shop.warehouse, 27 * kDay, owner, true, [](const DemoStock& s) { return s.warehouse; });

  // Use between the two counts: a little less than the second count found missing.
  for (const auto& s : kStock) {
    Milli used = (m(s.opening) - m(s.counted)) * 92 / 100;
    if (s.opening > 0 && used > 0)
      ledger::post(tx, {.org_id = org, .branch_id = shop.zamalek, .ingredient_id = ids[s.ingredient], .type = "sale",
                        .quantity = -used, .at = at(22 * kDay), .note = std::string("Till sales")});
  }
  count(shop.zamalek, 20 * kDay, manager, false, [](const DemoStock& s) { return s.counted; });
  count(shop.warehouse, 20 * kDay, owner, false, [](const DemoStock& s) { return s.warehouse; });

  for (const auto& s : kStock) {
    ledger::set_par(tx, org, shop.zamalek, ids[s.ingredient], m(s.par_min), m(s.par_max), at(20 * kDay));
    if (s.warehouse > 0)
      ledger::set_par(tx, org, shop.warehouse, ids[s.ingredient], m(s.warehouse / 4), m(s.warehouse),
                      at(20 * kDay));
    if (s.maadi_min > 0)
      ledger::set_par(tx, org, shop.maadi, ids[s.ingredient], m(s.maadi_min), m(s.maadi_max), at(20 * kDay));
  }

  // Deliveries and waste since, in time order; the croissant dough ran out on the till (below zero).
  std::vector<Event> events;
  auto cost_of = [&](const char* name) {
    return tx.one("SELECT cost_per_unit FROM ingredients WHERE id = ? AND org_id = ?", {ids[name], org})->integer(0);
  };
  for (int day = 18; day >= 2; day -= 4) {
    events.push_back({(day * 24 - 8) * kHour, shop.zamalek, ids["Full cream milk"], "purchase_in", m(12),
                      12 * cost_of("Full cream milk") * kMicro, std::nullopt});
    events.push_back({(day * 24 - 8) * kHour, shop.zamalek, ids["Skimmed milk"], "purchase_in", m(6),
                      6 * (cost_of("Skimmed milk") + 100) * kMicro, std::nullopt});
  }
  for (int day = 17; day >= 3; day -= 7) {
    events.push_back({(day * 24 - 9) * kHour, shop.warehouse, ids["Espresso beans"], "purchase_in", m(20),
                      20 * (cost_of("Espresso beans") + 2500) * kMicro, std::nullopt});
    events.push_back({(day * 24 - 9) * kHour, shop.warehouse, ids["Cup 12 oz"], "purchase_in", m(1000),
                      1000 * cost_of("Cup 12 oz") * kMicro, std::nullopt});
  }
  events.push_back({12 * kDay, shop.zamalek, ids["Full cream milk"], "waste", -m(2), std::nullopt, "Spoiled"});
  events.push_back({9 * kDay, shop.zamalek, ids["Strawberries"], "waste", -m(0.6), std::nullopt, "Spoiled"});
  events.push_back({5 * kDay, shop.zamalek, ids["Mangoes"], "waste", -m(0.8), std::nullopt, "Overripe"});
  events.push_back({4 * kDay, shop.zamalek, ids["Croissant dough"], "sale", -m(18), std::nullopt, "Till sales"});
  events.push_back({2 * kDay, shop.zamalek, ids["Croissant dough"], "sale", -m(9), std::nullopt, "Till sales"});
  events.push_back({1 * kDay, shop.zamalek, ids["Cup 16 oz"], "sale", -m(40), std::nullopt, "Till sales"});
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.at > b.at; });
  for (const auto& e : events)
    ledger::post(tx, {.org_id = org,
                      .branch_id = e.branch,
                      .ingredient_id = e.ingredient,
                      .type = e.type,
                      .quantity = e.quantity,
                      .at = at(e.at),
                      .note = e.note,
                      .by = e.type == "sale" ? std::nullopt : std::optional<std::string>(manager),
                      .value = e.value});
}

}  // namespace velmora::inventory
