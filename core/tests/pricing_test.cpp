#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include <velmora/core/numbers.hpp>
#include <velmora/core/pricing.hpp>

namespace velmora::core {
namespace {

OptionView swap_option(std::string id, std::string slug, std::string category, std::int64_t price, std::string replaces) {
  OptionView o;
  o.id = std::move(id);
  o.name = o.id;
  o.kind = "swap";
  o.price = price;
  o.effect = "swaps";
  o.swap_category_slug = std::move(slug);
  o.swap_category_id = std::move(category);
  o.replaces = IngredientRef{std::move(replaces), "r", "ml"};
  return o;
}

// A catalogue with swaps in three families, plain add-ons and a priced base, on which
// random selections are priced.
CatalogView catalogue() {
  CatalogView c;
  c.item.id = "latte";
  c.item.sizes = {{"S", 1000, true, std::nullopt}, {"M", 1500, true, std::nullopt}};
  c.item.recipe = {{"M", "milk", "whole"}, {"S", "milk", "whole"}, {"M", "coffee_bean", "house"}};
  c.item.bases = {{"whole", {{"whole_opt", "Whole", "milk", 400, std::nullopt, "cat_milk"}}},
                  {"house", {{"house_opt", "House", "bean", 900, std::nullopt, "cat_bean"}}}};
  c.options = {swap_option("oat", "milk", "cat_milk", 300, "oat"), swap_option("soy", "milk", "cat_milk", 650, "soy"),
               swap_option("whole_opt", "milk", "cat_milk", 400, "whole"),
               swap_option("dark", "coffee_bean", "cat_bean", 1200, "dark"),
               swap_option("almond", "nut", "cat_nut", 150, "almond"), swap_option("pecan", "nut", "cat_nut", 250, "pecan")};
  for (int i = 0; i < 3; ++i) {
    OptionView addon;
    addon.id = "addon" + std::to_string(i);
    addon.name = addon.id;
    addon.kind = "addon";
    addon.price = 100 * (i + 1);
    c.options.push_back(addon);
  }
  return c;
}

std::string family_of(const PricedOption& o) { return o.target ? o.target->family : ""; }

// Whatever the guest picks: one swap per family (the last one), picks otherwise kept in
// order, totals equal to the sum of the lines, no line below zero, one note at most.
TEST(PriceOptions, RandomSelectionsKeepOneSwapPerFamilyAndAddUp) {
  const CatalogView c = catalogue();
  std::mt19937 rng(6);
  for (int round = 0; round < 5000; ++round) {
    Selection s;
    s.size_label = rng() % 3 == 0 ? std::nullopt : std::optional<std::string>(rng() % 2 ? "S" : "M");
    const int n = static_cast<int>(rng() % 8);
    for (int i = 0; i < n; ++i)
      s.options.push_back({c.options[rng() % c.options.size()].id, static_cast<std::int64_t>(rng() % 5) - 1});
    const auto result = price_options(c, s);
    ASSERT_TRUE(result);
    const auto& priced = std::get<PricedOptions>(*result);

    std::map<std::string, std::string> last_of_family;
    std::size_t collapsible = 0;
    std::map<std::string, int> seen;
    for (const auto& pick : s.options) {
      for (const auto& o : c.options)
        if (o.id == pick.id && o.effect) {
          last_of_family[*o.swap_category_slug] = o.id;
          if (++seen[*o.swap_category_slug] == 2) ++collapsible;
        }
    }
    std::set<std::string> families;
    std::int64_t sum = 0;
    for (const auto& o : priced.options) {
      EXPECT_GE(o.unit_price, 0);
      sum += o.unit_price * o.quantity;
      if (!o.target) continue;
      EXPECT_TRUE(families.insert(family_of(o)).second) << "two swaps of " << family_of(o);
      EXPECT_EQ(last_of_family[o.target->slug], o.id);
    }
    EXPECT_EQ(sum, priced.option_total);
    EXPECT_EQ(priced.notes.size(), collapsible > 0 ? 1u : 0u);
  }
}

TEST(PriceOptions, TotalsBeyondTheWholeNumberRangeFailInsteadOfWrapping) {
  CatalogView c = catalogue();
  c.options[6].price = kMaxSafeWhole;
  Selection s;
  s.options = {{c.options[6].id, 2}};
  const auto result = price_options(c, s);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.message(), kExpectedWholeNumber);
  // A swap whose price minus the base's leaves the range fails the same way.
  c = catalogue();
  c.options[0].price = kMaxSafeWhole;
  c.item.bases[0].candidates[0].price = -kMaxSafeWhole;
  EXPECT_FALSE(option_charge(c, "M", "oat"));
}

// The charge of an option on its own is the unit price it gets when picked alone.
TEST(OptionCharge, AgreesWithALonePick) {
  const CatalogView c = catalogue();
  for (const auto* size : {"S", "M", "L"})
    for (const auto& o : c.options) {
      Selection s;
      s.size_label = size;
      s.options = {{o.id, std::nullopt}};
      const auto priced = price_options(c, s);
      ASSERT_TRUE(priced);
      EXPECT_EQ(**option_charge(c, size, o.id), std::get<PricedOptions>(*priced).options.at(0).unit_price) << o.id;
    }
}

}  // namespace
}  // namespace velmora::core
