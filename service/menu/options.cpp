// Options of choice groups, the add-ons among them (options of groups with a
// legacy add-on type), and their stock lines.
#include <map>
#include <set>

#include "common/crypto.h"
#include "menu/handlers.h"
#include "menu/recipes.h"
#include "menu/tables.h"

namespace velmora::menu {

namespace {

using namespace fields;

// Edit rules: no field is required, so a patch may send any subset; sort is limited to 0..100000,
// and replaces_ingredient_id may be sent as null.
const Fields kOptionFields = {
    text("name").max(120),
    translations("name_translations").max(120),
    piastres("price"),
    boolean("is_active"),
    boolean("is_default"),
    whole("sort").range(0, 100000),
    id("replaces_ingredient_id").nullable(),
};

// The create rules are a copy of the edit rules with only name marked required, built once when
// the program starts.
const Fields kOptionCreate = [] {
  Fields f = kOptionFields;
  for (auto& r : f)
    if (r.name() == "name") r.required();
  return f;
}();

const Fields kOptionRecipe = {list_of("lines", line_fields(true)).required()};

// Rereads the option inside the same transaction and strips org_id and deleted_at; the row is
// dereferenced unchecked, so callers pass only an id they just inserted or loaded.
json option_json(store::Tx& tx, const std::string& org, const std::string& id) {
  json o = kOptions.json_of(*tx.one(kOptionRow, {id, org}));
  o.erase("org_id");
  o.erase("deleted_at");
  return o;
}

// Add-ons are options of organisation-wide groups (item_id null) that carry a legacy add-on type;
// deleted options and groups are skipped, and id is the last tiebreak so the order stays stable.
void list_addons(Call& call) {
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : tx.query(
             "SELECT o.id, o.name, o.name_translations, g.legacy_addon_type, o.price, o.is_active, o.group_id "
             "FROM modifier_options o JOIN modifier_groups g ON g.id = o.group_id WHERE o.org_id = ? AND "
             "o.deleted_at IS NULL AND g.deleted_at IS NULL AND g.item_id IS NULL AND g.legacy_addon_type IS NOT NULL "
             "ORDER BY g.sort, g.name, o.sort, o.name, o.id",
             {call.scope.org()}))
      out.push_back({{"id", r.text(0)},
                     {"name", r.text(1)},
                     {"name_translations", json::parse(r.text(2), nullptr, false)},
                     {"addon_type", r.text(3)},
                     {"default_price", r.integer(4)},
                     {"is_active", r.flag(5)},
                     {"group_id", r.text(6)}});
  });
  call.reply(out);
}

void list_groups(Call& call) {
  // Without include_inactive only active groups are listed; their options are not filtered by
  // is_active.
  bool inactive = call.query_flag("include_inactive").value_or(false);
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // Category id to slug, loaded once so each group's swap_category_id resolves without a query
    // per group.
    std::map<std::string, std::string> slugs;
    for (const auto& r : tx.query("SELECT id, slug FROM ingredient_categories WHERE org_id = ?", {org}))
      slugs[r.text(0)] = r.text(1);
    RecipeReader reader(tx, org);
    // The bound flag makes the OR true for every group when include_inactive is set; otherwise
    // only rows with is_active pass.
    for (const auto& g : tx.query(kGroups.select("WHERE org_id = ? AND deleted_at IS NULL AND item_id IS NULL AND "
                                                 "(? OR is_active = TRUE) ORDER BY sort, name, id",
                                                 {org, inactive}))) {
      json group = kGroups.json_of(g);
      group.erase("org_id");
      group.erase("deleted_at");
      group.erase("item_id");
      // The query keeps only groups whose item_id is null, so this flag is false for every group
      // listed here.
      group["is_item_options"] = false;
      // The slug is null when the group has no swap category id or that id is not among this
      // organisation's categories.
      group["swap_category_slug"] =
          group["swap_category_id"].is_string() && slugs.count(group["swap_category_id"].get<std::string>())
              ? json(slugs[group["swap_category_id"].get<std::string>()])
              : json(nullptr);
      json options = json::array();
      for (const auto& o : tx.query(kOptions.select("WHERE group_id = ? AND org_id = ? AND deleted_at IS NULL "
                                                    "ORDER BY sort, name, id",
                                                    {group["id"].get<std::string>(), org}))) {
        json option = kOptions.json_of(o);
        option.erase("org_id");
        option.erase("deleted_at");
        json recipe = json::array();
        // Each option's stock lines come from their own query; quantities are converted from milli
        // units by to_quantity, and usable_quantity is null for every line.
        for (const auto& l : tx.query("SELECT ingredient_id, quantity_milli, unit, size_label FROM option_recipe_lines "
                                      "WHERE option_id = ? AND org_id = ? ORDER BY sort, id",
                                      {option["id"].get<std::string>(), org}))
          recipe.push_back({{"ingredient_id", l.text(0)},
                            {"quantity", to_quantity(l.integer(1))},
                            {"usable_quantity", nullptr},
                            {"unit", l.text(2)},
                            {"size_label", l.opt_text(3) ? json(*l.opt_text(3)) : json(nullptr)}});
        option["recipe"] = std::move(recipe);
        options.push_back(std::move(option));
      }
      group["options"] = std::move(options);
      out.push_back(std::move(group));
    }
  });
  call.reply(out);
}

