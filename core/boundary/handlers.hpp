#pragma once
// One handler per operation: decode the positional arguments, call the typed function,
// encode its result. Handlers of each area live in that area's file.
#include <cstddef>
#include <vector>

#include <velmora/core/dispatch.hpp>
#include <velmora/core/json.hpp>

#include "boundary/decode.hpp"

namespace velmora::core::boundary {

class Args {
 public:
  explicit Args(const std::vector<Json>& items) : items_(items) {}
  const Json& operator[](std::size_t i) const { return i < items_.size() ? items_[i] : null_; }

 private:
  const std::vector<Json>& items_;
  Json null_;
};

// Where a handler leaves its outcome.
struct Reply {
  Decoder decoder;
  Outcome outcome;

  void value(JsonWriter& w) { outcome = {OutcomeKind::value, w.take()}; }
  void refusal(JsonWriter& w) { outcome = {OutcomeKind::refusal, w.take()}; }
  void null() { outcome = {OutcomeKind::null, {}}; }
  void failure(std::string message) { outcome = {OutcomeKind::failure, std::move(message)}; }
  void whole(std::int64_t v) {
    JsonWriter w;
    w.whole(v);
    value(w);
  }
  void number(double v) {
    JsonWriter w;
    w.number(v);
    value(w);
  }
  // True when decoding failed; the reply then carries the message.
  bool decoding_failed() {
    if (!decoder.failed()) return false;
    failure(decoder.error());
    return true;
  }
};

using Handler = void (*)(const Args&, Reply&);

// Value types, loyalty, till, phone and cart.
void quantity_milli(const Args&, Reply&);
void quantity_dec(const Args&, Reply&);
void loyalty_card(const Args&, Reply&);
void loyalty_stamps(const Args&, Reply&);
void till_plan_lines(const Args&, Reply&);
void phone_canonical(const Args&, Reply&);
void cart_line_unit(const Args&, Reply&);
void cart_line_total(const Args&, Reply&);
void cart_subtotal(const Args&, Reply&);
void bill_discount(const Args&, Reply&);
void average_ticket(const Args&, Reply&);
void category_order(const Args&, Reply&);

// Business time.
void business_date(const Args&, Reply&);
void local_parts(const Args&, Reply&);
void day_bounds(const Args&, Reply&);
void local_instant(const Args&, Reply&);
void week_start(const Args&, Reply&);

// Payroll and attendance rules.
void rates(const Args&, Reply&);
void pay_period(const Args&, Reply&);
void first_pay(const Args&, Reply&);
void select_late_tier(const Args&, Reply&);
void late_deduction_piastres(const Args&, Reply&);
void absence_deduction_piastres(const Args&, Reply&);

// Units, costing and inventory.
void unit_spec(const Args&, Reply&);
void units_of(const Args&, Reply&);
void convert(const Args&, Reply&);
void convert_with_density(const Args&, Reply&);
void scale_qty(const Args&, Reply&);
void usable_qty(const Args&, Reply&);
void recipe_base_qty(const Args&, Reply&);
void line_cost(const Args&, Reply&);
void recipe_cost(const Args&, Reply&);
void unit_cost_from_total(const Args&, Reply&);
void margin(const Args&, Reply&);
void food_cost_band(const Args&, Reply&);
void replenish_suggest(const Args&, Reply&);
void transfer_step(const Args&, Reply&);
void check_receive_line(const Args&, Reply&);
void is_variance_flagged(const Args&, Reply&);
void estimate_line_total(const Args&, Reply&);
void delivery_cost(const Args&, Reply&);

// Item and option pricing, and combos; the pricing codecs are shared with the combo handlers.
void unit_price(const Args&, Reply&);
void price_options(const Args&, Reply&);
void price_line(const Args&, Reply&);
void option_charge(const Args&, Reply&);
void combo_quote(const Args&, Reply&);
void combo_choice_for(const Args&, Reply&);
void combo_choice_extra(const Args&, Reply&);
void combo_extras(const Args&, Reply&);
// A list field that may be absent or null (then empty); nullptr when absent or on failure.
const std::vector<Json>* optional_list(RecordReader& rr, std::string_view field, std::string_view of_what);

}  // namespace velmora::core::boundary
