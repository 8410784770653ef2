// The studio record: everything the item editor shows of one item, with each
// size's effective recipe tagged by source and costed by the core.
#include <map>
#include <set>

#include "menu/catalog.h"
#include "menu/handlers.h"
#include "menu/items.h"
#include "menu/recipes.h"
#include "menu/tables.h"

namespace velmora::menu {

namespace {

// The name is null when the reader knows no such ingredient, and usable_quantity is always null.
json line_json(RecipeReader& reader, const std::string& ingredient_id, std::int64_t milli, const std::string& unit) {
  const auto* ing = reader.ingredient(ingredient_id);
  return {{"ingredient_id", ingredient_id},
          {"ingredient_name", ing ? json(ing->name) : json(nullptr)},
          {"quantity", to_quantity(milli)},
          {"usable_quantity", nullptr},
          {"unit", unit}};
}

// An option's lines with their size labels, and its cost over the lines that
// apply when no particular size is chosen.
std::pair<json, core::RecipeCost> option_lines(store::Tx& tx, RecipeReader& reader, const std::string& org,
                                               const std::string& option_id) {
  json lines = json::array();
  std::vector<Line> every_size;
  for (const auto& r : tx.query("SELECT ingredient_id, quantity_milli, unit, size_label FROM option_recipe_lines "
                                "WHERE option_id = ? AND org_id = ? ORDER BY sort, id",
                                {option_id, org})) {
    json l = line_json(reader, r.text(0), r.integer(1), r.text(2));
    l["size_label"] = r.opt_text(3) ? json(*r.opt_text(3)) : json(nullptr);
    lines.push_back(std::move(l));
    // Every line is listed, but only lines without a size label are costed. For example, an option
    // with one plain line and one 'Large' line shows both and costs only the plain one.
    if (r.is_null(3)) every_size.push_back({r.text(0), r.integer(1), r.text(2), "option"});
  }
  return {std::move(lines), reader.cost(every_size)};
}

void get_studio(Call& call) {
  json out;
  call.svc.db.read([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    std::string id = call.scope.load(tx, kAnyItemById, call.param("itemId"), kNoItem).text(0);
    json item = item_record(tx, org, id);
    RecipeReader reader(tx, org);
    std::optional<std::string> follows;
    // follows stays empty unless the item names a recipe source, and it goes into every SizeRef.
    if (item["recipe_source_item_id"].is_string()) follows = item["recipe_source_item_id"].get<std::string>();

    json sizes = json::array();
    for (const auto& s : item["sizes"]) {
      // SizeRef fields in order: size id, item id, label, base id or nullopt, and the followed
      // item.
      SizeRef ref{s["id"], id, s["label"], s["base_id"].is_string() ? std::optional<std::string>(s["base_id"]) : std::nullopt,
                  follows};
      auto lines = reader.effective(ref);
      auto cost = reader.cost(lines);
      json recipe = json::array();
      for (const auto& l : lines) {
        json j = line_json(reader, l.ingredient_id, l.quantity_milli, l.unit);
        // The source tag is the one that effective set on the line.
        j["source"] = l.source;
        recipe.push_back(std::move(j));
      }
      sizes.push_back({{"id", s["id"]},
                       {"label", s["label"]},
                       {"price", s["price"]},
                       {"sort", s["sort"]},
                       {"is_active", s["is_active"]},
                       {"base_id", s["base_id"]},
                       {"cost_piastres", cost.piastres},
                       {"cost_incomplete", !cost.complete},
                       {"recipe", std::move(recipe)}});
    }

    // Attached groups with the item's rules; every option of the group, marked whether the item includes it.
    json groups = json::array();
    // Columns: 0 id, 1 name, 2 translations, 3 legacy addon type, 4 selection type, 5 min, 6 max,
    // 7 required, 8 sort, 9 effect, 10 included ids, 11 active. min and required fall back to the
    // group's values, while max comes from the link alone.
    for (const auto& l : tx.query(
             "SELECT g.id, g.name, g.name_translations, g.legacy_addon_type, g.selection_type, "
             "COALESCE(l.min_override, g.min_selections), l.max_override, COALESCE(l.is_required_override, g.is_required), "
             "l.sort, COALESCE(g.effect, 'none'), l.included_option_ids, g.is_active FROM item_modifier_groups l "
             "JOIN modifier_groups g ON g.id = l.group_id WHERE l.item_id = ? AND l.org_id = ? AND g.deleted_at IS NULL "
             "ORDER BY l.sort, g.name",
             {id, org})) {
      std::optional<std::set<std::string>> included;
      // With a null list included stays empty and every option shows as included; otherwise only
      // the listed ids do, and non-string entries are skipped.
      if (!l.is_null(10)) {
        included.emplace();
        for (const auto& o : json::parse(l.text(10), nullptr, false))
          if (o.is_string()) included->insert(o.get<std::string>());
      }
      json options = json::array();
      for (const auto& o : tx.query("SELECT id, name, name_translations, price, is_active, replaces_ingredient_id, "
                                    "is_default FROM modifier_options WHERE group_id = ? AND org_id = ? AND "
                                    "deleted_at IS NULL ORDER BY sort, name, id",
                                    {l.text(0), org})) {
        // Each option is costed over its every-size lines only.
        auto [recipe, cost] = option_lines(tx, reader, org, o.text(0));
        options.push_back({{"id", o.text(0)},
                           {"name", o.text(1)},
                           {"name_translations", json::parse(o.text(2), nullptr, false)},
                           {"price", o.integer(3)},
                           {"is_active", o.flag(4)},
                           {"is_default", o.flag(6)},
                           {"included", !included || included->count(o.text(0)) > 0},
                           {"replaces_ingredient_id", o.opt_text(5) ? json(*o.opt_text(5)) : json(nullptr)},
                           {"recipe", std::move(recipe)},
                           {"cost_piastres", cost.piastres},
                           {"cost_incomplete", !cost.complete}});
      }
      groups.push_back({{"group_id", l.text(0)},
                        {"name", l.text(1)},
                        {"name_translations", json::parse(l.text(2), nullptr, false)},
                        {"legacy_addon_type", l.opt_text(3) ? json(*l.opt_text(3)) : json(nullptr)},
                        {"selection_type", l.text(4)},
                        {"min", l.integer(5)},
                        {"max", l.opt_integer(6) ? json(*l.opt_integer(6)) : json(nullptr)},
                        {"is_required", l.flag(7)},
                        {"sort", l.integer(8)},
                        {"effect", l.text(9)},
                        {"is_active", l.flag(11)},
                        {"options", std::move(options)}});
    }

    // The item's private options: at most one deduction line each.
    json own_options = json::array();
    // Private options come from the group whose item_id is this item; with no such group the list
    // stays empty.
    if (auto g = tx.one("SELECT id FROM modifier_groups WHERE item_id = ? AND org_id = ? AND deleted_at IS NULL", {id, org}))
      for (const auto& o : tx.query("SELECT id, name, price, is_active FROM modifier_options WHERE group_id = ? AND "
                                    "org_id = ? AND deleted_at IS NULL ORDER BY sort, id",
                                    {g->text(0), org})) {
        auto [recipe, cost] = option_lines(tx, reader, org, o.text(0));
        own_options.push_back({{"id", o.text(0)},
                               {"name", o.text(1)},
                               {"price", o.integer(2)},
                               {"is_active", o.flag(3)},
                               {"recipe", std::move(recipe)},
                               {"cost_piastres", cost.piastres},
                               {"cost_incomplete", !cost.complete}});
      }

    // Branch prices and availability of the sizes, in store and per channel, at the branches the caller works at.
    std::map<std::string, json> branches;
    std::set<std::string> size_ids;
    // Price rows are gathered over all_sizes rather than the sizes list above, and the set drops
    // repeated ids and orders them.
    for (const auto& s : item["all_sizes"]) size_ids.insert(s["id"].get<std::string>());
    for (const auto& s : size_ids)
      for (const auto& o : tx.query("SELECT branch_id, channel, price, is_available FROM menu_price_overrides WHERE "
                                    "org_id = ? AND target_type = 'menu_item_size' AND target_id = ? "
                                    "ORDER BY branch_id, channel",
                                    {org, s})) {
        std::string branch = o.text(0);
        // Rows for branches outside the caller's scope are skipped, and the first kept row of a
        // branch creates its entry.
        if (!call.scope.covers(branch)) continue;
        json& b = branches[branch];
        if (b.is_null()) b = {{"branch_id", branch}, {"sizes", json::array()}, {"channels", json::array()}};
        json entry = {{"size_id", s},
                      {"price", o.opt_integer(2) ? json(*o.opt_integer(2)) : json(nullptr)},
                      {"is_available", o.opt_flag(3) ? json(*o.opt_flag(3)) : json(nullptr)}};
        // An empty channel is the in-store row. Any other channel gets one entry, found by a
        // linear scan and created on first use, and that entry collects sizes across the outer
        // loop: two sizes priced for one channel give one channel entry holding two sizes.
        if (o.text(1).empty()) {
          b["sizes"].push_back(std::move(entry));
          continue;
        }
        json* channel = nullptr;
        for (auto& c : b["channels"])
          if (c["channel"] == o.text(1)) channel = &c;
        if (!channel) {
          b["channels"].push_back({{"channel", o.text(1)}, {"sizes", json::array()}});
          channel = &b["channels"].back();
        }
        (*channel)["sizes"].push_back(std::move(entry));
      }
    // The map keeps branches in id order, so the list comes out sorted by branch id.
    json availability = json::array();
    for (auto& [_, b] : branches) availability.push_back(std::move(b));

    // The costed sizes replace item_record's plain sizes in the reply.
    item["sizes"] = std::move(sizes);
    item["modifier_groups"] = std::move(groups);
    item["options"] = std::move(own_options);
    item["availability"] = {{"branches", std::move(availability)}};
    out = std::move(item);
  });
  call.reply(out);
}

}  // namespace

// The studio is read-only and needs menu.items.read.
void install_studio(Api& api, Services&) {
  api.on("GET /menu-items/{itemId}/studio", {.access = Access::permission("menu.items.read"), .handle = get_studio});
}

}  // namespace velmora::menu
