// The demo shop's stock: suppliers and packs that complete the catalogue, two
// more categories, reorder levels, and three weeks and more of history. Zamalek
// and the warehouse opened with a count 27 days ago and were counted again 20
// days ago; purchase orders in every status (one due today, one partly
// received), transfers in every state (one received short) and three weeks of
// waste (two entries from the tills, one synced late) follow. A few Zamalek
// items sit at or below their reorder point and one is below zero. Maadi has
// reorder levels but has never been counted (the first-run state).
#include <algorithm>
#include <functional>
#include <map>
#include <velmora/core/inventory.hpp>

#include "common/crypto.h"
#include "inventory/counts.h"
#include "inventory/ingredients.h"
#include "inventory/inventory.h"
#include "inventory/ledger.h"
#include "inventory/purchasing.h"
#include "inventory/transfers.h"
#include "inventory/waste.h"

namespace velmora::inventory {

namespace {

// Milliseconds per day and per hour. Every event time is an offset in these units back from the
// shop's now_ms, so a larger offset lies further in the past.
constexpr std::int64_t kDay = 86400000;
constexpr std::int64_t kHour = 3600000;

// One supplier row is inserted per entry. Its position in kSuppliers is the index that
// DemoPack::supplier and the order events use to find the generated id in supplier_ids.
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

// Every name must already exist in the catalogue, because demo_ingredient throws when a name is
// not found. Pack sizes are decimal text and are stored as given.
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

// Figures are in each ingredient's own unit. A zero opening (Frozen berries, Dish soap) keeps the
// item out of the opening count, so it first enters the books at the second count. A zero
// warehouse figure leaves it out of both warehouse counts and the warehouse reorder levels, and a
// zero maadi_min gives Maadi no level for it.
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

// Something that happened after the second count, run in time order.
struct Event {
  std::int64_t ago;  // milliseconds before the shop's "now"
  // Called with the instant for ago. Every event is queued first and runs only after the sort at
  // the end.
  std::function<void(const std::string& at)> run;
};

// Shorthand for milli, so the tables can be written as decimals.
Milli m(double q) { return milli(q); }

}  // namespace

// Needs seed_demo_ingredients to have run in the same transaction, because packs, stock and events
// all look ingredients up by name.
void seed_demo_stock(store::Tx& tx, Services&, const seed::DemoShop& shop) {
  const std::string& org = shop.org_id;
  // Turns an offset into a stored instant: at(27 * kDay) is 27 days before now, and a negative
  // offset lands after now.
  auto at = [&](std::int64_t ms_ago) { return store::instant(shop.now_ms - ms_ago); };
  std::string owner = shop.users.at("owner@demo.velmora.local");
  std::string manager = shop.users.at("manager@demo.velmora.local");

  std::vector<std::string> supplier_ids;
  for (const auto& s : kSuppliers) {
    supplier_ids.push_back(crypto::uuid());
    // Ids are pushed in kSuppliers order, so supplier_ids[i] is the row for kSuppliers[i].
    tx.exec("INSERT INTO suppliers (id, org_id, name, contact_name, email, phone, is_active, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, TRUE, ?, ?)",
            {supplier_ids.back(), org, s.name, s.contact, s.email, s.phone, shop.now, shop.now});
  }
  // The new categories are numbered after the highest sort_order already present, one apiece
  // through ++sort.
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
  // A supplier index of -1 stores NULL, which leaves that ingredient without a preferred supplier.
  for (const auto& p : kPacks)
    tx.exec("UPDATE ingredients SET supplier_id = ?, pack_unit = ?, pack_size = ? WHERE id = ? AND org_id = ?",
            {p.supplier >= 0 ? store::Value(supplier_ids[p.supplier]) : store::Value(nullptr), p.pack_unit,
             p.pack_size, demo_ingredient(tx, org, p.ingredient), org});
  // The frozen extras have no pack but take the third supplier as their preferred one.
  tx.exec("UPDATE ingredients SET supplier_id = ? WHERE org_id = ? AND name IN ('Frozen berries', 'Frozen mango chunks')",
          {supplier_ids[2], org});

  std::map<std::string, std::string> ids;
  // Must run after the extras are inserted, because kStock names two of them. Any kStock name
  // missing from the catalogue makes demo_ingredient throw here.
  for (const auto& s : kStock) ids[s.ingredient] = demo_ingredient(tx, org, s.ingredient);

  // Opening counts: everything on the shelf enters the books (every line differs from an empty book).
  // Zamalek counts the whole branch; the warehouse counts what it keeps.
  auto count = [&](const std::string& branch, std::int64_t ms_ago, const std::string& by, bool opening,
                   auto figure) {
    // Ids and lines are built together from the same figures, so the warehouse's scope and its
    // saved lines name the same items.
    std::vector<std::string> chosen;
    std::vector<CountedLine> lines;
    for (const auto& s : kStock) {
      double q = figure(s);
      // Non-positive figures are skipped, so that item is not counted and, at the warehouse, is
      // not in scope.
      if (q <= 0) continue;
      chosen.push_back(ids[s.ingredient]);
      lines.push_back({ids[s.ingredient], m(q), std::nullopt});
    }
    CountScope scope;
    // Zamalek leaves the scope empty, which counts the whole branch. The warehouse's scope is only
    // the items it keeps.
    if (branch != shop.zamalek) scope.ingredient_ids = chosen;
    std::string id = start_count(tx, org, branch, scope,
                                 opening ? std::optional<std::string>("Opening stock") : std::nullopt, by, at(ms_ago));
    // A reason wherever the tolerance asks for one, as the person counting gave it.
    for (auto& l : lines) {
      // Book stock before finalizing. With no level yet the book is zero, so every opening line
      // differs from it.
      auto level = ledger::level(tx, org, branch, l.ingredient_id);
      Milli book = level ? level->on_hand : 0;
      // When the check does not return ok, the line is saved without a reason.
      auto flagged = core::is_variance_flagged(qty(book), qty(*l.counted), 10);
      if (flagged.ok() && *flagged)
        l.reason = opening ? "other" : (*l.counted < book ? "spoilage" : "miscount");
    }
    save_count_lines(tx, org, id, lines);
    // Finalized an hour after it was started, because ms_ago - kHour is one hour closer to now.
    finalize_count(tx, org, id, by, at(ms_ago - kHour));
  };
  // Order matters: each count reads the book stock that earlier steps left. So the opening counts,
  // the sales 22 days ago and the second counts must run in this sequence.
  count(shop.zamalek, 27 * kDay, manager, true, [](const DemoStock& s) { return s.opening; });
  count(shop.warehouse, 27 * kDay, owner, true, [](const DemoStock& s) { return s.warehouse; });

  // Use between the two counts: a little less than the second count found missing.
  for (const auto& s : kStock) {
    // Posts 92% of what the second count will find missing, truncated in Milli, so that count
    // still shows a shortfall. Croissant dough goes from 60 to 24: 36 is missing, 33.12 is posted
    // as sold, and the count 20 days ago finds 2.88 less than the books.
    Milli used = (m(s.opening) - m(s.counted)) * 92 / 100;
    // Skips items absent from the opening count and items the second count found unchanged or
    // higher, such as Cream cheese (2 and 2) or Frozen berries (0 and 3).
    if (s.opening > 0 && used > 0)
      ledger::post(tx, {.org_id = org, .branch_id = shop.zamalek, .ingredient_id = ids[s.ingredient], .type = "sale",
                        .quantity = -used, .at = at(22 * kDay), .note = std::string("Till sales")});
  }
  count(shop.zamalek, 20 * kDay, manager, false, [](const DemoStock& s) { return s.counted; });
  // The warehouse is counted again at the same figures, and nothing in this function posts there
  // between the two counts.
  count(shop.warehouse, 20 * kDay, owner, false, [](const DemoStock& s) { return s.warehouse; });

  for (const auto& s : kStock) {
    ledger::set_par(tx, org, shop.zamalek, ids[s.ingredient], m(s.par_min), m(s.par_max), at(20 * kDay));
    if (s.warehouse > 0)
      ledger::set_par(tx, org, shop.warehouse, ids[s.ingredient], m(s.warehouse / 4), m(s.warehouse),
                      at(20 * kDay));
    // Maadi gets levels only where a minimum is given, and it is never counted, so it has levels
    // but no stock history.
    if (s.maadi_min > 0)
      ledger::set_par(tx, org, shop.maadi, ids[s.ingredient], m(s.maadi_min), m(s.maadi_max), at(20 * kDay));
  }

  // Since the count, in time order (the ledger lists movements as they were posted):
  // orders placed and received, transfers from the warehouse, waste, and till sales
  // that took the croissant dough below zero.
  std::vector<Event> events;
  // Reads the catalogue cost per unit, which the order lines below use for pricing.
  auto cost_of = [&](const char* name) {
    return tx.one("SELECT cost_per_unit FROM ingredients WHERE id = ? AND org_id = ?", {ids[name], org})->integer(0);
  };
  // Builds an order line. The quantity is in the named purchase unit, and total is the line's
  // whole amount, not a unit price.
  auto line = [&](const char* name, const char* unit, double quantity, std::int64_t total) {
    return OrderLine{ids[name], unit, m(quantity), total};
  };
  // Queues an order that is created when it runs and then taken as far through its life as status
  // asks. Every non-draft, non-cancelled status passes through submit_order.
  auto order = [&](std::int64_t ms_ago, const std::string& branch, int supplier, std::vector<OrderLine> lines,
                   const std::string& status, std::optional<std::int64_t> expected_ms_ago = std::nullopt,
                   std::optional<std::string> reference = std::nullopt) {
    // Arguments are captured by value because the event runs after this call returns. tx and
    // supplier_ids are shared by reference.
    events.push_back({ms_ago, [=, &tx, &supplier_ids](const std::string& when) {
                        NewOrder o{.branch_id = branch, .supplier_id = supplier_ids[supplier], .reference = reference,
                                   .lines = lines};
                        if (expected_ms_ago) o.expected_at = at(*expected_ms_ago);
                        std::string id = create_order(tx, org, o, manager, when);
                        if (status == "draft") return;
                        // No cancel step is called. The row is marked cancelled directly, stamped
                        // with the event's time.
                        if (status == "cancelled") {
                          tx.exec("UPDATE purchase_orders SET status = 'cancelled', cancelled_at = ? WHERE id = ? AND org_id = ?",
                                  {when, id, org});
                          return;
                        }
                        submit_order(tx, org, id, when);
                        // An "ordered" order stops after submission, leaving its whole quantity
                        // outstanding.
                        if (status == "ordered") return;
                        std::vector<Delivery> arrived;
                        // Lines come in position order, so index 0 below is the first line as
                        // created.
                        auto order_lines = tx.query("SELECT id, quantity_ordered FROM purchase_order_lines "
                                                    "WHERE order_id = ? AND org_id = ? ORDER BY position",
                                                    {id, org});
                        for (std::size_t i = 0; i < order_lines.size(); ++i) {
                          Milli q = order_lines[i].integer(1);
                          // A partly received order: the first line came in part, the rest not yet.
                          if (status == "partially_received") q = i == 0 ? q * 2 / 5 : 0;
                          if (q > 0) arrived.push_back({order_lines[i].text(0), q});
                        }
                        // Goods arrive three hours after the order was placed.
                        receive_order(tx, org, id, arrived, manager, store::instant(*store::parse_instant(when) + 3 * kHour));
                      }});
  };
  const std::int64_t milk = cost_of("Full cream milk"), skimmed = cost_of("Skimmed milk");
  // Days 18, 14, 10 and 6 give four milk orders to Zamalek. Each is due three hours after it is
  // placed, with references ND-2418 down to ND-2406, and the skimmed line costs 600 more than
  // catalogue.
  for (int day = 18; day >= 6; day -= 4)
    order(day * kDay, shop.zamalek, 0, {line("Full cream milk", "l", 12, 12 * milk), line("Skimmed milk", "l", 6, 6 * skimmed + 600)},
          "received", day * kDay - 3 * kHour, "ND-" + std::to_string(2400 + day));
  // Days 17, 10 and 3 go to the warehouse. Day 10 brings cups and lids from the fourth supplier;
  // the other two bring 20 kg of espresso beans from the second supplier at 2500 per kg over
  // catalogue cost.
  for (int day = 17; day >= 3; day -= 7)
    order(day * kDay, shop.warehouse, day == 10 ? 3 : 1,
          day == 10 ? std::vector<OrderLine>{line("Cup 12 oz", "pcs", 1000, 1000 * cost_of("Cup 12 oz")),
                                             line("Lid", "pcs", 2000, 2000 * cost_of("Lid"))}
                    : std::vector<OrderLine>{line("Espresso beans", "kg", 20, 20 * (cost_of("Espresso beans") + 2500))},
          "received", day * kDay - 4 * kHour);
  order(2 * kDay, shop.zamalek, 2, {line("Strawberries", "kg", 5, 5 * cost_of("Strawberries")), line("Lemons", "kg", 10, 10 * cost_of("Lemons"))},
        "partially_received", 1 * kDay, "DF-1187");
  // An expected offset of minus two hours puts the delivery date two hours after now, so this
  // order is still open and due today.
  order(1 * kDay, shop.zamalek, 3, {line("Cup 16 oz", "pcs", 500, 500 * cost_of("Cup 16 oz")), line("Straw", "pcs", 1000, 1000 * cost_of("Straw"))},
        "ordered", -2 * kHour, "PR-0311");
  // Ordered in grams: 2000 g, priced at 2 × the cost per kg.
  order(12 * kHour, shop.zamalek, 1, {line("Decaf beans", "g", 2000, 2 * cost_of("Decaf beans"))}, "draft");
  order(9 * kDay, shop.maadi, 0, {line("Oat milk", "l", 6, 6 * cost_of("Oat milk"))}, "cancelled", 8 * kDay);

  auto transfer = [&](std::int64_t ms_ago, const std::string& from, const std::string& to, bool request,
                      std::vector<TransferLine> lines, const std::string& status, double received_share = 1) {
    events.push_back({ms_ago, [=, &tx](const std::string& when) {
                        // Transfers leaving the warehouse are handled by the owner, others by the
                        // manager. Receiving is always done by the manager.
                        std::string by = from == shop.warehouse ? owner : manager;
                        std::string id = create_transfer(tx, org, from, to, request, lines, std::nullopt, by, when);
                        // Draft and requested transfers stop after creation; the request flag at
                        // the call decides which kind is created.
                        if (status == "requested" || status == "draft") return;
                        if (status == "cancelled") {
                          cancel_transfer(tx, org, id, std::string("Not needed after all"), by, when);
                          return;
                        }
                        dispatch_transfer(tx, org, id, by, when);
                        if (status == "dispatched") return;
                        std::vector<Arrived> arrived;
                        for (const auto& l : tx.query("SELECT id, qty_sent FROM transfer_lines WHERE transfer_id = ? "
                                                      "AND org_id = ? ORDER BY position",
                                                      {id, org})) {
                          // Each line receives qty_sent × received_share, rounded to the nearest
                          // Milli, and any line that comes in short carries a note. Vanilla syrup
                          // sent at 2 with a share of 0.75 arrives as 1.5.
                          Milli got = static_cast<Milli>(std::llround(l.integer(1) * received_share));
                          arrived.push_back({l.text(0), got, got < l.integer(1) ? std::optional<std::string>("A bottle broke on the way") : std::nullopt});
                        }
                        // Received two hours after dispatch.
                        receive_transfer(tx, org, id, arrived, manager,
                                         store::instant(*store::parse_instant(when) + 2 * kHour));
                      }});
  };
  transfer(12 * kDay, shop.warehouse, shop.zamalek, false, {{ids["Espresso beans"], m(3)}, {ids["Cup 12 oz"], m(200)}}, "received");
  transfer(6 * kDay, shop.warehouse, shop.zamalek, false, {{ids["Vanilla syrup"], m(2)}}, "received", 0.75);
  transfer(1 * kDay, shop.warehouse, shop.zamalek, false, {{ids["Sugar"], m(10)}}, "dispatched");
  transfer(20 * kHour, shop.warehouse, shop.maadi, false, {{ids["Cup 8 oz"], m(200)}}, "draft");
  transfer(5 * kHour, shop.warehouse, shop.maadi, true, {{ids["Espresso beans"], m(2)}}, "requested");
  transfer(4 * kDay, shop.warehouse, shop.maadi, false, {{ids["Cup 12 oz"], m(100)}}, "cancelled");

  // Every waste entry is for Zamalek. The fields set below overwrite those of extra, which
  // supplies only the optional details.
  auto waste = [&](std::int64_t ms_ago, const char* name, double quantity, const char* reason, WasteEntry extra = {}) {
    events.push_back({ms_ago, [=, &tx](const std::string& when) {
                        WasteEntry e = extra;
                        e.org_id = org;
                        e.branch_id = shop.zamalek;
                        e.ingredient_id = ids.at(name);
                        e.quantity = m(quantity);
                        e.reason = reason;
                        e.at = when;
                        // Recorded by the manager unless the entry names someone else.
                        if (!e.by) e.by = manager;
                        record_waste(tx, e);
                      }});
  };
  waste(19 * kDay, "Full cream milk", 2, "expired");
  waste(15 * kDay, "Croissant dough", 4, "overproduction");
  waste(12 * kDay, "Cup 12 oz", 12, "damaged", {.note = std::string("Crushed in the storeroom")});
  waste(9 * kDay, "Strawberries", 0.6, "spoiled");
  waste(5 * kDay, "Mangoes", 0.8, "spoiled", {.note = std::string("Overripe")});
  // Two from the tills: a refunded drink and a voided order; the second synced six minutes late.
  waste(3 * kDay, "Full cream milk", 0.3, "refund",
        {.waste_source = "refund", .source_type = std::string("refund"), .device_name = std::string("Till 1"),
         .order_display_number = std::string("1042"), .subject_kind = std::string("menu_item"),
         .subject_name = std::string("Cappuccino"), .size_label = std::string("L"), .subject_quantity = m(1)});
  // occurred_at is six minutes earlier than the recording time at(2 * kDay), which makes this the
  // entry that synced late.
  waste(2 * kDay, "Espresso beans", 0.036, "order_cancelled",
        {.occurred_at = at(2 * kDay + 6 * 60000), .waste_source = "pos", .source_type = std::string("order"),
         .device_name = std::string("Till 2"), .order_display_number = std::string("1057"),
         .subject_kind = std::string("menu_item"), .subject_name = std::string("Double espresso"),
         .subject_quantity = m(2)});
  waste(6 * kHour, "Lemons", 0.5, "spoiled");

  // Till sales are posted straight to the ledger as negative movements.
  auto sale = [&](std::int64_t ms_ago, const char* name, double quantity) {
    events.push_back({ms_ago, [=, &tx](const std::string& when) {
                        ledger::post(tx, {.org_id = org, .branch_id = shop.zamalek, .ingredient_id = ids.at(name),
                                          .type = "sale", .quantity = -m(quantity), .at = when,
                                          .note = std::string("Till sales")});
                      }});
  };
  // Croissant dough was counted at 24, then 4 was wasted fifteen days ago, and sales of 18 and 9
  // leave -7 on the books. Cup 16 oz drops from 180 to 140, below its minimum of 200.
  sale(4 * kDay, "Croissant dough", 18);
  sale(2 * kDay, "Croissant dough", 9);
  sale(1 * kDay, "Cup 16 oz", 40);

  // Oldest first, since a larger ago is further back. The sort is stable, so events at the same
  // moment, such as the milk order and the Vanilla syrup transfer six days ago, run in the order
  // they were queued.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.ago > b.ago; });
  for (const auto& e : events) e.run(at(e.ago));
}

}  // namespace velmora::inventory
