/*
 * Checks payroll figures and pay periods. Deductions and rates taken from a double count of
 * working days are compared with the same formula worked in 128-bit integers on hundredths of a
 * day, rounded once, half up. Pay periods for several start days are checked over four years of
 * dates: each must contain its date, last 28 to 31 days and begin the day after the one before.
 */
#include <gtest/gtest.h>

#include <random>

#include <velmora/core/business_time.hpp>
#include <velmora/core/numbers.hpp>
#include <velmora/core/payroll.hpp>

namespace velmora::core {
namespace {

// floor(n / d + 1/2) for n >= 0, d > 0: the once-rounded figure the rules promise.
std::int64_t rounded(int128 n, int128 d) { return static_cast<std::int64_t>((2 * n + d) / (2 * d)); }

// Working days given with two decimals (26.37) must be read as exactly 2637/100, not as the
// binary double nearest to it; checked against whole-number arithmetic.
TEST(PayFigures, AgreeWithExactWholeNumberArithmetic) {
  std::mt19937_64 rng(20261215);
  for (int i = 0; i < 20000; ++i) {
    // Salaries up to 10^11 keep the products well inside 128 bits.
    const std::int64_t salary = static_cast<std::int64_t>(rng() % 100'000'000'000);
    const std::int64_t hundredths = 1 + static_cast<std::int64_t>(rng() % 4000);
    // E.g. 2637 hundredths become 26.37 days.
    const double days = static_cast<double>(hundredths) / 100;
    const std::int64_t absences = static_cast<std::int64_t>(rng() % 40);
    const std::int64_t per_absence = 1 + static_cast<std::int64_t>(rng() % 3);
    const std::int64_t shift = 1 + static_cast<std::int64_t>(rng() % 900);
    const std::int64_t minutes = static_cast<std::int64_t>(rng() % 120);

    // Dividing by days is multiplying by 100 over hundredths; e.g. salary 3000, two absences of
    // one each, 30.00 days: rounded(600000, 3000) = 200.
    EXPECT_EQ(*absence_deduction_piastres(salary, days, static_cast<double>(absences), static_cast<double>(per_absence)),
              rounded(int128{salary} * absences * per_absence * 100, hundredths))
        << salary << ' ' << days;
    const LateTier by_minutes{1, std::nullopt, LateDeductionKind::minutes, static_cast<double>(minutes)};
    EXPECT_EQ(*late_deduction_piastres(by_minutes, salary, days, shift),
              rounded(int128{salary} * minutes * 100, int128{hundredths} * shift));
    const auto r = rates({RateKind::monthly, salary}, days, shift);
    EXPECT_EQ(r->daily, rounded(int128{salary} * 100, hundredths));
    // The shift is in minutes: hourly = salary ÷ days ÷ (shift / 60).
    EXPECT_EQ(r->hourly, rounded(int128{salary} * 100 * 60, int128{hundredths} * shift));
    const auto from_hourly = rates({RateKind::hourly, salary}, days, shift);
    // Reversed: monthly = hourly × shift / 60 × days.
    EXPECT_EQ(from_hourly->monthly, rounded(int128{salary} * shift * hundredths, 100 * 60));
  }
}

TEST(PayPeriods, EveryDateFallsInItsPeriodAndPeriodsAbut) {
  // The start days include zero, negative values and days past any month's end.
  for (std::int64_t start_day : {-3, 0, 1, 2, 15, 28, 29, 31, 99}) {
    std::string previous_to;
    // The range covers the leap Februaries of 2024 and 2028.
    for (std::int64_t d = days_from_civil({2023, 12, 1}); d < days_from_civil({2028, 3, 31}); ++d) {
      const std::string date = date_text(civil_from_days(d));
      const auto period = pay_period(date, start_day);
      ASSERT_TRUE(period);
      const auto& [from, to] = *period;
      EXPECT_LE(from, date);
      EXPECT_GE(to, date);
      const auto length = days_from_civil(*parse_date(to)) - days_from_civil(*parse_date(from)) + 1;
      EXPECT_GE(length, 28);
      EXPECT_LE(length, 31);
      // When a date opens a new period, the period before must have ended the day before.
      if (!previous_to.empty() && from == date) {
        EXPECT_EQ(days_from_civil(*parse_date(previous_to)) + 1, d) << date << " start " << start_day;
      }
      previous_to = to;
      // A first pay from any date runs to the end of that date's period, and period_days is the
      // full period length, not the days from that date.
      const auto pay = first_pay(310000, date, start_day);
      EXPECT_EQ(pay->from, date);
      EXPECT_EQ(pay->to, to);
      EXPECT_EQ(pay->period_days, length);
    }
  }
}

}  // namespace
}  // namespace velmora::core
