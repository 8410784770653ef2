/*
 * Routes a call by operation name to its handler. call looks the name up in a fixed table and
 * rejects unknown or unavailable operations. It then parses the arguments text as a JSON array,
 * checks the count against the operation's arity, and lets the handler write its outcome into a
 * Reply. encode_outcome turns an outcome into one string, with the kind as the first character and
 * the message after it, and call_encoded returns that string. Lookup goes through a hash table
 * built at compile time from the same operation list.
 */
#include <velmora/core/dispatch.hpp>

#include <array>
#include <cstdint>

#include <velmora/core/numbers.hpp>

#include "boundary/handlers.hpp"

namespace velmora::core {
namespace {

using boundary::Args;
using boundary::Handler;
using boundary::Reply;

// arity is an upper bound: a call with fewer arguments reaches the handler, and only more than
// arity is refused.
struct Operation {
  std::string_view name;
  unsigned arity;
  Handler handler;  // nullptr: the operation is known but not part of this build yet
};

// In alphabetical order, which operation_names() reports; read-only.
constexpr std::array kOperations = {
    Operation{"absence_deduction_piastres", 4, boundary::absence_deduction_piastres},
    Operation{"average_ticket", 2, boundary::average_ticket},
    Operation{"bill_discount", 3, boundary::bill_discount},
    Operation{"business_date", 2, boundary::business_date},
    Operation{"cart_line_total", 1, boundary::cart_line_total},
    Operation{"cart_line_unit", 1, boundary::cart_line_unit},
    Operation{"cart_subtotal", 1, boundary::cart_subtotal},
    Operation{"category_order", 2, boundary::category_order},
    Operation{"check_receive_line", 3, boundary::check_receive_line},
    Operation{"combo_choice_extra", 2, boundary::combo_choice_extra},
    Operation{"combo_choice_for", 3, boundary::combo_choice_for},
    Operation{"combo_extras", 1, boundary::combo_extras},
    Operation{"combo_quote", 3, boundary::combo_quote},
    Operation{"convert", 3, boundary::convert},
    Operation{"convert_with_density", 4, boundary::convert_with_density},
    Operation{"day_bounds", 2, boundary::day_bounds},
    Operation{"delivery_cost", 5, boundary::delivery_cost},
    Operation{"estimate_line_total", 4, boundary::estimate_line_total},
    Operation{"first_pay", 3, boundary::first_pay},
    Operation{"food_cost_band", 2, boundary::food_cost_band},
    Operation{"is_variance_flagged", 3, boundary::is_variance_flagged},
    Operation{"late_deduction_piastres", 4, boundary::late_deduction_piastres},
    Operation{"line_cost", 2, boundary::line_cost},
    Operation{"local_instant", 4, boundary::local_instant},
    Operation{"local_parts", 2, boundary::local_parts},
    Operation{"loyalty_card", 2, boundary::loyalty_card},
    Operation{"loyalty_stamps", 2, boundary::loyalty_stamps},
    Operation{"margin", 2, boundary::margin},
    Operation{"option_charge", 3, boundary::option_charge},
    Operation{"pay_period", 2, boundary::pay_period},
    Operation{"phone_canonical", 1, boundary::phone_canonical},
    Operation{"price_line", 2, boundary::price_line},
    Operation{"price_options", 2, boundary::price_options},
    Operation{"quantity_dec", 1, boundary::quantity_dec},
    Operation{"quantity_milli", 1, boundary::quantity_milli},
    Operation{"rates", 3, boundary::rates},
    Operation{"recipe_base_qty", 5, boundary::recipe_base_qty},
    Operation{"recipe_cost", 1, boundary::recipe_cost},
    Operation{"replenish_suggest", 1, boundary::replenish_suggest},
    Operation{"scale_qty", 2, boundary::scale_qty},
    Operation{"select_late_tier", 2, boundary::select_late_tier},
    Operation{"till_plan_lines", 6, boundary::till_plan_lines},
    Operation{"transfer_step", 2, boundary::transfer_step},
    Operation{"unit_cost_from_total", 2, boundary::unit_cost_from_total},
    Operation{"unit_price", 2, boundary::unit_price},
    Operation{"unit_spec", 1, boundary::unit_spec},
    Operation{"units_of", 1, boundary::units_of},
    Operation{"usable_qty", 2, boundary::usable_qty},
    Operation{"week_start", 1, boundary::week_start},
};
// The slot table stores index + 1 in a byte and has 128 slots, so the list must stay within both
// limits; the count is pinned here.
static_assert(kOperations.size() == 49);

// Every call looks its operation up by name: an open-addressed hash table built at compile
// time finds it with one comparison where a binary search needs six.
constexpr std::uint32_t name_hash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return h;
}

// A power of two keeps the remainder cheap, and leaving slots empty ends every probe run,
// including the search for an unknown name.
constexpr std::size_t kSlots = 128;  // a power of two, well above twice the operations

// Linear probing: a name whose slot is taken goes to the next free one, wrapping from 127 to 0.
constexpr auto kSlotTable = [] {
  std::array<std::uint8_t, kSlots> slots{};  // 0: empty, else the operation's index + 1
  for (std::size_t i = 0; i < kOperations.size(); ++i) {
    std::size_t at = name_hash(kOperations[i].name) % kSlots;
    while (slots[at] != 0) at = (at + 1) % kSlots;
    slots[at] = static_cast<std::uint8_t>(i + 1);
  }
  return slots;
}();

const Operation* find_operation(std::string_view name) {
  // Follows the same probe order as the table build until an empty slot; comparing full names
  // tells apart names that share a slot.
  for (std::size_t at = name_hash(name) % kSlots; kSlotTable[at] != 0; at = (at + 1) % kSlots) {
    const Operation& op = kOperations[kSlotTable[at] - 1u];
    if (op.name == name) return &op;
  }
  return nullptr;
}

}  // namespace

