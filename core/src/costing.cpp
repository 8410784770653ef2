/*
 * Prices recipes and stock as whole-number costs, sending each multiplication and division through
 * the exact decimal helpers so binary rounding of doubles never shifts a result. A quantity is
 * converted and adjusted for yield first. Lines are costed one at a time or summed exactly across
 * a recipe. Margins and food-cost bands compare integer cost with integer price in 128 bits, so no
 * product can overflow.
 */
#include <velmora/core/costing.hpp>
#include <velmora/core/decimal.hpp>
#include <velmora/core/numbers.hpp>
#include <velmora/core/value_types.hpp>

#include <cmath>

namespace velmora::core {

Converted recipe_base_qty(double quantity, std::string_view unit, std::string_view ingredient_unit,
                          std::optional<double> density, std::optional<double> yield_pct) {
  Converted converted = convert_with_density(quantity, unit, ingredient_unit, density);
  auto* base = std::get_if<double>(&converted);
  // Only a numeric conversion with a positive yield is adjusted. A non-double result, a missing
  // yield, or a yield of zero, below zero or NaN passes through unchanged; the negated comparison
  // is what catches NaN.
  if (base == nullptr || !yield_pct || !(*yield_pct > 0)) return converted;
  // Dividing by yield_pct / 100 is multiplying by 100 / yield_pct; done exactly in decimal.
  const auto exact_base = Decimal::from_double(*base);
  const auto exact_yield = Decimal::from_double(*yield_pct);
  // The mantissa is multiplied by 100 only when that cannot pass kMaxMantissa. Example: base 2.5
  // (25, scale 1) becomes 2500 at scale 1, and with yield 80 divide_rounded gives 2500000 / 800 =
  // 3125, so 3.125.
  if (exact_base && exact_yield && exact_base->mantissa() <= Decimal::kMaxMantissa / 100) {
    const auto hundredfold = Decimal::make(exact_base->negative(), exact_base->mantissa() * 100, exact_base->scale());
    if (auto q = divide_rounded(*hundredfold, *exact_yield, 3)) return q->to_double();
  }
  // Outside the exact range (or not finite): the binary quotient, rounded the same way.
  return round3(*base / (*yield_pct / 100));
}

// A non-finite or out-of-range input costs 0 rather than failing, and so does a product that does
// not fit int64.
std::int64_t line_cost(double quantity, double unit_cost) {
  const auto q = Decimal::from_double(quantity);
  const auto c = Decimal::from_double(unit_cost);
  if (!q || !c) return 0;
  const auto product = round_product(*q, *c);
  return product ? *product : 0;
}

RecipeCost recipe_cost(const std::vector<CostLine>& lines) {
  RecipeCost out;
  ExactSum sum;
  for (const auto& line : lines) {
    if (!line.cost_per_unit) {
      out.complete = false;
      continue;
    }
    const auto q = Decimal::from_double(line.qty);
    const auto c = Decimal::from_double(*line.cost_per_unit);
    if (q && c) sum.add_product(*q, *c);  // a value that is not finite adds nothing
  }
  // An overflowing sum becomes 0.
  out.piastres = sum.rounded_whole().value_or(0);
  return out;
}

std::optional<double> unit_cost_from_total(std::int64_t total, double quantity) {
  if (!std::isfinite(quantity)) return std::nullopt;
  const std::int64_t milli = quantity_milli(quantity);
  // A quantity that rounds to zero thousandths or below has no unit cost, and neither does a
  // negative total.
  if (total < 0 || milli <= 0) return std::nullopt;
  // total / (milli / 1000) to 8 decimals: total x 10^11 / milli, ties to even.
  const uint128 numerator = static_cast<uint128>(total) * 100000000000ull;
  const auto denominator = static_cast<uint128>(milli);
  uint128 quotient = numerator / denominator;
  const uint128 remainder = numerator % denominator;
  const uint128 other = denominator - remainder;
  // Rounds up when the remainder is more than half the divisor, or exactly half with an odd
  // quotient. Example: total 5 and quantity 3.0 give 5e11 / 3000 = 166666666.67, which rounds to
  // 166666667, that is 1.66666667.
  if (remainder > other || (remainder == other && (quotient & 1) != 0)) ++quotient;
  const auto exact = Decimal::make(false, quotient, 8);
  // A quotient beyond kMaxMantissa yields 0 rather than nullopt.
  return exact ? exact->to_double() : 0;
}

std::optional<double> margin(std::int64_t price, std::int64_t cost) {
  if (price <= 0) return std::nullopt;
  const int128 difference = static_cast<int128>(price) - cost;
  // Price minus cost can pass int64 when cost is far below zero, so the difference is taken in 128
  // bits and clamped before conversion. Example: price 200 and cost 150 give 50 / 200 = 0.25.
  const int128 clamped = difference > INT64_MAX ? INT64_MAX : (difference < INT64_MIN ? INT64_MIN : difference);
  return static_cast<double>(static_cast<std::int64_t>(clamped)) / static_cast<double>(price);
}

std::string_view band_key(Band band) {
  switch (band) {
    case Band::good: return "good";
    case Band::fair: return "fair";
    case Band::poor: return "poor";
  }
  // Reached only for a value outside the listed enumerators.
  return "poor";
}

// Cost as a share of price: under 30% is good, over 40% is poor, and 30% to 40% inclusive is fair.
// Cross-multiplying in 128 bits avoids both division and overflow. Example: cost 35 and price 100
// give 3500 against 3000 and 4000, so fair.
std::optional<Band> food_cost_band(std::int64_t cost, std::int64_t price) {
  if (price <= 0) return std::nullopt;
  const int128 spent = static_cast<int128>(cost) * 100;
  if (spent < static_cast<int128>(price) * 30) return Band::good;
  if (spent > static_cast<int128>(price) * 40) return Band::poor;
  return Band::fair;
}

}  // namespace velmora::core
