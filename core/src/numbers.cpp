#include <velmora/core/numbers.hpp>

#include <bit>
#include <cmath>
#include <cstring>


namespace velmora::core {
namespace {

// Unsigned big integer just wide enough for any double scaled by a power of ten
// (about 1130 bits at the extremes of the exponent range).
struct Big {
  static constexpr int kWords = 40;
  std::uint32_t w[kWords];
  int n = 0;  // words in use; no leading zero words

  explicit Big(std::uint64_t v = 0) {
    n = 0;
    while (v != 0) {
      w[n++] = static_cast<std::uint32_t>(v);
      v >>= 32;
    }
  }
  void mul_small(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
      std::uint64_t t = static_cast<std::uint64_t>(w[i]) * m + carry;
      w[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0 && n < kWords) w[n++] = static_cast<std::uint32_t>(carry);
  }
  void mul10() { mul_small(10); }
  void mul_pow10(int k) {
    for (; k >= 9; k -= 9) mul_small(1000000000u);
    static constexpr std::uint32_t kSmall[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    if (k > 0) mul_small(kSmall[k]);
  }
  void shl(int bits) {
    if (n == 0 || bits == 0) return;
    int words = bits / 32, rest = bits % 32;
    int top = n + words + 1;
    if (top > kWords) top = kWords;
    std::uint32_t out[kWords] = {};
    for (int i = 0; i < n; ++i) {
      int j = i + words;
      if (j < kWords) out[j] |= w[i] << rest;
      if (rest != 0 && j + 1 < kWords) out[j + 1] |= w[i] >> (32 - rest);
    }
    n = top;
    std::memcpy(w, out, sizeof(std::uint32_t) * static_cast<unsigned>(n));
    trim();
  }
  void trim() {
    while (n > 0 && w[n - 1] == 0) --n;
  }
  static Big sum(const Big& a, const Big& b) {
    Big r;
    int m = a.n > b.n ? a.n : b.n;
    std::uint64_t carry = 0;
    for (int i = 0; i < m; ++i) {
      std::uint64_t t = carry;
      if (i < a.n) t += a.w[i];
      if (i < b.n) t += b.w[i];
      r.w[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    r.n = m;
    if (carry != 0 && m < kWords) r.w[r.n++] = static_cast<std::uint32_t>(carry);
    return r;
  }
  void sub(const Big& b) {  // requires *this >= b
    std::int64_t borrow = 0;
    for (int i = 0; i < n; ++i) {
      std::int64_t t = static_cast<std::int64_t>(w[i]) - borrow - (i < b.n ? static_cast<std::int64_t>(b.w[i]) : 0);
      borrow = t < 0 ? 1 : 0;
      w[i] = static_cast<std::uint32_t>(t + (borrow << 32));
    }
    trim();
  }
  // The next digit, floor(r / s) (below ten), leaving the remainder in r.
  static int take_digit(Big& r, const Big& s) {
    int digit = 0;
    while (cmp(r, s) >= 0) {
      r.sub(s);
      ++digit;
    }
    return digit;
  }
  static int cmp(const Big& a, const Big& b) {
    if (a.n != b.n) return a.n < b.n ? -1 : 1;
    for (int i = a.n - 1; i >= 0; --i)
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
  }
};

}  // namespace

namespace {

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Most figures have few decimals: find the smallest k for which round(v x 10^k) / 10^k reads
// back as v. Below 2^50 the scaled value is within 1/8 of the exact product's nearest whole
// number, so that number is the only k-decimal candidate and the answer is the shortest.
bool short_decimal(double value, ShortestDigits& out) {
  const double magnitude = std::fabs(value);
  for (int k = 0; k <= 17; ++k) {
    const double scaled = magnitude * kPow10[k];
    if (scaled >= 1125899906842624.0) return false;  // 2^50
    const double whole = std::floor(scaled + 0.5);  // std::round, exact here, in one instruction
    if (whole == 0 || whole / kPow10[k] != magnitude) continue;
    auto m = static_cast<std::uint64_t>(whole);
    char buffer[20];
    int n = 0;
    while (m != 0) {
      buffer[n++] = static_cast<char>('0' + m % 10);
      m /= 10;
    }
    int trailing = 0;  // k was the smallest, so no trailing zeros unless k == 0
    while (trailing < n - 1 && buffer[trailing] == '0') ++trailing;
    out.count = 0;
    for (int i = n - 1; i >= trailing; --i) out.digits[out.count++] = buffer[i];
    out.point = n - k;
    out.negative = std::signbit(value);
    return true;
  }
  return false;
}

}  // namespace

namespace {

// The same operations as Big on one 128-bit word: every quantity of the digit generation
// fits it when the binary exponent is moderate (see shortest_digits), and it is several
// times faster than the general form.
struct Small {
  uint128 v;
  explicit Small(std::uint64_t x = 0) : v(x) {}
  void mul_small(std::uint32_t m) { v *= m; }
  // With shifts: a 128-bit product is a library call on 32-bit targets.
  void mul10() { v = (v << 3) + (v << 1); }
  void mul_pow10(int k) {
    for (; k >= 9; k -= 9) v *= 1000000000u;
    for (; k > 0; --k) v *= 10u;
  }
  void shl(int bits) { v <<= bits; }
  static Small sum(const Small& a, const Small& b) {
    Small r;
    r.v = a.v + b.v;
    return r;
  }
  void sub(const Small& b) { v -= b.v; }
  static int cmp(const Small& a, const Small& b) { return a.v < b.v ? -1 : (a.v > b.v ? 1 : 0); }
  // Below one the scale is a power of two and the digit a shift.
  static int take_digit(Small& r, const Small& s) {
    if ((s.v & (s.v - 1)) == 0) {
      const int shift = s.v >> 64 != 0 ? 64 + std::countr_zero(static_cast<std::uint64_t>(s.v >> 64))
                                       : std::countr_zero(static_cast<std::uint64_t>(s.v));
      const int digit = static_cast<int>(r.v >> shift);
      r.v &= s.v - 1;
      return digit;
    }
    int digit = 0;
    for (; r.v >= s.v; ++digit) r.v -= s.v;
    return digit;
  }
};

// Free-format shortest output (Steele & White, Burger & Dybvig) on exact integers.
template <class Int>
ShortestDigits shortest_exact(double value) {
  ShortestDigits out{};
  const auto bits = std::bit_cast<std::uint64_t>(value);
  out.negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  std::uint64_t f;
  int e;
  if (biased == 0) {
    f = fraction;
    e = -1074;
  } else {
    f = fraction | (std::uint64_t{1} << 52);
    e = biased - 1075;
  }
  const bool even = (f & 1) == 0;
  const bool lower_closer = fraction == 0 && biased > 1;

  Int r, s, m_plus, m_minus;
  if (e >= 0) {
    r = Int(f);
    m_plus = Int(1);
    m_minus = Int(1);
    m_minus.shl(e);
    if (!lower_closer) {
      r.shl(e + 1);
      s = Int(2);
      m_plus.shl(e);
    } else {
      r.shl(e + 2);
      s = Int(4);
      m_plus.shl(e + 1);
    }
  } else {
    r = Int(f);
    s = Int(1);
    m_minus = Int(1);
    if (biased == 0 || !lower_closer) {
      r.shl(1);
      s.shl(1 - e);
      m_plus = Int(1);
    } else {
      r.shl(2);
      s.shl(2 - e);
      m_plus = Int(2);
    }
  }

  const int bit_length = 64 - std::countl_zero(f);
  int k = static_cast<int>(std::ceil((e + bit_length - 1) * 0.30102999566398114 - 1e-10));
  if (k >= 0) {
    s.mul_pow10(k);
  } else {
    r.mul_pow10(-k);
    m_plus.mul_pow10(-k);
    m_minus.mul_pow10(-k);
  }
  auto high_fits = [&](const Int& scale) {
    int c = Int::cmp(Int::sum(r, m_plus), scale);
    return even ? c < 0 : c <= 0;
  };
  while (!high_fits(s)) {
    s.mul10();
    ++k;
  }
  for (;;) {
    Int smaller = Int::sum(r, m_plus);
    smaller.mul10();
    int c = Int::cmp(smaller, s);
    if (!(even ? c < 0 : c <= 0)) break;
    r.mul10();
    m_plus.mul10();
    m_minus.mul10();
    --k;
  }
  out.point = k;

  for (;;) {
    r.mul10();
    m_plus.mul10();
    m_minus.mul10();
    int digit = Int::take_digit(r, s);
    int c1 = Int::cmp(r, m_minus);
    int c2 = Int::cmp(Int::sum(r, m_plus), s);
    bool low = even ? c1 <= 0 : c1 < 0;
    bool high = even ? c2 >= 0 : c2 > 0;
    if (!low && !high && out.count < 17) {
      out.digits[out.count++] = static_cast<char>('0' + digit);
      continue;
    }
    if (low && high) {
      Int twice = r;
      twice.mul_small(2);
      const int c = Int::cmp(twice, s);
      if (c > 0 || (c == 0 && digit % 2 == 1)) ++digit;  // a tie goes to the even digit
    } else if (high) {
      ++digit;
    }
    out.digits[out.count++] = static_cast<char>('0' + digit);
    break;
  }
  return out;
}

}  // namespace

ShortestDigits shortest_digits(double value) {
  ShortestDigits out{};
  if (short_decimal(value, out)) return out;
  // With a normal value and a binary exponent in [-110, 10] the scaled bounds stay below
  // 2^118, so one 128-bit word holds them.
  const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7ff);
  if (biased != 0 && biased - 1075 >= -110 && biased - 1075 <= 10) return shortest_exact<Small>(value);
  return shortest_exact<Big>(value);
}

void append_number(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "Infinity" : "-Infinity";
    return;
  }
  if (value == 0) {
    out += std::signbit(value) ? "-0" : "0";
    return;
  }
  if (std::fabs(value) <= static_cast<double>(kMaxSafeWhole) && value == std::trunc(value)) {
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* p = end;
    std::uint64_t magnitude = static_cast<std::uint64_t>(std::fabs(value));
    do {
      *--p = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--p = '-';
    out.append(p, end);
    return;
  }
  const ShortestDigits d = shortest_digits(value);
  if (d.negative) out += '-';
  const int n = d.count, k = d.point;
  if (n <= k && k <= 21) {
    out.append(d.digits, static_cast<std::size_t>(n));
    out.append(static_cast<std::size_t>(k - n), '0');
  } else if (0 < k && k <= 21) {
    out.append(d.digits, static_cast<std::size_t>(k));
    out += '.';
    out.append(d.digits + k, static_cast<std::size_t>(n - k));
  } else if (-6 < k && k <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-k), '0');
    out.append(d.digits, static_cast<std::size_t>(n));
  } else {
    out += d.digits[0];
    if (n > 1) {
      out += '.';
      out.append(d.digits + 1, static_cast<std::size_t>(n - 1));
    }
    int exponent = k - 1;
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    if (exponent < 0) exponent = -exponent;
    char buffer[8];
    int len = 0;
    do {
      buffer[len++] = static_cast<char>('0' + exponent % 10);
      exponent /= 10;
    } while (exponent != 0);
    while (len > 0) out += buffer[--len];
  }
}

std::string number_text(double value) {
  std::string out;
  append_number(out, value);
  return out;
}

namespace {

// Decimal digits with a binary shift, for the conversions the exact fast path cannot make:
// the value is 0.d[0]d[1]...d[count-1] x 10^point. Shifting by powers of two until the
// value sits in [1/2, 1) and then by the mantissa's width leaves the mantissa as the whole
// part, rounded half to even, with `truncated` standing in for digits beyond the buffer.
class ShiftedDecimal {
 public:
  static constexpr int kCapacity = 800;  // more than enough to settle any halfway case

