// The stock ledger's promise on the demo shop, in process: after any mix of
// movements, counts, unit changes and failures between a movement and its
// balance, every stock row's on hand equals the sum of its movements, its last
// movement's balance_after and the running sum at every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "areas.h"
#include "common/crypto.h"
#include "inventory/catalog.h"
#include "inventory/counts.h"
#include "inventory/ledger.h"
#include "seed/seed.h"
#include "service_process.h"
#include "store/sqlite_database.h"

using namespace velmora;
namespace ledger = velmora::inventory::ledger;
namespace fs = std::filesystem;

namespace {

// Shop is a throwaway demo shop: a database file in a fresh directory, migrated and seeded, plus
// the services the seed needs. The constructor records the seeded org's id, the owner's user id
// and the org's branch ids.
struct Shop {
  fs::path dir = velmora::testing::fresh_dir();
  store::SqliteDatabase db{(dir / "t.db").string(), 2};
  EventBus bus{16};
  Clock clock;
  TokenSigner signer{crypto::random_bytes(32)};
  RateLimiter limiter{1, 1};
  FaultSwitch faults;
  Outbox outbox;
  Services svc{{}, db, bus, clock, signer, PermissionCatalogue::builtin(), limiter, faults, outbox, {}};
  // Empty until the constructor reads them back from the seeded rows.
  std::string org, user;
  std::vector<std::string> branches;

  Shop() {
    crypto::init();
    // Set before seeding, so the seed sees the test password in the settings.
    svc.settings.demo_password = velmora::testing::kDemoPassword;
    // Migrations must run before the seed, which writes into the migrated tables.
    db.migrate(areas::migrations(), areas::renamed_migrations());
    // The seed's progress output goes into a stream that is never read.
    std::ostringstream quiet;
    seed::demo(svc, quiet);
    db.read([&](store::Tx& tx) {
      org = tx.one("SELECT id FROM orgs WHERE slug = 'bean-there'")->text(0);
      user = tx.one("SELECT id FROM users WHERE email = 'owner@demo.velmora.local'")->text(0);
      // Ordered by name, so with the fixed seed in the random test each index names the same
      // branch on every run.
      for (const auto& r : tx.query("SELECT id FROM branches WHERE org_id = ? ORDER BY name", {org}))
        branches.push_back(r.text(0));
    });
  }
  ~Shop() { fs::remove_all(dir); }

