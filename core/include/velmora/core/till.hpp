#pragma once
// The plan of lines that reconciles a till at closing: one line per payment method.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora::core {

struct TillInput {
  std::string method;
  std::optional<std::string> payment_method_id;
  bool is_cash = false;
  std::int64_t system_total = 0;
  std::int64_t order_count = 0;
};

struct TillTotal {
  std::string method;
  std::string status;  // "checked" or "disagreed"; anything else is refused
  std::optional<std::int64_t> declared_amount;
  std::optional<std::string> note;
};

struct TillLine {
  std::string method;
  std::optional<std::string> payment_method_id;
  bool is_cash = false;
  std::int64_t system_total = 0;
  std::int64_t order_count = 0;
  std::string status;  // "checked", "disagreed" or "unreviewed"
  std::optional<std::int64_t> declared_amount;
  std::optional<std::string> note;

  bool operator==(const TillLine&) const = default;
};

inline constexpr const char* kReconciliationAmountRequired = "RECONCILIATION_AMOUNT_REQUIRED";
inline constexpr const char* kReconciliationNoteRequired = "RECONCILIATION_NOTE_REQUIRED";

struct TillRefusal {
  std::optional<std::string> code;  // nullopt for a status that is neither checked nor disagreed
  std::string method;

  bool operator==(const TillRefusal&) const = default;
};

using TillPlan = std::variant<std::vector<TillLine>, TillRefusal>;

TillPlan till_plan_lines(const std::vector<TillInput>& tills, std::int64_t counted_cash,
                         std::int64_t expected_cash, const std::optional<std::string>& cash_note,
                         const std::vector<TillTotal>& totals, bool fill_missing);

}  // namespace velmora::core
