/*
 * Implements a signed decimal with a 96-bit mantissa and a bounded scale, plus the exact
 * arithmetic that costing and stock code build on. Text and doubles both enter through
 * from_digits, which rounds away fractional digits that do not fit; doubles arrive as the digit
 * string shortest_digits yields. Products are formed in wide limb arrays and rounded only once.
 * ExactSum accumulates products at one fixed scale, so a running total never rounds.
 * divide_rounded and ratio_to_double produce quotients, the latter through decimal text so its
 * only rounding is the final conversion.
 */
#include <velmora/core/decimal.hpp>
#include <velmora/core/numbers.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace velmora::core {
namespace {

using u128 = Decimal::u128;
constexpr int kMaxDigits = 29;  // digits of kMaxMantissa

// Turns a digit string (no leading zeros needed) into a magnitude; digits <= 29.
u128 digits_value(std::string_view digits) {
  // There is no overflow check: callers keep to 29 digits or fewer, which fits in u128.
  u128 v = 0;
  for (char c : digits) v = v * 10 + static_cast<unsigned>(c - '0');
  return v;
}

// Rounds a digit string half away from zero by dropping its last `drop` digits.
std::string round_digits(std::string_view digits, std::size_t drop) {
  if (drop == 0) return std::string(digits);
  // Dropping more digits than exist rounds to zero. Dropping exactly all of them still looks at
  // the first digit, so "7" with drop 1 gives "1".
  if (drop > digits.size()) return "0";
  std::string kept(digits.substr(0, digits.size() - drop));
  if (digits[digits.size() - drop] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[static_cast<std::size_t>(i)] == '9') {
        kept[static_cast<std::size_t>(i)] = '0';
      } else {
        ++kept[static_cast<std::size_t>(i)];
        break;
      }
    }
    // A carry through every digit, as in 999 becoming 1000, adds a leading 1, so the result can be
    // one digit longer than kept.
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  return kept;
}

// Value digits x 10^exponent (digits without leading zeros) as a decimal, rounding away
// fractional digits that do not fit; nullopt when the whole part does not fit.
std::optional<Decimal> from_digits(bool negative, std::string_view digits, long exponent) {
  if (digits.empty()) return Decimal();
  const long length = static_cast<long>(digits.size());
  // A non-negative exponent means a whole value padded with zeros, which fits only if the total
  // digit count stays within 29.
  if (exponent >= 0) {
    if (length + exponent > kMaxDigits) return std::nullopt;
    std::string all(digits);
    all.append(static_cast<std::size_t>(exponent), '0');
    return Decimal::make(negative, digits_value(all), 0);
  }
  const long scale = -exponent;
  const long whole_digits = length - scale;  // may be <= 0
  if (whole_digits > kMaxDigits) return std::nullopt;
  // Keeps as many fractional digits as both kMaxScale and the 29-digit budget allow; with 12 whole
  // digits, at most 17 are tried first.
  long target = scale < Decimal::kMaxScale ? scale : Decimal::kMaxScale;
  if (whole_digits > 0 && whole_digits + target > kMaxDigits) target = kMaxDigits - whole_digits;
  // Each pass drops one more fractional digit. A retry is needed when rounding carries into an
  // extra digit, or when 29 digits still pass kMaxMantissa.
  for (; target >= 0; --target) {
    std::string kept = round_digits(digits, static_cast<std::size_t>(scale - target));
    if (kept.size() > static_cast<std::size_t>(kMaxDigits)) continue;
    if (auto d = Decimal::make(negative, digits_value(kept), static_cast<int>(target))) return d;
  }
  // Reached when even rounding to a whole number does not fit.
  return std::nullopt;
}

}  // namespace

Decimal Decimal::from_int(std::int64_t value) {
  Decimal d;
  d.negative_ = value < 0;
  // The magnitude of a negative value is taken by unsigned wraparound through int128, so INT64_MIN
  // negates without signed overflow.
  d.mantissa_ = value < 0 ? u128(0) - static_cast<u128>(static_cast<int128>(value)) : static_cast<u128>(value);
  return d;
}

