/*
 * Prices a combo from a guest's picks: combo_quote checks each pick against the combo's slots and
 * allowed choices, checks each slot's pick count against its bounds, prices every pick's sold size
 * and options, and splits the combo price across the parts. Refusals come back as a ComboOutcome
 * carrying a ComboRefusal, while a sum leaving the safe whole-number range is a
 * kExpectedWholeNumber failure. The other two functions total one choice's surcharge or a list of
 * picks' extras.
 */
#include <velmora/core/combos.hpp>

#include <velmora/core/numbers.hpp>

namespace velmora::core {
namespace {

bool in_range(int128 v) { return v <= kMaxSafeWhole && v >= -kMaxSafeWhole; }

// Collects sums and products of money, remembering when one leaves the whole-number range.
struct Checked {
  // Returns 0 in place of an out-of-range value and records it, so a run of computations needs one
  // check of the flag afterwards.
  bool out_of_range = false;
  std::int64_t operator()(int128 v) {
    if (!in_range(v)) {
      out_of_range = true;
      return 0;
    }
    return static_cast<std::int64_t>(v);
  }
};

bool has_size(const ItemView& item, const std::string& label) {
  for (const auto& size : item.sizes)
    if (size.label == label) return true;
  return false;
}

}  // namespace

// A choice naming the menu item wins over any choice for its category, whatever their order in the
// slot.
const ChoiceView* combo_choice_for(const SlotView& slot, std::string_view menu_item_id,
                                   const std::optional<std::string>& category_id) {
  for (const auto& choice : slot.choices)
    if (choice.menu_item_id && *choice.menu_item_id == menu_item_id) return &choice;
  if (!category_id) return nullptr;
  for (const auto& choice : slot.choices)
    if (choice.category_id && *choice.category_id == *category_id) return &choice;
  return nullptr;
}

Result<ComboOutcome> combo_quote(const ComboView& combo, const std::vector<PickIn>& picks, std::int64_t quantity) {
  // A quantity below 1 quotes one combo.
  const std::int64_t combos = quantity < 1 ? 1 : quantity;
  struct Accepted {
    const SlotView* slot;
    const ChoiceView* choice;
  };
  std::vector<Accepted> accepted;
  accepted.reserve(picks.size());
  for (const auto& pick : picks) {
    const SlotView* slot = nullptr;
    // The first slot with the pick's id is used.
    for (const auto& s : combo.slots) {
      if (s.id == pick.slot_id) {
        slot = &s;
        break;
      }
    }
    ComboRefusal refusal;
    refusal.slot_id = pick.slot_id;
    if (slot == nullptr) {
      refusal.kind = ComboRefusalKind::unknown_slot;
      return ComboOutcome{refusal};
    }
    if (pick.quantity < 1) {
      refusal.kind = ComboRefusalKind::bad_quantity;
      return ComboOutcome{refusal};
    }
    const ChoiceView* choice = combo_choice_for(*slot, pick.view.item.id, pick.category_id);
    if (choice == nullptr) {
      refusal.kind = ComboRefusalKind::not_allowed;
      refusal.menu_item_id = pick.view.item.id;
      return ComboOutcome{refusal};
    }
    accepted.push_back({slot, choice});
  }

  // Totals are per slot across all picks and checked in slot order; the first slot below its
  // minimum or above its maximum is the refusal.
  for (const auto& slot : combo.slots) {
    int128 got = 0;
    for (const auto& pick : picks)
      if (pick.slot_id == slot.id) got += pick.quantity;
    if (!in_range(got)) return Failure{kExpectedWholeNumber};
    ComboRefusal refusal;
    refusal.slot_id = slot.id;
    refusal.got = static_cast<std::int64_t>(got);
    if (got < slot.min) {
      refusal.kind = ComboRefusalKind::too_few;
      refusal.bound = slot.min;
      return ComboOutcome{refusal};
    }
    if (got > slot.max) {
      refusal.kind = ComboRefusalKind::too_many;
      refusal.bound = slot.max;
      return ComboOutcome{refusal};
    }
  }

  // Priced in the order the picks were given; parts are then laid out in slot order.
  Checked checked;
  std::vector<PartQuote> priced(picks.size());
  std::vector<std::int64_t> included_prices(picks.size());
  for (std::size_t i = 0; i < picks.size(); ++i) {
    const PickIn& pick = picks[i];
    const ItemView& item = pick.view.item;
    const ChoiceView& choice = *accepted[i].choice;
    auto refuse = [&](const PriceError& error) {
      ComboRefusal refusal;
      refusal.kind = ComboRefusalKind::price;
      refusal.menu_item_id = item.id;
      refusal.error = error;
      return ComboOutcome{refusal};
    };
    const auto default_size = default_size_label(item);
    // The included size is the choice's own label or else the item's default; the sold size is the
    // guest's label or else the included one.
    const auto included = choice.included_size_label ? choice.included_size_label : default_size;
    const auto sold = pick.selection.size_label ? pick.selection.size_label : included;
    const auto sold_price = unit_price(item, sold);
    if (const auto* error = std::get_if<PriceError>(&sold_price)) return refuse(*error);
    // Never refused once the sold size is priced: both need only a priced size to exist.
    const auto included_priced = unit_price(item, included);
    const auto* included_price_ptr = std::get_if<std::int64_t>(&included_priced);
    if (included_price_ptr == nullptr) return refuse(std::get<PriceError>(included_priced));
    const std::int64_t included_price = *included_price_ptr;
    // The options follow the size actually sold, which is the included one unless the
    // guest named another.
    Selection selection = pick.selection;
    selection.size_label = sold;
    auto options = price_options(pick.view, selection);
    if (!options) return options.failure();
    if (const auto* error = std::get_if<PriceError>(&*options)) return refuse(*error);

    PartQuote& part = priced[i];
    part.pick_index = static_cast<std::int64_t>(i);
    part.slot_id = pick.slot_id;
    part.menu_item_id = item.id;
    part.size_label = sold;
    part.included_size_label = included;
    part.pick_quantity = pick.quantity;
    part.unit_price = std::get<std::int64_t>(sold_price);
    part.options = std::get<PricedOptions>(std::move(*options));
    // Extras per unit are the option and optional totals together.
    part.extras_unit = checked(int128{part.options.option_total} + part.options.optional_total);

    std::optional<std::int64_t> size_surcharge;
    // A surcharge the choice lists for the sold size takes precedence; otherwise it is what the
    // sold size costs over the included one, when the item has that size and it costs more:
    // included 400 and sold 550 give 150.
    for (const auto& entry : choice.size_surcharges) {
      if (sold && entry.size_label == *sold) {
        size_surcharge = entry.surcharge;
        break;
      }
    }
    if (!size_surcharge) {
      const int128 upgrade = int128{part.unit_price} - included_price;
      size_surcharge = sold && has_size(item, *sold) && upgrade > 0 ? checked(upgrade) : 0;
    }
    part.surcharge_unit = checked(int128{choice.surcharge} + *size_surcharge);
    included_prices[i] = included_price;
  }
  if (checked.out_of_range) return Failure{kExpectedWholeNumber};

  ComboQuote quote;
  quote.price = combo.price;
  quote.quantity = combos;
  std::vector<bool> placed(picks.size(), false);  // a slot id listed twice places its picks once
  // Parts follow slot order and, within a slot, the order the picks were given; each accepted
  // pick's slot is in the list, so each pick is placed.
  for (const auto& slot : combo.slots)
    for (std::size_t i = 0; i < picks.size(); ++i)
      if (!placed[i] && picks[i].slot_id == slot.id) {
        placed[i] = true;
        quote.parts.push_back(std::move(priced[i]));
      }

  // Weights: the included price of each pick times its units. A negative price would pull
  // shares below zero or above the combo price, so it weighs nothing.
  const std::int64_t shared = combo.price > 0 ? combo.price : 0;
  std::vector<int128> weights;
  int128 total_weight = 0;
  for (const auto& part : quote.parts) {
    const std::int64_t included = included_prices[static_cast<std::size_t>(part.pick_index)];
    weights.push_back(int128{included > 0 ? included : 0} * part.pick_quantity);
    total_weight += weights.back();
    if (!in_range(total_weight)) return Failure{kExpectedWholeNumber};
  }
  // When no part has weight, the price is split equally.
  if (total_weight == 0) {
    for (auto& w : weights) w = 1;
    total_weight = static_cast<int128>(weights.size());
  }
  int128 running = 0, previous_share = 0;
  int128 unit_total = combo.price, list_unit = 0;
  for (std::size_t k = 0; k < quote.parts.size(); ++k) {
    PartQuote& part = quote.parts[k];
    running += weights[k];
    // round(shared x W / T), half away from zero; every term is non-negative.
    const int128 cumulative = (2 * int128{shared} * running + total_weight) / (2 * total_weight);
    // Rounding running totals rather than each share keeps the shares summing to exactly `shared`:
    // with 1000 and three equal weights the cumulative values are 333, 667 and 1000, giving shares
    // 333, 334 and 333.
    part.share_unit = static_cast<std::int64_t>(cumulative - previous_share);
    previous_share = cumulative;

    // Per-unit figures times the number of combos give each part's quantity, share, surcharge,
    // line total and extras total.
    part.quantity = checked(int128{part.pick_quantity} * combos);
    part.combo_share = checked(int128{part.share_unit} * combos);
    part.combo_surcharge = checked(int128{part.surcharge_unit} * part.quantity);
    part.line_total = checked(int128{part.combo_share} + part.combo_surcharge);
    part.addons_total = checked(int128{part.extras_unit} * part.quantity);
    // unit_total is one combo's price plus each pick's surcharge and extras; list_unit is what the
    // picks cost at their sold prices with the same extras; saving_unit is the difference,
    // negative when the combo costs more.
    unit_total += (int128{part.surcharge_unit} + part.extras_unit) * part.pick_quantity;
    list_unit += (int128{part.unit_price} + part.extras_unit) * part.pick_quantity;
    if (!in_range(unit_total) || !in_range(list_unit)) return Failure{kExpectedWholeNumber};
  }
  quote.unit_total = checked(unit_total);
  quote.list_unit = checked(list_unit);
  quote.saving_unit = checked(list_unit - unit_total);
  if (checked.out_of_range) return Failure{kExpectedWholeNumber};
  return ComboOutcome{std::move(quote)};
}

// Adds the extra of the first size matching the label; an absent or unmatched label adds nothing.
Result<std::int64_t> combo_choice_extra(const MenuChoice& choice, const std::optional<std::string>& size_label) {
  int128 extra = choice.surcharge;
  if (size_label) {
    for (const auto& size : choice.sizes) {
      if (size.label == *size_label) {
        extra += size.extra;
        break;
      }
    }
  }
  if (!in_range(extra)) return Failure{kExpectedWholeNumber};
  return static_cast<std::int64_t>(extra);
}

// Sums each pick's per-unit surcharge and extras times its quantity.
Result<std::int64_t> combo_extras(const std::vector<PickShape>& picks) {
  int128 total = 0;
  for (const auto& pick : picks) {
    const int128 per_unit = int128{pick.surcharge_unit} + pick.extras_unit;
    total += per_unit * pick.quantity;
    // Each term is at most 2^107, so checking after every step keeps the sum exact.
    if (!in_range(total)) return Failure{kExpectedWholeNumber};
  }
  return static_cast<std::int64_t>(total);
}

}  // namespace velmora::core
