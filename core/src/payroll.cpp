#include <velmora/core/payroll.hpp>

#include <array>
#include <cmath>
#include <initializer_list>

#include <velmora/core/business_time.hpp>
#include <velmora/core/numbers.hpp>

// Not on any hot path: compiled for size, which keeps the WebAssembly module small.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((minsize)), apply_to = function)
#endif

namespace velmora::core {

namespace {

// ---- Exact fractions ---------------------------------------------------------------------
// A pay rule is a product of money and decimal numbers divided by another such product
// (600000 ÷ 26 ÷ 480 × 15). It is formed as one fraction of whole numbers and rounded once;
// the numerator can pass 128 bits (a salary times two 17-digit decimals), hence 512.

class Big {
 public:
  static constexpr std::size_t kLimbs = 8;

  Big() = default;
  explicit Big(std::uint64_t v) { limb_[0] = v; }

  bool is_zero() const {
    for (auto l : limb_)
      if (l != 0) return false;
    return true;
  }
  // false when the product leaves 512 bits.
  bool multiply(std::uint64_t m) {
    std::uint64_t carry = 0;
    for (auto& l : limb_) {
      const uint128 p = static_cast<uint128>(l) * m + carry;
      l = static_cast<std::uint64_t>(p);
      carry = static_cast<std::uint64_t>(p >> 64);
    }
    return carry == 0;
  }
  bool add(const Big& b) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      const uint128 s = static_cast<uint128>(limb_[i]) + b.limb_[i] + carry;
      limb_[i] = static_cast<std::uint64_t>(s);
      carry = static_cast<std::uint64_t>(s >> 64);
    }
    return carry == 0;
  }
  void subtract(const Big& b) {  // *this >= b
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      const std::uint64_t d = limb_[i] - b.limb_[i] - borrow;
      borrow = (limb_[i] < b.limb_[i] || (limb_[i] == b.limb_[i] && borrow)) ? 1 : 0;
      limb_[i] = d;
    }
  }
  int compare(const Big& b) const {
    for (std::size_t i = kLimbs; i-- > 0;)
      if (limb_[i] != b.limb_[i]) return limb_[i] < b.limb_[i] ? -1 : 1;
    return 0;
  }
  bool shift_left_one() {
    const bool out = (limb_[kLimbs - 1] >> 63) != 0;
    for (std::size_t i = kLimbs; i-- > 1;) limb_[i] = (limb_[i] << 1) | (limb_[i - 1] >> 63);
    limb_[0] <<= 1;
    return !out;
  }
  int bit_length() const {
    for (std::size_t i = kLimbs; i-- > 0;)
      if (limb_[i] != 0) return static_cast<int>(i * 64) + 64 - __builtin_clzll(limb_[i]);
    return 0;
  }
  bool bit(int i) const { return (limb_[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1; }
  void set_bit(int i) { limb_[static_cast<std::size_t>(i / 64)] |= std::uint64_t{1} << (i % 64); }
  // The value when it fits 64 bits.
  std::optional<std::uint64_t> small() const {
    for (std::size_t i = 1; i < kLimbs; ++i)
      if (limb_[i] != 0) return std::nullopt;
    return limb_[0];
  }
  // *this / d, truncated (d > 0).
  Big divided_by(const Big& d) const {
    Big q, r;
    for (int i = bit_length(); i-- > 0;) {
      r.shift_left_one();
      if (bit(i)) r.limb_[0] |= 1;
      if (r.compare(d) >= 0) {
        r.subtract(d);
        q.set_bit(i);
      }
    }
    return q;
  }

 private:
  std::array<std::uint64_t, kLimbs> limb_{};
};

// digits × 10^exponent, exactly: a money amount, or a number by its shortest decimal form
// (26.5 is taken as 265 × 10^-1, not as the binary value nearest to it).
struct Factor {
  std::uint64_t digits = 0;
  int exponent = 0;
  bool negative = false;
};

Factor exact(std::int64_t money) {
  return {money < 0 ? static_cast<std::uint64_t>(-money) : static_cast<std::uint64_t>(money), 0, money < 0};
}

Factor exact(double v) {  // finite
  if (v == 0) return {};
  const ShortestDigits d = shortest_digits(v);
  std::uint64_t digits = 0;
  for (int i = 0; i < d.count; ++i) digits = digits * 10 + static_cast<std::uint64_t>(d.digits[i] - '0');
  return {digits, d.point - d.count, d.negative};
}

bool scale_by_ten(Big& b, int times) {
  for (; times > 0; times -= 19) {
    std::uint64_t p = 1;
    for (int i = 0; i < (times < 19 ? times : 19); ++i) p *= 10;
    if (!b.multiply(p)) return false;
  }
  return true;
}

// Beyond this many powers of ten either way a pay figure is certainly 0 or certainly out of
// range, whatever the digits: numerators stay below 10^56 and denominators below 10^40.
constexpr int kExponentReach = 100;

// The product of `over` divided by the product of `under` (all non-zero), rounded half away
// from zero to a whole number; 0 when negative.
Result<std::int64_t> pay_figure(std::initializer_list<Factor> over, std::initializer_list<Factor> under) {
  bool negative = false;
  int exponent = 0;
  Big n(1), m(1);
  for (const Factor& f : over) {
    if (f.digits == 0) return std::int64_t{0};
    negative ^= f.negative;
    exponent += f.exponent;
    n.multiply(f.digits);  // at most three 64-bit factors: cannot overflow
  }
  for (const Factor& f : under) {
    negative ^= f.negative;
    exponent -= f.exponent;
    m.multiply(f.digits);
  }
  if (negative) return std::int64_t{0};
  if (exponent > kExponentReach) return Failure{kExpectedWholeNumber};
  if (exponent < -kExponentReach) return std::int64_t{0};
  if (exponent > 0) scale_by_ten(n, exponent);
  if (exponent < 0) scale_by_ten(m, -exponent);
  // floor((2n + m) / 2m): halves round up, which is away from zero for a positive figure.
  Big twice_n = n;
  twice_n.shift_left_one();
  twice_n.add(m);
  Big twice_m = m;
  twice_m.shift_left_one();
  const auto q = twice_n.divided_by(twice_m).small();
  if (!q || *q > static_cast<std::uint64_t>(kMaxSafeWhole)) return Failure{kExpectedWholeNumber};
  return static_cast<std::int64_t>(*q);
}

const Factor kSixty{60, 0, false};

bool finite(double v) { return std::isfinite(v); }

CivilDate add_days(const CivilDate& d, std::int64_t n) { return civil_from_days(days_from_civil(d) + n); }

// The pay period [from, to] holding `date`.
std::pair<CivilDate, CivilDate> period_of(const CivilDate& date, std::int64_t start_day) {
  const int day = static_cast<int>(start_day < 1 ? 1 : start_day > 28 ? 28 : start_day);
  CivilDate from{date.year, date.month, day};
  if (date.day < day) from = from.month == 1 ? CivilDate{from.year - 1, 12, day} : CivilDate{from.year, from.month - 1, day};
  const CivilDate next = from.month == 12 ? CivilDate{from.year + 1, 1, day} : CivilDate{from.year, from.month + 1, day};
  return {from, add_days(next, -1)};
}

}  // namespace