std::optional<Decimal> Decimal::make(bool negative, u128 mantissa, int scale) {
  // Out-of-range input is rejected rather than clamped. A zero mantissa is never marked negative,
  // so -0 and 0 compare and print alike.
  if (mantissa > kMaxMantissa || scale < 0 || scale > kMaxScale) return std::nullopt;
  Decimal d;
  d.negative_ = negative && mantissa != 0;
  d.mantissa_ = mantissa;
  d.scale_ = scale;
  return d;
}

std::optional<Decimal> Decimal::from_double(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Handling zero up front also maps -0.0 to a non-negative zero.
  if (value == 0) return Decimal();
  const ShortestDigits d = shortest_digits(value);
  // point - count is the power of ten of the last digit, which is the exponent from_digits
  // expects.
  return from_digits(d.negative, std::string_view(d.digits, static_cast<std::size_t>(d.count)),
                     static_cast<long>(d.point) - d.count);
}

// Accepts an optional sign, digits with at most one point, underscores only between digits and an
// optional exponent, and the whole text must be consumed. Example: "1_234.50e-2" gives digits
// 123450, fraction_digits 2 and exponent -2, so 123450 x 10^-4 = 12.345.
std::optional<Decimal> Decimal::parse(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  auto is_digit = [&](std::size_t at) { return at < n && text[at] >= '0' && text[at] <= '9'; };
  // An underscore counts only between two digits.
  auto separator = [&](std::size_t at) {
    return at < n && text[at] == '_' && at > 0 && is_digit(at - 1) && is_digit(at + 1);
  };

  std::string digits;  // significant digits, leading zeros dropped
  long fraction_digits = 0;
  bool any_digit = false, seen_point = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      any_digit = true;
      // Leading zeros are skipped but still counted as fraction digits after the point, so "000.5"
      // keeps the digits "5" with one fraction digit, which is 0.5.
      if (!(digits.empty() && c == '0')) digits += c;
      if (seen_point) ++fraction_digits;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else if (separator(i)) {
      continue;
    } else {
      break;
    }
  }
  // An empty string, a lone sign or a lone point is rejected here.
  if (!any_digit) return std::nullopt;

  long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    // An exponent marker needs at least one digit after its optional sign.
    if (!is_digit(i)) return std::nullopt;
    for (; i < n; ++i) {
      if (is_digit(i)) {
        // Saturate: anything this large already over- or underflows the type.
        if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
      } else if (!separator(i)) {
        break;
      }
    }
    if (exponent_negative) exponent = -exponent;
  }
  // Any trailing character fails the parse, including a second point.
  if (i != n) return std::nullopt;
  return from_digits(negative, digits, exponent - fraction_digits);
}

// Rounds half away from zero to `places` fractional digits. A places value at or above the current
// scale returns the value untouched, so the scale is never raised.
Decimal Decimal::rounded(int places) const {
  if (places >= scale_) return *this;
  u128 m = mantissa_;
  int drop = scale_ - places;
  // Divides in steps of 10^9, then by the remaining power less one, and then by 10 alone so the
  // first dropped digit comes back as the remainder. Example: 12.345 (12345, scale 3) to 1 place
  // gives 1234, then 123 with digit 4, so 12.3.
  for (; drop > 9; drop -= 9) divide_small(m, 1000000000u);
  static constexpr std::uint32_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  divide_small(m, kPow10[drop - 1]);
  const std::uint32_t last = divide_small(m, 10);  // the first digit dropped decides
  if (last >= 5) ++m;  // cannot leave 96 bits: at least one digit was removed
  Decimal d;
  d.negative_ = negative_ && m != 0;
  d.mantissa_ = m;
  d.scale_ = places;
  return d;
}

// Rounds half away from zero to a whole number; a magnitude above INT64_MAX fails.
std::optional<std::int64_t> Decimal::to_whole() const {
  const Decimal whole = rounded(0);
  if (whole.mantissa_ > static_cast<u128>(INT64_MAX)) return std::nullopt;
  const auto magnitude = static_cast<std::int64_t>(whole.mantissa_);
  return whole.negative_ ? -magnitude : magnitude;
}

