/*
 * Serves an organisation's ingredient catalogue and its ingredient categories: listing, creating
 * and patching ingredients, and listing, creating, patching and deleting categories. Reads write
 * JSON straight from rows through shared SELECT texts, whose column order the writers index by
 * position. Each write runs in one transaction that checks references and case-insensitive name
 * clashes within the organisation, then rereads the row for the reply. A unit change goes through
 * change_ingredient_unit, which converts every stored quantity, cost and pack size in the same
 * transaction. Deleting a category that is still in use moves its ingredients and swap groups to
 * another category.
 */
#include "inventory/catalog.h"

#include <cctype>
#include <velmora/core/decimal.hpp>
#include <velmora/core/units.hpp>

#include "common/crypto.h"
#include "common/json_writer.h"
#include "inventory/counts.h"
#include "inventory/ledger.h"
#include "inventory/purchasing.h"
#include "inventory/transfers.h"
#include "inventory/waste.h"
#include "inventory/suppliers.h"
#include "menu/catalog.h"

namespace velmora::inventory {

namespace {

using namespace fields;

// These are the only units an ingredient may have; core::units_of further limits a unit change to
// the same family.
constexpr const char* kUnits[] = {"g", "kg", "ml", "l", "pcs"};

// Shared by create and patch. Every field is optional here, so a patch changes only the fields it
// sends.
const Fields kIngredientFields = {
    text("name").max(120),
    id("category_id"),
    one_of("unit", {kUnits[0], kUnits[1], kUnits[2], kUnits[3], kUnits[4]}),
    piastres("cost_per_unit").nullable(),
    id("supplier_id").nullable(),
    text("description").max(1000).nullable(),
    text("pack_unit").max(40).nullable(),
    decimal("pack_size").places(4).range(0, 1e9).nullable(),
    decimal("yield_pct").places(3).range(0, 100).nullable(),
    decimal("density_g_per_ml").places(4).range(0, 1000).nullable(),
    boolean("is_active"),
};

// A copy of the ingredient fields with name made required, built once at start-up.
const Fields kIngredientCreate = [] {
  Fields f = kIngredientFields;
  for (auto& r : f)
    if (r.name() == "name") r.required();
  return f;
}();

const Fields kCategoryCreate = {text("name").max(80).required()};
const Fields kCategoryPatch = {text("name").max(80), boolean("is_packaging")};

constexpr NotFound kNoIngredient{"INGREDIENT_NOT_FOUND", "no such ingredient", "المكوّن غير موجود"};
constexpr NotFound kNoCategory{"CATEGORY_NOT_FOUND", "no such category", "الفئة غير موجودة"};

// write_entry reads these columns by position, from 0 for id to 15 for updated_at. Both joins also
// match org_id, so another organisation's category or supplier never joins in. The supplier join
// is LEFT, so the supplier name is null when no supplier is set.
constexpr store::Sql kEntries =
    "SELECT i.id, i.name, i.category_id, c.name, i.unit, i.cost_per_unit, i.supplier_id, s.name, i.description, "
    "i.pack_unit, i.pack_size, i.yield_pct, i.density_g_per_ml, i.is_active, i.created_at, i.updated_at "
    "FROM ingredients i JOIN ingredient_categories c ON c.id = i.category_id AND c.org_id = i.org_id "
    "LEFT JOIN suppliers s ON s.id = i.supplier_id AND s.org_id = i.org_id ";

// Decimals are stored as text. Null or unparsable text becomes JSON null, and 1.5000 gives 1.5.
json decimal_json(const store::Row& r, std::size_t i) {
  if (r.is_null(i)) return nullptr;
  auto d = core::Decimal::parse(r.text(i));
  return d ? json(d->to_double()) : json(nullptr);
}

// Every index here must match the column order of kEntries; nullable columns are written as null,
// not as empty strings.
void write_entry(JsonWriter& w, const store::Row& r) {
  auto opt_text = [&](const char* k, std::size_t i) {
    w.key(k);
    if (r.is_null(i)) w.null(); else w.value(r.text(i));
  };
  auto dec = [&](const char* k, std::size_t i) {
    w.key(k);
    json v = decimal_json(r, i);
    if (v.is_null()) w.null(); else w.value(v.get<double>());
  };
  w.begin_object();
  w.key("id").value(r.text(0));
  w.key("name").value(r.text(1));
  w.key("category_id").value(r.text(2));
  w.key("category_name").value(r.text(3));
  w.key("unit").value(r.text(4));
  w.key("cost_per_unit");
  // The cost stays an integer, in the piastres that the field rules accept.
  if (r.is_null(5)) w.null(); else w.value(r.integer(5));
  opt_text("supplier_id", 6);
  opt_text("supplier_name", 7);
  opt_text("description", 8);
  opt_text("pack_unit", 9);
  dec("pack_size", 10);
  dec("yield_pct", 11);
  dec("density_g_per_ml", 12);
  w.key("is_active").value(r.flag(13));
  w.key("created_at").value(r.text(14));
  w.key("updated_at").value(r.text(15));
  w.end_object();
}

void list_catalog(Call& call) {
  JsonWriter w;
  w.begin_array();
  call.svc.db.read([&](store::Tx& tx) {
    store::Query q(kEntries);
    // Sorted by name, with id as the tie-break, so ingredients with equal names keep a stable
    // order.
    q.add("WHERE i.org_id = ? ORDER BY i.name, i.id", {call.scope.org()});
    for (const auto& r : tx.query(q)) write_entry(w, r);
  });
  w.end_array();
  call.reply_text(200, w.take());
}

// Picks the category with slug general, otherwise the first by sort order and name, otherwise
// creates General, so an id is always returned.
std::string general_category(store::Tx& tx, const std::string& org, const std::string& now) {
  if (auto r = tx.one("SELECT id FROM ingredient_categories WHERE org_id = ? AND slug = 'general'", {org}))
    return r->text(0);
  if (auto r = tx.one("SELECT id FROM ingredient_categories WHERE org_id = ? ORDER BY sort_order, name LIMIT 1", {org}))
    return r->text(0);
  // A shop without categories gets its default one with its first ingredient.
  std::string id = crypto::uuid();
  // The default category gets a NULL is_packaging, which patch_category reads as not applicable.
  tx.exec("INSERT INTO ingredient_categories (id, org_id, name, slug, is_packaging, sort_order, created_at) "
          "VALUES (?, ?, 'General', 'general', NULL, 0, ?)",
          {id, org, now});
  return id;
}

// Checks the ids and names a body gives against this organisation's records.
void check_references(store::Tx& tx, const Scope& scope, const json& f, const std::optional<std::string>& self) {
  // category_id and supplier_id must belong to this organisation; a supplier is checked only when
  // it is not null.
  if (f.contains("category_id"))
    scope.reference(tx, "SELECT id FROM ingredient_categories WHERE id = ? AND org_id = ?",
                    f["category_id"].get<std::string>(), "category_id");
  if (f.contains("supplier_id") && !f["supplier_id"].is_null())
    scope.reference(tx, kSupplierRef, f["supplier_id"].get<std::string>(), "supplier_id");
  if (f.contains("name")) {
    // Names clash case-insensitively within the organisation. On a patch, self leaves the
    // ingredient itself out, so changing only the case of its own name passes.
    auto same = tx.one("SELECT id FROM ingredients WHERE org_id = ? AND LOWER(name) = LOWER(?) AND id <> ?",
                       {scope.org(), f["name"].get<std::string>(), self.value_or("")});
    if (same)
      throw ApiError(409, "ALREADY_EXISTS", "Conflict: an ingredient with this name already exists",
                     "يوجد مكوّن بهذا الاسم بالفعل", json{{"field", "name"}, {"id", same->text(0)}});
  }
}

// A clean field as the column stores it; null when absent or null.
store::Value value_of(const json& f, const char* key) {
  // Booleans and integers keep their type; any other non-null value is bound as text.
  auto it = f.find(key);
  if (it == f.end() || it->is_null()) return nullptr;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number_integer()) return it->get<std::int64_t>();
  return it->get<std::string>();
}

void post_catalog(Call& call) {
  const std::string& org = call.scope.org();
  const json& f = call.fields();
  std::string now = store::instant(call.svc.clock.now_millis());
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    check_references(tx, call.scope, f, std::nullopt);
    std::string id = crypto::uuid();
    // Without a category, the ingredient goes to the default category, which may be created here.
    std::string category = f.contains("category_id") ? f["category_id"].get<std::string>() : general_category(tx, org, now);
    // unit defaults to g and is_active to true; created_at and updated_at share one instant.
    tx.exec("INSERT INTO ingredients (id, org_id, name, category_id, unit, cost_per_unit, supplier_id, description, "
            "pack_unit, pack_size, yield_pct, density_g_per_ml, is_active, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, org, f["name"].get<std::string>(), category, f.value("unit", "g"), value_of(f, "cost_per_unit"),
             value_of(f, "supplier_id"), value_of(f, "description"), value_of(f, "pack_unit"), value_of(f, "pack_size"),
             value_of(f, "yield_pct"), value_of(f, "density_g_per_ml"), f.value("is_active", true), now, now});
    // Reread through the same query the listing uses, so the reply carries the category and
    // supplier names.
    created = catalog_entry(tx, org, id);
  });
  call.reply(201, created);
}

