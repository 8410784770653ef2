// Handlers for the value types, loyalty, till reconciliation, phone numbers and cart lines.
#include <velmora/core/cart.hpp>
#include <velmora/core/loyalty.hpp>
#include <velmora/core/phone.hpp>
#include <velmora/core/till.hpp>
#include <velmora/core/value_types.hpp>

#include <velmora/core/numbers.hpp>

#include "boundary/handlers.hpp"

namespace velmora::core::boundary {

// quantity is read as a number, and the reply is the whole value core::quantity_milli derives from
// it.
void quantity_milli(const Args& a, Reply& r) {
  const double q = r.decoder.number(a[0], "quantity");
  if (r.decoding_failed()) return;
  r.whole(core::quantity_milli(q));
}

// Unlike quantity_milli, this replies with a floating-point number.
void quantity_dec(const Args& a, Reply& r) {
  const double q = r.decoder.number(a[0], "quantity");
  if (r.decoding_failed()) return;
  r.number(core::quantity_dec(q));
}

// Both arguments are 32-bit whole numbers, and core::loyalty_card has no failure path, so once
// decoding passes the card is always written.
void loyalty_card(const Args& a, Reply& r) {
  const auto points = r.decoder.whole32(a[0]);
  const auto per_reward = r.decoder.whole32(a[1]);
  if (r.decoding_failed()) return;
  const LoyaltyCard card = core::loyalty_card(points, per_reward);
  JsonWriter w;
  w.begin_record();
  w.key("rewards_ready").whole(card.rewards_ready);
  w.key("progress_to_next").whole(card.progress_to_next);
  w.key("points_to_next_reward").whole(card.points_to_next_reward);
  w.key("can_redeem").boolean(card.can_redeem);
  w.end_record();
  r.value(w);
}

void loyalty_stamps(const Args& a, Reply& r) {
  const auto stamps = r.decoder.money(a[0]);
  const auto card_size = r.decoder.money(a[1]);
  if (r.decoding_failed()) return;
  // The reply is null when core::loyalty_stamps yields no value.
  const auto shown = core::loyalty_stamps(stamps, card_size);
  if (shown) r.whole(*shown);
  else r.null();
}

namespace {

// A till input needs method, is_cash, system_total and order_count, while payment_method_id is
// optional. The first bad element stops the loop and leaves the failure for the handler.
std::vector<TillInput> decode_till_inputs(Decoder& d, const Json& v) {
  std::vector<TillInput> out;
  const auto* items = d.list(v, "TillInput");
  if (items == nullptr) return out;
  for (const Json& item : *items) {
    if (!d.record(item, "TillInput")) break;
    RecordReader rr(d, item, "TillInput");
    TillInput t;
    rr.text("method", t.method);
    rr.optional_text("payment_method_id", t.payment_method_id);
    t.is_cash = rr.boolean("is_cash");
    t.system_total = rr.money("system_total");
    t.order_count = rr.money("order_count");
    if (d.failed()) break;
    out.push_back(std::move(t));
  }
  return out;
}

// method and status are required, while declared_amount and note may be absent.
std::vector<TillTotal> decode_till_totals(Decoder& d, const Json& v) {
  std::vector<TillTotal> out;
  const auto* items = d.list(v, "TillTotal");
  if (items == nullptr) return out;
  for (const Json& item : *items) {
    if (!d.record(item, "TillTotal")) break;
    RecordReader rr(d, item, "TillTotal");
    TillTotal t;
    rr.text("method", t.method);
    rr.text("status", t.status);
    t.declared_amount = rr.optional_money("declared_amount");
    rr.optional_text("note", t.note);
    if (d.failed()) break;
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace

// The six positional arguments are the tills, the counted and expected amounts, an optional cash
// note, the declared totals and the fill_missing flag.
void till_plan_lines(const Args& a, Reply& r) {
  Decoder& d = r.decoder;
  const auto tills = decode_till_inputs(d, a[0]);
  const auto counted = d.money(a[1]);
  const auto expected = d.money(a[2]);
  const auto cash_note = d.optional_text(a[3], "cash_note");
  const auto totals = decode_till_totals(d, a[4]);
  const bool fill_missing = d.boolean(a[5], "fill_missing");
  if (r.decoding_failed()) return;

  const TillPlan plan = core::till_plan_lines(tills, counted, expected, cash_note, totals, fill_missing);
  JsonWriter w;
  // A refusal names its method and an optional code; otherwise the plan is a list of lines,
  // written in the order core returns them.
  if (const auto* refusal = std::get_if<TillRefusal>(&plan)) {
    w.begin_record();
    w.key("code").optional_text(refusal->code);
    w.key("method").text(refusal->method);
    w.end_record();
    r.refusal(w);
    return;
  }
  w.begin_list();
  for (const auto& line : std::get<std::vector<TillLine>>(plan)) {
    w.begin_record();
    w.key("method").text(line.method);
    w.key("payment_method_id").optional_text(line.payment_method_id);
    w.key("is_cash").boolean(line.is_cash);
    w.key("system_total").whole(line.system_total);
    w.key("order_count").whole(line.order_count);
    w.key("status").text(line.status);
    w.key("declared_amount").optional_whole(line.declared_amount);
    w.key("note").optional_text(line.note);
    w.end_record();
  }
  w.end_list();
  r.value(w);
}

void phone_canonical(const Args& a, Reply& r) {
  const auto phone = r.decoder.text(a[0], "phone");
  if (r.decoding_failed()) return;
  // Replies null rather than failure when core::phone_canonical yields no value.
  const auto canonical = core::phone_canonical(phone);
  if (!canonical) {
    r.null();
    return;
  }
  JsonWriter w;
  w.text(*canonical);
  r.value(w);
}

namespace {

std::optional<CartLineShape> decode_cart_line(Decoder& d, const Json& v) {
  if (!d.record(v, "CartLineShape")) return std::nullopt;
  RecordReader outer(d, v, "CartLineShape");
  const bool has_item = outer.present("item"), has_combo = outer.present("combo");
  // Equal flags mean that both fields or neither are present, and both cases fail.
  if (has_item == has_combo) {
    outer.fail("expected exactly one of `item` or `combo`");
    return std::nullopt;
  }
  if (has_item) {
    const Json* item = outer.record("item", "LineShape", true);
    if (item == nullptr) return std::nullopt;
    RecordReader rr(d, *item, "LineShape");
    LineShape line;
    line.quantity = rr.money("quantity");
    line.unit_price = rr.money("unit_price");
    // Addon reads are not checked inside the loop; a failed field is caught by the check after
    // both lists.
    if (const auto* addons = rr.list("addons", "Addon")) {
      for (const Json& addon : *addons) {
        if (!d.record(addon, "Addon")) break;
        RecordReader ar(d, addon, "Addon");
        line.addons.push_back({ar.money("price_modifier"), ar.money("quantity")});
      }
    }
    if (const auto* optionals = rr.list("optionals", "money amounts")) {
      for (const Json& amount : *optionals) {
        // Each optional must be a number that as_safe_whole accepts; the first one that is not
        // fails the field and ends the list.
        if (amount.kind != Json::Kind::number || !as_safe_whole(amount.number)) {
          rr.wrong_kind("optionals", "a list of money amounts", amount);
          break;
        }
        line.optionals.push_back(*as_safe_whole(amount.number));
      }
    }
    if (d.failed()) return std::nullopt;
    return line;
  }
  // Reached only when combo is the one field present.
  const Json* combo = outer.record("combo", "ComboShape", true);
  if (combo == nullptr) return std::nullopt;
  RecordReader rr(d, *combo, "ComboShape");
  ComboShape shape;
  shape.quantity = rr.money("quantity");
  shape.price = rr.money("price");
  // As with addons, pick failures surface only at the check below.
  if (const auto* picks = rr.list("picks", "PickShape")) {
    for (const Json& pick : *picks) {
      if (!d.record(pick, "PickShape")) break;
      RecordReader pr(d, pick, "PickShape");
      shape.picks.push_back({pr.money("quantity"), pr.money("surcharge_unit"), pr.money("extras_unit")});
    }
  }
  if (d.failed()) return std::nullopt;
  return shape;
}

// A successful Result becomes a whole reply, and a failed one becomes a failure with its message.
void reply_money(Reply& r, const Result<std::int64_t>& result) {
  if (result) r.whole(*result);
  else r.failure(result.message());
}

}  // namespace

void cart_line_unit(const Args& a, Reply& r) {
  const auto line = decode_cart_line(r.decoder, a[0]);
  if (r.decoding_failed()) return;
  // The dereference relies on decode_cart_line returning empty only when decoding_failed has
  // reported a failure.
  reply_money(r, core::cart_line_unit(*line));
}

void cart_line_total(const Args& a, Reply& r) {
  const auto line = decode_cart_line(r.decoder, a[0]);
  if (r.decoding_failed()) return;
  reply_money(r, core::cart_line_total(*line));
}

void cart_subtotal(const Args& a, Reply& r) {
  std::vector<CartLineShape> lines;
  // Lines are decoded in order and the first bad one stops the list, so the sum only runs on a
  // fully decoded list.
  if (const auto* items = r.decoder.list(a[0], "CartLineShape")) {
    for (const Json& item : *items) {
      auto line = decode_cart_line(r.decoder, item);
      if (!line) break;
      lines.push_back(std::move(*line));
    }
  }
  if (r.decoding_failed()) return;
  reply_money(r, core::cart_subtotal(lines));
}

void bill_discount(const Args& a, Reply& r) {
  const auto subtotal = r.decoder.money(a[0]);
  const auto kind = r.decoder.optional_text(a[1], "kind");
  // The discount value arrives as text and kind may be absent; core::bill_discount reads both.
  const auto value = r.decoder.text(a[2], "value");
  if (r.decoding_failed()) return;
  reply_money(r, core::bill_discount(subtotal, kind, value));
}

void average_ticket(const Args& a, Reply& r) {
  const auto total = r.decoder.money(a[0]);
  const auto count = r.decoder.money(a[1]);
  if (r.decoding_failed()) return;
  // There is no failure path: the whole result of core::average_ticket is written directly.
  r.whole(core::average_ticket(total, count));
}

void category_order(const Args& a, Reply& r) {
  Decoder& d = r.decoder;
  std::vector<Category> categories;
  if (const auto* items = d.list(a[0], "Category")) {
    for (const Json& item : *items) {
      if (!d.record(item, "Category")) break;
      RecordReader rr(d, item, "Category");
      Category c;
      rr.text("id", c.id);
      rr.text("name", c.name);
      if (const Json* translations = rr.find("name_translations")) {
        // The translations must form a record; inside it, entries whose value is not text are
        // skipped without failing.
        if (translations->kind != Json::Kind::record) {
          rr.wrong_kind("name_translations", "an object of translations, or null", *translations);
        } else {
          for (const auto& [language, name] : translations->fields)
            if (name.kind == Json::Kind::text) c.name_translations.emplace_back(language, name.text);
        }
      }
      // display_order may be absent.
      c.display_order = rr.optional_whole32("display_order");
      if (d.failed()) break;
      categories.push_back(std::move(c));
    }
  }
  const auto language = d.text(a[1], "language");
  if (r.decoding_failed()) return;
  JsonWriter w;
  w.begin_list();
  // The reply lists the positions core::category_order returns for the given language, in its
  // order.
  for (const auto position : core::category_order(categories, language)) w.whole(position);
  w.end_list();
  r.value(w);
}

}  // namespace velmora::core::boundary
