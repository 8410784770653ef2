/*
 * Computes cart money as whole numbers: line unit prices and totals for plain items and combos,
 * the cart subtotal, a bill discount and an average ticket, plus the display order of menu
 * categories. Each sum goes through a 128-bit Sum that flags any value past the safe whole-number
 * bound, and that flag becomes a kExpectedWholeNumber failure when the result is read.
 */
#include <velmora/core/cart.hpp>
#include <velmora/core/decimal.hpp>
#include <velmora/core/numbers.hpp>

#include <algorithm>

namespace velmora::core {
namespace {

// Whole-number arithmetic that reports leaving the safe range instead of wrapping.
struct Sum {
  int128 value = 0;
  bool out_of_range = false;

  void add(int128 v) { check(value + v); }
  void add_product(std::int64_t a, std::int64_t b) { add(static_cast<int128>(a) * b); }
  // Once out of range, value keeps its last in-range amount and the flag stays set, so later
  // additions cannot clear it.
  void check(int128 v) {
    if (v > kMaxSafeWhole || v < -kMaxSafeWhole) out_of_range = true;
    else value = v;
  }
  Result<std::int64_t> result() const {
    if (out_of_range) return Failure{kExpectedWholeNumber};
    return static_cast<std::int64_t>(value);
  }
};

// An item's unit adds its price, each addon's price times its quantity and each optional price; a
// combo's adds its price and, per pick, the quantity times that pick's surcharge plus extras,
// which are summed and checked first.
Sum unit_of(const CartLineShape& line) {
  Sum unit;
  if (const auto* item = std::get_if<LineShape>(&line)) {
    unit.add(item->unit_price);
    for (const auto& addon : item->addons) unit.add_product(addon.price_modifier, addon.quantity);
    for (const auto optional : item->optionals) unit.add(optional);
  } else {
    const auto& combo = std::get<ComboShape>(line);
    unit.add(combo.price);
    for (const auto& pick : combo.picks) {
      Sum each;
      each.add(pick.surcharge_unit);
      each.add(pick.extras_unit);
      if (each.out_of_range) return each;
      unit.add_product(pick.quantity, static_cast<std::int64_t>(each.value));
    }
  }
  return unit;
}

std::int64_t quantity_of(const CartLineShape& line) {
  if (const auto* item = std::get_if<LineShape>(&line)) return item->quantity;
  return std::get<ComboShape>(line).quantity;
}

// The unit is checked before it is multiplied by the quantity: unit 450 times 3 gives 1350.
Sum total_of(const CartLineShape& line) {
  const Sum unit = unit_of(line);
  if (unit.out_of_range) return unit;
  Sum total;
  total.add_product(static_cast<std::int64_t>(unit.value), quantity_of(line));
  return total;
}

}  // namespace

Result<std::int64_t> cart_line_unit(const CartLineShape& line) { return unit_of(line).result(); }

Result<std::int64_t> cart_line_total(const CartLineShape& line) { return total_of(line).result(); }

Result<std::int64_t> cart_subtotal(const std::vector<CartLineShape>& lines) {
  Sum subtotal;
  for (const auto& line : lines) {
    const Sum total = total_of(line);
    // The first line out of range ends the subtotal with a failure.
    if (total.out_of_range) return total.result();
    subtotal.add(total.value);
  }
  return subtotal.result();
}

Result<std::int64_t> bill_discount(std::int64_t subtotal, const std::optional<std::string>& kind,
                                   std::string_view value) {
  // The value is parsed first, so a malformed one is refused even when the subtotal or kind would
  // give no discount.
  const auto amount = Decimal::parse(value);
  if (!amount) return Failure{kExpectedDecimalString};
  if (subtotal <= 0 || !kind) return std::int64_t{0};
  std::int64_t discount = 0;
  // Any other kind gives no discount.
  if (*kind == "percentage" || *kind == "fixed") {
    // A result outside 64 bits can only be clamped: positive ones to the subtotal.
    const auto rounded = *kind == "percentage" ? round_product(Decimal::from_int(subtotal), *amount)
                                               : amount->to_whole();
    discount = rounded ? *rounded : (amount->negative() ? 0 : subtotal);
  }
  // The discount lands between 0 and the subtotal: "fixed" with 1500 on a subtotal of 1000 gives
  // 1000.
  return std::clamp<std::int64_t>(discount, 0, subtotal);
}

std::int64_t average_ticket(std::int64_t total, std::int64_t count) {
  if (count <= 0) return 0;
  return average_half_up(total, count);
}

namespace {

// A bottom-up merge sort, stable like std::stable_sort with the same result, at a fraction
// of its size in the WebAssembly module.
template <class Less>
void stable_merge_sort(std::vector<std::int64_t>& v, Less less) {
  // Each pass merges neighbouring runs of `width` into `merged` and swaps it in; ties take the
  // left run's element first, which keeps equal keys in input order.
  const std::size_t n = v.size();
  std::vector<std::int64_t> merged(n);
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      const std::size_t mid = lo + width < n ? lo + width : n;
      const std::size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) merged[k++] = less(v[j], v[i]) ? v[j++] : v[i++];
      while (i < mid) merged[k++] = v[i++];
      while (j < hi) merged[k++] = v[j++];
    }
    v.swap(merged);
  }
}

}  // namespace

std::vector<std::int64_t> category_order(const std::vector<Category>& categories, std::string_view language) {
  // The part before the first '-' or '_', or the whole code when there is none: "pt-BR" gives
  // "pt".
  const std::string_view primary = language.substr(0, language.find_first_of("-_"));
  auto translation = [](const Category& c, std::string_view code) -> const std::string* {
    for (const auto& [lang, name] : c.name_translations)
      if (lang == code) return name.empty() ? nullptr : &name;
    return nullptr;
  };
  std::vector<const std::string*> shown(categories.size());
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const Category& c = categories[i];
    // Looks up the full language, then its primary part, then "en", and falls back to the
    // category's own name.
    const std::string* name = translation(c, language);
    if (name == nullptr) name = translation(c, primary);
    if (name == nullptr) name = translation(c, "en");
    shown[i] = name != nullptr ? name : &c.name;
  }
  std::vector<std::int64_t> order(categories.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int64_t>(i);
  // std::string compares by unsigned bytes through char_traits, which is UTF-8 order.
  stable_merge_sort(order, [&](std::int64_t a, std::int64_t b) {
    const Category& x = categories[static_cast<std::size_t>(a)];
    const Category& y = categories[static_cast<std::size_t>(b)];
    const std::int32_t ox = x.display_order.value_or(0), oy = y.display_order.value_or(0);
    if (ox != oy) return ox < oy;
    const int names = shown[static_cast<std::size_t>(a)]->compare(*shown[static_cast<std::size_t>(b)]);
    if (names != 0) return names < 0;
    return x.id < y.id;
  });
  return order;
}

}  // namespace velmora::core
