#pragma once
// Exact decimal numbers: a 96-bit magnitude with a decimal scale of 0 to 28 digits.
// Money is multiplied by quantities and rates in this type and rounded only at the end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <velmora/core/numbers.hpp>

namespace velmora::core {

class Decimal {
 public:
  using u128 = uint128;
  static constexpr int kMaxScale = 28;
  static constexpr u128 kMaxMantissa = (u128{1} << 96) - 1;  // 79228162514264337593543950335

  constexpr Decimal() = default;
  static Decimal from_int(std::int64_t value);
  // The double's shortest round-trip decimal form, so 1.2345 is exactly 1.2345. Digits
  // beyond 28 decimals are rounded half away from zero; nullopt when non-finite or too large.
  static std::optional<Decimal> from_double(double value);
  // Decimal text: [+-] digits with one optional point (".5" and "5." allowed), "_" between
  // digits, optional exponent e/E with sign. nullopt when malformed or too large.
  static std::optional<Decimal> parse(std::string_view text);
  // Builds mantissa x 10^-scale; nullopt when the mantissa leaves 96 bits or scale > 28.
  static std::optional<Decimal> make(bool negative, u128 mantissa, int scale);

  bool negative() const { return negative_ && mantissa_ != 0; }
  bool is_zero() const { return mantissa_ == 0; }
  u128 mantissa() const { return mantissa_; }
  int scale() const { return scale_; }

  // Half away from zero to `places` decimals (0 <= places).
  Decimal rounded(int places) const;
  // Half away from zero to a whole number; nullopt when it leaves the signed 64-bit range.
  std::optional<std::int64_t> to_whole() const;
  // The nearest double (correctly rounded).
  double to_double() const;
  std::string text() const;

  int compare(const Decimal& other) const;

 private:
  bool negative_ = false;
  u128 mantissa_ = 0;
  int scale_ = 0;
};

// R1 for a product: a x b x 10^-extra_scale rounded half away from zero to a whole number,
// formed exactly. nullopt when the rounded product leaves the signed 64-bit range.
std::optional<std::int64_t> round_product(const Decimal& a, const Decimal& b, int extra_scale = 0);

// An exact running sum of products (recipe lines), rounded once at the end.
class ExactSum {
 public:
  void add_product(const Decimal& a, const Decimal& b);
  // Half away from zero; nullopt when the sum leaves the signed 64-bit range.
  std::optional<std::int64_t> rounded_whole() const;

 private:
  static constexpr int kLimbs = 24;  // 768 bits at a fixed scale of 56 decimals
  bool negative_ = false;
  bool overflow_ = false;
  std::uint32_t limbs_[kLimbs] = {};
};

// a / b rounded half away from zero to `places` decimals (0 to 9), exactly; nullopt when
// b is zero or the exact route does not fit 128 bits.
std::optional<Decimal> divide_rounded(const Decimal& a, const Decimal& b, int places);

// The nearest double to numerator / denominator, correctly rounded; 0 < denominator < 2^124.
double ratio_to_double(int128 numerator, int128 denominator);

}  // namespace velmora::core