// The ingredient is checked against the organisation only when a string id is sent; an absent
// field or a null skips the check.
void check_replaces(Call& call, store::Tx& tx, const json& f) {
  if (f.contains("replaces_ingredient_id") && f["replaces_ingredient_id"].is_string())
    call.scope.reference(tx, kIngredientById, f["replaces_ingredient_id"].get<std::string>(), "replaces_ingredient_id");
}

void post_option(Call& call) {
  const json& f = call.fields();
  std::string now = now_text(call);
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // The group must load within the caller's scope, or the call fails with kNoGroup.
    std::string group = call.scope.load(tx, kGroupById, call.param("groupId"), kNoGroup).text(0);
    check_replaces(call, tx, f);
    // Default sort is one past the group's highest: with sorts 0, 1 and 4 it is 5, and an empty
    // group gives -1 + 1 = 0. It is used only when the body sends no sort.
    auto next = tx.one("SELECT COALESCE(MAX(sort), -1) + 1 FROM modifier_options WHERE group_id = ? AND org_id = ?",
                       {group, org})->integer(0);
    std::string id = crypto::uuid();
    // Omitted fields default to empty translations, price 0, active and not default.
    kOptions.insert(tx, {{"id", id},
                         {"org_id", org},
                         {"group_id", group},
                         {"name", f.at("name")},
                         {"name_translations", f.value("name_translations", json::object())},
                         {"price", f.value("price", 0)},
                         {"is_active", f.value("is_active", true)},
                         {"is_default", f.value("is_default", false)},
                         {"sort", f.value("sort", next)},
                         {"replaces_ingredient_id", f.value("replaces_ingredient_id", json(nullptr))},
                         {"created_at", now},
                         {"updated_at", now}});
    out = option_json(tx, org, id);
  });
  call.reply(201, out);
}

void patch_option(Call& call) {
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // The patch starts from the stored row and overlays the sent fields, so any field left out
    // keeps its stored value.
    json row = kOptions.json_of(call.scope.load(tx, kOptionRow, call.param("optionId"), kNoOption));
    json f = call.fields();
    check_replaces(call, tx, f);
    // Translations are combined with the stored ones through merge_translations, which receives
    // the raw request value instead of the validated field.
    if (f.contains("name_translations"))
      f["name_translations"] = merge_translations(row["name_translations"], call.raw_body()["name_translations"]);
    row.update(f);
    row["updated_at"] = now_text(call);
    // The whole row, merged with the patch, is written back.
    kOptions.update(tx, row, "WHERE id = ? AND org_id = ?", {row["id"].get<std::string>(), org});
    out = option_json(tx, org, row["id"]);
  });
  call.reply(out);
}

