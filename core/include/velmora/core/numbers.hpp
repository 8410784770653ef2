#pragma once
// Number helpers shared by the decimal type and the JSON boundary: the shortest decimal
// digits that read back as the same double, whole-number checks, and exact ratio tests.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::core {

// 128-bit whole numbers (GCC and clang, including wasm32) without pedantic warnings.
__extension__ typedef __int128 int128;
__extension__ typedef unsigned __int128 uint128;

inline constexpr std::int64_t kMaxSafeWhole = 9007199254740991;  // 2^53 - 1

// Divides `m` in place by `d` and returns the remainder. Uses only 64-bit divisions: on
// wasm32 a 128-bit division is a slow library call.
inline std::uint32_t divide_small(uint128& m, std::uint32_t d) {
  const auto hi = static_cast<std::uint64_t>(m >> 64), lo = static_cast<std::uint64_t>(m);
  const std::uint64_t q_hi = hi / d;
  std::uint64_t r = hi % d;
  std::uint64_t cur = (r << 32) | (lo >> 32);
  const std::uint64_t q_mid = cur / d;
  r = cur % d;
  cur = (r << 32) | (lo & 0xFFFFFFFFu);
  const std::uint64_t q_lo = cur / d;
  r = cur % d;
  m = (static_cast<uint128>(q_hi) << 64) | (q_mid << 32) | q_lo;
  return static_cast<std::uint32_t>(r);
}

// Shortest digits d1..dn and point k such that 0.d1..dn x 10^k reads back as the same
// double (round-to-nearest-even), i.e. what a JavaScript engine prints for the number.
struct ShortestDigits {
  char digits[18];
  int count;
  int point;
  bool negative;
};

// `value` must be finite and non-zero.
ShortestDigits shortest_digits(double value);

// Appends `value` in the text form a JavaScript engine gives it (String(value)), except
// that negative zero is written "-0" and non-finite values as NaN, Infinity, -Infinity.
void append_number(std::string& out, double value);
std::string number_text(double value);

// Reads a number token (JSON grammar, or NaN / Infinity / -Infinity). Rounds correctly.
std::optional<double> read_number(std::string_view text);

// The double nearest to a well-formed decimal text (an optional sign, digits with at most
// one point, an optional exponent), ties to even; beyond the range, an infinity or a zero.
double decimal_to_double(std::string_view text);

// A whole number with magnitude at most 2^53 - 1.
std::optional<std::int64_t> as_safe_whole(double value);
// A whole number inside the signed 32-bit range.
std::optional<std::int32_t> as_whole32(double value);

// Sign of a/b - c/d for b, d > 0, computed exactly by cross-multiplying in 128 bits.
int compare_ratios(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

// floor(total / count + 1/2) on whole numbers: halves go towards positive infinity.
// `count` must be positive.
std::int64_t average_half_up(std::int64_t total, std::int64_t count);

}  // namespace velmora::core