Outcome call(std::string_view operation, std::string_view arguments_json) {
  const Operation* op = find_operation(operation);
  // Checks run in this order, each with its own failure message; for example, margin with [1, 2,
  // 3] fails saying margin takes 2 arguments and got 3.
  if (op == nullptr) return {OutcomeKind::failure, "unknown operation `" + std::string(operation) + "`"};
  if (op->handler == nullptr) return {OutcomeKind::failure, kNotAvailable};
  const auto arguments = parse_json(arguments_json);
  if (!arguments || arguments->kind != Json::Kind::list)
    return {OutcomeKind::failure, "arguments must be a JSON array"};
  if (arguments->items.size() > op->arity) {
    return {OutcomeKind::failure, "`" + std::string(operation) + "` takes " + number_text(op->arity) +
                                      " arguments, got " + number_text(static_cast<double>(arguments->items.size()))};
  }
  Reply reply;
  op->handler(Args(arguments->items), reply);
  // The handler reports through reply, and its outcome is moved out rather than copied.
  return std::move(reply.outcome);
}

std::string encode_outcome(const Outcome& outcome) {
  std::string out;
  out.reserve(outcome.text.size() + 1);
  // The kind's underlying value becomes the first character; reserve sizes the string for that
  // character and the text.
  out += static_cast<char>(outcome.kind);
  out += outcome.text;
  return out;
}

std::string call_encoded(std::string_view operation, std::string_view arguments_json) {
  return encode_outcome(call(operation, arguments_json));
}

// Every listed name, in the table's alphabetical order, including any whose handler is absent.
std::vector<std::string_view> operation_names() {
  std::vector<std::string_view> names;
  for (const auto& op : kOperations) names.push_back(op.name);
  return names;
}

bool operation_available(std::string_view operation) {
  // False both for an unknown name and for a known one without a handler.
  const Operation* op = find_operation(operation);
  return op != nullptr && op->handler != nullptr;
}

}  // namespace velmora::core
