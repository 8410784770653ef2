// Recipe bases: lines many drinks share, stored once and followed by every
// size that uses the base.
#include <set>

#include "common/crypto.h"
#include "menu/handlers.h"
#include "menu/recipes.h"
#include "menu/tables.h"

namespace velmora::menu {

namespace {

using namespace fields;

// Body accepted by PATCH: every field is optional here, name and name_ar are capped at 120
// characters, and name_ar may be sent as null to clear it.
const Fields kBaseFields = {text("name").max(120), text("name_ar").max(120).nullable(), boolean("is_active")};
// Body accepted by POST: a copy of the PATCH fields with name made required, plus an optional
// lines list built from the same line_fields(true) rule the PUT body uses.
const Fields kBaseCreate = [] {
  Fields f = kBaseFields;
  for (auto& r : f)
    if (r.name() == "name") r.required();
  f.push_back(list_of("lines", line_fields(true)));
  return f;
}();
// Body accepted by PUT lines: unlike the POST body, the lines list must be present, so a PUT
// always states the complete set of lines.
const Fields kBaseLines = {list_of("lines", line_fields(true)).required()};

// The active sizes of live items that use the base.
std::vector<store::Row> users(store::Tx& tx, const std::string& org, const std::string& base) {
  // Each row is (size id, item id, item name, size label). An item with two sizes on the base
  // gives two rows, so callers count distinct items through a set rather than by rows.
  return tx.query(
      "SELECT s.id, i.id, i.name, s.label FROM menu_item_sizes s JOIN menu_items i ON i.id = s.item_id WHERE "
      "s.base_id = ? AND s.org_id = ? AND s.is_active = TRUE AND i.deleted_at IS NULL ORDER BY i.name, s.sort",
      {base, org});
}

// Builds a base's reply: the stored row without org_id, usage counts, and its lines ordered by
// sort then id. For example, Latte Small and Large plus Mocha Small on one base give item_count 2
// and size_count 3. A null size_label stays null in the JSON, and usable_quantity is always null
// here.
json base_json(store::Tx& tx, const std::string& org, const store::Row& row) {
  json base = kBases.json_of(row);
  base.erase("org_id");
  std::string id = base["id"];
  auto used = users(tx, org, id);
  std::set<std::string> items;
  for (const auto& u : used) items.insert(u.text(1));
  base["item_count"] = items.size();
  base["size_count"] = used.size();
  json lines = json::array();
  for (const auto& l : tx.query("SELECT size_label, ingredient_id, quantity_milli, unit, sort FROM recipe_base_lines "
                                "WHERE base_id = ? AND org_id = ? ORDER BY sort, id",
                                {id, org}))
    lines.push_back({{"size_label", l.opt_text(0) ? json(*l.opt_text(0)) : json(nullptr)},
                     {"ingredient_id", l.text(1)},
                     {"quantity", to_quantity(l.integer(2))},
                     {"usable_quantity", nullptr},
                     {"unit", l.text(3)},
                     {"sort", l.integer(4)}});
  base["lines"] = std::move(lines);
  return base;
}

// Each base costs two more queries inside base_json, all within one read transaction.
void list_bases(Call& call) {
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : tx.query(kBases.select("WHERE org_id = ? ORDER BY name, id", {call.scope.org()})))
      out.push_back(base_json(tx, call.scope.org(), r));
  });
  call.reply(out);
}

void base_usage(Call& call) {
  json out;
  call.svc.db.read([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // The base is looked up through call.scope with kBaseById, passing kNoBase for the case where
    // the id is not found in this organisation.
    std::string id = call.scope.load(tx, kBaseById, call.param("baseId"), kNoBase).text(0);
    json sizes = json::array();
    std::set<std::string> items;
    for (const auto& u : users(tx, org, id)) {
      items.insert(u.text(1));
      sizes.push_back({{"size_id", u.text(0)}, {"menu_item_id", u.text(1)}, {"menu_item_name", u.text(2)},
                       {"size_label", u.text(3)}});
    }
    out = {{"item_count", items.size()}, {"size_count", sizes.size()}, {"sizes", std::move(sizes)}};
  });
  call.reply(out);
}