// A pack size in base units, restated in another unit of the same family.
std::optional<std::string> convert_pack_size(const std::optional<std::string>& text, const std::string& from,
                                             const std::string& to) {
  // An absent pack size stays absent; unparsable text or an unknown unit returns the text
  // unchanged.
  if (!text) return std::nullopt;
  auto d = core::Decimal::parse(*text);
  auto a = core::find_unit(from), b = core::find_unit(to);
  if (!d || !a || !b) return text;
  core::Decimal value = *d;
  // Only the factors are compared, and the step is always 1000, as between g and kg or between ml
  // and l.
  if (a->factor > b->factor) {  // kg -> g: 1.5 becomes 1500
    auto scaled = core::Decimal::make(d->negative(), d->mantissa() * 1000, d->scale());
    if (!scaled) return text;
    value = *scaled;
  } else if (a->factor < b->factor) {  // g -> kg: 1500 becomes 1.5
    auto scaled = core::divide_rounded(*d, core::Decimal::from_int(1000), 9);
    if (!scaled) return text;
    value = *scaled;
  }
  // Rounded to four places, the places the pack_size field allows; when the factors are equal,
  // this rounding is the only change.
  return value.rounded(4).text();
}

void patch_catalog(Call& call) {
  const std::string& org = call.scope.org();
  const std::string id = call.param("ingredientId");
  const json& f = call.fields();
  std::string now = store::instant(call.svc.clock.now_millis());
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    // Refuses with INGREDIENT_NOT_FOUND unless the ingredient belongs to this organisation.
    auto before = call.scope.load(tx, kIngredientRef, id, kNoIngredient);
    check_references(tx, call.scope, f, id);
    // Column 2 of the loaded row is read as the current unit.
    std::string unit = before.text(2);
    // Sending the current unit again converts nothing.
    if (f.contains("unit") && f["unit"] != unit) {
      auto allowed = core::units_of(unit);
      std::string to = f["unit"];
      if (std::find(allowed.begin(), allowed.end(), to) == allowed.end())
        throw invalid("unit", Problem{"unit_family", "can only change to a unit of the same kind: " + [&] {
                                        std::string s;
                                        for (const auto& u : allowed) s += (s.empty() ? "" : ", ") + u;
                                        return s;
                                      }(),
                                      "لا يمكن التغيير إلا إلى وحدة من النوع نفسه", {{"allowed", allowed}},
                                      "UNIT_CHANGE_NOT_ALLOWED"});
      // Runs before the field updates below. A cost_per_unit or pack_size sent in the same request
      // therefore overwrites the converted value and is taken as already being in the new unit.
      change_ingredient_unit(tx, org, id, unit, to);
    }
    // The remaining fields, each only when sent.
    auto set = [&](store::Sql sql, const char* key) {
      if (f.contains(key)) tx.exec(sql, {value_of(f, key), id, org});
    };
    set("UPDATE ingredients SET name = ? WHERE id = ? AND org_id = ?", "name");
    set("UPDATE ingredients SET category_id = ? WHERE id = ? AND org_id = ?", "category_id");
    set("UPDATE ingredients SET cost_per_unit = ? WHERE id = ? AND org_id = ?", "cost_per_unit");
    set("UPDATE ingredients SET supplier_id = ? WHERE id = ? AND org_id = ?", "supplier_id");
    set("UPDATE ingredients SET description = ? WHERE id = ? AND org_id = ?", "description");
    set("UPDATE ingredients SET pack_unit = ? WHERE id = ? AND org_id = ?", "pack_unit");
    set("UPDATE ingredients SET pack_size = ? WHERE id = ? AND org_id = ?", "pack_size");
    set("UPDATE ingredients SET yield_pct = ? WHERE id = ? AND org_id = ?", "yield_pct");
    set("UPDATE ingredients SET density_g_per_ml = ? WHERE id = ? AND org_id = ?", "density_g_per_ml");
    set("UPDATE ingredients SET is_active = ? WHERE id = ? AND org_id = ?", "is_active");
    // updated_at changes on every patch, even one that sends no fields.
    tx.exec("UPDATE ingredients SET updated_at = ? WHERE id = ? AND org_id = ?", {now, id, org});
    updated = catalog_entry(tx, org, id);
  });
  call.reply(updated);
}