  void read(std::string_view text) {  // digits, an optional point, an optional exponent
    bool saw_point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '.') {
        saw_point = true;
        point_ = count_;
        continue;
      }
      if (c < '0' || c > '9') break;
      if (c == '0' && count_ == 0) {  // leading zeros only move the point
        --point_;
        continue;
      }
      if (count_ < kCapacity) {
        d_[count_++] = static_cast<std::uint8_t>(c - '0');
      } else if (c != '0') {
        truncated_ = true;
      }
    }
    if (!saw_point) point_ = count_;
    if (i < text.size()) {  // exponent mark
      ++i;
      bool negative = false;
      if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
      int e = 0;
      for (; i < text.size(); ++i)
        if (e < 10000) e = e * 10 + (text[i] - '0');
      point_ += negative ? -e : e;
    }
  }

  // The nearest double's bits without the sign (ties to even); overflow gives infinity.
  std::uint64_t bits() {
    constexpr int kBias = -1023;
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7ff} << 52;
    if (count_ == 0 || point_ < -330) return 0;
    if (point_ > 310) return kInfinity;
    static constexpr int kPowers[] = {1, 3, 6, 9, 13, 16, 19, 23, 26};  // 2^n < 10^i
    int exponent = 0;
    while (point_ > 0) {
      const int n = point_ >= 9 ? 27 : kPowers[point_];
      shift(-n);
      exponent += n;
    }
    while (point_ < 0 || (point_ == 0 && d_[0] < 5)) {
      const int n = -point_ >= 9 ? 27 : kPowers[-point_];
      shift(n);
      exponent -= n;
    }
    --exponent;  // [1/2, 1) as against the mantissa's [1, 2)
    if (exponent < kBias + 1) {  // subnormal
      const int n = kBias + 1 - exponent;
      shift(-n);
      exponent += n;
    }
    if (exponent - kBias >= 0x7ff) return kInfinity;
    shift(53);
    std::uint64_t mantissa = rounded_whole();
    if (mantissa == std::uint64_t{2} << 52) {  // rounding carried into a new bit
      mantissa >>= 1;
      ++exponent;
      if (exponent - kBias >= 0x7ff) return kInfinity;
    }
    if ((mantissa & (std::uint64_t{1} << 52)) == 0) exponent = kBias;
    return (mantissa & ((std::uint64_t{1} << 52) - 1)) |
           (static_cast<std::uint64_t>((exponent - kBias) & 0x7ff) << 52);
  }

 private:
  static constexpr int kMaxShift = 56;  // digit x 2^shift + carry stays below 2^64

  void shift(int k) {
    for (; k > kMaxShift; k -= kMaxShift) left(kMaxShift);
    for (; k < -kMaxShift; k += kMaxShift) right(kMaxShift);
    if (k > 0) left(k);
    if (k < 0) right(-k);
  }

  void left(int k) {
    std::uint8_t out[kCapacity + 20];
    int w = kCapacity + 20;
    std::uint64_t n = 0;
    for (int r = count_ - 1; r >= 0; --r) {
      n += static_cast<std::uint64_t>(d_[r]) << k;
      const std::uint64_t q = n / 10;
      out[--w] = static_cast<std::uint8_t>(n - q * 10);
      n = q;
    }
    for (; n > 0; n /= 10) out[--w] = static_cast<std::uint8_t>(n % 10);
    const int produced = kCapacity + 20 - w;
    point_ += produced - count_;
    count_ = produced < kCapacity ? produced : kCapacity;
    std::memcpy(d_, out + w, static_cast<std::size_t>(count_));
    for (int i = count_; i < produced; ++i)
      if (out[w + i] != 0) truncated_ = true;
    trim();
  }

  void right(int k) {
    int r = 0, w = 0;
    std::uint64_t n = 0;
    for (; (n >> k) == 0; ++r) {
      if (r >= count_) {
        if (n == 0) {
          count_ = 0;
          point_ = 0;
          return;
        }
        while ((n >> k) == 0) {
          n *= 10;
          ++r;
        }
        break;
      }
      n = n * 10 + d_[r];
    }
    point_ -= r - 1;
    const std::uint64_t mask = (std::uint64_t{1} << k) - 1;
    for (; r < count_; ++r) {
      const std::uint8_t c = d_[r];
      d_[w++] = static_cast<std::uint8_t>(n >> k);
      n &= mask;
      n = n * 10 + c;
    }
    while (n > 0) {
      const auto digit = static_cast<std::uint8_t>(n >> k);
      n &= mask;
      if (w < kCapacity) {
        d_[w++] = digit;
      } else if (digit > 0) {
        truncated_ = true;
      }
      n *= 10;
    }
    count_ = w;
    trim();
  }

  void trim() {
    while (count_ > 0 && d_[count_ - 1] == 0) --count_;
    if (count_ == 0) point_ = 0;
  }

  std::uint64_t rounded_whole() const {
    if (point_ > 20) return ~std::uint64_t{0};
    std::uint64_t n = 0;
    int i = 0;
    for (; i < point_ && i < count_; ++i) n = n * 10 + d_[i];
    for (; i < point_; ++i) n *= 10;
    if (point_ >= 0 && point_ < count_) {
      const bool up = d_[point_] == 5 && point_ + 1 == count_
                          ? truncated_ || (point_ > 0 && d_[point_ - 1] % 2 == 1)  // exactly half: to even
                          : d_[point_] >= 5;
      if (up) ++n;
    }
    return n;
  }

  std::uint8_t d_[kCapacity];
  int count_ = 0;
  int point_ = 0;
  bool truncated_ = false;
};

}  // namespace

