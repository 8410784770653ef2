// Handlers for units, recipe costing and inventory rules.
#include <velmora/core/costing.hpp>
#include <velmora/core/inventory.hpp>
#include <velmora/core/units.hpp>

#include "boundary/handlers.hpp"

namespace velmora::core::boundary {
namespace {

// Shared by convert, convert_with_density and recipe_base_qty. When the core answers with a
// UnitRefusal, the reply is a refusal holding a record whose only key is "error". Otherwise the
// variant must hold a double, which goes back as a plain number.
void reply_converted(Reply& r, const Converted& converted) {
  JsonWriter w;
  if (const auto* refusal = std::get_if<UnitRefusal>(&converted)) {
    w.begin_record().key("error").text(refusal->error).end_record();
    r.refusal(w);
    return;
  }
  r.number(std::get<double>(converted));
}

}  // namespace

// Replies null for a unit the core does not know. For a known unit it replies with a two-element
// list: the pair's first member as text, then its second member as a number.
void unit_spec(const Args& a, Reply& r) {
  const auto unit = r.decoder.text(a[0], "unit");
  // Each handler decodes every argument before this single check, and returns before any core call
  // if one of them failed.
  if (r.decoding_failed()) return;
  const auto spec = core::unit_spec(unit);
  if (!spec) {
    r.null();
    return;
  }
  JsonWriter w;
  w.begin_list().text(spec->first).number(spec->second).end_list();
  r.value(w);
}

void units_of(const Args& a, Reply& r) {
  const auto unit = r.decoder.text(a[0], "unit");
  if (r.decoding_failed()) return;
  JsonWriter w;
  w.begin_list();
  // The list keeps the order in which core::units_of yields its keys, and it is empty when there
  // are none.
  for (const auto& key : core::units_of(unit)) w.text(key);
  w.end_list();
  r.value(w);
}

void convert(const Args& a, Reply& r) {
  const double quantity = r.decoder.number(a[0], "quantity");
  const auto from = r.decoder.text(a[1], "from");
  const auto to = r.decoder.text(a[2], "to");
  if (r.decoding_failed()) return;
  reply_converted(r, core::convert(quantity, from, to));
}

void convert_with_density(const Args& a, Reply& r) {
  const double quantity = r.decoder.number(a[0], "quantity");
  const auto from = r.decoder.text(a[1], "from");
  const auto to = r.decoder.text(a[2], "to");
  // Density is optional, so an absent or null argument reaches the core as an empty optional
  // rather than failing the decode.
  const auto density = r.decoder.optional_number(a[3], "density");
  if (r.decoding_failed()) return;
  reply_converted(r, core::convert_with_density(quantity, from, to, density));
}

void scale_qty(const Args& a, Reply& r) {
  const double quantity = r.decoder.number(a[0], "quantity");
  const double factor = r.decoder.number(a[1], "factor");
  if (r.decoding_failed()) return;
  r.number(core::scale_qty(quantity, factor));
}

void usable_qty(const Args& a, Reply& r) {
  const double quantity = r.decoder.number(a[0], "quantity");
  // The yield percentage is optional, so an empty value is passed straight to core::usable_qty,
  // which decides how to handle it.
  const auto yield_pct = r.decoder.optional_number(a[1], "yield_pct");
  if (r.decoding_failed()) return;
  r.number(core::usable_qty(quantity, yield_pct));
}

void recipe_base_qty(const Args& a, Reply& r) {
  const double quantity = r.decoder.number(a[0], "quantity");
  const auto unit = r.decoder.text(a[1], "unit");
  const auto ingredient_unit = r.decoder.text(a[2], "ingredient_unit");
  const auto density = r.decoder.optional_number(a[3], "density");
  const auto yield_pct = r.decoder.optional_number(a[4], "yield_pct");
  if (r.decoding_failed()) return;
  reply_converted(r, core::recipe_base_qty(quantity, unit, ingredient_unit, density, yield_pct));
}

void line_cost(const Args& a, Reply& r) {
  const double quantity = r.decoder.number(a[0], "quantity");
  const double unit_cost = r.decoder.number(a[1], "unit_cost");
  if (r.decoding_failed()) return;
  // Sent through whole rather than number, so the reply is the integral result of core::line_cost.
  r.whole(core::line_cost(quantity, unit_cost));
}

// Decodes a list of CostLine records and replies with their total and a completeness flag. The
// list decode and each record decode report into the same decoder, so a bad item leaves the
// decoder failed and the check below ends the call.
void recipe_cost(const Args& a, Reply& r) {
  Decoder& d = r.decoder;
  std::vector<CostLine> lines;
  if (const auto* items = d.list(a[0], "CostLine")) {
    lines.reserve(items->size());
    for (const Json& item : *items) {
      // Stops at the first item that is not a record, so later items are not read and no error is
      // added for them.
      if (!d.record(item, "CostLine")) break;
      RecordReader rr(d, item, "CostLine");
      CostLine line;
      line.qty = rr.number("qty");
      // Required, but null says the cost is unknown.
      if (!rr.given("cost_per_unit")) rr.fail("missing field `cost_per_unit`");
      line.cost_per_unit = rr.optional_number("cost_per_unit");
      // Any failure from qty or cost_per_unit stops the loop before the line is stored, so lines
      // holds only fully decoded records.
      if (d.failed()) break;
      lines.push_back(line);
    }
  }
  if (r.decoding_failed()) return;
  const RecipeCost cost = core::recipe_cost(lines);
  JsonWriter w;
  // The reply is a record: "piastres" as a whole number and "complete" as the flag from
  // core::recipe_cost.
  w.begin_record().key("piastres").whole(cost.piastres).key("complete").boolean(cost.complete).end_record();
  r.value(w);
}

void unit_cost_from_total(const Args& a, Reply& r) {
  const auto total = r.decoder.money(a[0]);
  const double quantity = r.decoder.number(a[1], "quantity");
  if (r.decoding_failed()) return;
  // An empty result from the core, for whatever reason it decides, is sent as null rather than a
  // failure.
  const auto cost = core::unit_cost_from_total(total, quantity);
  if (cost) r.number(*cost);
  else r.null();
}

void margin(const Args& a, Reply& r) {
  const auto price = r.decoder.money(a[0]);
  const auto cost = r.decoder.money(a[1]);
  if (r.decoding_failed()) return;
  const auto m = core::margin(price, cost);
  if (m) r.number(*m);
  else r.null();
}

// Arguments come in the order cost, then price, which is the reverse of margin's order. A band is
// sent as its text key, and no band is sent as null.
void food_cost_band(const Args& a, Reply& r) {
  const auto cost = r.decoder.money(a[0]);
  const auto price = r.decoder.money(a[1]);
  if (r.decoding_failed()) return;
  const auto band = core::food_cost_band(cost, price);
  if (!band) {
    r.null();
    return;
  }
  JsonWriter w;
  w.text(band_key(*band));
  r.value(w);
}

namespace {

// Turns a failed Result into a failure reply that carries its message. It returns true only when
// the caller may go on and read the value.
template <class T>
bool take(Reply& r, const Result<T>& result) {
  if (result) return true;
  r.failure(result.message());
  return false;
}

}  // namespace

void replenish_suggest(const Args& a, Reply& r) {
  Decoder& d = r.decoder;
  ReplenishInput input;
  // If the argument is not a record, no field is read and the check below returns. When it is a
  // record, par_max is the only optional field.
  if (d.record(a[0], "Input")) {
    RecordReader rr(d, a[0], "Input");
    input.on_hand = rr.number("on_hand");
    input.par_min = rr.number("par_min");
    input.par_max = rr.optional_number("par_max");
    input.in_transit = rr.number("in_transit");
    input.open_inbound = rr.number("open_inbound");
    input.warehouse_on_hand = rr.number("warehouse_on_hand");
    input.warehouse_drafted_out = rr.number("warehouse_drafted_out");
  }
  if (r.decoding_failed()) return;
  const auto suggestion = core::replenish_suggest(input);
  // A core error becomes a failure reply. Otherwise the reply is a record with need, available and
  // suggested, all as numbers.
  if (!take(r, suggestion)) return;
  JsonWriter w;
  w.begin_record()
      .key("need").number(suggestion->need)
      .key("available").number(suggestion->available)
      .key("suggested").number(suggestion->suggested)
      .end_record();
  r.value(w);
}

void transfer_step(const Args& a, Reply& r) {
  // The decoded value is cast straight to TransferStatus and TransferAction below. The order of
  // these two name lists must therefore stay in step with those enums.
  const auto status = r.decoder.enumeration(a[0], "TransferStatus",
                                            {"requested", "draft", "dispatched", "received", "cancelled"});
  const auto action = r.decoder.enumeration(a[1], "Action",
                                            {"edit", "accept", "decline", "dispatch", "receive", "cancel"});
  if (r.decoding_failed()) return;
  const auto step = core::transfer_step(static_cast<TransferStatus>(status), static_cast<TransferAction>(action));
  // A status and action pair with no step is sent as null. A pair that has one is sent as a record
  // with side, cap and next as text.
  if (!step) {
    r.null();
    return;
  }
  JsonWriter w;
  w.begin_record()
      .key("side").text(side_key(step->side))
      .key("cap").text(step->cap)
      .key("next").text(status_key(step->next))
      .end_record();
  r.value(w);
}

void check_receive_line(const Args& a, Reply& r) {
  const double expected = r.decoder.number(a[0], "expected");
  const double arrived = r.decoder.number(a[1], "arrived");
  const auto note = r.decoder.optional_text(a[2], "note");
  if (r.decoding_failed()) return;
  const auto check = core::check_receive_line(expected, arrived, note);
  // There are three outcomes. A core error becomes a failure reply. A string in the variant
  // becomes a refusal with that bare text, not an error record. A LineCheck becomes a record of
  // arrival and difference.
  if (!take(r, check)) return;
  JsonWriter w;
  if (const auto* refusal = std::get_if<std::string>(&*check)) {
    w.text(*refusal);
    r.refusal(w);
    return;
  }
  const auto& line = std::get<LineCheck>(*check);
  w.begin_record().key("arrival").text(arrival_key(line.arrival)).key("difference").number(line.difference).end_record();
  r.value(w);
}

void is_variance_flagged(const Args& a, Reply& r) {
  const double book = r.decoder.number(a[0], "book");
  const double counted = r.decoder.number(a[1], "counted");
  const double threshold = r.decoder.number(a[2], "threshold_pct");
  if (r.decoding_failed()) return;
  const auto flagged = core::is_variance_flagged(book, counted, threshold);
  // A core error becomes a failure reply; otherwise the flag is sent as a JSON boolean.
  if (!take(r, flagged)) return;
  JsonWriter w;
  w.boolean(*flagged);
  r.value(w);
}

void estimate_line_total(const Args& a, Reply& r) {
  // cost_per_unit may be null; when the core then gives no total, the reply is null.
  const auto cost = r.decoder.optional_number(a[0], "cost_per_unit");
  const double quantity = r.decoder.number(a[1], "quantity");
  const auto purchase_unit = r.decoder.text(a[2], "purchase_unit");
  const auto ingredient_unit = r.decoder.text(a[3], "ingredient_unit");
  if (r.decoding_failed()) return;
  const auto total = core::estimate_line_total(cost, quantity, purchase_unit, ingredient_unit);
  if (total) r.whole(*total);
  else r.null();
}

void delivery_cost(const Args& a, Reply& r) {
  const double received = r.decoder.number(a[0], "received");
  // Only the received quantity, ordered cost and ordered quantity are required; the line and unit
  // amounts may be empty.
  const auto line = r.decoder.optional_money(a[1]);
  const auto unit = r.decoder.optional_money(a[2]);
  const auto ordered_cost = r.decoder.money(a[3]);
  const double ordered_quantity = r.decoder.number(a[4], "quantity_ordered");
  if (r.decoding_failed()) return;
  const auto value = core::delivery_cost(received, line, unit, ordered_cost, ordered_quantity);
  if (!take(r, value)) return;
  JsonWriter w;
  // A PurchaseRefusal is sent in the same {"error": ...} refusal shape as reply_converted. Any
  // other value must be a double.
  if (const auto* refusal = std::get_if<PurchaseRefusal>(&*value)) {
    w.begin_record().key("error").text(refusal->error).end_record();
    r.refusal(w);
    return;
  }
  r.number(std::get<double>(*value));
}

}  // namespace velmora::core::boundary