// ---- categories ------------------------------------------------------------------------------

// "Milk & dairy" -> "milk_dairy"; names without Latin letters or digits -> "category".
std::string slug_of(const std::string& name) {
  // Non-ASCII bytes and punctuation collapse into single underscores; trailing underscores are
  // removed before the cut to 40 characters.
  std::string out;
  for (unsigned char c : name) {
    if (std::isalnum(c) && c < 128) {
      out += static_cast<char>(std::tolower(c));
    } else if (!out.empty() && out.back() != '_') {
      out += '_';
    }
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  if (out.size() > 40) out.resize(40);
  return out.empty() ? "category" : out;
}

void write_category(JsonWriter& w, const store::Row& r) {
  w.begin_object();
  w.key("id").value(r.text(0));
  w.key("name").value(r.text(1));
  w.key("slug").value(r.text(2));
  w.key("is_packaging");
  // NULL is sent as null for categories where packaging does not apply.
  if (r.is_null(3)) w.null(); else w.value(r.flag(3));
  w.key("sort_order").value(r.integer(4));
  w.key("ingredient_count").value(r.integer(5));
  // choice groups that swap within the category (a delete moves them with its ingredients)
  w.key("swap_group_count").value(r.integer(6));
  w.end_object();
}

// Column 5 counts the category's ingredients and column 6 its choice groups; deleted groups are
// not counted.
constexpr store::Sql kCategories =
    "SELECT c.id, c.name, c.slug, c.is_packaging, c.sort_order, "
    "(SELECT COUNT(*) FROM ingredients i WHERE i.category_id = c.id AND i.org_id = c.org_id), "
    "(SELECT COUNT(*) FROM modifier_groups g WHERE g.swap_category_id = c.id AND g.org_id = c.org_id "
    "AND g.deleted_at IS NULL) "
    "FROM ingredient_categories c ";

// Callers pass an id they have just written or loaded in the same transaction, because the row is
// dereferenced directly.
json category_json(store::Tx& tx, const std::string& org, const std::string& id) {
  store::Query q(kCategories);
  q.add("WHERE c.id = ? AND c.org_id = ?", {id, org});
  JsonWriter w;
  write_category(w, *tx.one(q));
  return json::parse(w.take());
}

void list_categories(Call& call) {
  JsonWriter w;
  w.begin_array();
  call.svc.db.read([&](store::Tx& tx) {
    store::Query q(kCategories);
    q.add("WHERE c.org_id = ? ORDER BY c.sort_order, c.name, c.id", {call.scope.org()});
    for (const auto& r : tx.query(q)) write_category(w, r);
  });
  w.end_array();
  call.reply_text(200, w.take());
}

void refuse_same_category_name(store::Tx& tx, const std::string& org, const json& name, const std::string& self) {
  // self is the category being renamed, which is left out of the check.
  auto same = tx.one("SELECT id FROM ingredient_categories WHERE org_id = ? AND LOWER(name) = LOWER(?) AND id <> ?",
                     {org, name.get<std::string>(), self});
  if (same)
    throw ApiError(409, "ALREADY_EXISTS", "Conflict: a category with this name already exists",
                   "توجد فئة بهذا الاسم بالفعل", json{{"field", "name"}, {"id", same->text(0)}});
}

void post_category(Call& call) {
  const std::string& org = call.scope.org();
  const std::string name = call.fields()["name"];
  std::string now = store::instant(call.svc.clock.now_millis());
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    refuse_same_category_name(tx, org, name, "");
    // Slugs are unique per organisation: if milk is taken the slug becomes milk_2, and if that is
    // taken, milk_3.
    std::string base = slug_of(name), slug = base;
    for (int n = 2; tx.one("SELECT 1 FROM ingredient_categories WHERE org_id = ? AND slug = ?", {org, slug}); ++n)
      slug = base + "_" + std::to_string(n);
    auto last = tx.one("SELECT MAX(sort_order) FROM ingredient_categories WHERE org_id = ?", {org});
    // A new category goes last: one past the highest sort order, or 0 for the first category.
    std::int64_t sort = last && !last->is_null(0) ? last->integer(0) + 1 : 0;
    std::string id = crypto::uuid();
    // New categories start with is_packaging FALSE, so the flag can be patched later.
    tx.exec("INSERT INTO ingredient_categories (id, org_id, name, slug, is_packaging, sort_order, created_at) "
            "VALUES (?, ?, ?, ?, FALSE, ?, ?)",
            {id, org, name, slug, sort, now});
    created = category_json(tx, org, id);
  });
  call.reply(201, created);
}

