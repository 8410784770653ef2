// Menu categories: their list in the POS order, create, edit, delete and the order itself.
#include <set>

#include "common/crypto.h"
#include "menu/handlers.h"
#include "menu/tables.h"

namespace velmora::menu {

namespace {

using namespace fields;

// Fields a PATCH may carry, checked as listed; none is marked required here, so an edit may send
// any subset of them.
const Fields kCategoryFields = {
    text("name").max(120),
    translations("name_translations").max(120),
    boolean("is_active"),
    text("image_url").max(2000).nullable(),
};

// Runs once through an immediately invoked lambda: a copy of the editable fields with name made
// required, plus org_id, because POST takes its org from the body (see install_categories).
const Fields kCategoryCreate = [] {
  Fields f = kCategoryFields;
  for (auto& r : f)
    if (r.name() == "name") r.required();
  f.push_back(id("org_id"));
  return f;
}();

// The reorder body holds the org and the required list of category ids in their new order.
const Fields kOrder = {id("org_id"), list("ordered_ids", id("id")).required()};

// Orders by sort, then name and id, so categories that share a sort value still come back in a
// fixed order.
void list_categories(Call& call) {
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : tx.query(kCategories.select("WHERE org_id = ? ORDER BY sort, name, id", {call.scope.org()})))
      out.push_back(kCategories.json_of(r));
  });
  call.reply(out);
}

void post_category(Call& call) {
  const json& f = call.fields();
  json created;
  std::string now = now_text(call);
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // The new category goes last, one past the org's highest sort. COALESCE gives 0 for an org
    // with no categories yet: MAX is NULL, which becomes -1, plus 1.
    auto next = tx.one("SELECT COALESCE(MAX(sort), -1) + 1 FROM menu_categories WHERE org_id = ?", {org})->integer(0);
    // Fields that are not sent take defaults: empty translations, active, no image. Both
    // timestamps use the one value read before the transaction began.
    json row = {{"id", crypto::uuid()},
                {"org_id", org},
                {"name", f.at("name")},
                {"name_translations", f.value("name_translations", json::object())},
                {"is_active", f.value("is_active", true)},
                {"image_url", f.value("image_url", json(nullptr))},
                {"sort", next},
                {"created_at", now},
                {"updated_at", now}};
    kCategories.insert(tx, row);
    // The reply is the row read back by id and org, not the map built above.
    created = kCategories.json_of(*tx.one(kCategoryRow, {row["id"].get<std::string>(), org}));
  });
  call.reply(201, created);
}

void patch_category(Call& call) {
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    json row = kCategories.json_of(call.scope.load(tx, kCategoryRow, call.param("categoryId"), kNoCategory));
    json f = call.fields();
    // Sent translations are merged into the stored ones instead of replacing them, and the merge
    // uses the raw body's value.
    if (f.contains("name_translations"))
      f["name_translations"] = merge_translations(row["name_translations"], call.raw_body()["name_translations"]);
    // Keys missing from the request keep their stored values.
    row.update(f);
    row["updated_at"] = now_text(call);
    // The org stays in the WHERE clause beside the id.
    kCategories.update(tx, row, "WHERE id = ? AND org_id = ?", {row["id"].get<std::string>(), org});
    updated = kCategories.json_of(*tx.one(kCategoryRow, {row["id"].get<std::string>(), org}));
  });
  call.reply(updated);
}

void delete_category(Call& call) {
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    std::string id = call.scope.load(tx, kCategoryRow, call.param("categoryId"), kNoCategory).text(0);
    // A packaging rule for the category would otherwise match every category.
    tx.exec("UPDATE packaging_rules SET is_active = FALSE WHERE org_id = ? AND match_category_id = ?", {org, id});
    // The delete runs after the rules are switched off, inside the same write transaction.
    tx.exec("DELETE FROM menu_categories WHERE id = ? AND org_id = ?", {id, org});
  });
  call.reply({{"deleted", true}});
}

void put_order(Call& call) {
  const json& ids = call.fields().at("ordered_ids");
  json out = json::array();
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    std::set<std::string> stored;
    for (const auto& r : tx.query("SELECT id FROM menu_categories WHERE org_id = ?", {org})) stored.insert(r.text(0));
    std::set<std::string> sent;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      std::string id = ids[i].get<std::string>();
      std::string field = "ordered_ids[" + std::to_string(i) + "]";
      // An id that is not in this org fails with its index in the field name, for example
      // ordered_ids[2] for the third entry.
      if (!stored.count(id)) throw invalid(field, not_found_problem());
      // set::insert reports false for a repeat, so a duplicated id fails at its second position.
      if (!sent.insert(id).second) throw invalid(field, duplicate_problem(id));
    }
    // The order names every category once: a partial order would leave the rest in no place.
    if (sent.size() != stored.size())
      throw invalid("ordered_ids", {"incomplete", "must name every category once", "يجب أن تذكر كل الفئات مرة واحدة",
                                    {{"expected", stored.size()}, {"got", sent.size()}}});
    // Each category's sort becomes its position in the list: sending [b, a, c] stores b=0, a=1,
    // c=2.
    std::int64_t sort = 0;
    for (const auto& id : ids)
      tx.exec("UPDATE menu_categories SET sort = ? WHERE id = ? AND org_id = ?", {sort++, id.get<std::string>(), org});
    // Replies with the whole list in its new order, read the same way as list_categories reads it.
    for (const auto& r : tx.query(kCategories.select("WHERE org_id = ? ORDER BY sort, name, id", {org})))
      out.push_back(kCategories.json_of(r));
  });
  call.reply(out);
}

}  // namespace

// GET takes its scope from the query's org_id, while POST and PUT take it from the body's; PATCH
// and DELETE set no scope here. Reordering uses the edit permission.
void install_categories(Api& api, Services&) {
  api.on("GET /categories", {.access = Access::permission("menu.categories.read"),
                             .scope = From::query_org("org_id"),
                             .handle = list_categories});
  api.on("POST /categories", {.access = Access::permission("menu.categories.create"),
                              .scope = From::body_org("org_id"),
                              .body = &kCategoryCreate,
                              .handle = post_category});
  api.on("PATCH /categories/{categoryId}", {.access = Access::permission("menu.categories.edit"),
                                            .body = &kCategoryFields,
                                            .handle = patch_category});
  api.on("DELETE /categories/{categoryId}",
         {.access = Access::permission("menu.categories.delete"), .handle = delete_category});
  api.on("PUT /categories/order", {.access = Access::permission("menu.categories.edit"),
                                   .scope = From::body_org("org_id"),
                                   .body = &kOrder,
                                   .handle = put_order});
}

}  // namespace velmora::menu