Result<SalaryRates> rates(const TypedRate& rate, double working_days, std::int64_t day_minutes) {
  if (!finite(working_days)) return Failure{kExpectedFiniteNumber};
  if (rate.amount < 0) return SalaryRates{};
  const Factor given = exact(rate.amount), days = exact(working_days), minutes = exact(day_minutes);
  // A rate derived through a working-day count or a day length that is not positive is 0.
  const bool days_ok = working_days > 0, minutes_ok = day_minutes > 0;
  SalaryRates out;
  auto derive = [](bool ok, std::int64_t& into, Result<std::int64_t> figure) -> bool {
    if (!ok) return true;
    if (!figure) return false;
    into = *figure;
    return true;
  };
  bool fine = true;
  switch (rate.kind) {
    case RateKind::monthly:
      out.monthly = rate.amount;
      fine = derive(days_ok, out.daily, pay_figure({given}, {days})) &&
             derive(days_ok && minutes_ok, out.hourly, pay_figure({given, kSixty}, {days, minutes}));
      break;
    case RateKind::daily:
      out.daily = rate.amount;
      fine = derive(days_ok, out.monthly, pay_figure({given, days}, {})) &&
             derive(minutes_ok, out.hourly, pay_figure({given, kSixty}, {minutes}));
      break;
    case RateKind::hourly:
      out.hourly = rate.amount;
      fine = derive(days_ok && minutes_ok, out.monthly, pay_figure({given, minutes, days}, {kSixty})) &&
             derive(minutes_ok, out.daily, pay_figure({given, minutes}, {kSixty}));
      break;
  }
  if (!fine) return Failure{kExpectedWholeNumber};
  return out;
}