  // Every way the ledger could disagree with itself, as messages.
  std::vector<std::string> disagreements() {
    // Empty means consistent. For each stock row of the org, its movements are replayed in seq
    // order. seq must run 1, 2, 3 with no gap, and each balance_after must equal the running sum.
    // At the end, on_hand must equal the sum and movement_count the number of movements. Example:
    // quantities +5 then -2 need balances 5 and 3, on hand 3 and a count of 2. A row with no
    // movements must show 0 and 0. Movements with no stock row are not visited.
    std::vector<std::string> out;
    db.read([&](store::Tx& tx) {
      for (const auto& row : tx.query("SELECT branch_id, ingredient_id, on_hand, movement_count FROM stock_levels "
                                      "WHERE org_id = ?",
                                      {org})) {
        std::int64_t sum = 0, seq = 0;
        std::string where = row.text(0) + "/" + row.text(1);
        for (const auto& m : tx.query("SELECT seq, quantity, balance_after FROM stock_movements "
                                      "WHERE org_id = ? AND branch_id = ? AND ingredient_id = ? ORDER BY seq",
                                      {org, row.text(0), row.text(1)})) {
          sum += m.integer(1);
          if (m.integer(0) != ++seq) out.push_back(where + ": a gap in the sequence at " + std::to_string(seq));
          if (m.integer(2) != sum) out.push_back(where + ": balance_after is not the running sum at " + std::to_string(seq));
        }
        if (row.integer(2) != sum) out.push_back(where + ": on hand " + std::to_string(row.integer(2)) + " but movements sum to " + std::to_string(sum));
        if (row.integer(3) != seq) out.push_back(where + ": movement_count is off");
      }
    });
    return out;
  }
};

TEST(InventoryLedger, OnHandEqualsItsMovementsAfterRandomCountsUnitChangesAndFailures) {
  Shop shop;
  // The seed itself must be consistent, so any later disagreement belongs to a step.
  ASSERT_TRUE(shop.disagreements().empty());
  struct Item {
    std::string id, unit;
  };
  std::vector<Item> items;
  shop.db.read([&](store::Tx& tx) {
    // 'pcs' is left out because the unit change below only toggles g/kg and ml/l. Any other unit
    // would be sent to ml. The name order and the limit keep the item list the same from run to
    // run.
    for (const auto& r : tx.query("SELECT id, unit FROM ingredients WHERE org_id = ? AND unit <> 'pcs' ORDER BY name "
                                  "LIMIT 8",
                                  {shop.org}))
      items.push_back({r.text(0), r.text(1)});
  });
  // A fixed seed replays the same 400 steps, so a reported step number can be reproduced.
  std::mt19937 rng(20261214);
  // Returns a reference, so changing a picked item's unit updates the vector. The vector must not
  // be empty, or size() - 1 wraps around.
  auto pick = [&](auto& v) -> auto& { return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)]; };
  std::vector<std::string> types = {"sale", "void_restock", "waste", "purchase_in", "transfer_in", "transfer_out"};
  int failed = 0;
  // Each step's instant is 60000 later than the one before, so the instants rise strictly.
  std::int64_t at = 1800000000000;
  for (int step = 0; step < 400; ++step) {
    auto& item = pick(items);
    const std::string& branch = pick(shop.branches);
    std::string now = store::instant(at += 60000);
    // 0–3 post a movement, 4 posts one that fails, 5–6 change the unit, 7–8 finalize a count and 9
    // cancels one. That gives about 40 failures expected in 400 steps.
    int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    if (kind <= 4) {  // a movement, sometimes failing between the movement and its balance
      bool fail = kind == 4;
      ledger::Movement m{.org_id = shop.org, .branch_id = branch, .ingredient_id = item.id, .type = pick(types),
                         .quantity = std::uniform_int_distribution<std::int64_t>(-5000, 5000)(rng), .at = now};
      if (m.type == "purchase_in") m.value = std::uniform_int_distribution<std::int64_t>(0, 90000000)(rng);
      std::optional<ledger::Level> before;
      // Read before posting, so a failed post can be shown to have left the level as it found it.
      shop.db.read([&](store::Tx& tx) { before = ledger::level(tx, shop.org, branch, item.id); });
      // Arms the ledger's test hook so the next post throws after writing the movement but before
      // its balance.
      if (fail) ledger::testing::fail_between_movement_and_balance(1);
      try {
        // The throw leaves db.write, and the whole write must be rolled back. The catch then
        // checks that the row's existence and movement count are unchanged.
        shop.db.write([&](store::Tx& tx) { ledger::post(tx, m); });
        EXPECT_FALSE(fail);
      } catch (const std::runtime_error&) {
        EXPECT_TRUE(fail);
        ++failed;
        std::optional<ledger::Level> after;
        shop.db.read([&](store::Tx& tx) { after = ledger::level(tx, shop.org, branch, item.id); });
        EXPECT_EQ(after.has_value(), before.has_value());
        if (after && before) EXPECT_EQ(after->movements, before->movements);
      }
    } else if (kind <= 6) {  // a unit change within the family
      // g↔kg and ml↔l. Any other unit maps to ml.
      std::string to = item.unit == "g" ? "kg" : item.unit == "kg" ? "g" : item.unit == "ml" ? "l" : "ml";
      shop.db.write([&](store::Tx& tx) { inventory::change_ingredient_unit(tx, shop.org, item.id, item.unit, to); });
      // Keeps the local copy current, so the next change of this item passes the right from-unit.
      item.unit = to;
    } else {  // a count of a few items, finalized (or cancelled) at once
      std::vector<std::string> chosen = {item.id, pick(items).id};
      // The two picks may land on the same ingredient, and a count holds one line per ingredient.
      if (chosen[0] == chosen[1]) chosen.pop_back();
      bool finalize = kind != 9;
      shop.db.write([&](store::Tx& tx) {
        std::string id = inventory::start_count(tx, shop.org, branch, {.ingredient_ids = chosen}, std::nullopt,
                                                shop.user, now);
        std::vector<inventory::CountedLine> lines;
        for (const auto& c : chosen)
          lines.push_back({c, std::uniform_int_distribution<std::int64_t>(0, 40000)(rng), std::string("other")});
        inventory::save_count_lines(tx, shop.org, id, lines);
        if (finalize) {
          inventory::finalize_count(tx, shop.org, id, shop.user, now);
        } else {
          // The cancel is done with direct SQL. It clears open_branch_id together with the status,
          // and it posts nothing.
          tx.exec("UPDATE stocktakes SET status = 'cancelled', open_branch_id = NULL WHERE id = ?", {id});
        }
      });
    }
    auto problems = shop.disagreements();
    // Stops at the first step that breaks the ledger and shows only the first disagreement.
    ASSERT_TRUE(problems.empty()) << "after step " << step << ": " << problems.front();
  }
  // Proves the failure path was actually exercised many times, not just once.
  EXPECT_GT(failed, 10);
}

