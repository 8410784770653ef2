// The menu's readers and rules over the demo shop's own rows: the recipe
// resolver and its costing, the pricing view the tills price with, packaging
// specificity and unit changes.
#include <gtest/gtest.h>

#include <velmora/core/pricing.hpp>

#include "menu/catalog.h"
#include "menu/lines.h"
#include "menu/packaging_apply.h"
#include "menu/recipes.h"
#include "menu_fixture.h"

using namespace velmora;
using namespace velmora::menu;
using velmora::testing::DemoDatabase;

namespace {

// The demo database is built on first use and shared, read-only, by every test here except the
// unit-change test.
DemoDatabase& demo() {
  static DemoDatabase db;
  return db;
}

// Joins each line's source with single spaces, e.g. "own base", so a test can check the whole
// order in one comparison.
std::string sources(const std::vector<UsedLine>& lines) {
  std::string out;
  for (const auto& l : lines) out += (out.empty() ? "" : " ") + l.source;
  return out;
}

TEST(MenuDemo, SellsFortyItemsInSixCategoriesEachSizeWithARecipe) {
  demo().db().read([&](store::Tx& tx) {
    const auto& org = demo().org();
    auto items = list_items(tx, org);
    int sellable = 0;
    std::set<std::string> categories;
    for (const auto& item : items) {
      // Combos are checked separately below, so they are not counted among the sellable items.
      if (item.kind == "combo") continue;
      ++sellable;
      ASSERT_TRUE(item.category_id) << item.name;
      categories.insert(*item.category_id);
      EXPECT_FALSE(item.name_ar.empty()) << item.name;
      ASSERT_FALSE(item.sizes.empty()) << item.name;
      // Every size of every sellable item must resolve to at least one recipe line.
      for (const auto& s : item.sizes) EXPECT_FALSE(size_recipe(tx, org, s.id).empty()) << item.name << " " << s.label;
    }
    EXPECT_GE(sellable, 40);
    EXPECT_EQ(categories.size(), 6u);

    auto combos = list_combos(tx, org);
    ASSERT_EQ(combos.size(), 2u);
    // Each of the two combos needs at least two slots, and each slot needs at least one choice.
    for (const auto& c : combos) {
      EXPECT_GE(c.slots.size(), 2u) << c.name;
      for (const auto& s : c.slots) EXPECT_FALSE(s.choices.empty()) << c.name << " " << s.name;
    }
  });
}

TEST(MenuRecipes, EffectiveLinesFollowTheirSourcesInOrder) {
  demo().db().read([&](store::Tx& tx) {
    const auto& org = demo().org();
    // The base's L column replaces its All-sizes amount.
    auto cappuccino_m = size_recipe(tx, org, demo_size(tx, org, "Cappuccino", "M"));
    auto cappuccino_l = size_recipe(tx, org, demo_size(tx, org, "Cappuccino", "L"));
    EXPECT_EQ(sources(cappuccino_m), "own base");
    // Index 1 is the base's line. The base gives 18 for M, while its L column gives 27 for the L
    // size.
    EXPECT_DOUBLE_EQ(cappuccino_m[1].quantity, 18);
    EXPECT_DOUBLE_EQ(cappuccino_l[1].quantity, 27);
    // An own line replaces the base's line of the same ingredient.
    auto flat_white = size_recipe(tx, org, demo_size(tx, org, "Flat White", "one_size"));
    EXPECT_EQ(sources(flat_white), "own own");
    EXPECT_DOUBLE_EQ(flat_white[0].quantity, 20);
    // Long Black follows Americano size by size.
    for (const char* label : {"S", "L"}) {
      auto long_black = size_recipe(tx, org, demo_size(tx, org, "Long Black", label));
      auto americano = size_recipe(tx, org, demo_size(tx, org, "Americano", label));
      ASSERT_EQ(long_black.size(), americano.size());
      EXPECT_EQ(sources(long_black), "linked");
      // Long Black's lines come only from Americano, one line per Americano line at the same
      // quantity, for both S and L.
      EXPECT_DOUBLE_EQ(long_black[0].quantity, americano[0].quantity);
    }
    // Packaging rules applied in the demo: iced drinks carry a cup, a lid and a straw.
    EXPECT_EQ(sources(size_recipe(tx, org, demo_size(tx, org, "Iced Latte", "L"))), "own own base rule rule rule");
  });
}

TEST(MenuRecipes, CostComesFromTheCoreAndAMissingCostLeavesItIncomplete) {
  demo().db().read([&](store::Tx& tx) {
    const auto& org = demo().org();
    RecipeReader reader(tx, org);
    auto latte = find_item(tx, org, demo_item(tx, org, "Latte"));
    SizeRef m{demo_size(tx, org, "Latte", "M"), latte->id, "M", std::nullopt, std::nullopt};
    // 18 g of beans at 950.00/kg and 250 ml of milk at 42.50/l: 1710 + 1062.5, rounded once.
    EXPECT_EQ(reader.cost(reader.effective(m)), (core::RecipeCost{2773, true}));
    auto cardamom = inventory::demo_ingredient(tx, org, "Cardamom");
    auto lines = reader.effective(m);
    // Cardamom has no cost, so one such line marks the whole recipe incomplete.
    lines.push_back({cardamom, 1000, "g", "own"});
    EXPECT_FALSE(reader.cost(lines).complete);
    // A line whose unit does not convert counts as missing.
    EXPECT_FALSE(reader.cost({{inventory::demo_ingredient(tx, org, "Espresso beans"), 1000, "pcs", "own"}}).complete);
  });
}

TEST(MenuPricing, TheCatalogueViewPricesSwapsOverTheDrinksOwnMilk) {
  demo().db().read([&](store::Tx& tx) {
    const auto& org = demo().org();
    auto view = catalog_view(tx, org, demo_item(tx, org, "Latte"));
    ASSERT_TRUE(view);
    // At the default price, Oat costs 1500 and Vanilla 1000, and the oat milk is priced as a swap
    // for the drink's own milk.
    core::Selection pick{"L", {{demo_option(tx, org, "Oat"), 1}, {demo_option(tx, org, "Vanilla"), 1}}, {}};
    auto line = core::price_line(*view, pick);
    ASSERT_TRUE(line.ok());
    const auto* priced = std::get_if<core::PricedLine>(&line.value());
    ASSERT_TRUE(priced);
    EXPECT_EQ(priced->unit_price, 9000);
    EXPECT_EQ(priced->priced.option_total, 1500 + 1000);
    EXPECT_TRUE(priced->priced.options[0].is_swap);

    // At Maadi the branch prices apply: Latte L 95.00 and oat milk 18.00.
    auto maadi = catalog_view(tx, org, demo_item(tx, org, "Latte"), demo().branch("Maadi"));
    auto at_maadi = std::get<core::PricedLine>(core::price_line(*maadi, pick).value());
    EXPECT_EQ(at_maadi.unit_price, 9500);
    EXPECT_EQ(at_maadi.priced.option_total, 1800 + 1000);
  });
}

TEST(MenuPackaging, TheMostSpecificRuleWinsInThisOrder) {
  const std::optional<std::string> none, item = "i", category = "c", size = "M";
  struct Case {
    RuleMatch rule;
    int rank;
  };
  // An item rule ranks highest: 6 with a size, 5 without, and the category does not change it.
  // Without an item, category and size give 4, category alone 3, size alone 2, and a rule with
  // nothing set gives 1.
  for (const auto& c : std::vector<Case>{{{item, none, size}, 6},
                                         {{item, category, none}, 5},
                                         {{item, none, none}, 5},
                                         {{none, category, size}, 4},
                                         {{none, category, none}, 3},
                                         {{none, none, size}, 2},
                                         {{none, none, none}, 1}})
    EXPECT_EQ(specificity(c.rule), c.rank);
  EXPECT_TRUE(matches({none, category, size}, "x", "c", "M"));
  // A rule that names a category does not match an item that has no category.
  EXPECT_FALSE(matches({none, category, size}, "x", std::nullopt, "M"));
  // An item rule matches only that item. Item "x" fails against rule "i" even though category and
  // size fit.
  EXPECT_FALSE(matches({item, none, none}, "x", "c", "M"));
}

TEST(MenuUnits, AUnitChangeRewritesOnlyLinesThatStayExact) {
  // This test uses its own database and a write transaction, so the shared demo stays unchanged.
  DemoDatabase db;
  db.db().write([&](store::Tx& tx) {
    const auto& org = db.org();
    auto beans = inventory::demo_ingredient(tx, org, "Espresso beans");
    auto size = demo_size(tx, org, "Cortado", "one_size");
    // Quantities here are in thousandths: 18000 is 18 g and 500 is 0.5 g.
    replace_own_lines(tx, org, size, {{beans, 18000, "g", {}}, {beans, 500, "g", {}}});
    // Converting g to kg divides by 1000. 18 g becomes 18 thousandths of a kg, an exact integer,
    // so that line is rewritten. 0.5 g would be 0.5 thousandths of a kg, which is not whole, so
    // that line keeps its grams.
    convert_recipe_units(tx, org, beans, "g", "kg");
    auto rows = tx.query("SELECT quantity_milli, unit FROM recipe_lines WHERE size_id = ? ORDER BY sort", {size});
    EXPECT_EQ(rows[0].integer(0), 18);  // 18 g is 0.018 kg
    EXPECT_EQ(rows[0].text(1), "kg");
    EXPECT_EQ(rows[1].integer(0), 500);  // half a gram would round away: kept in grams
    EXPECT_EQ(rows[1].text(1), "g");
  });
}

}  // namespace
