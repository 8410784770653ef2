// The ingredient catalogue, branch stock and stock counts over HTTP, against the
// demo shop: what is written, what is refused (and that a refusal writes nothing),
// who may do what where, and another shop's ids.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "demo_shop_suite.h"

using namespace velmora::testing;

namespace {

// Result of one request: the HTTP status and the parsed body. It stays at status 0 with a null
// body when no response came back.
struct Answer {
  int status = 0;
  json body;
};

// Every helper goes through call. ok wraps call, records a failure on any status of 300 or more
// and still returns the body so the test keeps running. Server state is shared by all tests in the
// suite, so each test creates its own ingredients under fresh names and cleans up counts it leaves
// open.
class InventoryTest : public DemoShopSuite<InventoryTest> {
 protected:
  // Runs once before the first test of the suite, not before each test, so whatever one test
  // writes is still there for the next.
  static void SetUpTestSuite() { start_shops("leaf-inventory"); }

  // Sends to "/api" + path, with the token and the optional branch passed to svc->auth. If there
  // is no response it records a failure and returns a default Answer with status 0. Otherwise it
  // returns the status and the body parsed without throwing.
  static Answer call(const std::string& method, const std::string& path, const std::string& token,
                     const json& body = nullptr, const std::optional<std::string>& branch = std::nullopt) {
    // A null body is sent as an empty string, so GET and DELETE calls carry no payload.
    auto res = svc->send(method, "/api" + path, svc->auth(token, std::nullopt, branch), body.is_null() ? "" : body.dump());
    EXPECT_TRUE(res) << method << " " << path;
    if (!res) return {};
    // An empty response body is parsed as "null". Because the allow_exceptions argument is false,
    // a body that is not JSON yields a discarded value instead of an exception.
    return {res->status, json::parse(res->body.empty() ? "null" : res->body, nullptr, false)};
  }
  // Defaults to the owner token and no branch. It uses EXPECT rather than ASSERT, so a failed call
  // still returns its body and later checks report against it.
  static json ok(const std::string& method, const std::string& path, const json& body = nullptr,
                 const std::string& token = owner) {
    auto a = call(method, path, token, body);
    EXPECT_LT(a.status, 300) << method << " " << path << ": " << a.body.dump();
    return a.body;
  }
  static std::string catalog() { return "/inventory/orgs/" + org + "/catalog"; }
  // Scans the whole catalogue for an exact name match and returns null if nothing matches. The
  // cashier test relies on that null to prove nothing was created.
  static json entry_named(const std::string& name) {
    for (auto& e : ok("GET", catalog()))
      if (e["name"] == name) return e;
    return nullptr;
  }
  // Returns null when the branch has no row for the ingredient. An ingredient that was never
  // counted gets no row, as checked for rye.
  static json stock_row(const std::string& branch, const std::string& ingredient) {
    for (auto& r : ok("GET", "/inventory/branches/" + branch + "/stock"))
      if (r["org_ingredient_id"] == ingredient) return r;
    return nullptr;
  }
  // Returns the whole page object (data, total, total_pages), not just the rows. By default it
  // asks for page 1 with 50 movements per page.
  static json history(const std::string& branch, const std::string& ingredient, int page = 1, int per_page = 50) {
    return ok("GET", "/inventory/branches/" + branch + "/movements?org_ingredient_id=" + ingredient +
                         "&page=" + std::to_string(page) + "&per_page=" + std::to_string(per_page));
  }
  // Brings an ingredient's book stock at a branch to `qty` with a one-item count.
  static void count_to(const std::string& branch, const std::string& ingredient, double qty) {
    // Starting a count is refused with 409 while another count is open at the branch, so callers
    // must not have one open there. Each call leaves exactly one stock_count movement. For
    // example, counting to 1000 and then to 2500 posts +1000 and then +1500.
    auto started = ok("POST", "/stocktakes/branches/" + branch, {{"org_ingredient_ids", {ingredient}}});
    std::string id = started["id"];
    // The reason "other" is always sent, so finalizing is never refused for a variance above the
    // tolerance.
    ok("PUT", "/stocktakes/" + id + "/items",
       {{"items", {{{"org_ingredient_id", ingredient}, {"counted_qty", qty}, {"variance_reason", "other"}}}}});
    // Finalizing posts the difference between the counted quantity and the opening book stock.
    ok("POST", "/stocktakes/" + id + "/finalize");
  }
  // Extra fields are merged in first, so name and unit overwrite any name or unit passed in extra.
  // The function returns the new entry's id.
  static std::string new_ingredient(const std::string& name, const std::string& unit, json extra = json::object()) {
    extra["name"] = name;
    extra["unit"] = unit;
    return ok("POST", catalog(), extra)["id"];
  }

};

// Runs first: the later tests count at Maadi.
TEST_F(InventoryTest, TheDemoShopStartsWithCountedAndUncountedBranches) {
  // Each row adds 1 to low when below_par is true, 1 to below_zero when on_hand is negative, and 1
  // to counted when last_counted_at is set.
  auto zamalek_stock = ok("GET", "/inventory/branches/" + zamalek + "/stock");
  int low = 0, below_zero = 0, counted = 0;
  for (auto& r : zamalek_stock) {
    low += r["below_par"].get<bool>();
    below_zero += r["on_hand"].get<double>() < 0;
    counted += !r["last_counted_at"].is_null();
  }
  EXPECT_GE(low, 3);
  // Exactly one seeded row at Zamalek is below zero, while the other two counters only have lower
  // bounds.
  EXPECT_EQ(below_zero, 1);
  EXPECT_GE(counted, 30);
  bool finalized = false;
  for (auto& c : ok("GET", "/stocktakes/branches/" + warehouse)) finalized |= c["status"] == "finalized";
  EXPECT_TRUE(finalized);
  // Every count at Maadi must be unfinalized at the start. An empty list also passes.
  for (auto& c : ok("GET", "/stocktakes/branches/" + maadi)) EXPECT_NE(c["status"], "finalized");
  // Par levels are set on every Maadi row even though none of them is counted.
  for (auto& r : ok("GET", "/inventory/branches/" + maadi + "/stock")) {
    EXPECT_FALSE(r["par_min"].is_null());
  }
  auto valuation = ok("GET", "/reports/orgs/" + org + "/inventory-valuation");
  // Money fields are whole numbers in hundredths, as the later 40000 = 400.00 EGP shows, so they
  // are read as int64.
  EXPECT_GT(valuation["total_value"].get<std::int64_t>(), 0);
  EXPECT_GE(valuation["unknown_cost_count"].get<int>(), 1);  // Cardamom has no cost
}

TEST_F(InventoryTest, TheCatalogueKeepsEveryFieldAndRefusesBadInputWritingNothing) {
  auto suppliers = ok("GET", "/purchasing/orgs/" + org + "/suppliers");
  ASSERT_FALSE(suppliers.empty());
  std::string supplier = suppliers[0]["id"];
  auto categories = ok("GET", "/inventory/orgs/" + org + "/categories");
  std::string milk;
  for (auto& c : categories)
    if (c["slug"] == "milk") milk = c["id"];
  // The name has surrounding spaces and the density is sent as the string "1.032". The checks
  // below expect the name trimmed and the density returned as a number.
  auto created = ok("POST", catalog(),
                    {{"name", "  Goat milk  "},
                     {"category_id", milk},
                     {"unit", "l"},
                     {"cost_per_unit", 6550},
                     {"supplier_id", supplier},
                     {"description", "Local farm"},
                     {"pack_unit", "case"},
                     {"pack_size", 6},
                     {"yield_pct", 97.5},
                     {"density_g_per_ml", "1.032"}});
  EXPECT_EQ(created["name"], "Goat milk");
  EXPECT_EQ(created["category_name"], "Milk & dairy");
  EXPECT_EQ(created["supplier_name"], suppliers[0]["name"]);
  // The integer pack size 6 comes back as the number 6.0.
  EXPECT_EQ(created["pack_size"], 6.0);
  EXPECT_EQ(created["yield_pct"], 97.5);
  EXPECT_EQ(created["density_g_per_ml"], 1.032);
  EXPECT_EQ(created["is_active"], true);
  // A new entry without a category goes to the default one.
  EXPECT_EQ(ok("POST", catalog(), {{"name", "Sea salt"}})["category_name"], "General");

  // The catalogue size before the thirteen refused posts (twelve cases plus the duplicate). The
  // same size is checked again afterwards to prove none of them wrote anything.
  std::size_t before = ok("GET", catalog()).size();
  // A category owned by the other shop, created with that shop's token and used below as a foreign
  // category_id.
  auto foreign_category = ok("POST", "/inventory/orgs/" + other_org + "/categories", {{"name", "Theirs"}}, other)["id"];
  // A request body paired with the field name that the 422 response must report in vars.field.
  struct Case {
    json body;
    const char* field;
  } cases[] = {
      {{{"name", ""}}, "name"},
      {{{"name", std::string(121, 'x')}}, "name"},
      {{{"name", "X"}, {"unit", "lb"}}, "unit"},
      {{{"name", "X"}, {"cost_per_unit", -1}}, "cost_per_unit"},
      {{{"name", "X"}, {"cost_per_unit", 12.5}}, "cost_per_unit"},
      {{{"name", "X"}, {"pack_size", -2}}, "pack_size"},
      {{{"name", "X"}, {"density_g_per_ml", -0.5}}, "density_g_per_ml"},
      {{{"name", "X"}, {"yield_pct", 100.5}}, "yield_pct"},
      {{{"name", "X"}, {"yield_pct", -1}}, "yield_pct"},
      {{{"name", "X"}, {"category_id", foreign_category}}, "category_id"},
      {{{"name", "X"}, {"supplier_id", "00000000-0000-4000-8000-00000000abcd"}}, "supplier_id"},
      {{{"name", "X"}, {"pack_size", "lots"}}, "pack_size"},
  };
  // Every case carries an otherwise valid name "X" except the two name cases, so each refusal can
  // only come from the one field under test. For example, the fractional cost 12.5 is refused, so
  // costs must be whole numbers.
  for (const auto& c : cases) {
    auto a = call("POST", catalog(), owner, c.body);
    EXPECT_EQ(a.status, 422) << c.body.dump() << " " << a.body.dump();
    EXPECT_EQ(a.body["vars"]["field"], c.field) << c.body.dump();
  }
  // The name is matched regardless of case against the trimmed "Goat milk", so this is a 409
  // conflict on name rather than a new entry.
  auto dup = call("POST", catalog(), owner, {{"name", "goat MILK"}});
  EXPECT_EQ(dup.status, 409);
  EXPECT_EQ(dup.body["vars"]["field"], "name");
  EXPECT_EQ(ok("GET", catalog()).size(), before);

  // Sending null clears the optional cost and supplier. Fields left out of the PATCH, such as
  // pack_unit, keep their values.
  auto patched = ok("PATCH", catalog() + "/" + created["id"].get<std::string>(),
                    {{"cost_per_unit", nullptr}, {"supplier_id", nullptr}, {"is_active", false}});
  EXPECT_TRUE(patched["cost_per_unit"].is_null());
  EXPECT_TRUE(patched["supplier_name"].is_null());
  EXPECT_EQ(patched["is_active"], false);
  EXPECT_EQ(patched["pack_unit"], "case");
}

TEST_F(InventoryTest, CategoriesCountTheirIngredientsAndMoveThemWhenDeleted) {
  std::string path = "/inventory/orgs/" + org + "/categories";
  auto list = ok("GET", path);
  std::string general;
  for (auto& c : list)
    if (c["slug"] == "general") general = c["id"];
  // The slug is derived from the name: "Spices & Herbs" becomes "spices_herbs".
  auto spices = ok("POST", path, {{"name", "Spices & Herbs"}});
  EXPECT_EQ(spices["slug"], "spices_herbs");
  EXPECT_EQ(spices["ingredient_count"], 0);
  // A second name that differs only in case conflicts with 409.
  EXPECT_EQ(call("POST", path, owner, {{"name", "spices & herbs"}}).status, 409);
  std::string id = spices["id"];
  new_ingredient("Sumac", "g", {{"category_id", id}});
  new_ingredient("Za'atar", "g", {{"category_id", id}});
  for (auto& c : ok("GET", path))
    if (c["id"] == id) EXPECT_EQ(c["ingredient_count"], 2);

  // The default category may not be marked as packaging. Only the blamed field is checked here,
  // not the status.
  EXPECT_EQ(call("PATCH", path + "/" + general, owner, {{"is_packaging", true}}).body["vars"]["field"], "is_packaging");
  EXPECT_EQ(ok("PATCH", path + "/" + id, {{"is_packaging", true}})["is_packaging"], true);

  // Deleting a category that holds ingredients is refused when reassign_to is missing, when it
  // names the category being deleted, or when it names an unknown id.
  struct Case {
    std::string query;
    const char* field;
  } refused[] = {{"", "reassign_to"},
                 {"?reassign_to=" + id, "reassign_to"},
                 {"?reassign_to=00000000-0000-4000-8000-00000000abcd", "reassign_to"}};
  for (const auto& c : refused) {
    auto a = call("DELETE", path + "/" + id + c.query, owner);
    EXPECT_EQ(a.status, 422) << c.query;
    EXPECT_EQ(a.body["vars"]["field"], c.field) << c.query;
  }
  // The default category cannot be deleted even with a valid target. The next check proves the
  // refusal moved no ingredient out of the spices category.
  auto a = call("DELETE", path + "/" + general + "?reassign_to=" + id, owner);
  EXPECT_EQ(a.status, 422);
  EXPECT_EQ(a.body["code"], "CATEGORY_IS_DEFAULT");
  EXPECT_EQ(entry_named("Sumac")["category_id"], id);  // nothing moved

  // A successful delete moves both of its ingredients to General and removes the category from the
  // list.
  ok("DELETE", path + "/" + id + "?reassign_to=" + general);
  EXPECT_EQ(entry_named("Sumac")["category_name"], "General");
  EXPECT_EQ(entry_named("Za'atar")["category_name"], "General");
  for (auto& c : ok("GET", path)) EXPECT_NE(c["id"], id);

  // The menu's "Beans" choice swaps within the coffee-bean category: it moves with the beans.
  auto count_of = [&](const char* slug, const char* field) {
    // Returns -1 when no category has the slug, so the comparisons below fail rather than match by
    // accident.
    for (auto& c : ok("GET", path))
      if (c["slug"] == slug) return c[field].get<int>();
    return -1;
  };
  std::string beans;
  for (auto& c : ok("GET", path))
    if (c["slug"] == "coffee_bean") beans = c["id"];
  // Baseline swap-group count for General, taken before the bean category is deleted.
  int groups = count_of("general", "swap_group_count");
  EXPECT_EQ(count_of("coffee_bean", "swap_group_count"), 1);
  // Deleting the bean category moves its one swap group to General, so General's count rises by
  // exactly one.
  ok("DELETE", path + "/" + beans + "?reassign_to=" + general);
  EXPECT_EQ(count_of("general", "swap_group_count"), groups + 1);
  EXPECT_EQ(entry_named("Espresso beans")["category_name"], "General");
}

TEST_F(InventoryTest, AUnitChangeConvertsStockHistoryAndCostInOneWrite) {
  // The price is 95 per gram and a pack holds 1000 g. Together with the two counts below, this
  // gives movements of +1000 and +1500 and 2500 g on hand.
  std::string beans = new_ingredient("Single-origin beans", "g", {{"cost_per_unit", 95}, {"pack_size", 1000}});
  count_to(zamalek, beans, 1000);
  count_to(zamalek, beans, 2500);
  ok("PUT", "/inventory/branches/" + zamalek + "/stock/" + beans + "/par", {{"par_min", 500}, {"par_max", 3000}});

  std::string cardamom = entry_named("Cardamom")["id"], eggs = entry_named("Eggs")["id"];
  struct Case {
    std::string id;
    const char* unit;
  } refused[] = {{cardamom, "l"}, {cardamom, "pcs"}, {eggs, "kg"}};
  for (const auto& c : refused) {
    auto a = call("PATCH", catalog() + "/" + c.id, owner, {{"unit", c.unit}});
    EXPECT_EQ(a.status, 422) << c.unit;
    EXPECT_EQ(a.body["vars"]["field"], "unit");
  }

  // Going from g to kg divides quantities by 1000 and multiplies the per-unit cost by 1000. The
  // cost becomes 95 × 1000 = 95000, the pack size 1000 / 1000 = 1, the stock 2500 g = 2.5 kg, and
  // the par levels 500 → 0.5 and 3000 → 3.0.
  auto changed = ok("PATCH", catalog() + "/" + beans, {{"unit", "kg"}});
  EXPECT_EQ(changed["unit"], "kg");
  EXPECT_EQ(changed["cost_per_unit"], 95000);
  EXPECT_EQ(changed["pack_size"], 1.0);
  auto row = stock_row(zamalek, beans);
  EXPECT_EQ(row["on_hand"], 2.5);
  EXPECT_EQ(row["par_min"], 0.5);
  EXPECT_EQ(row["par_max"], 3.0);
  EXPECT_EQ(row["unit"], "kg");
  // Movements are listed newest first, so moves[0] is the second count: +1500 g, now 1.5 kg, with
  // a balance of 2.5.
  auto moves = history(zamalek, beans)["data"];
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0]["quantity"], 1.5);
  EXPECT_EQ(moves[0]["balance_after"], 2.5);
  EXPECT_EQ(moves[1]["quantity"], 1.0);
  EXPECT_EQ(moves[1]["balance_after"], 1.0);
  EXPECT_EQ(moves[0]["unit"], "kg");
  // The cost typed with a unit change is the new unit's cost.
  EXPECT_EQ(ok("PATCH", catalog() + "/" + beans, {{"unit", "g"}, {"cost_per_unit", 99}})["cost_per_unit"], 99);
  EXPECT_EQ(stock_row(zamalek, beans)["on_hand"], 2500.0);
}