constexpr store::Sql kCategoryById = "SELECT id, slug, is_packaging FROM ingredient_categories WHERE id = ? AND org_id = ?";

void patch_category(Call& call) {
  const std::string& org = call.scope.org();
  const std::string id = call.param("categoryId");
  const json& f = call.fields();
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    auto before = call.scope.load(tx, kCategoryById, id, kNoCategory);
    if (f.contains("name")) {
      refuse_same_category_name(tx, org, f["name"], id);
      tx.exec("UPDATE ingredient_categories SET name = ? WHERE id = ? AND org_id = ?", {f["name"].get<std::string>(), id, org});
    }
    if (f.contains("is_packaging")) {
      // Only a category whose flag is NULL, such as the General one made by general_category,
      // refuses this field.
      if (before.is_null(2))
        throw invalid("is_packaging", Problem{"not_applicable", "does not apply to this category",
                                              "لا ينطبق على هذه الفئة", {}});
      tx.exec("UPDATE ingredient_categories SET is_packaging = ? WHERE id = ? AND org_id = ?",
              {f["is_packaging"].get<bool>(), id, org});
    }
    updated = category_json(tx, org, id);
  });
  call.reply(updated);
}

void delete_category(Call& call) {
  const std::string& org = call.scope.org();
  const std::string id = call.param("categoryId");
  auto target = call.query("reassign_to");
  call.svc.db.write([&](store::Tx& tx) {
    auto before = call.scope.load(tx, kCategoryById, id, kNoCategory);
    // The category with slug general is the fallback for new ingredients and cannot be deleted
    // here.
    if (before.text(1) == "general")
      throw invalid("category_id", Problem{"default", "is the default category and cannot be deleted",
                                           "هي الفئة الافتراضية ولا يمكن حذفها", {}, "CATEGORY_IS_DEFAULT"});
    // Counted before the moves below, so the check sees the state as found.
    auto used = tx.one("SELECT COUNT(*) FROM ingredients WHERE category_id = ? AND org_id = ?", {id, org});
    // Choice groups that swap within the category follow it to its new home, as its ingredients
    // do; deleted groups simply let go of it.
    tx.exec("UPDATE modifier_groups SET swap_category_id = NULL "
            "WHERE swap_category_id = ? AND org_id = ? AND deleted_at IS NOT NULL",
            {id, org});
    // Counted after deleted groups have let go, so only live groups require a target.
    auto swapped = tx.one("SELECT COUNT(*) FROM modifier_groups WHERE swap_category_id = ? AND org_id = ?", {id, org});
    if (used->integer(0) > 0 || swapped->integer(0) > 0) {
      // A category still in use needs reassign_to; an unused one is deleted without it.
      if (!target || target->empty()) throw invalid("reassign_to", required_problem());
      if (*target == id)
        throw invalid("reassign_to", Problem{"same", "must be another category", "يجب أن تكون فئة أخرى", {}});
      // A malformed id is refused as not found before any lookup.
      if (!valid_param(ParamType::Id, *target)) throw invalid("reassign_to", not_found_problem());
      // The target must be a category of this organisation.
      call.scope.reference(tx, kCategoryById, *target, "reassign_to");
      tx.exec("UPDATE ingredients SET category_id = ? WHERE category_id = ? AND org_id = ?", {*target, id, org});
      tx.exec("UPDATE modifier_groups SET swap_category_id = ? WHERE swap_category_id = ? AND org_id = ?",
              {*target, id, org});
    }
    // Runs whether or not anything was moved.
    tx.exec("DELETE FROM ingredient_categories WHERE id = ? AND org_id = ?", {id, org});
  });
  call.reply({{"id", id}, {"deleted", true}});
}

}  // namespace

