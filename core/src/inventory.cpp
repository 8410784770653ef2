/*
 * Supplies the stock-control checks: reorder suggestions, transfers between sites, receiving
 * goods, count variances and delivery valuation. Quantities arrive as doubles and become whole
 * thousandths through milli before any comparison, so equality and sums are exact. A non-finite or
 * unrepresentable quantity fails the call instead of producing a figure. Figures return to doubles
 * through ratio_to_double. The transfer table decides which side may take each action, under which
 * permission key, and the status that follows.
 */
#include <velmora/core/inventory.hpp>
#include <velmora/core/decimal.hpp>
#include <velmora/core/numbers.hpp>
#include <velmora/core/units.hpp>

#include <cmath>
#include <tuple>

#include "src/utf8.hpp"

namespace velmora::core {
namespace {

// Whole thousandths, half away from zero. A quantity that is not finite has no defined
// stock figure, so the call fails rather than show 0 as if it were counted.
Result<std::int64_t> milli(double quantity) {
  if (!std::isfinite(quantity)) return Failure{kExpectedFiniteNumber};
  const auto exact = Decimal::from_double(quantity);
  // Multiplying by exactly 1000 reuses round_product's half-away-from-zero rule. Example: 1.2345
  // becomes 1235.
  const auto whole = exact ? round_product(*exact, Decimal::from_int(1000)) : std::nullopt;
  // An amount beyond int64 thousandths is also reported with kExpectedWholeNumber.
  if (!whole) return Failure{kExpectedWholeNumber};
  return *whole;
}

// Exact thousandths back to a double: the value divided by 1000.
double from_milli(int128 thousandths) { return ratio_to_double(thousandths, 1000); }

// Multiplies by 1000 exactly, lowering the scale when it can and otherwise scaling the mantissa;
// nullopt if that would pass kMaxMantissa. Example: 2.5 (25, scale 1) becomes 2500 at scale 0.
std::optional<Decimal> times_1000(const Decimal& d) {
  if (d.scale() >= 3) return Decimal::make(d.negative(), d.mantissa(), d.scale() - 3);
  uint128 m = d.mantissa();
  for (int k = d.scale(); k < 3; ++k) {
    if (m > Decimal::kMaxMantissa / 10) return std::nullopt;
    m *= 10;
  }
  return Decimal::make(d.negative(), m, 0);
}

}  // namespace

// All seven inputs must convert, or the first failure is returned. An absent par_max converts as
// 0.
Result<Suggestion> replenish_suggest(const ReplenishInput& input) {
  const double fields[] = {input.on_hand,    input.par_min,           input.in_transit, input.open_inbound,
                           input.warehouse_on_hand, input.warehouse_drafted_out, input.par_max.value_or(0)};
  std::int64_t m[7];
  for (int i = 0; i < 7; ++i) {
    auto r = milli(fields[i]);
    if (!r) return r.failure();
    m[i] = *r;
  }
  const auto [on_hand, par_min, in_transit, open_inbound, warehouse, drafted, par_max] =
      std::tuple{m[0], m[1], m[2], m[3], m[4], m[5], m[6]};
  int128 need = 0;
  // A need arises only once on-hand falls to the minimum, and a par_min of zero or less turns it
  // off. The target is par_max when it is set and above par_min, and par_min otherwise. Example:
  // on hand 2, min 5, max 10, in transit 3 and inbound 1 give need 4.
  if (par_min > 0 && on_hand <= par_min) {
    const std::int64_t target = input.par_max && par_max > par_min ? par_max : par_min;
    need = static_cast<int128>(target) - on_hand - in_transit - open_inbound;
    if (need < 0) need = 0;
  }
  int128 available = static_cast<int128>(warehouse) - drafted;
  if (available < 0) available = 0;
  // The suggestion is capped by what the warehouse can spare after drafted-out quantities, and
  // that amount is never below zero.
  const int128 suggested = need < available ? need : available;
  return Suggestion{from_milli(need), from_milli(available), from_milli(suggested)};
}

std::string_view status_key(TransferStatus status) {
  switch (status) {
    case TransferStatus::requested: return "requested";
    case TransferStatus::draft: return "draft";
    case TransferStatus::dispatched: return "dispatched";
    case TransferStatus::received: return "received";
    case TransferStatus::cancelled: return "cancelled";
  }
  return "cancelled";
}

// Any value other than source maps to destination.
std::string_view side_key(TransferSide side) { return side == TransferSide::source ? "source" : "destination"; }

// Looks up the single row for a status and action pair; a pair without a row is not allowed and
// yields nullopt. Received and cancelled have no rows, so a transfer in either status takes no
// further action.
std::optional<TransferStep> transfer_step(TransferStatus status, TransferAction action) {
  using S = TransferStatus;
  using A = TransferAction;
  constexpr std::string_view kCreate = "inventory.transfers.create";
  struct Row {
    S status;
    A action;
    TransferStep step;
  };
  // Each row gives the side that may act, the permission key it needs and the status the transfer
  // moves to.
  static constexpr Row kTable[] = {
      {S::requested, A::edit, {TransferSide::destination, kCreate, S::requested}},
      {S::requested, A::accept, {TransferSide::source, kCreate, S::draft}},
      {S::requested, A::decline, {TransferSide::source, kCreate, S::cancelled}},
      {S::requested, A::cancel, {TransferSide::destination, kCreate, S::cancelled}},
      {S::draft, A::edit, {TransferSide::source, kCreate, S::draft}},
      {S::draft, A::dispatch, {TransferSide::source, kCreate, S::dispatched}},
      {S::draft, A::cancel, {TransferSide::source, kCreate, S::cancelled}},
      {S::dispatched, A::receive, {TransferSide::destination, "inventory.transfers.edit", S::received}},
      {S::dispatched, A::cancel, {TransferSide::source, "inventory.transfers.delete", S::cancelled}},
  };
  for (const auto& row : kTable)
    if (row.status == status && row.action == action) return row.step;
  return std::nullopt;
}

std::string_view arrival_key(Arrival arrival) {
  switch (arrival) {
    case Arrival::exact: return "exact";
    case Arrival::short_: return "short";
    case Arrival::over: return "over";
  }
  return "exact";
}

// Checks one received line. A negative arrival is refused, and an over-delivery needs a note.
// Otherwise the arrival is classified in thousandths with arrived minus expected. Example:
// expected 10 and arrived 9.5 give short with -0.5.
Result<ReceiveCheck> check_receive_line(double expected, double arrived, const std::optional<std::string>& note) {
  const auto e = milli(expected);
  if (!e) return e.failure();
  const auto a = milli(arrived);
  if (!a) return a.failure();
  if (*a < 0) return ReceiveCheck{std::string(kReceiveNegative)};
  // A note that trims to empty counts as missing.
  if (*a > *e && (!note || utf8::trim(*note).empty())) return ReceiveCheck{std::string(kReceiveOverNeedsNote)};
  const Arrival arrival = *a == *e ? Arrival::exact : (*a < *e ? Arrival::short_ : Arrival::over);
  return ReceiveCheck{LineCheck{arrival, from_milli(static_cast<int128>(*a) - *e)}};
}

// Flags a count when |counted - book| is at least threshold_pct percent of |book|; a book of zero
// flags any non-zero count. Example: book 50, counted 46 and threshold 5 give 4000 x 100000 = 4e8
// against 50000 x 5000 = 2.5e8, so the count is flagged.
Result<bool> is_variance_flagged(double book, double counted, double threshold_pct) {
  const auto b = milli(book);
  if (!b) return b.failure();
  const auto c = milli(counted);
  if (!c) return c.failure();
  const auto t = milli(threshold_pct);
  if (!t) return t.failure();
  if (*b == 0) return *c != 0;
  int128 variance = static_cast<int128>(*c) - *b;
  if (variance < 0) variance = -variance;
  const int128 book_size = *b < 0 ? -static_cast<int128>(*b) : static_cast<int128>(*b);
  // |variance| x 100000 and |book| x threshold, in thousandths: below 2^127.
  return variance * 100000 >= book_size * *t;
}

// Multiplies cost by quantity exactly when both units are known and share a family. A missing
// cost, a quantity that is zero, negative or NaN, or an unknown unit yields nullopt.
std::optional<std::int64_t> estimate_line_total(std::optional<double> cost_per_unit, double quantity,
                                                std::string_view purchase_unit, std::string_view ingredient_unit) {
  if (!cost_per_unit || !(quantity > 0)) return std::nullopt;
  const auto from = find_unit(purchase_unit);
  const auto to = find_unit(ingredient_unit);
  if (!from || !to || from->family != to->family) return std::nullopt;
  const auto cost = Decimal::from_double(*cost_per_unit);
  const auto q = Decimal::from_double(quantity);
  if (!cost || !q) return std::nullopt;  // not finite, or beyond the decimal range
  // The factors are 1 and 1000, so the exact conversion is a shift of three decimals.
  if (from->factor == to->factor) return round_product(*cost, *q);
  // A smaller source factor divides the product by 1000 through extra_scale.
  if (from->factor < to->factor) return round_product(*cost, *q, 3);
  // A larger source factor multiplies by 1000, applied to whichever operand can take it, quantity
  // first.
  if (auto q1000 = times_1000(*q)) return round_product(*cost, *q1000);
  if (auto cost1000 = times_1000(*cost)) return round_product(*cost1000, *q);
  return std::nullopt;
}

// Values a delivery: an explicit line_cost wins, then unit_cost times the received quantity, then
// the ordered line's cost prorated by received over ordered. Both quantities are validated first
// even when a line cost leaves them unused. Example: 4 ordered for 1000 with 3 received gives 1000
// x 3000 / 4000 = 750.
Result<DeliveryValue> delivery_cost(double received, std::optional<std::int64_t> line_cost,
                                    std::optional<std::int64_t> unit_cost, std::int64_t ordered_line_cost,
                                    double quantity_ordered) {
  const auto r = milli(received);
  if (!r) return r.failure();
  const auto o = milli(quantity_ordered);
  if (!o) return o.failure();
  if (line_cost) {
    if (*line_cost < 0) return DeliveryValue{PurchaseRefusal{"line_cost cannot be negative"}};
    return DeliveryValue{static_cast<double>(*line_cost)};
  }
  if (unit_cost) {
    if (*unit_cost < 0) return DeliveryValue{PurchaseRefusal{"unit_cost cannot be negative"}};
    // unit_cost x received thousandths / 1000 prices each whole unit.
    return DeliveryValue{ratio_to_double(static_cast<int128>(*unit_cost) * *r, 1000)};
  }
  // A zero or negative ordered quantity values the delivery at 0.
  if (*o <= 0) return DeliveryValue{0.0};
  return DeliveryValue{ratio_to_double(static_cast<int128>(ordered_line_cost) * *r, *o)};
}

}  // namespace velmora::core