TEST_F(InventoryTest, ReorderLevelsHistoryAndTheStockReports) {
  std::string syrup = new_ingredient("Rose syrup", "l", {{"cost_per_unit", 40000}});
  // Setting par on an ingredient with no stock yet creates a row with 0 on hand and no activity.
  // Since 0 is at or below par_min 2, the row is below par.
  auto row = ok("PUT", "/inventory/branches/" + maadi + "/stock/" + syrup + "/par", {{"par_min", 2}, {"par_max", 5}});
  EXPECT_EQ(row["has_activity"], false);
  EXPECT_EQ(row["on_hand"], 0.0);
  EXPECT_EQ(row["below_par"], true);
  EXPECT_TRUE(row["last_counted_at"].is_null());
  // A negative par_min is refused on that field.
  auto a = call("PUT", "/inventory/branches/" + maadi + "/stock/" + syrup + "/par", owner, {{"par_min", -1}, {"par_max", 5}});
  EXPECT_EQ(a.status, 422);
  EXPECT_EQ(a.body["vars"]["field"], "par_min");

  // Syrup must appear in the Maadi low-stock report with zero on hand.
  auto low = ok("GET", "/reports/branches/" + maadi + "/low-stock");
  bool found = false;
  for (auto& r : low)
    if (r["org_ingredient_id"] == syrup) {
      found = true;
      EXPECT_EQ(r["suggested_qty"], 5.0);  // the core's need: up to the maximum
    }
  EXPECT_TRUE(found);

  // This is the first of three counts (1.5, then 2, then 2.001), so the paged history below sees
  // three movements.
  count_to(maadi, syrup, 1.5);
  auto value = ok("GET", "/reports/branches/" + maadi + "/inventory-valuation");
  EXPECT_EQ(value["total_value"], 60000);  // 1.5 l at 400.00 EGP
  // At the reorder point counts as low; above it does not.
  count_to(maadi, syrup, 2);
  // At 2 on hand the stock equals par_min 2, so the row is still low. At 2.001 it is above par_min
  // and no longer low.
  EXPECT_EQ(stock_row(maadi, syrup)["below_par"], true);
  count_to(maadi, syrup, 2.001);
  EXPECT_EQ(stock_row(maadi, syrup)["below_par"], false);

  // Pages of the history, newest first.
  auto first = history(maadi, syrup, 1, 2);
  // With three movements and 2 per page, there are ceil(3 / 2) = 2 pages.
  EXPECT_EQ(first["total"], 3);
  EXPECT_EQ(first["total_pages"], 2);
  ASSERT_EQ(first["data"].size(), 2u);
  EXPECT_EQ(first["data"][0]["balance_after"], 2.001);
  // The second page holds only the oldest movement, the first count with a balance of 1.5.
  auto last = history(maadi, syrup, 2, 2)["data"];
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0]["balance_after"], 1.5);
  EXPECT_EQ(last[0]["movement_type"], "stock_count");
  // per_page=0 is refused on per_page. Only the blamed field is checked.
  EXPECT_EQ(call("GET", "/inventory/branches/" + maadi + "/movements?per_page=0", owner).body["vars"]["field"],
            "per_page");
}