// Everything recorded in the ingredient's unit follows it into the new one, in
// this transaction: stock, reorder levels and movements, count lines, transfer
// lines, receipts and waste entries, recipe lines written in the old unit, and
// the standard cost and pack size (restated per new unit).
void change_ingredient_unit(store::Tx& tx, const std::string& org, const std::string& id, const std::string& from,
                 const std::string& to) {
  // Each converter rewrites its own records inside this transaction, so a failure in any of them
  // leaves the unit unchanged.
  ledger::convert_unit(tx, org, id, from, to);
  convert_count_lines(tx, org, id, from, to);
  convert_transfer_lines(tx, org, id, from, to);
  convert_receipt_lines(tx, org, id, from, to);
  convert_waste_entries(tx, org, id, from, to);
  menu::convert_recipe_units(tx, org, id, from, to);
  // Cost and pack size are read after the other conversions and rewritten together with the unit
  // in one statement.
  auto row = tx.one("SELECT cost_per_unit, pack_size FROM ingredients WHERE id = ? AND org_id = ?", {id, org});
  std::optional<std::int64_t> cost;
  // A null cost stays null.
  if (auto c = row->opt_integer(0)) cost = convert_cost(*c, from, to);
  tx.exec("UPDATE ingredients SET unit = ?, cost_per_unit = ?, pack_size = ? WHERE id = ? AND org_id = ?",
          {to, store::nullable(cost), store::nullable(convert_pack_size(row->opt_text(1), from, to)), id, org});
}