// Options are switched off and hidden rather than removed: past orders keep
// pointing at them. Items stop offering them at once.
void delete_option(Call& call) {
  std::string now = now_text(call);
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // Only an option that is not yet deleted loads, so a second delete of the same id fails with
    // kNoOption.
    auto row = call.scope.load(tx, "SELECT id, group_id FROM modifier_options WHERE id = ? AND org_id = ? AND "
                                   "deleted_at IS NULL",
                               call.param("optionId"), kNoOption);
    std::string id = row.text(0);
    // Item links to this group that carry an included_option_ids list have this id removed:
    // ["a","b"] becomes ["b"] when deleting "a". Links with a null list are left as they are.
    for (const auto& l : tx.query("SELECT item_id, included_option_ids FROM item_modifier_groups WHERE group_id = ? "
                                  "AND org_id = ? AND included_option_ids IS NOT NULL",
                                  {row.text(1), org})) {
      json kept = json::array();
      for (const auto& o : json::parse(l.text(1), nullptr, false))
        if (o != id) kept.push_back(o);
      tx.exec("UPDATE item_modifier_groups SET included_option_ids = ? WHERE item_id = ? AND group_id = ? AND org_id = ?",
              {kept.dump(), l.text(0), row.text(1), org});
    }
    // Branch prices and availability for the option are removed outright, not hidden.
    tx.exec("DELETE FROM menu_price_overrides WHERE org_id = ? AND target_type = 'modifier_option' AND target_id = ?",
            {org, id});
    // is_active and is_default are cleared along with setting deleted_at.
    tx.exec("UPDATE modifier_options SET deleted_at = ?, is_active = FALSE, is_default = FALSE, updated_at = ? "
            "WHERE id = ? AND org_id = ?",
            {now, now, id, org});
  });
  call.reply({{"deleted", true}});
}

void get_option_recipe(Call& call) {
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // This route names its parameter addonId, while the write route uses optionId; both load the
    // option through kOptionById.
    std::string id = call.scope.load(tx, kOptionById, call.param("addonId"), kNoOption).text(0);
    RecipeReader reader(tx, org);
    for (const auto& l : tx.query("SELECT ingredient_id, quantity_milli, unit, size_label FROM option_recipe_lines "
                                  "WHERE option_id = ? AND org_id = ? ORDER BY sort, id",
                                  {id, org})) {
      // The ingredient name is null when the reader returns no ingredient for that id.
      const auto* ing = reader.ingredient(l.text(0));
      out.push_back({{"org_ingredient_id", l.text(0)},
                     {"ingredient_name", ing ? json(ing->name) : json(nullptr)},
                     {"unit", l.text(2)},
                     {"quantity", to_quantity(l.integer(1))},
                     {"usable_quantity", nullptr},
                     {"size_label", l.opt_text(3) ? json(*l.opt_text(3)) : json(nullptr)}});
    }
  });
  call.reply(out);
}

void put_option_recipe(Call& call) {
  json out = json::array();
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    std::string id = call.scope.load(tx, kOptionById, call.param("optionId"), kNoOption).text(0);
    // read_lines checks the body's lines with sized set, so a line may carry a size_label; every
    // existing line of the option is then replaced.
    auto lines = read_lines(call, tx, call.fields().at("lines"), "lines", {.sized = true});
    replace_option_lines(tx, org, id, lines);
    // The reply echoes the checked lines in input order, without reading them back from the table.
    for (const auto& l : lines)
      out.push_back({{"ingredient_id", l.ingredient_id},
                     {"quantity", to_quantity(l.quantity_milli)},
                     {"unit", l.unit},
                     {"size_label", l.size_label ? json(*l.size_label) : json(nullptr)}});
  });
  call.reply(out);
}

}  // namespace

// Reads take the organisation from the org_id query value and need menu.addons.read; option writes
// need menu.addons.edit; recipe routes need recipes.read or recipes.edit.
void install_options(Api& api, Services&) {
  api.on("GET /addon-items",
         {.access = Access::permission("menu.addons.read"), .scope = From::query_org("org_id"), .handle = list_addons});
  api.on("GET /modifier-groups",
         {.access = Access::permission("menu.addons.read"), .scope = From::query_org("org_id"), .handle = list_groups});
  api.on("POST /modifier-groups/{groupId}/options",
         {.access = Access::permission("menu.addons.edit"), .body = &kOptionCreate, .handle = post_option});
  api.on("PATCH /modifier-options/{optionId}",
         {.access = Access::permission("menu.addons.edit"), .body = &kOptionFields, .handle = patch_option});
  api.on("DELETE /modifier-options/{optionId}",
         {.access = Access::permission("menu.addons.edit"), .handle = delete_option});
  api.on("GET /recipes/addons/{addonId}", {.access = Access::permission("recipes.read"), .handle = get_option_recipe});
  api.on("PUT /modifier-options/{optionId}/recipe", {.access = Access::permission("recipes.edit"),
                                                     .body = &kOptionRecipe,
                                                     .list_field = "lines",
                                                     .handle = put_option_recipe});
}

}  // namespace velmora::menu