TEST_F(InventoryTest, ACountFinalizesOnlyWithReasonsForFlaggedLinesAndPostsTheDifference) {
  // The price is 3000 per kg, i.e. 30.00 EGP. The first count to 100 is the baseline movement that
  // the history totals below include.
  std::string flour = new_ingredient("Semolina", "kg", {{"cost_per_unit", 3000}});
  count_to(zamalek, flour, 100);
  std::string path = "/stocktakes/branches/" + zamalek;
  auto started = ok("POST", path, {{"org_ingredient_ids", {flour}}});
  std::string id = started["id"];
  // The new count takes the org tolerance of 10 and copies the book stock of 100 as the opening
  // quantity.
  EXPECT_EQ(started["variance_threshold_pct"], 10.0);
  EXPECT_EQ(started["items"][0]["opening_qty"], 100.0);
  // A second open count at the same branch is refused even with an empty body.
  auto again = call("POST", path, owner, json::object());
  EXPECT_EQ(again.status, 409);
  EXPECT_EQ(again.body["code"], "STOCKTAKE_ALREADY_OPEN");

  // Refused items write nothing.
  struct Case {
    // The item list sent in one PUT, paired with the field that must be blamed. In the last case
    // the blamed field carries the index of the bad second item, although the first item is valid.
    json items;
    const char* field;
  } refused[] = {
      {{{{"org_ingredient_id", flour}, {"counted_qty", -1}}}, "items[0].counted_qty"},
      {{{{"org_ingredient_id", flour}, {"counted_qty", "many"}}}, "items[0].counted_qty"},
      {{{{"org_ingredient_id", flour}, {"counted_qty", 5}, {"variance_reason", "lost"}}}, "items[0].variance_reason"},
      {{{{"org_ingredient_id", flour}, {"counted_qty", 5}}, {{"org_ingredient_id", "nope-id"}, {"counted_qty", 1}}},
       "items[1].org_ingredient_id"},
  };
  for (const auto& c : refused) {
    auto a = call("PUT", "/stocktakes/" + id + "/items", owner, {{"items", c.items}});
    EXPECT_EQ(a.status, 422) << c.items.dump();
    EXPECT_EQ(a.body["vars"]["field"], c.field);
  }
  EXPECT_TRUE(ok("GET", "/stocktakes/" + id)["items"][0]["counted_qty"].is_null());

  // A new ingredient becomes a line; null clears a figure.
  std::string rye = new_ingredient("Rye flour", "kg");
  // Rye was not among the count's ingredients, so saving it appends a second line after flour.
  auto saved = ok("PUT", "/stocktakes/" + id + "/items",
                  {{"items", {{{"org_ingredient_id", flour}, {"counted_qty", 89}},
                              {{"org_ingredient_id", rye}, {"counted_qty", 3}}}}});
  ASSERT_EQ(saved["items"].size(), 2u);
  EXPECT_EQ(saved["items"][1]["org_ingredient_id"], rye);
  // Null clears rye's figure. Flour is left out of this PUT and keeps its line and figure.
  saved = ok("PUT", "/stocktakes/" + id + "/items", {{"items", {{{"org_ingredient_id", rye}, {"counted_qty", nullptr}}}}});
  EXPECT_TRUE(saved["items"][1]["counted_qty"].is_null());

  // 89 of 100 is 11 %: above the 10 % tolerance, so it needs a reason.
  auto refusal = call("POST", "/stocktakes/" + id + "/finalize", owner);
  EXPECT_EQ(refusal.status, 422);
  EXPECT_EQ(refusal.body["vars"]["field"], "items[0].variance_reason");
  EXPECT_EQ(refusal.body["code"], "VARIANCE_REASON_REQUIRED");
  // The refused finalize leaves the book stock at 100 and the count in progress.
  EXPECT_EQ(stock_row(zamalek, flour)["on_hand"], 100.0);
  EXPECT_EQ(ok("GET", "/stocktakes/" + id)["status"], "in_progress");

  // Adding the spoilage reason to the flagged line is all that finalizing needs. Rye stays
  // uncounted.
  ok("PUT", "/stocktakes/" + id + "/items",
     {{"items", {{{"org_ingredient_id", flour}, {"counted_qty", 89}, {"variance_reason", "spoilage"}}}}});
  auto done = ok("POST", "/stocktakes/" + id + "/finalize");
  EXPECT_EQ(done["status"], "finalized");
  auto moves = history(zamalek, flour)["data"];
  EXPECT_EQ(moves[0]["movement_type"], "stock_count");
  // The posted difference is 89 − 100 = −11, leaving a balance of 89.
  EXPECT_EQ(moves[0]["quantity"], -11.0);
  EXPECT_EQ(moves[0]["balance_after"], 89.0);
  auto row = stock_row(zamalek, flour);
  EXPECT_FALSE(row["last_counted_at"].is_null());
  EXPECT_TRUE(stock_row(zamalek, rye).is_null());  // not counted: no stock row

  auto report = ok("GET", "/stocktakes/" + id + "/variance-report");
  // Rows whose variance_value is null, such as the uncounted rye, are skipped, so the net must
  // equal the sum of the valued rows only.
  std::int64_t sum = 0;
  for (auto& r : report["rows"])
    if (!r["variance_value"].is_null()) sum += r["variance_value"].get<std::int64_t>();
  EXPECT_EQ(report["rows"][0]["variance_value"], -33000);  // 11 kg at 30.00 EGP
  EXPECT_EQ(report["rows"][0]["is_flagged"], true);
  EXPECT_EQ(report["net_variance_value"], sum);
  // Shrinkage counts only the loss: −11 kg × 3000 = −33000.
  EXPECT_EQ(report["total_shrinkage_value"], -33000);

  // A finalized count can no longer be edited or cancelled, and both attempts answer 409.
  EXPECT_EQ(call("PUT", "/stocktakes/" + id + "/items", owner, {{"items", json::array()}}).status, 409);
  EXPECT_EQ(call("POST", "/stocktakes/" + id + "/cancel", owner).status, 409);

  // Cancelling moves nothing.
  auto open = ok("POST", path, {{"org_ingredient_ids", {flour}}});
  ok("PUT", "/stocktakes/" + open["id"].get<std::string>() + "/items",
     {{"items", {{{"org_ingredient_id", flour}, {"counted_qty", 10}, {"variance_reason", "theft"}}}}});
  EXPECT_EQ(ok("POST", "/stocktakes/" + open["id"].get<std::string>() + "/cancel")["status"], "cancelled");
  // Cancelling leaves the stock at 89 and the history at two movements: the baseline count and the
  // finalized count.
  EXPECT_EQ(stock_row(zamalek, flour)["on_hand"], 89.0);
  EXPECT_EQ(history(zamalek, flour)["total"], 2);
}

