// Handlers for item and option pricing, and the record codecs the combo handlers share.
#include <velmora/core/pricing.hpp>

#include "boundary/handlers.hpp"

namespace velmora::core::boundary {

const std::vector<Json>* optional_list(RecordReader& rr, std::string_view field, std::string_view of_what) {
  const Json* v = rr.find(field);
  if (v == nullptr) return nullptr;
  // A present field that is not a list records a wrong-kind failure on rr and returns nullptr, the
  // same as an absent field, so callers must ask the decoder to tell the two apart.
  if (v->kind != Json::Kind::list) {
    rr.wrong_kind(field, "a list of " + std::string(of_what), *v);
    return nullptr;
  }
  return &v->items;
}

namespace {

// Decodes each element of an optional list field with `one`, stopping at the first problem.
template <class T, class F>
void each_record(Decoder& d, RecordReader& rr, std::string_view field, std::string_view type, std::vector<T>& out,
                 F one) {
  const auto* items = optional_list(rr, field, type);
  if (items == nullptr) return;
  for (const Json& item : *items) {
    if (!d.record(item, type)) return;
    RecordReader er(d, item, type);
    T value = one(er);
    // Checking after `one` runs is what catches its field failures, since the element decoders
    // passed in do not check for them.
    if (d.failed()) return;
    out.push_back(std::move(value));
  }
}

// Works like each_record but for plain texts: the first element that is not text fails the whole
// field and stops, keeping only the texts before it.
void each_text(RecordReader& rr, std::string_view field, std::vector<std::string>& out) {
  const auto* items = optional_list(rr, field, "texts");
  if (items == nullptr) return;
  for (const Json& item : *items) {
    if (item.kind != Json::Kind::text) {
      rr.wrong_kind(field, "a list of texts", item);
      return;
    }
    out.push_back(item.text);
  }
}

// All three fields are required texts.
IngredientRef decode_ingredient_ref(RecordReader& rr) {
  IngredientRef r;
  rr.text("id", r.id);
  rr.text("name", r.name);
  rr.text("unit", r.unit);
  return r;
}

// Decodes an ItemView field by field. Nested lists go through each_record, so each stops at its
// first bad element and leaves the failure on d for the caller to check.
ItemView decode_item(Decoder& d, RecordReader& rr) {
  ItemView item;
  rr.text("id", item.id);
  item.branch_price = rr.optional_money("branch_price");
  if (const auto* sizes = rr.list("sizes", "SizeView")) {
    for (const Json& s : *sizes) {
      if (!d.record(s, "SizeView")) break;
      RecordReader sr(d, s, "SizeView");
      SizeView size;
      sr.text("label", size.label);
      size.price = sr.optional_money("price");
      // A size's is_active is false unless the field is given.
      size.is_active = sr.present("is_active") ? sr.boolean("is_active") : false;
      size.branch_price = sr.optional_money("branch_price");
      if (d.failed()) break;
      item.sizes.push_back(std::move(size));
    }
  }
  rr.optional_text("default_recipe_size", item.default_recipe_size);
  // RecipeLine is brace-initialised, so the reads run left to right and must match its field
  // order: size_label, then category, then ingredient_id.
  each_record(d, rr, "recipe", "RecipeLine", item.recipe, [](RecordReader& r) {
    return RecipeLine{r.text("size_label"), r.optional_text("category"), r.optional_text("ingredient_id")};
  });
  // The lambdas capture d by reference so the inner each_record can build its own readers; a
  // failure in one candidate ends both the inner and the outer loop.
  each_record(d, rr, "bases", "BaseCandidates", item.bases, [&d](RecordReader& r) {
    BaseCandidates b;
    r.text("ingredient_id", b.ingredient_id);
    each_record(d, r, "candidates", "BaseCandidate", b.candidates, [](RecordReader& c) {
      BaseCandidate bc;
      c.text("option_id", bc.option_id);
      c.text("name", bc.name);
      c.text("kind", bc.kind);
      bc.price = c.money("price");
      c.optional_text("group_id", bc.group_id);
      c.optional_text("swap_category_id", bc.swap_category_id);
      return bc;
    });
    return b;
  });
  each_record(d, rr, "optionals", "OptionalView", item.optionals, [](RecordReader& r) {
    return OptionalView{r.text("id"), r.money("price"), r.optional_text("size_label")};
  });
  each_record(d, rr, "groups", "GroupView", item.groups, [&d](RecordReader& r) {
    GroupView g;
    r.text("id", g.id);
    // An absent min becomes 0, and an absent is_required becomes false.
    g.min = r.optional_money("min").value_or(0);
    g.is_required = r.present("is_required") ? r.boolean("is_required") : false;
    r.optional_text("effect", g.effect);
    r.optional_text("legacy_type", g.legacy_type);
    each_text(r, "included", g.included);
    each_record(d, r, "options", "GroupOption", g.options,
                [](RecordReader& o) { return GroupOption{o.text("id"), o.money("price")}; });
    return g;
  });
  return item;
}

// Decodes one catalogue option without checking d itself; its caller, each_record, checks for
// failure after it returns.
OptionView decode_option(Decoder& d, RecordReader& rr) {
  OptionView o;
  rr.text("id", o.id);
  rr.text("name", o.name);
  rr.text("kind", o.kind);
  o.price = rr.money("price");
  rr.optional_text("group_id", o.group_id);
  rr.optional_text("effect", o.effect);
  rr.optional_text("swap_category_id", o.swap_category_id);
  rr.optional_text("swap_category_slug", o.swap_category_slug);
  // If replaces is absent, o.replaces keeps its default value.
  if (const Json* replaces = rr.record("replaces", "IngredientRef", false)) {
    RecordReader ir(d, *replaces, "IngredientRef");
    o.replaces = decode_ingredient_ref(ir);
  }
  each_record(d, rr, "ingredients", "IngredientLine", o.ingredients, [](RecordReader& r) {
    IngredientLine line;
    r.text("name", line.name);
    r.text("unit", line.unit);
    r.optional_text("id", line.id);
    return line;
  });
  each_record(d, rr, "sized", "SizedLine", o.sized, [](RecordReader& r) {
    SizedLine line;
    r.text("size_label", line.size_label);
    r.text("id", line.id);
    r.text("name", line.name);
    r.text("unit", line.unit);
    return line;
  });
  return o;
}

void write_ingredient(JsonWriter& w, const IngredientLine& line) {
  w.begin_record();
  // id may be absent and is written through optional_text.
  w.key("id").optional_text(line.id);
  w.key("name").text(line.name);
  w.key("unit").text(line.unit);
  w.end_record();
}

void write_note(JsonWriter& w, const PriceNote& note) {
  w.begin_record();
  // Every note carries its kind under note; only the optional_* kinds add the id, and
  // optional_size_mismatch also adds the size label.
  switch (note.kind) {
    case PriceNoteKind::collapsed_family:
      w.key("note").text("collapsed_family");
      break;
    case PriceNoteKind::optional_not_found:
      w.key("note").text("optional_not_found");
      w.key("id").text(note.id);
      break;
    case PriceNoteKind::optional_size_mismatch:
      w.key("note").text("optional_size_mismatch");
      w.key("id").text(note.id);
      w.key("size_label").optional_text(note.size_label);
      break;
  }
  w.end_record();
}

}  // namespace

// Returns empty when v is not a record or when the item or any option fails to decode; on success
// the options keep their input order.
std::optional<CatalogView> decode_catalog(Decoder& d, const Json& v) {
  if (!d.record(v, "CatalogView")) return std::nullopt;
  RecordReader rr(d, v, "CatalogView");
  CatalogView catalogue;
  if (const Json* item = rr.record("item", "ItemView", true)) {
    RecordReader ir(d, *item, "ItemView");
    catalogue.item = decode_item(d, ir);
  }
  each_record(d, rr, "options", "OptionView", catalogue.options, [&d](RecordReader& r) { return decode_option(d, r); });
  if (d.failed()) return std::nullopt;
  return catalogue;
}

std::optional<Selection> decode_selection(Decoder& d, const Json& v) {
  if (!d.record(v, "Selection")) return std::nullopt;
  RecordReader rr(d, v, "Selection");
  Selection s;
  rr.optional_text("size_label", s.size_label);
  each_record(d, rr, "options", "Pick", s.options,
              [](RecordReader& r) { return Pick{r.text("id"), r.optional_money("quantity")}; });
  each_text(rr, "optionals", s.optionals);
  if (d.failed()) return std::nullopt;
  return s;
}

void write_price_error(JsonWriter& w, const PriceError& error) {
  w.begin_record();
  // Any kind other than no_priced_size is written as unknown_option along with the id it carries.
  if (error.kind == PriceErrorKind::no_priced_size) {
    w.key("error").text("no_priced_size");
  } else {
    w.key("error").text("unknown_option");
    w.key("id").text(error.id);
  }
  w.end_record();
}

// The fields of PricedOptions, inside a record the caller opened.
void write_priced_options_fields(JsonWriter& w, const PricedOptions& p) {
  w.key("options").begin_list();
  // Each option is one record; target, replacement and over are each written as a nested record
  // when set and as null otherwise, so every key is always present.
  for (const auto& o : p.options) {
    w.begin_record();
    w.key("id").text(o.id);
    w.key("quantity").whole(o.quantity);
    w.key("unit_price").whole(o.unit_price);
    w.key("is_swap").boolean(o.is_swap);
    w.key("is_base").boolean(o.is_base);
    w.key("has_ingredients").boolean(o.has_ingredients);
    w.key("target");
    if (o.target) {
      w.begin_record();
      w.key("slug").text(o.target->slug);
      w.key("category_id").optional_text(o.target->category_id);
      w.key("family").text(o.target->family);
      w.end_record();
    } else {
      w.null();
    }
    w.key("base_ingredient").optional_text(o.base_ingredient);
    w.key("replacement");
    if (o.replacement) write_ingredient(w, *o.replacement);
    else w.null();
    w.key("over");
    if (o.over) {
      w.begin_record();
      w.key("id").text(o.over->id);
      w.key("name").text(o.over->name);
      w.key("price").whole(o.over->price);
      w.end_record();
    } else {
      w.null();
    }
    w.end_record();
  }
  w.end_list();
  w.key("optionals").begin_list();
  for (const auto& o : p.optionals) {
    w.begin_record();
    w.key("id").text(o.id);
    w.key("price").whole(o.price);
    w.end_record();
  }
  w.end_list();
  w.key("option_total").whole(p.option_total);
  w.key("optional_total").whole(p.optional_total);
  w.key("notes").begin_list();
  for (const auto& note : p.notes) write_note(w, note);
  w.end_list();
}

// core::unit_price returns a plain variant rather than a Result, so there is no failure path after
// decoding: a PriceError becomes a refusal and a price becomes a whole reply.
void unit_price(const Args& a, Reply& r) {
  Decoder& d = r.decoder;
  ItemView item;
  // When argument 0 is not a record, item stays default-constructed and the reply depends on
  // decoding_failed.
  if (d.record(a[0], "ItemView")) {
    RecordReader rr(d, a[0], "ItemView");
    item = decode_item(d, rr);
  }
  const auto size_label = d.optional_text(a[1], "size_label");
  if (r.decoding_failed()) return;
  const auto price = core::unit_price(item, size_label);
  if (const auto* error = std::get_if<PriceError>(&price)) {
    JsonWriter w;
    write_price_error(w, *error);
    r.refusal(w);
    return;
  }
  r.whole(std::get<std::int64_t>(price));
}

// Three outcomes are kept apart: a failed Result becomes a failure reply, a PriceError a refusal,
// and the priced options the value record.
void price_options(const Args& a, Reply& r) {
  const auto catalogue = decode_catalog(r.decoder, a[0]);
  const auto selection = decode_selection(r.decoder, a[1]);
  if (r.decoding_failed()) return;
  // The dereferences rely on both decoders returning empty only when decoding_failed has reported
  // a failure.
  const auto priced = core::price_options(*catalogue, *selection);
  if (!priced) return r.failure(priced.message());
  JsonWriter w;
  if (const auto* error = std::get_if<PriceError>(&*priced)) {
    write_price_error(w, *error);
    return r.refusal(w);
  }
  w.begin_record();
  write_priced_options_fields(w, std::get<PricedOptions>(*priced));
  w.end_record();
  r.value(w);
}

// Handles outcomes as price_options does, but writes unit_price as a sibling key beside the option
// fields in one flat record.
void price_line(const Args& a, Reply& r) {
  const auto catalogue = decode_catalog(r.decoder, a[0]);
  const auto selection = decode_selection(r.decoder, a[1]);
  if (r.decoding_failed()) return;
  const auto priced = core::price_line(*catalogue, *selection);
  if (!priced) return r.failure(priced.message());
  JsonWriter w;
  if (const auto* error = std::get_if<PriceError>(&*priced)) {
    write_price_error(w, *error);
    return r.refusal(w);
  }
  const auto& line = std::get<PricedLine>(*priced);
  w.begin_record();
  w.key("unit_price").whole(line.unit_price);
  write_priced_options_fields(w, line.priced);
  w.end_record();
  r.value(w);
}

// There are three outcomes: a failure reply, a whole charge, or null when core::option_charge
// yields no charge for that option.
void option_charge(const Args& a, Reply& r) {
  const auto catalogue = decode_catalog(r.decoder, a[0]);
  const auto size_label = r.decoder.optional_text(a[1], "size_label");
  const auto option_id = r.decoder.text(a[2], "option_id");
  if (r.decoding_failed()) return;
  const auto charge = core::option_charge(*catalogue, size_label, option_id);
  if (!charge) return r.failure(charge.message());
  // charge is a Result holding an optional, hence the double dereference.
  if (*charge) r.whole(**charge);
  else r.null();
}

}  // namespace velmora::core::boundary
