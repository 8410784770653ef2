#pragma once
// Stock rules: replenishment suggestions, the transfer workflow, receiving checks, count
// variances and purchase line values. Quantities are compared as whole thousandths.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <velmora/core/result.hpp>

namespace velmora::core {

struct ReplenishInput {
  double on_hand = 0;
  double par_min = 0;
  std::optional<double> par_max;
  double in_transit = 0;
  double open_inbound = 0;
  double warehouse_on_hand = 0;
  double warehouse_drafted_out = 0;
};

struct Suggestion {
  double need = 0;
  double available = 0;
  double suggested = 0;
  bool operator==(const Suggestion&) const = default;
};

// Fails with "expected a finite number" for a quantity that is not finite, and with the
// whole-number message for one whose thousandths leave the 64-bit range.
Result<Suggestion> replenish_suggest(const ReplenishInput& input);

enum class TransferStatus { requested, draft, dispatched, received, cancelled };
enum class TransferAction { edit, accept, decline, dispatch, receive, cancel };
enum class TransferSide { source, destination };

struct TransferStep {
  TransferSide side;
  std::string_view cap;
  TransferStatus next;
  bool operator==(const TransferStep&) const = default;
};

std::string_view status_key(TransferStatus status);
std::string_view side_key(TransferSide side);
std::optional<TransferStep> transfer_step(TransferStatus status, TransferAction action);

enum class Arrival { exact, short_, over };
std::string_view arrival_key(Arrival arrival);

struct LineCheck {
  Arrival arrival;
  double difference;
  bool operator==(const LineCheck&) const = default;
};

inline constexpr const char* kReceiveNegative = "negative";
inline constexpr const char* kReceiveOverNeedsNote = "over_needs_note";
// A LineCheck, or the refusal text.
using ReceiveCheck = std::variant<LineCheck, std::string>;

Result<ReceiveCheck> check_receive_line(double expected, double arrived, const std::optional<std::string>& note);

Result<bool> is_variance_flagged(double book, double counted, double threshold_pct);

// nullopt when there is no cost, no positive quantity, or the units do not convert.
std::optional<std::int64_t> estimate_line_total(std::optional<double> cost_per_unit, double quantity,
                                                std::string_view purchase_unit, std::string_view ingredient_unit);

struct PurchaseRefusal {
  std::string error;
  bool operator==(const PurchaseRefusal&) const = default;
};
using DeliveryValue = std::variant<double, PurchaseRefusal>;

Result<DeliveryValue> delivery_cost(double received, std::optional<std::int64_t> line_cost,
                                    std::optional<std::int64_t> unit_cost, std::int64_t ordered_line_cost,
                                    double quantity_ordered);

}  // namespace velmora::core