// Emits digits from the least significant end and places the point after scale_ digits, padding
// with zeros until the point is reached. Trailing zeros are kept. Example: mantissa 5 at scale 3
// yields "005", then the point, then a leading "0": "0.005".
std::string Decimal::text() const {
  char buffer[48];
  char* end = buffer + sizeof buffer;
  char* p = end;
  u128 m = mantissa_;
  int produced = 0;
  do {
    *--p = static_cast<char>('0' + divide_small(m, 10));
    ++produced;
    if (produced == scale_) *--p = '.';
  } while (m != 0 || produced < scale_);
  if (*p == '.') *--p = '0';
  if (negative()) *--p = '-';
  return std::string(p, end);
}

double Decimal::to_double() const {
  // Goes through the decimal text so that decimal_to_double does the one conversion to binary.
  return decimal_to_double(text());
}

int Decimal::compare(const Decimal& other) const {
  const bool a_neg = negative(), b_neg = other.negative();
  if (a_neg != b_neg) return a_neg ? -1 : 1;
  // Aligned to the same scale the magnitudes may need 190 bits, so compare digit texts.
  const int scale = scale_ > other.scale_ ? scale_ : other.scale_;
  auto digits_at = [scale](const Decimal& d) {
    std::string s;
    u128 m = d.mantissa_;
    do {
      s.insert(s.begin(), static_cast<char>('0' + divide_small(m, 10)));
    } while (m != 0);
    s.append(static_cast<std::size_t>(scale - d.scale_), '0');
    std::size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string() : s.substr(first);
  };
  const std::string a = digits_at(*this), b = digits_at(other);
  // With leading zeros gone, the longer digit string is the larger magnitude, and equal lengths
  // compare as text. For two negatives the result is flipped.
  int c = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : (a < b ? -1 : (a > b ? 1 : 0));
  return a_neg ? -c : c;
}

std::optional<std::int64_t> round_product(const Decimal& a, const Decimal& b, int extra_scale) {
  // 96 x 96 bits fits in 192: three 64-bit limbs, built from 32-bit halves.
  const u128 x = a.mantissa(), y = b.mantissa();
  const std::uint64_t xl = static_cast<std::uint64_t>(x), xh = static_cast<std::uint64_t>(x >> 64);
  const std::uint64_t yl = static_cast<std::uint64_t>(y), yh = static_cast<std::uint64_t>(y >> 64);
  std::uint64_t limb[4] = {};
  // add_at adds a 128-bit partial product at a limb offset and ripples the carry upward; four
  // limbs hold the 192-bit product.
  auto add_at = [&limb](int at, u128 v) {
    for (int i = at; i < 4 && v != 0; ++i) {
      u128 t = static_cast<u128>(limb[i]) + static_cast<std::uint64_t>(v);
      limb[i] = static_cast<std::uint64_t>(t);
      v = (v >> 64) + (t >> 64);
    }
  };
  add_at(0, static_cast<u128>(xl) * yl);
  add_at(1, static_cast<u128>(xl) * yh);
  add_at(1, static_cast<u128>(xh) * yl);
  add_at(2, static_cast<u128>(xh) * yh);

  // Divide by 10^(scale - 1), then by 10 keeping the first dropped digit for rounding.
  auto divide = [&limb](std::uint32_t d) {
    std::uint64_t r = 0;
    for (int i = 3; i >= 0; --i) {
      std::uint64_t cur = (r << 32) | (limb[i] >> 32);
      const std::uint64_t q_hi = cur / d;
      r = cur % d;
      cur = (r << 32) | (limb[i] & 0xFFFFFFFFu);
      limb[i] = (q_hi << 32) | (cur / d);
      r = cur % d;
    }
    return static_cast<std::uint32_t>(r);
  };
  std::uint32_t last = 0;
  int scale = a.scale() + b.scale() + extra_scale;
  if (scale > 0) {
    int drop = scale - 1;
    for (; drop >= 9; drop -= 9) divide(1000000000u);
    static constexpr std::uint32_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    if (drop > 0) divide(kPow10[drop]);
    last = divide(10);
  }
  // Any bits above the low limb mean the whole part exceeds 64 bits.
  if (limb[3] != 0 || limb[2] != 0 || limb[1] != 0) return std::nullopt;
  u128 m = limb[0];
  if (last >= 5) ++m;
  if (m > static_cast<u128>(INT64_MAX)) return std::nullopt;
  const auto magnitude = static_cast<std::int64_t>(m);
  return (a.negative() != b.negative()) ? -magnitude : magnitude;
}

