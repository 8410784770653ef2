// Handlers for combos: the quote, the accepting choice, and the extras above the combo price.
#include <velmora/core/combos.hpp>

#include "boundary/handlers.hpp"

namespace velmora::core::boundary {

// Shared with the pricing handlers.
std::optional<CatalogView> decode_catalog(Decoder& d, const Json& v);
std::optional<Selection> decode_selection(Decoder& d, const Json& v);
void write_price_error(JsonWriter& w, const PriceError& error);
void write_priced_options_fields(JsonWriter& w, const PricedOptions& p);

namespace {

// Decodes one combo choice, where an absent surcharge or sort becomes 0. It returns empty when the
// value is not a record, or when any field or size surcharge fails to decode.
std::optional<ChoiceView> decode_choice(Decoder& d, const Json& v) {
  if (!d.record(v, "ChoiceView")) return std::nullopt;
  RecordReader rr(d, v, "ChoiceView");
  ChoiceView c;
  rr.optional_text("id", c.id);
  rr.optional_text("menu_item_id", c.menu_item_id);
  rr.optional_text("category_id", c.category_id);
  c.surcharge = rr.optional_money("surcharge").value_or(0);
  rr.optional_text("included_size_label", c.included_size_label);
  if (const auto* items = optional_list(rr, "size_surcharges", "SizeSurcharge")) {
    for (const Json& item : *items) {
      // The first bad size surcharge ends the loop, and the failure check after the loop then
      // discards the whole choice.
      if (!d.record(item, "SizeSurcharge")) break;
      RecordReader sr(d, item, "SizeSurcharge");
      SizeSurcharge s;
      sr.text("size_label", s.size_label);
      s.surcharge = sr.money("surcharge");
      if (d.failed()) break;
      c.size_surcharges.push_back(std::move(s));
    }
  }
  c.sort = rr.optional_money("sort").value_or(0);
  if (d.failed()) return std::nullopt;
  return c;
}

// A slot must have min and max, its sort defaults to 0, and an absent choices list leaves it with
// no choices.
std::optional<SlotView> decode_slot(Decoder& d, const Json& v) {
  if (!d.record(v, "SlotView")) return std::nullopt;
  RecordReader rr(d, v, "SlotView");
  SlotView s;
  rr.text("id", s.id);
  rr.optional_text("name", s.name);
  s.sort = rr.optional_money("sort").value_or(0);
  s.min = rr.money("min");
  s.max = rr.money("max");
  rr.optional_text("default_item_id", s.default_item_id);
  rr.optional_text("default_size_label", s.default_size_label);
  if (const auto* items = optional_list(rr, "choices", "ChoiceView")) {
    for (const Json& item : *items) {
      auto choice = decode_choice(d, item);
      // An empty choice stops the loop, and the failure check below then rejects the whole slot.
      if (!choice) break;
      s.choices.push_back(std::move(*choice));
    }
  }
  if (d.failed()) return std::nullopt;
  return s;
}

// The combo's price is required, and is_active is false unless the field is given.
std::optional<ComboView> decode_combo(Decoder& d, const Json& v) {
  if (!d.record(v, "ComboView")) return std::nullopt;
  RecordReader rr(d, v, "ComboView");
  ComboView c;
  rr.text("id", c.id);
  c.price = rr.money("price");
  c.is_active = rr.present("is_active") ? rr.boolean("is_active") : false;
  if (const auto* items = optional_list(rr, "slots", "SlotView")) {
    for (const Json& item : *items) {
      auto slot = decode_slot(d, item);
      if (!slot) break;
      c.slots.push_back(std::move(*slot));
    }
  }
  // Windows are for the ordering clients; read only so that a malformed one is caught.
  if (const auto* items = optional_list(rr, "windows", "Window")) {
    for (const Json& item : *items) {
      if (!d.record(item, "Window")) break;
      RecordReader wr(d, item, "Window");
      (void)wr.optional_text("branch_id");
      (void)wr.optional_whole32("weekdays");
      // Each window field is checked for its kind only and then discarded, so the decoded
      // ComboView carries no windows.
      for (const auto* field : {"starts_at", "ends_at", "valid_from", "valid_to"}) (void)wr.optional_text(field);
      if (d.failed()) break;
    }
  }
  if (d.failed()) return std::nullopt;
  return c;
}

// Picks come back in input order. After a failure the vector holds only the picks read before it,
// so callers go by decoding_failed rather than by its size.
std::vector<PickIn> decode_picks(Decoder& d, const Json& v) {
  std::vector<PickIn> out;
  const auto* items = d.list(v, "PickIn");
  if (items == nullptr) return out;
  for (const Json& item : *items) {
    if (!d.record(item, "PickIn")) break;
    RecordReader rr(d, item, "PickIn");
    PickIn p;
    rr.text("slot_id", p.slot_id);
    if (const Json* view = rr.record("view", "CatalogView", true)) {
      // A catalogue that fails to decode leaves p.view at its default, and the failure check below
      // then drops the pick.
      if (auto catalogue = decode_catalog(d, *view)) p.view = std::move(*catalogue);
    }
    rr.optional_text("category_id", p.category_id);
    // When selection is absent, p.selection keeps its default-constructed value.
    if (const Json* selection = rr.record("selection", "Selection", false)) {
      if (auto s = decode_selection(d, *selection)) p.selection = std::move(*s);
    }
    // A pick without a quantity counts once.
    p.quantity = rr.optional_money("quantity").value_or(1);
    if (d.failed()) break;
    out.push_back(std::move(p));
  }
  return out;
}

// Writes every ChoiceView field; size_surcharges is always written as a list, empty when the
// choice has none.
void write_choice(JsonWriter& w, const ChoiceView& c) {
  w.begin_record();
  w.key("id").optional_text(c.id);
  w.key("menu_item_id").optional_text(c.menu_item_id);
  w.key("category_id").optional_text(c.category_id);
  w.key("surcharge").whole(c.surcharge);
  w.key("included_size_label").optional_text(c.included_size_label);
  w.key("size_surcharges").begin_list();
  for (const auto& s : c.size_surcharges) {
    w.begin_record();
    w.key("size_label").text(s.size_label);
    w.key("surcharge").whole(s.surcharge);
    w.end_record();
  }
  w.end_list();
  w.key("sort").whole(c.sort);
  w.end_record();
}

void write_refusal(JsonWriter& w, const ComboRefusal& r) {
  // Indexed by the numeric value of ComboRefusalKind, so this order must match the order in which
  // the enum declares its kinds.
  static constexpr const char* kNames[] = {"unknown_slot", "bad_quantity", "not_allowed", "too_few", "too_many", "price"};
  w.begin_record();
  w.key("refusal").text(kNames[static_cast<int>(r.kind)]);
  // Each kind adds only the fields that describe it: slot problems name the slot, not_allowed also
  // names the item, and price carries the nested pricing error.
  switch (r.kind) {
    case ComboRefusalKind::unknown_slot:
    case ComboRefusalKind::bad_quantity:
      w.key("slot_id").text(r.slot_id);
      break;
    case ComboRefusalKind::not_allowed:
      w.key("slot_id").text(r.slot_id);
      w.key("menu_item_id").text(r.menu_item_id);
      break;
    case ComboRefusalKind::too_few:
    case ComboRefusalKind::too_many:
      w.key("slot_id").text(r.slot_id);
      // The single bound field is reported under min for too_few and under max for too_many.
      w.key(r.kind == ComboRefusalKind::too_few ? "min" : "max").whole(r.bound);
      w.key("got").whole(r.got);
      break;
    case ComboRefusalKind::price:
      w.key("menu_item_id").text(r.menu_item_id);
      w.key("error");
      write_price_error(w, r.error);
      break;
  }
  w.end_record();
}

// Writes the quote's totals, then one record per part with its pricing split and its nested priced
// options.
void write_quote(JsonWriter& w, const ComboQuote& q) {
  w.begin_record();
  w.key("price").whole(q.price);
  w.key("quantity").whole(q.quantity);
  w.key("unit_total").whole(q.unit_total);
  w.key("list_unit").whole(q.list_unit);
  w.key("saving_unit").whole(q.saving_unit);
  w.key("parts").begin_list();
  for (const auto& p : q.parts) {
    w.begin_record();
    w.key("pick_index").whole(p.pick_index);
    w.key("slot_id").text(p.slot_id);
    w.key("menu_item_id").text(p.menu_item_id);
    w.key("size_label").optional_text(p.size_label);
    w.key("included_size_label").optional_text(p.included_size_label);
    w.key("pick_quantity").whole(p.pick_quantity);
    w.key("quantity").whole(p.quantity);
    w.key("unit_price").whole(p.unit_price);
    w.key("share_unit").whole(p.share_unit);
    w.key("surcharge_unit").whole(p.surcharge_unit);
    w.key("combo_share").whole(p.combo_share);
    w.key("combo_surcharge").whole(p.combo_surcharge);
    w.key("line_total").whole(p.line_total);
    // write_priced_options_fields writes only the inner fields, so the record around them is
    // opened and closed here.
    w.key("options").begin_record();
    write_priced_options_fields(w, p.options);
    w.end_record();
    w.key("extras_unit").whole(p.extras_unit);
    w.key("addons_total").whole(p.addons_total);
    w.end_record();
  }
  w.end_list();
  w.end_record();
}

}  // namespace

// Arguments 0 to 2 are the combo, the picks and the order quantity; a missing argument reaches the
// decoders as the null value Args returns.
void combo_quote(const Args& a, Reply& r) {
  Decoder& d = r.decoder;
  const auto combo = decode_combo(d, a[0]);
  const auto picks = decode_picks(d, a[1]);
  const auto quantity = d.money(a[2]);
  // Every argument is decoded before this single check, so the dereference of combo below relies
  // on decode_combo returning empty only when decoding_failed reports a failure.
  if (r.decoding_failed()) return;
  const auto outcome = core::combo_quote(*combo, picks, quantity);
  // A failed Result becomes a failure reply; a successful one holds either a refusal, sent as a
  // refusal reply, or a quote, sent as the value.
  if (!outcome) return r.failure(outcome.message());
  JsonWriter w;
  if (const auto* refusal = std::get_if<ComboRefusal>(&*outcome)) {
    write_refusal(w, *refusal);
    return r.refusal(w);
  }
  write_quote(w, std::get<ComboQuote>(*outcome));
  r.value(w);
}

// Replies null when core::combo_choice_for finds no choice for the item and the optional category.
void combo_choice_for(const Args& a, Reply& r) {
  Decoder& d = r.decoder;
  const auto slot = decode_slot(d, a[0]);
  const auto menu_item_id = d.text(a[1], "menu_item_id");
  const auto category_id = d.optional_text(a[2], "category_id");
  if (r.decoding_failed()) return;
  const ChoiceView* choice = core::combo_choice_for(*slot, menu_item_id, category_id);
  if (choice == nullptr) return r.null();
  JsonWriter w;
  // choice is written out while slot is still in scope.
  write_choice(w, *choice);
  r.value(w);
}

// Decodes a MenuChoice inline from only its surcharge (0 when absent) and its sizes, then replies
// with the whole extra for the optional size label.
void combo_choice_extra(const Args& a, Reply& r) {
  Decoder& d = r.decoder;
  MenuChoice choice;
  // If argument 0 is not a record, choice stays default-constructed and the reply rests on
  // decoding_failed below.
  if (d.record(a[0], "MenuChoice")) {
    RecordReader rr(d, a[0], "MenuChoice");
    choice.surcharge = rr.optional_money("surcharge").value_or(0);
    if (const auto* items = optional_list(rr, "sizes", "MenuSize")) {
      for (const Json& item : *items) {
        if (!d.record(item, "MenuSize")) break;
        RecordReader sr(d, item, "MenuSize");
        MenuSize s;
        sr.text("label", s.label);
        s.extra = sr.money("extra");
        if (d.failed()) break;
        choice.sizes.push_back(std::move(s));
      }
    }
  }
  const auto size_label = d.optional_text(a[1], "size_label");
  if (r.decoding_failed()) return;
  const auto extra = core::combo_choice_extra(choice, size_label);
  if (!extra) return r.failure(extra.message());
  r.whole(*extra);
}

// Sums the extras of the given pick shapes; a failed Result from core::combo_extras becomes a
// failure reply.
void combo_extras(const Args& a, Reply& r) {
  Decoder& d = r.decoder;
  std::vector<PickShape> picks;
  if (const auto* items = d.list(a[0], "PickShape")) {
    for (const Json& item : *items) {
      if (!d.record(item, "PickShape")) break;
      RecordReader pr(d, item, "PickShape");
      // The brace initialiser reads quantity, surcharge_unit and extras_unit in that order, which
      // must match the field order of PickShape.
      picks.push_back({pr.money("quantity"), pr.money("surcharge_unit"), pr.money("extras_unit")});
      // A pick whose fields failed is already pushed, but the failure is caught before
      // core::combo_extras runs.
      if (d.failed()) break;
    }
  }
  if (r.decoding_failed()) return;
  const auto total = core::combo_extras(picks);
  if (!total) return r.failure(total.message());
  r.whole(*total);
}

}  // namespace velmora::core::boundary