double decimal_to_double(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative || (!text.empty() && text[0] == '+')) text.remove_prefix(1);
  // Exact fast path: a mantissa below 2^53 and a power of ten that is itself exact make
  // one correctly rounded multiplication or division.
  std::uint64_t mantissa = 0;
  int digits = 0, exponent = 0;
  bool fast = true, point = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    if (point) --exponent;
    if (mantissa == 0 && c == '0') continue;
    if (++digits > 16) {
      fast = false;
      break;
    }
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (fast && i < text.size()) {  // exponent mark
    ++i;
    bool minus = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
    int e = 0;
    for (; i < text.size() && e < 1000; ++i) e = e * 10 + (text[i] - '0');
    if (i < text.size()) fast = false;
    exponent += minus ? -e : e;
  }
  if (fast && mantissa < (std::uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
    const auto m = static_cast<double>(mantissa);
    const double v = exponent >= 0 ? m * kPow10[exponent] : m / kPow10[-exponent];
    return negative ? -v : v;
  }
  ShiftedDecimal d;
  d.read(text);
  const std::uint64_t bits = d.bits() | (negative ? std::uint64_t{1} << 63 : 0);
  return std::bit_cast<double>(bits);
}

std::optional<double> read_number(std::string_view text) {
  const std::size_t n = text.size();
  if (n == 0) return std::nullopt;
  if (text[0] == 'N' || text[0] == 'I' || (n > 1 && text[0] == '-' && text[1] == 'I')) {
    if (text == "NaN") return std::nan("");
    if (text == "Infinity") return HUGE_VAL;
    if (text == "-Infinity") return -HUGE_VAL;
    return std::nullopt;
  }
  // JSON grammar, -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, read in the same pass as the
  // digits of the exact fast path (see decimal_to_double).
  std::size_t i = 0;
  auto digit = [&](std::size_t at) { return at < n && text[at] >= '0' && text[at] <= '9'; };
  const bool negative = text[0] == '-';
  if (negative) ++i;
  if (!digit(i)) return std::nullopt;
  std::uint64_t mantissa = 0;
  int digits = 0, exponent = 0;
  auto take = [&](char c) {
    if ((mantissa != 0 || c != '0') && ++digits <= 16) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  };
  if (text[i] == '0') {
    ++i;
  } else {
    while (digit(i)) take(text[i++]);
  }
  if (i < n && text[i] == '.') {
    ++i;
    if (!digit(i)) return std::nullopt;
    while (digit(i)) {
      take(text[i++]);
      --exponent;
    }
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool minus = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
    if (!digit(i)) return std::nullopt;
    int e = 0;
    for (; digit(i); ++i)
      if (e < 100000) e = e * 10 + (text[i] - '0');
    exponent += minus ? -e : e;
  }
  if (i != n) return std::nullopt;
  if (digits <= 16 && mantissa < (std::uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
    const auto m = static_cast<double>(mantissa);
    const double v = exponent >= 0 ? m * kPow10[exponent] : m / kPow10[-exponent];
    return negative ? -v : v;
  }
  return decimal_to_double(text);
}

std::optional<std::int64_t> as_safe_whole(double value) {
  if (!(std::fabs(value) <= static_cast<double>(kMaxSafeWhole))) return std::nullopt;
  if (value != std::trunc(value)) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

std::optional<std::int32_t> as_whole32(double value) {
  if (!(value >= -2147483648.0 && value <= 2147483647.0)) return std::nullopt;
  if (value != std::trunc(value)) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

int compare_ratios(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  const int128 left = static_cast<int128>(a) * d;
  const int128 right = static_cast<int128>(c) * b;
  return left < right ? -1 : (left > right ? 1 : 0);
}

std::int64_t average_half_up(std::int64_t total, std::int64_t count) {
  if (total >= -kMaxSafeWhole && total <= kMaxSafeWhole && count <= kMaxSafeWhole) {
    // Fits 64 bits: |2 * total + count| < 2^55.
    const std::int64_t num = total * 2 + count, den = count * 2;
    std::int64_t q = num / den;
    if (num % den != 0 && num < 0) --q;
    return q;
  }
  // floor((2 * total + count) / (2 * count)), exact in 128 bits.
  const int128 num = static_cast<int128>(total) * 2 + count;
  const int128 den = static_cast<int128>(count) * 2;
  int128 q = num / den;
  if ((num % den != 0) && (num < 0)) --q;
  return static_cast<std::int64_t>(q);
}

}  // namespace velmora::core