namespace {

// Fixed scale of the ExactSum accumulator. Every term is multiplied up to 56 fractional digits
// before it is added, so terms of different scales line up.
constexpr int kSumScale = 56;

// Little-endian 32-bit limbs.
template <int N>
bool mul_small(std::uint32_t (&limbs)[N], std::uint32_t m) {
  std::uint64_t carry = 0;
  for (auto& limb : limbs) {
    const std::uint64_t t = static_cast<std::uint64_t>(limb) * m + carry;
    limb = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  return carry == 0;
}

template <int N>
int compare_limbs(const std::uint32_t (&a)[N], const std::uint32_t (&b)[N]) {
  for (int i = N - 1; i >= 0; --i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

template <int N>
std::uint32_t div_small(std::uint32_t (&limbs)[N], std::uint32_t d) {
  std::uint64_t r = 0;
  for (int i = N - 1; i >= 0; --i) {
    const std::uint64_t cur = (r << 32) | limbs[i];
    limbs[i] = static_cast<std::uint32_t>(cur / d);
    r = cur % d;
  }
  return static_cast<std::uint32_t>(r);
}

}  // namespace

// Adds a x b to a total kept as sign and magnitude. Once overflow_ is set, every later call is
// ignored and rounded_whole fails. Zero factors are skipped, so a zero term never touches the
// sign.
void ExactSum::add_product(const Decimal& a, const Decimal& b) {
  if (overflow_ || a.is_zero() || b.is_zero()) return;
  std::uint32_t term[kLimbs] = {};
  // Schoolbook product of the two 96-bit mantissas.
  std::uint32_t x[3], y[3];
  for (int i = 0; i < 3; ++i) {
    x[i] = static_cast<std::uint32_t>(a.mantissa() >> (32 * i));
    y[i] = static_cast<std::uint32_t>(b.mantissa() >> (32 * i));
  }
  for (int i = 0; i < 3; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j < 3; ++j) {
      const std::uint64_t t = static_cast<std::uint64_t>(x[i]) * y[j] + term[i + j] + carry;
      term[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    term[i + 3] = static_cast<std::uint32_t>(carry);
  }
  // Scales the product up to kSumScale in steps of at most 10^9. Example: scales 2 and 3 need
  // 10^51, which is five steps of 10^9 and one of 10^6.
  for (int k = kSumScale - a.scale() - b.scale(); k > 0; k -= 9) {
    static constexpr std::uint32_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    if (!mul_small(term, kPow10[k >= 9 ? 9 : k])) {
      overflow_ = true;
      return;
    }
  }
  const bool term_negative = a.negative() != b.negative();
  // When the term has the total's sign, the magnitudes add.
  if (term_negative == negative_) {
    std::uint64_t carry = 0;
    for (int i = 0; i < kLimbs; ++i) {
      const std::uint64_t t = static_cast<std::uint64_t>(limbs_[i]) + term[i] + carry;
      limbs_[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) overflow_ = true;
    return;
  }
  // Opposite signs: subtract the smaller magnitude from the larger.
  const bool term_larger = compare_limbs(term, limbs_) > 0;
  const std::uint32_t(&big)[kLimbs] = term_larger ? term : limbs_;
  const std::uint32_t(&small)[kLimbs] = term_larger ? limbs_ : term;
  std::uint32_t out[kLimbs];
  std::int64_t borrow = 0;
  for (int i = 0; i < kLimbs; ++i) {
    std::int64_t t = static_cast<std::int64_t>(big[i]) - small[i] - borrow;
    borrow = t < 0 ? 1 : 0;
    // A negative difference wraps back into the 32-bit limb by adding 2^32.
    out[i] = static_cast<std::uint32_t>(t + (borrow << 32));
  }
  std::memcpy(limbs_, out, sizeof out);
  if (term_larger) negative_ = term_negative;
}

// Drops 55 of the 56 fractional digits, then one more so that the first dropped digit decides
// half-away-from-zero rounding. nullopt on overflow or when the whole part passes int64.
std::optional<std::int64_t> ExactSum::rounded_whole() const {
  if (overflow_) return std::nullopt;
  std::uint32_t m[kLimbs];
  std::memcpy(m, limbs_, sizeof m);
  static constexpr std::uint32_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  for (int k = kSumScale - 1; k > 0; k -= 9) div_small(m, kPow10[k >= 9 ? 9 : k]);
  const std::uint32_t first_dropped = div_small(m, 10);
  for (int i = 2; i < kLimbs; ++i)
    if (m[i] != 0) return std::nullopt;
  std::uint64_t magnitude = (static_cast<std::uint64_t>(m[1]) << 32) | m[0];
  if (first_dropped >= 5) ++magnitude;
  if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  const auto v = static_cast<std::int64_t>(magnitude);
  return negative_ ? -v : v;
}

// Divides to `places` fractional digits, rounding half away from zero, by scaling both mantissas
// to integers. nullopt on a zero divisor or when scaling would reach 2^120. Example: 250 / 80 at 3
// places gives 250000 / 80 = 3125, so 3.125.
std::optional<Decimal> divide_rounded(const Decimal& a, const Decimal& b, int places) {
  if (b.is_zero()) return std::nullopt;
  // a / b x 10^places = A x 10^(sb + places) / (B x 10^sa)
  uint128 numerator = a.mantissa(), denominator = b.mantissa();
  // The 2^120 cap leaves room for each further x10 within 128 bits.
  const uint128 limit = static_cast<uint128>(1) << 120;
  for (int k = b.scale() + places; k > 0; --k) {
    if (numerator >= limit / 10) return std::nullopt;
    numerator *= 10;
  }
  for (int k = a.scale(); k > 0; --k) {
    if (denominator >= limit / 10) return std::nullopt;
    denominator *= 10;
  }
  uint128 quotient = numerator / denominator;
  const uint128 remainder = numerator % denominator;
  // Comparing the remainder with denominator - remainder avoids doubling it.
  if (remainder >= denominator - remainder) ++quotient;  // half away from zero
  return Decimal::make(a.negative() != b.negative(), quotient, places);
}

// Turns a ratio of integers into a double through decimal text, so decimal_to_double does the only
// rounding.
double ratio_to_double(int128 numerator, int128 denominator) {
  const bool negative = numerator < 0;
  uint128 n = negative ? static_cast<uint128>(-numerator) : static_cast<uint128>(numerator);
  const auto d = static_cast<uint128>(denominator);
  // Whole part, then enough fraction digits that a sticky last digit settles the rounding.
  uint128 whole = n / d;
  n %= d;
  char digits[48];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + divide_small(whole, 10));
  } while (whole != 0);
  std::string text = negative ? "-" : "";
  // A whole part of 0 counts no significant digits, so leading zeros in the fraction do not use up
  // the 40-digit budget. Example: 1 / 1000 gives "0.001" with one significant digit.
  int significant = digits[count - 1] == '0' ? 0 : count;
  while (count > 0) text += digits[--count];
  text += '.';
  // Stops at an exact end, at 40 significant digits, or after 400 fraction digits.
  for (int i = 0; i < 400 && n != 0 && significant < 40; ++i) {
    n *= 10;  // n < d < 2^124
    const auto digit = static_cast<int>(n / d);
    n %= d;
    text += static_cast<char>('0' + digit);
    if (significant > 0 || digit != 0) ++significant;
  }
  if (n != 0) text += '1';
  return decimal_to_double(text);
}

}  // namespace velmora::core
