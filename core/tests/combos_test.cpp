/*
 * Property and edge tests for combo_quote, which splits a combo's price into one share per pick.
 * Random combos of one to four slots take picks at zero, negative, huge or small prices and random
 * quantities. Each quote must have shares that sum to the price, none of them negative, with unit
 * and line totals that follow from the price, surcharges and combo count. A second test checks
 * that a dearer pick never gets a clearly smaller share, and a third that figures past
 * kMaxSafeWhole fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <velmora/core/combos.hpp>
#include <velmora/core/numbers.hpp>

namespace velmora::core {
namespace {

// Builds a catalog view whose only size carries the given price.
CatalogView item_priced(std::string id, std::int64_t price) {
  CatalogView c;
  c.item.id = std::move(id);
  c.item.sizes = {{"one", price, true, std::nullopt}};
  return c;
}

// Any combo, any picks and prices: the shares of one combo add up to its price exactly
// (0 when the price is negative), none is negative, and the totals follow from the parts.
TEST(ComboQuote, SharesAlwaysAddUpToTheComboPriceAndNoneIsNegative) {
  std::mt19937_64 rng(2026);
  // Zero, negative and prices up to 10^12 each come one time in six; the other half of prices stay
  // below 10,000.
  auto pick_price = [&]() -> std::int64_t {
    switch (rng() % 6) {
      case 0: return 0;
      case 1: return -static_cast<std::int64_t>(rng() % 1000);
      case 2: return static_cast<std::int64_t>(rng() % 1'000'000'000'000);
      default: return static_cast<std::int64_t>(rng() % 10'000);
    }
  };
  int quoted = 0;
  for (int round = 0; round < 20000; ++round) {
    ComboView combo;
    combo.id = "c";
    // One combo in ten has a negative price, which is shared out as 0.
    combo.price = rng() % 10 == 0 ? -static_cast<std::int64_t>(rng() % 500)
                                  : static_cast<std::int64_t>(rng() % (rng() % 2 ? 100 : 100'000'000'000));
    std::vector<PickIn> picks;
    const int slots = 1 + static_cast<int>(rng() % 4);
    for (int s = 0; s < slots; ++s) {
      SlotView slot;
      slot.id = "s" + std::to_string(s);
      slot.min = 0;
      // The wide bounds keep the random picks within each slot, so every quote is expected to
      // succeed.
      slot.max = 20;
      ChoiceView choice;
      choice.category_id = "any";
      choice.surcharge = static_cast<std::int64_t>(rng() % 300);
      slot.choices.push_back(choice);
      combo.slots.push_back(slot);
      const int n = static_cast<int>(rng() % 4);
      for (int p = 0; p < n; ++p) {
        PickIn pick;
        pick.slot_id = slot.id;
        pick.view = item_priced("i" + std::to_string(p), pick_price());
        pick.category_id = "any";
        pick.quantity = 1 + static_cast<std::int64_t>(rng() % 3);
        picks.push_back(pick);
      }
    }
    // Shuffling puts picks of one slot apart in the input.
    std::shuffle(picks.begin(), picks.end(), rng);
    const std::int64_t combos = 1 + static_cast<std::int64_t>(rng() % 5);
    const auto result = combo_quote(combo, picks, combos);
    ASSERT_TRUE(result);
    const auto& quote = std::get<ComboQuote>(*result);
    ASSERT_EQ(quote.parts.size(), picks.size());
    // No picks gives no parts; only rounds with picks count towards the 10,000 minimum.
    if (picks.empty()) continue;
    ++quoted;
    // unit_total starts at the combo price and adds each surcharge times its pick quantity.
    std::int64_t shares = 0, line_totals = 0, unit_total = combo.price;
    for (const auto& part : quote.parts) {
      EXPECT_GE(part.share_unit, 0);
      shares += part.share_unit;
      line_totals += part.line_total;
      unit_total += part.surcharge_unit * part.pick_quantity;
      EXPECT_EQ(part.combo_share, part.share_unit * combos);
    }
    const std::int64_t shared = std::max<std::int64_t>(combo.price, 0);
    EXPECT_EQ(shares, shared) << "round " << round;
    EXPECT_EQ(quote.unit_total, unit_total);
    // E.g. price −200, surcharges 50 and 2 combos: unit_total −150, so line totals are (−150 + 200
    // + 0) × 2 = 100.
    EXPECT_EQ(line_totals, (unit_total - combo.price + shared) * combos);
  }
  EXPECT_GT(quoted, 10000);
}

// Shares follow the weights: a pick worth twice another never gets less of the price.
TEST(ComboQuote, ADearerPickNeverTakesASmallerShare) {
  std::mt19937_64 rng(7);
  for (int round = 0; round < 5000; ++round) {
    ComboView combo;
    combo.id = "c";
    combo.price = static_cast<std::int64_t>(rng() % 100'000);
    SlotView slot{"a", std::nullopt, 0, 2, 2, std::nullopt, std::nullopt, {}};
    slot.choices.push_back(ChoiceView{std::nullopt, std::nullopt, "any", 0, std::nullopt, {}, 0});
    combo.slots.push_back(slot);
    const std::int64_t cheap = static_cast<std::int64_t>(rng() % 5000);
    std::vector<PickIn> picks(2);
    picks[0] = {"a", item_priced("x", cheap), "any", {}, 1};
    // The second price always exceeds twice the first; the comparison allows one unit of rounding.
    picks[1] = {"a", item_priced("y", cheap * 2 + 1), "any", {}, 1};
    const auto result = combo_quote(combo, picks, 1);
    ASSERT_TRUE(result);
    const auto& quote = std::get<ComboQuote>(*result);
    EXPECT_LE(quote.parts[0].share_unit, quote.parts[1].share_unit + 1) << combo.price << ' ' << cheap;
  }
}

TEST(ComboQuote, FiguresBeyondTheWholeNumberRangeFail) {
  ComboView combo;
  combo.id = "c";
  combo.price = 100;
  combo.slots.push_back(SlotView{"a", std::nullopt, 0, 1, 9, std::nullopt, std::nullopt,
                                 {ChoiceView{std::nullopt, "big", std::nullopt, 0, std::nullopt, {}, 0}}});
  // Quantity 2 at kMaxSafeWhole pushes a figure past the safe range, so the quote fails instead of
  // overflowing.
  std::vector<PickIn> picks = {{"a", item_priced("big", kMaxSafeWhole), std::nullopt, {}, 2}};
  const auto result = combo_quote(combo, picks, 1);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.message(), kExpectedWholeNumber);
}

}  // namespace
}  // namespace velmora::core