TEST_F(InventoryTest, TwoFinalizesAtOnceWriteOnce) {
  // Both threads finalize the same count at the warehouse. It carries a reason, so a refusal can
  // only come from the race.
  std::string sugar = new_ingredient("Cane sugar", "kg");
  auto started = ok("POST", "/stocktakes/branches/" + warehouse, {{"org_ingredient_ids", {sugar}}});
  std::string id = started["id"];
  ok("PUT", "/stocktakes/" + id + "/items",
     {{"items", {{{"org_ingredient_id", sugar}, {"counted_qty", 40}, {"variance_reason", "other"}}}}});
  // Atomic counters, because both threads increment them. Any status other than 200 or 409
  // increments neither counter and fails both checks.
  std::atomic<int> ok_count{0}, conflicts{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 2; ++i)
    threads.emplace_back([&] {
      auto a = call("POST", "/stocktakes/" + id + "/finalize", owner);
      if (a.status == 200) ++ok_count;
      if (a.status == 409) ++conflicts;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(ok_count, 1);
  EXPECT_EQ(conflicts, 1);
  // Only one movement is posted and the stock is 40, not 80, so the losing finalize wrote nothing.
  EXPECT_EQ(history(warehouse, sugar)["total"], 1);
  EXPECT_EQ(stock_row(warehouse, sugar)["on_hand"], 40.0);
}

TEST_F(InventoryTest, EachRoleMayDoWhatItsRightsSayAtItsOwnBranchesOnly) {
  std::string tea = entry_named("Black tea leaves")["id"];
  // The Zamalek manager works at Zamalek only.
  EXPECT_EQ(call("GET", "/inventory/branches/" + zamalek + "/stock", manager).status, 200);
  // Reading stock, setting par and starting a count at Maadi all answer 403 for the Zamalek
  // manager.
  EXPECT_EQ(call("GET", "/inventory/branches/" + maadi + "/stock", manager).status, 403);
  EXPECT_EQ(call("PUT", "/inventory/branches/" + maadi + "/stock/" + tea + "/par", manager,
                 {{"par_min", 1}, {"par_max", 2}})
                .status,
            403);
  EXPECT_EQ(call("POST", "/stocktakes/branches/" + maadi, manager, json::object()).status, 403);
  // A count at Maadi is out of the manager's reach by its id too.
  auto maadi_count = ok("POST", "/stocktakes/branches/" + maadi, {{"org_ingredient_ids", {tea}}});
  std::string mc = maadi_count["id"];
  EXPECT_EQ(call("GET", "/stocktakes/" + mc, manager, nullptr, zamalek).status, 403);
  EXPECT_EQ(call("POST", "/stocktakes/" + mc + "/cancel", manager, nullptr, zamalek).status, 403);
  // The all-branches list holds only the manager's branches.
  for (auto& c : ok("GET", "/stocktakes/branches/00000000-0000-0000-0000-000000000000", nullptr, manager))
    EXPECT_EQ(c["branch_id"], zamalek);
  // The same listing requested as the owner does include the Maadi count, so the manager's list is
  // filtered and not merely empty.
  bool maadi_listed = false;
  for (auto& c : ok("GET", "/stocktakes/branches/00000000-0000-0000-0000-000000000000"))
    maadi_listed |= c["branch_id"] == maadi;
  EXPECT_TRUE(maadi_listed);
  // The owner cancels the Maadi count so no count stays open there. The settings test later starts
  // one at Maadi and would get a 409 otherwise.
  ok("POST", "/stocktakes/" + mc + "/cancel");
  // The org-wide low-stock report lists only Zamalek rows for the manager.
  for (auto& r : ok("GET", "/reports/orgs/" + org + "/low-stock", nullptr, manager)) EXPECT_EQ(r["branch_id"], zamalek);

  // A cashier has no inventory rights at all.
  EXPECT_EQ(call("GET", catalog(), teller, nullptr, zamalek).status, 403);
  // The cashier's create is refused, and the lookup after it proves no "Nope" entry was written.
  EXPECT_EQ(call("POST", catalog(), teller, {{"name", "Nope"}}, zamalek).status, 403);
  EXPECT_EQ(call("GET", "/stocktakes/branches/" + zamalek, teller).status, 403);
  EXPECT_TRUE(entry_named("Nope").is_null());
}

TEST_F(InventoryTest, AnotherShopsIdsAreAnsweredAsMissing) {
  // The other shop's ingredient, category and open count are created with its own token, and their
  // ids are then used by our owner.
  std::string theirs = ok("POST", "/inventory/orgs/" + other_org + "/catalog", {{"name", "Their beans"}}, other)["id"];
  std::string their_category = ok("GET", "/inventory/orgs/" + other_org + "/categories", nullptr, other)[0]["id"];
  auto their_count = ok("POST", "/stocktakes/branches/" + other_branch, {{"org_ingredient_ids", {theirs}}}, other);
  std::string tc = their_count["id"];
  std::string mine = entry_named("Sugar")["id"];

  // Each case must answer 404 to our owner. That holds whether the path names the other org or
  // branch, or names our org with one of their ids.
  struct Case {
    const char* method;
    std::string path;
    json body;
  } cases[] = {
      {"GET", "/inventory/orgs/" + other_org + "/catalog", nullptr},
      {"POST", "/inventory/orgs/" + other_org + "/catalog", {{"name", "Sneaky"}}},
      {"PATCH", catalog() + "/" + theirs, {{"name", "Mine now"}}},
      {"PATCH", "/inventory/orgs/" + other_org + "/catalog/" + theirs, {{"name", "Mine now"}}},
      {"GET", "/inventory/orgs/" + other_org + "/categories", nullptr},
      {"POST", "/inventory/orgs/" + other_org + "/categories", {{"name", "Sneaky"}}},
      {"PATCH", "/inventory/orgs/" + org + "/categories/" + their_category, {{"name", "Mine"}}},
      {"DELETE", "/inventory/orgs/" + org + "/categories/" + their_category, nullptr},
      {"GET", "/inventory/orgs/" + other_org + "/settings", nullptr},
      {"PUT", "/inventory/orgs/" + other_org + "/settings", {{"stocktake_variance_threshold_pct", 5}}},
      {"GET", "/purchasing/orgs/" + other_org + "/suppliers", nullptr},
      {"GET", "/inventory/branches/" + other_branch + "/stock", nullptr},
      {"PUT", "/inventory/branches/" + other_branch + "/stock/" + theirs + "/par", {{"par_min", 1}, {"par_max", 2}}},
      {"PUT", "/inventory/branches/" + zamalek + "/stock/" + theirs + "/par", {{"par_min", 1}, {"par_max", 2}}},
      {"GET", "/inventory/branches/" + other_branch + "/movements", nullptr},
      {"GET", "/reports/branches/" + other_branch + "/inventory-valuation", nullptr},
      {"GET", "/reports/orgs/" + other_org + "/inventory-valuation", nullptr},
      {"GET", "/reports/branches/" + other_branch + "/low-stock", nullptr},
      {"GET", "/reports/orgs/" + other_org + "/low-stock", nullptr},
      {"GET", "/stocktakes/branches/" + other_branch, nullptr},
      {"POST", "/stocktakes/branches/" + other_branch, json::object()},
      {"GET", "/stocktakes/" + tc, nullptr},
      {"PUT", "/stocktakes/" + tc + "/items", {{"items", json::array()}}},
      {"POST", "/stocktakes/" + tc + "/finalize", nullptr},
      {"POST", "/stocktakes/" + tc + "/cancel", nullptr},
      {"GET", "/stocktakes/" + tc + "/variance-report", nullptr},
  };
  for (const auto& c : cases) {
    auto a = call(c.method, c.path, owner, c.body);
    EXPECT_EQ(a.status, 404) << c.method << " " << c.path << ": " << a.body.dump();
  }
  // Their ingredient named in our own requests is refused on its field.
  auto a = call("GET", "/inventory/branches/" + zamalek + "/movements?org_ingredient_id=" + theirs, owner);
  // An id belonging to the other shop inside our own request is a bad field value (422 on
  // org_ingredient_id), not a missing resource.
  EXPECT_EQ(a.status, 422);
  EXPECT_EQ(a.body["vars"]["field"], "org_ingredient_id");
  a = call("POST", "/stocktakes/branches/" + zamalek, owner, {{"org_ingredient_ids", {mine, theirs}}});
  EXPECT_EQ(a.status, 422);
  // Only the second id in the list is foreign, and the error names it by index.
  EXPECT_EQ(a.body["vars"]["field"], "org_ingredient_ids[1]");
  // The other shop's first catalogue entry still has its name, so none of the refused PATCHes
  // renamed it.
  EXPECT_EQ(ok("GET", "/inventory/orgs/" + other_org + "/catalog", nullptr, other)[0]["name"], "Their beans");
}

TEST_F(InventoryTest, SettingsKeepTheToleranceNewCountsFreeze) {
  std::string path = "/inventory/orgs/" + org + "/settings";
  EXPECT_EQ(ok("GET", path)["stocktake_variance_threshold_pct"], 10.0);
  // Negative values, values above 100, strings and null are all refused on the tolerance field.
  for (json bad : {json(-1), json(100.5), json("ten"), json(nullptr)}) {
    auto a = call("PUT", path, owner, {{"stocktake_variance_threshold_pct", bad}});
    EXPECT_EQ(a.status, 422) << bad.dump();
    EXPECT_EQ(a.body["vars"]["field"], "stocktake_variance_threshold_pct");
  }
  EXPECT_EQ(ok("PUT", path, {{"stocktake_variance_threshold_pct", 12.5}})["stocktake_variance_threshold_pct"], 12.5);
  std::string cumin = new_ingredient("Cumin", "g");
  // A count started while the tolerance is 12.5 keeps 12.5 after the setting goes back to 10, so
  // each count freezes the tolerance it started with.
  auto started = ok("POST", "/stocktakes/branches/" + maadi, {{"org_ingredient_ids", {cumin}}});
  // This also restores the tolerance of 10 that was read at the start of this test.
  ok("PUT", path, {{"stocktake_variance_threshold_pct", 10}});
  EXPECT_EQ(ok("GET", "/stocktakes/" + started["id"].get<std::string>())["variance_threshold_pct"], 12.5);
  // The count is cancelled so it does not stay open at Maadi.
  ok("POST", "/stocktakes/" + started["id"].get<std::string>() + "/cancel");
}

}  // namespace
