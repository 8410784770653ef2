/*
 * Converts a double quantity to thousandths through its exact shortest decimal form, not binary
 * arithmetic, so 1.2345 becomes 1235 rather than 1234; a value that cannot become a decimal yields
 * 0.
 */
#include <velmora/core/decimal.hpp>
#include <velmora/core/value_types.hpp>

#include <cmath>

namespace velmora::core {

std::int64_t quantity_milli(double quantity) {
  const auto exact = Decimal::from_double(quantity);
  if (!exact) return 0;
  // Only the exact product is rounded; a missing product means it fell outside the whole-number
  // range.
  const auto milli = round_product(*exact, Decimal::from_int(1000));
  return milli ? *milli : 0;
}

double quantity_dec(double quantity) {
  if (!std::isfinite(quantity)) return 0;
  // Whole values come back unchanged, including ones too large for the decimal type.
  if (quantity == std::trunc(quantity)) return quantity;
  // Every fractional double is below 2^52, well inside the decimal range.
  const auto exact = Decimal::from_double(quantity);
  if (!exact) return 0;
  return exact->rounded(3).to_double();
}

}  // namespace velmora::core