Result<std::pair<std::string, std::string>> pay_period(std::string_view date, std::int64_t start_day) {
  const auto day = parse_date(date);
  if (!day) return Failure{kExpectedDate};
  const auto [from, to] = period_of(*day, start_day);
  return std::pair{date_text(from), date_text(to)};
}

Result<FirstPay> first_pay(std::int64_t monthly, std::string_view hire_date, std::int64_t start_day) {
  const auto hired = parse_date(hire_date);
  if (!hired) return Failure{kExpectedDate};
  const auto [from, to] = period_of(*hired, start_day);
  FirstPay pay;
  pay.from = date_text(*hired);
  pay.to = date_text(to);
  pay.days = days_from_civil(to) - days_from_civil(*hired) + 1;
  pay.period_days = days_from_civil(to) - days_from_civil(from) + 1;
  auto piastres = pay_figure({exact(monthly), exact(pay.days)}, {exact(pay.period_days)});
  if (!piastres) return piastres.failure();
  pay.piastres = *piastres;
  return pay;
}

std::optional<std::int64_t> select_late_tier(const std::vector<LateTier>& tiers, std::int64_t minutes_late) {
  if (minutes_late <= 0) return std::nullopt;
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    const LateTier& t = tiers[i];
    if (t.from_minutes <= minutes_late && (!t.to_minutes || minutes_late <= *t.to_minutes))
      return static_cast<std::int64_t>(i);
  }
  return std::nullopt;
}

Result<std::int64_t> late_deduction_piastres(const LateTier& tier, std::int64_t salary, double working_days,
                                             std::int64_t shift_minutes) {
  if (!finite(working_days) || !finite(tier.value)) return Failure{kExpectedFiniteNumber};
  switch (tier.kind) {
    case LateDeductionKind::minutes:
      if (working_days <= 0 || shift_minutes <= 0) return std::int64_t{0};
      return pay_figure({exact(salary), exact(tier.value)}, {exact(working_days), exact(shift_minutes)});
    case LateDeductionKind::day_fraction:
      if (working_days <= 0) return std::int64_t{0};
      return pay_figure({exact(salary), exact(tier.value)}, {exact(working_days)});
    case LateDeductionKind::piastres:
      return pay_figure({exact(tier.value)}, {});
  }
  return std::int64_t{0};
}

Result<std::int64_t> absence_deduction_piastres(std::int64_t salary, double working_days, double absences,
                                                double days_per_absence) {
  if (!finite(working_days) || !finite(absences) || !finite(days_per_absence)) return Failure{kExpectedFiniteNumber};
  if (working_days <= 0) return std::int64_t{0};
  return pay_figure({exact(salary), exact(absences), exact(days_per_absence)}, {exact(working_days)});
}

}  // namespace velmora::core

#if defined(__clang__)
#pragma clang attribute pop
#endif