// Lines are read and checked before the base row exists, then stored after the insert so they
// refer to its new id. The reply rereads the row so it has the stored shape.
void post_base(Call& call) {
  const json& f = call.fields();
  std::string now = now_text(call);
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // When lines are absent an empty array is read, so a base can be created with no lines.
    auto lines = read_lines(call, tx, f.value("lines", json::array()), "lines", {.sized = true});
    std::string id = crypto::uuid();
    // is_active defaults to true and name_ar to null when the body omits them.
    kBases.insert(tx, {{"id", id}, {"org_id", org}, {"name", f.at("name")}, {"name_ar", f.value("name_ar", json(nullptr))},
                       {"is_active", f.value("is_active", true)}, {"created_at", now}, {"updated_at", now}});
    replace_base_lines(tx, org, id, lines);
    out = base_json(tx, org, *tx.one(kBaseRow, {id, org}));
  });
  call.reply(201, out);
}

// Renaming or switching a base does not change what its sizes use.
void patch_base(Call& call) {
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // Merges the sent fields over the stored row, so fields left out keep their values, then
    // writes the whole row back.
    json row = kBases.json_of(call.scope.load(tx, kBaseRow, call.param("baseId"), kNoBase));
    row.update(call.fields());
    row["updated_at"] = now_text(call);
    kBases.update(tx, row, "WHERE id = ? AND org_id = ?", {row["id"].get<std::string>(), org});
    out = base_json(tx, org, *tx.one(kBaseRow, {row["id"].get<std::string>(), org}));
    // Only name, name_ar and is_active can change here, never lines, so no size's usage changes.
    out["sizes_changed"] = 0;
  });
  call.reply(out);
}

void put_base_lines(Call& call) {
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // The base must exist in this organisation before its lines are read and replaced.
    std::string id = call.scope.load(tx, kBaseRow, call.param("baseId"), kNoBase).text(0);
    auto lines = read_lines(call, tx, call.fields().at("lines"), "lines", {.sized = true});
    replace_base_lines(tx, org, id, lines);
    tx.exec("UPDATE recipe_bases SET updated_at = ? WHERE id = ? AND org_id = ?", {now_text(call), id, org});
    out = base_json(tx, org, *tx.one(kBaseRow, {id, org}));
    // New lines reach every active size of a live item that uses the base, so the count of changed
    // sizes equals size_count.
    out["sizes_changed"] = out["size_count"];
  });
  call.reply(out);
}

// The sizes that used the base keep their own lines and lose the base's.
void delete_base(Call& call) {
  // The count is taken before detaching and covers only active sizes of live items, while the
  // UPDATE clears base_id on every size of the base.
  std::int64_t changed = 0;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    std::string id = call.scope.load(tx, kBaseRow, call.param("baseId"), kNoBase).text(0);
    changed = static_cast<std::int64_t>(users(tx, org, id).size());
    // Sizes are detached first so that none still points at the deleted base.
    tx.exec("UPDATE menu_item_sizes SET base_id = NULL WHERE base_id = ? AND org_id = ?", {id, org});
    tx.exec("DELETE FROM recipe_bases WHERE id = ? AND org_id = ?", {id, org});
  });
  call.reply({{"deleted", true}, {"sizes_changed", changed}});
}

}  // namespace

// Reading uses recipes.read; creating, editing and deleting each need their own permission. Only
// POST, PATCH and PUT declare a body schema.
void install_bases(Api& api, Services&) {
  api.on("GET /recipe-bases", {.access = Access::permission("recipes.read"), .handle = list_bases});
  api.on("GET /recipe-bases/{baseId}/usage", {.access = Access::permission("recipes.read"), .handle = base_usage});
  api.on("POST /recipe-bases",
         {.access = Access::permission("recipes.create"), .body = &kBaseCreate, .handle = post_base});
  api.on("PATCH /recipe-bases/{baseId}",
         {.access = Access::permission("recipes.edit"), .body = &kBaseFields, .handle = patch_base});
  api.on("PUT /recipe-bases/{baseId}/lines",
         {.access = Access::permission("recipes.edit"), .body = &kBaseLines, .handle = put_base_lines});
  api.on("DELETE /recipe-bases/{baseId}", {.access = Access::permission("recipes.delete"), .handle = delete_base});
}

}  // namespace velmora::menu