json catalog_entry(store::Tx& tx, const std::string& org, const std::string& id) {
  store::Query q(kEntries);
  q.add("WHERE i.id = ? AND i.org_id = ?", {id, org});
  auto r = tx.one(q);
  // Returns null when the ingredient is not in this organisation.
  if (!r) return nullptr;
  JsonWriter w;
  write_entry(w, *r);
  return json::parse(w.take());
}

// Reads need inventory.read, and ingredient create and patch plus category create need
// inventory.items.create; category patch and delete need inventory.adjust.
void install_catalog(Api& api) {
  api.on("GET /inventory/orgs/{orgId}/catalog",
         {.access = Access::permission("inventory.read"), .scope = From::path_org("orgId"), .handle = list_catalog});
  api.on("POST /inventory/orgs/{orgId}/catalog", {.access = Access::permission("inventory.items.create"),
                                                  .scope = From::path_org("orgId"),
                                                  .body = &kIngredientCreate,
                                                  .handle = post_catalog});
  api.on("PATCH /inventory/orgs/{orgId}/catalog/{ingredientId}",
         {.access = Access::permission("inventory.items.create"),
          .scope = From::path_org("orgId"),
          .body = &kIngredientFields,
          .handle = patch_catalog});
  api.on("GET /inventory/orgs/{orgId}/categories",
         {.access = Access::permission("inventory.read"), .scope = From::path_org("orgId"), .handle = list_categories});
  api.on("POST /inventory/orgs/{orgId}/categories", {.access = Access::permission("inventory.items.create"),
                                                     .scope = From::path_org("orgId"),
                                                     .body = &kCategoryCreate,
                                                     .handle = post_category});
  api.on("PATCH /inventory/orgs/{orgId}/categories/{categoryId}", {.access = Access::permission("inventory.adjust"),
                                                                   .scope = From::path_org("orgId"),
                                                                   .body = &kCategoryPatch,
                                                                   .handle = patch_category});
  api.on("DELETE /inventory/orgs/{orgId}/categories/{categoryId}", {.access = Access::permission("inventory.adjust"),
                                                                    .scope = From::path_org("orgId"),
                                                                    .handle = delete_category});
}

}  // namespace velmora::inventory
