/*
 * Prices one catalogue item as a guest configured it: the base unit price for the chosen size, the
 * picked options and the optional add-ons. price_line joins unit_price with price_options, and
 * option_charge prices a lone option through the same price_one helper. Swap options share a
 * family, and only the last pick in each family is priced. Sums are kept in int128 and checked
 * against kMaxSafeWhole before they are narrowed to int64.
 */
#include <velmora/core/pricing.hpp>

#include <velmora/core/numbers.hpp>

namespace velmora::core {
namespace {

bool in_range(int128 v) { return v <= kMaxSafeWhole && v >= -kMaxSafeWhole; }

Failure out_of_range() { return Failure{kExpectedWholeNumber}; }

// Recipe lines and sized option ingredients are matched against this label. With no size named,
// the item's default recipe size is used, then the literal "one_size".
std::string effective_size(const ItemView& item, const std::optional<std::string>& size_label) {
  if (size_label) return *size_label;
  if (item.default_recipe_size) return *item.default_recipe_size;
  return "one_size";
}

const OptionView* find_option(const CatalogView& catalogue, std::string_view id) {
  for (const auto& option : catalogue.options)
    if (option.id == id) return &option;
  return nullptr;
}

// The family decides which earlier picks a swap displaces in price_options. The milk and
// coffee_bean slugs map to the same families as the kind-based fallback below, so older and newer
// options of one sort collapse together. Any other slug gets one family per category id.
std::optional<SwapTarget> swap_target(const OptionView& option) {
  if (option.effect && *option.effect == "swaps" && option.swap_category_slug && option.swap_category_id) {
    const std::string& slug = *option.swap_category_slug;
    std::string family = slug == "milk" ? "milk_type" : slug == "coffee_bean" ? "coffee_type" : "category:" + *option.swap_category_id;
    return SwapTarget{slug, option.swap_category_id, std::move(family)};
  }
  // Options made before swap categories existed carry the swap in their kind.
  if (option.kind == "milk_type") return SwapTarget{"milk", std::nullopt, "milk_type"};
  if (option.kind == "coffee_type") return SwapTarget{"coffee_bean", std::nullopt, "coffee_type"};
  return std::nullopt;
}

// Steps shared by a picked option and a lone option charge: target, base, replacement,
// and the unit price (a swap over the recipe's base pays only the difference).
Result<PricedOption> price_one(const ItemView& item, const OptionView& option, const std::string& size) {
  PricedOption p;
  p.id = option.id;
  p.target = swap_target(option);
  if (p.target) {
    // The base is the first recipe line of this size whose category equals the target slug.
    for (const auto& line : item.recipe) {
      if (line.size_label == size && line.category && *line.category == p.target->slug) {
        p.base_ingredient = line.ingredient_id;
        break;
      }
    }
    if (option.replaces) {
      p.replacement = IngredientLine{option.replaces->name, option.replaces->unit, option.replaces->id};
    } else if (!option.ingredients.empty()) {
      p.replacement = option.ingredients.front();
    }
  }
  p.is_swap = p.target.has_value() && p.replacement.has_value();
  // True when the guest picked the ingredient the recipe already uses; it then costs nothing
  // (early return below).
  p.is_base = p.replacement && p.replacement->id && p.base_ingredient && *p.replacement->id == *p.base_ingredient;
  bool sized_here = false;
  for (const auto& line : option.sized) sized_here = sized_here || line.size_label == size;
  // A swap never counts as adding ingredients. Otherwise the option adds some if it has unsized
  // ingredients or a sized line for this size.
  p.has_ingredients = !p.is_swap && (!option.ingredients.empty() || sized_here);

  if (p.is_base) {
    p.unit_price = 0;
    return p;
  }
  p.unit_price = option.price;
  // Only targets with a category id, not kind-based swaps, are priced over the base. The first
  // candidate of the base ingredient in the same swap category sets the price, and the guest pays
  // the difference, floored at zero. Option 25 over a candidate at 15 gives 10; over a candidate
  // at 30 it gives 0.
  if (p.base_ingredient && p.target->category_id) {
    const BaseCandidates* bases = nullptr;
    for (const auto& entry : item.bases) {
      if (entry.ingredient_id == *p.base_ingredient) {
        bases = &entry;
        break;
      }
    }
    if (bases != nullptr) {
      for (const auto& candidate : bases->candidates) {
        if (!candidate.swap_category_id || *candidate.swap_category_id != *p.target->category_id) continue;
        p.over = BaseOver{candidate.option_id, candidate.name, candidate.price};
        const int128 difference = int128{option.price} - candidate.price;
        if (!in_range(difference)) return out_of_range();
        p.unit_price = difference > 0 ? static_cast<std::int64_t>(difference) : 0;
        break;
      }
    }
  }
  return p;
}

}  // namespace

// The comparison is strict, so on a tie the earliest cheapest active priced size wins.
std::optional<std::string> default_size_label(const ItemView& item) {
  const SizeView* lowest = nullptr;
  for (const auto& size : item.sizes)
    if (size.is_active && size.price && (lowest == nullptr || *size.price < *lowest->price)) lowest = &size;
  if (lowest == nullptr) return std::nullopt;
  return lowest->label;
}

// With a size named, the first size carrying that label gives its branch_price even if that size
// is inactive. Otherwise the first active size with the label gives its price, and failing both
// the fallback is used. The fallback is the item's branch price, else the cheapest active priced
// size.
Priced<std::int64_t> unit_price(const ItemView& item, const std::optional<std::string>& size_label) {
  std::optional<std::int64_t> lowest;
  for (const auto& size : item.sizes)
    if (size.is_active && size.price && (!lowest || *size.price < *lowest)) lowest = size.price;
  // A branch price alone does not make an item sellable: it needs a priced size.
  if (!lowest) return PriceError{PriceErrorKind::no_priced_size, {}};
  const std::int64_t fallback = item.branch_price.value_or(*lowest);
  if (!size_label) return fallback;

  for (const auto& size : item.sizes) {
    if (size.label != *size_label) continue;
    if (size.branch_price) return *size.branch_price;
    break;
  }
  for (const auto& size : item.sizes) {
    if (size.label != *size_label || !size.is_active) continue;
    if (size.price) return *size.price;
    break;
  }
  return fallback;
}

Result<Priced<PricedOptions>> price_options(const CatalogView& catalogue, const Selection& selection) {
  struct Resolved {
    const OptionView* option;
    std::int64_t quantity;
    std::optional<SwapTarget> target;
    bool keep = true;
  };
  std::vector<Resolved> picks;
  picks.reserve(selection.options.size());
  for (const auto& pick : selection.options) {
    const OptionView* option = find_option(catalogue, pick.id);
    if (option == nullptr) return Priced<PricedOptions>{PriceError{PriceErrorKind::unknown_option, pick.id}};
    // A missing quantity, or one below 1, becomes 1.
    const std::int64_t quantity = pick.quantity && *pick.quantity >= 1 ? *pick.quantity : 1;
    picks.push_back({option, quantity, swap_target(*option)});
  }

  // One swap per family: the guest's last choice of milk (or bean, or category) stands.
  bool collapsed = false;
  // Walks backwards so each kept swap drops every earlier pick of its family, and a pick that
  // displaced another is reset to quantity 1. Milk A ×2 then milk B ×3 leaves only B, priced once.
  for (std::size_t i = picks.size(); i-- > 0;) {
    if (!picks[i].keep || !picks[i].target) continue;
    bool dropped_any = false;
    for (std::size_t j = 0; j < i; ++j) {
      if (picks[j].keep && picks[j].target && picks[j].target->family == picks[i].target->family) {
        picks[j].keep = false;
        dropped_any = true;
      }
    }
    if (dropped_any) {
      picks[i].quantity = 1;
      collapsed = true;
    }
  }

  PricedOptions out;
  const std::string size = effective_size(catalogue.item, selection.size_label);
  int128 option_total = 0;
  for (const auto& pick : picks) {
    if (!pick.keep) continue;
    auto priced = price_one(catalogue.item, *pick.option, size);
    if (!priced) return priced.failure();
    PricedOption p = std::move(priced).value();
    p.quantity = pick.quantity;
    // Each option's unit price times its quantity is added in int128 and checked after every
    // addition, so the first step past the limit refuses.
    option_total += int128{p.unit_price} * p.quantity;
    if (!in_range(option_total)) return out_of_range();
    out.options.push_back(std::move(p));
  }
  out.option_total = static_cast<std::int64_t>(option_total);

  // One collapsed_family note, however many families were collapsed.
  if (collapsed) out.notes.push_back({PriceNoteKind::collapsed_family, {}, std::nullopt});
  int128 optional_total = 0;
  for (const auto& id : selection.optionals) {
    const OptionalView* found = nullptr;
    for (const auto& optional : catalogue.item.optionals) {
      if (optional.id == id) {
        found = &optional;
        break;
      }
    }
    // Unknown or size-mismatched optionals do not fail the pricing; they are noted and skipped.
    if (found == nullptr) {
      out.notes.push_back({PriceNoteKind::optional_not_found, id, std::nullopt});
      continue;
    }
    // Compared with the size the guest named: a restricted optional needs that size named.
    if (found->size_label && (!selection.size_label || *selection.size_label != *found->size_label)) {
      out.notes.push_back({PriceNoteKind::optional_size_mismatch, id, found->size_label});
      continue;
    }
    optional_total += found->price;
    if (!in_range(optional_total)) return out_of_range();
    out.optionals.push_back({found->id, found->price});
  }
  out.optional_total = static_cast<std::int64_t>(optional_total);
  return Priced<PricedOptions>{std::move(out)};
}

// A PriceError (no priced size, unknown option) comes back inside Priced, while an out-of-range
// Failure is the Result's failure. The unit price is checked first, so an item with no priced size
// reports that even when an option is also unknown.
Result<Priced<PricedLine>> price_line(const CatalogView& catalogue, const Selection& selection) {
  const auto unit = unit_price(catalogue.item, selection.size_label);
  if (const auto* error = std::get_if<PriceError>(&unit)) return Priced<PricedLine>{*error};
  auto options = price_options(catalogue, selection);
  if (!options) return options.failure();
  if (const auto* error = std::get_if<PriceError>(&*options)) return Priced<PricedLine>{*error};
  return Priced<PricedLine>{PricedLine{std::get<std::int64_t>(unit), std::get<PricedOptions>(std::move(options).value())}};
}

Result<std::optional<std::int64_t>> option_charge(const CatalogView& catalogue,
                                                 const std::optional<std::string>& size_label,
                                                 std::string_view option_id) {
  const OptionView* option = find_option(catalogue, option_id);
  // An unknown option gives an empty value rather than an error.
  if (option == nullptr) return std::optional<std::int64_t>{};
  // Neither the family collapse nor a quantity applies here; this is one unit price.
  auto priced = price_one(catalogue.item, *option, effective_size(catalogue.item, size_label));
  if (!priced) return priced.failure();
  return std::optional<std::int64_t>{priced->unit_price};
}

}  // namespace velmora::core