TEST(InventoryLedger, PurchasesAverageTheBranchCostByQuantity) {
  Shop shop;
  std::string beans, branch = shop.branches[0];
  shop.db.read([&](store::Tx& tx) {
    // The variable named beans holds the id of the ingredient named Honey.
    beans = tx.one("SELECT id FROM ingredients WHERE org_id = ? AND name = 'Honey'", {shop.org})->text(0);
  });
  auto post = [&](std::int64_t qty, std::optional<std::int64_t> value) {
    shop.db.write([&](store::Tx& tx) {
      ledger::post(tx, {.org_id = shop.org, .branch_id = branch, .ingredient_id = beans, .type = "purchase_in",
                        .quantity = qty, .at = store::instant(1800000000000), .value = value});
    });
  };
  std::optional<ledger::Level> l;
  auto read = [&] { shop.db.read([&](store::Tx& tx) { l = ledger::level(tx, shop.org, branch, beans); }); };
  read();
  // An absent level would mean 0, but the seed must have left some stock for the sale below to
  // clear.
  inventory::Milli start = l ? l->on_hand : 0;
  ASSERT_GT(start, 0);
  // Take the shelf to zero, then: 2 kg for 600.00 EGP, 1 kg for 450.00 EGP.
  shop.db.write([&](store::Tx& tx) {
    // Selling exactly the current on hand brings the shelf to 0, so the next purchase sets the
    // cost instead of being averaged with old stock.
    ledger::post(tx, {.org_id = shop.org, .branch_id = branch, .ingredient_id = beans, .type = "sale",
                      .quantity = -start, .at = store::instant(1800000000000)});
  });
  // Quantities are in thousandths, so 2000 is 2 kg. 60000 piastres over 2 kg is 30000 per kg, in
  // millionths.
  post(2000, 60000 * inventory::kMicro);
  read();
  EXPECT_EQ(l->cost, 30000 * inventory::kMicro);
  post(1000, 45000 * inventory::kMicro);
  read();
  EXPECT_EQ(l->cost, 35000 * inventory::kMicro);  // (600 + 450) / 3 kg
  // A third of a kilo for one pound: the average keeps fractions of a piastre.
  post(333, 100 * inventory::kMicro);
  read();
  // 35000 × 3 + 100 = 105100 piastres over 3.333 kg gives 31533.153315… per kg. Scaled by a
  // million, that is 31533153315.
  EXPECT_EQ(l->cost, 31533153315);  // (3 x 35000 + 100) / 3.333, in millionths of a piastre
}

TEST(InventoryLedger, AUnitChangeRewritesRecipeLinesWrittenInTheOldUnit) {
  Shop shop;
  std::string oat;
  std::vector<std::pair<std::int64_t, std::string>> before, after;
  // Gathers the ingredient's quantity and unit from both option recipe lines and recipe lines,
  // sorted so before and after can be compared as sets.
  auto lines = [&](store::Tx& tx) {
    std::vector<std::pair<std::int64_t, std::string>> out;
    for (const auto& r : tx.query("SELECT quantity_milli, unit FROM option_recipe_lines WHERE org_id = ? AND "
                                  "ingredient_id = ? UNION ALL SELECT quantity_milli, unit FROM recipe_lines WHERE "
                                  "org_id = ? AND ingredient_id = ?",
                                  {shop.org, oat, shop.org, oat}))
      out.emplace_back(r.integer(0), r.text(1));
    std::sort(out.begin(), out.end());
    return out;
  };
  // One write transaction, so both snapshots and the change see the same rows.
  shop.db.write([&](store::Tx& tx) {
    oat = tx.one("SELECT id FROM ingredients WHERE org_id = ? AND name = 'Oat milk'", {shop.org})->text(0);
    before = lines(tx);
    inventory::change_ingredient_unit(tx, shop.org, oat, "l", "ml");
    after = lines(tx);
  });
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(after.size(), before.size());
  int rewritten = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i].second != "l") continue;
    ++rewritten;
    // Each line written in litres must reappear in millilitres with its quantity × 1000. For
    // example, 0.2 l stored as 200 must become 200000 ml.
    EXPECT_TRUE(std::find(after.begin(), after.end(), std::make_pair(before[i].first * 1000, std::string("ml"))) !=
                after.end());
  }
  // Without at least one litre line, the rewrite would go unchecked.
  EXPECT_GT(rewritten, 0);
  // Lines already in other units are left alone, but none may still say litres.
  for (const auto& l : after) EXPECT_NE(l.second, "l");
}

}  // namespace
