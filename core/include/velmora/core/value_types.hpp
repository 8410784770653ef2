#pragma once
// Quantities: decimals in their ingredient's unit, canonically kept to thousandths.
#include <cstdint>

namespace velmora::core {

// quantity x 1000 rounded half away from zero, taken from the quantity's shortest decimal
// form (1.2345 gives 1235). 0 for a non-finite quantity or one beyond the 64-bit range.
std::int64_t quantity_milli(double quantity);

// The quantity rounded half away from zero to thousandths (0.1 + 0.2 gives 0.3).
// 0 for a non-finite quantity; whole quantities come back unchanged.
double quantity_dec(double quantity);

}  // namespace velmora::core
