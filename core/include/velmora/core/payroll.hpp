#pragma once
// Payroll and attendance rules: salary rates, pay periods, a new hire's first pay, late
// tiers and the deductions for lateness and absence. Money results are formed exactly
// (as fractions, never in binary floating point), rounded once half away from zero, and
// never negative.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <velmora/core/result.hpp>

namespace velmora::core {

enum class RateKind { monthly, daily, hourly };

struct TypedRate {
  RateKind kind = RateKind::monthly;
  std::int64_t amount = 0;
};

struct SalaryRates {
  std::int64_t monthly = 0;
  std::int64_t daily = 0;
  std::int64_t hourly = 0;

  bool operator==(const SalaryRates&) const = default;
};

struct FirstPay {
  std::string from;
  std::string to;
  std::int64_t days = 0;
  std::int64_t period_days = 0;
  std::int64_t piastres = 0;

  bool operator==(const FirstPay&) const = default;
};

enum class LateDeductionKind { minutes, piastres, day_fraction };

struct LateTier {
  std::int32_t from_minutes = 0;
  std::optional<std::int32_t> to_minutes;
  LateDeductionKind kind = LateDeductionKind::minutes;
  double value = 0;
};

// Numbers of these rules (working days, tier values, absences) must be finite: otherwise
// "expected a finite number". A result beyond 2^53 - 1 fails with
// "expected a whole number in range" rather than losing digits.
Result<SalaryRates> rates(const TypedRate& rate, double working_days, std::int64_t day_minutes);
Result<std::pair<std::string, std::string>> pay_period(std::string_view date, std::int64_t start_day);
Result<FirstPay> first_pay(std::int64_t monthly, std::string_view hire_date, std::int64_t start_day);
// Position of the first tier that covers the lateness; nullopt for none or no lateness.
std::optional<std::int64_t> select_late_tier(const std::vector<LateTier>& tiers, std::int64_t minutes_late);
Result<std::int64_t> late_deduction_piastres(const LateTier& tier, std::int64_t salary, double working_days,
                                             std::int64_t shift_minutes);
Result<std::int64_t> absence_deduction_piastres(std::int64_t salary, double working_days, double absences,
                                                double days_per_absence);

}  // namespace velmora::core
