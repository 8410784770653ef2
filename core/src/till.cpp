/*
 * Builds the reconciliation lines for closing tills. The cash line compares counted cash with
 * expected cash; then each non-cash till gets a line, then each reported total whose method no
 * till has. Non-cash lines take their status from the first reported total for their method
 * through review. A refusal from review stops the plan and is returned in place of the lines,
 * while fill_missing turns missing amounts and notes on disagreed totals into defaults.
 */
#include <velmora/core/till.hpp>
#include "src/utf8.hpp"

namespace velmora::core {
namespace {

std::optional<std::string> trimmed_or_none(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string_view t = utf8::trim(*text);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

// Applies what was reported for one method; a refusal ends the whole plan.
std::optional<TillRefusal> review(TillLine& line, const TillTotal* total, bool fill_missing) {
  // No reported total leaves the line unreviewed rather than refused.
  if (total == nullptr) {
    line.status = "unreviewed";
    return std::nullopt;
  }
  if (total->status == "checked") {
    line.status = "checked";
    line.note = total->note;
    return std::nullopt;
  }
  if (total->status == "disagreed") {
    line.status = "disagreed";
    line.declared_amount = total->declared_amount;
    line.note = trimmed_or_none(total->note);
    if (!line.declared_amount) {
      if (!fill_missing) return TillRefusal{kReconciliationAmountRequired, line.method};
      // The filled amount equals the system total, so the line shows no difference.
      line.declared_amount = line.system_total;
    }
    if (!line.note) {
      if (!fill_missing) return TillRefusal{kReconciliationNoteRequired, line.method};
      line.note = "(no note)";
    }
    return std::nullopt;
  }
  // Any other status is refused with no message, naming only the method.
  return TillRefusal{std::nullopt, line.method};
}

const TillTotal* first_total_for(const std::vector<TillTotal>& totals, const std::string& method) {
  for (const auto& total : totals)
    if (total.method == method) return &total;
  return nullptr;
}

}  // namespace

TillPlan till_plan_lines(const std::vector<TillInput>& tills, std::int64_t counted_cash,
                         std::int64_t expected_cash, const std::optional<std::string>& cash_note,
                         const std::vector<TillTotal>& totals, bool fill_missing) {
  std::vector<TillLine> lines;
  TillLine cash;
  cash.method = "cash";
  cash.is_cash = true;
  // The first till marked cash gives the method name and ids. With none, a "cash" line still
  // appears with the counted and expected amounts.
  for (const auto& till : tills) {
    if (till.is_cash) {
      cash.method = till.method;
      cash.payment_method_id = till.payment_method_id;
      cash.order_count = till.order_count;
      break;
    }
  }
  cash.system_total = expected_cash;
  cash.declared_amount = counted_cash;
  cash.status = counted_cash == expected_cash ? "checked" : "disagreed";
  cash.note = trimmed_or_none(cash_note);
  lines.push_back(std::move(cash));
  // Kept so that a reported total for the cash method is not added again as an extra line.
  const std::string cash_method = lines.front().method;

  for (const auto& till : tills) {
    if (till.is_cash) continue;
    TillLine line{till.method, till.payment_method_id, false, till.system_total, till.order_count, {}, {}, {}};
    if (auto refusal = review(line, first_total_for(totals, till.method), fill_missing)) return *refusal;
    lines.push_back(std::move(line));
  }

  // Totals for methods no till has get a line with zero system total and order count. Every such
  // total adds its own line, even when a method repeats.
  for (const auto& total : totals) {
    if (total.method == cash_method) continue;
    bool known = false;
    for (const auto& till : tills) known = known || till.method == total.method;
    if (known) continue;
    TillLine line{total.method, std::nullopt, false, 0, 0, {}, {}, {}};
    if (auto refusal = review(line, &total, fill_missing)) return *refusal;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace velmora::core
