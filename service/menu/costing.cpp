// Costs beside prices: the Items tab's page of items with each size's food
// cost, and each add-on's cost. Only the page's rows are costed; callers
// without the right to read recipes get the prices without costs.
#include <map>

#include "common/json_writer.h"
#include "menu/handlers.h"
#include "menu/recipes.h"
#include "menu/tables.h"

namespace velmora::menu {

namespace {

// An item has a recipe when it follows another item, or one of its active sizes
// uses a base or has lines of its own.
constexpr store::Sql kHasRecipe =
    "(i.recipe_source_item_id IS NOT NULL OR EXISTS (SELECT 1 FROM menu_item_sizes s WHERE s.item_id = i.id AND "
    "s.is_active = TRUE AND (s.base_id IS NOT NULL OR EXISTS (SELECT 1 FROM recipe_lines r WHERE r.size_id = s.id "
    "AND r.source = 'own'))))";

// "IN (?, ?, …)" over these values, one placeholder each.
store::Query& in_list(store::Query& q, const std::vector<std::string>& values) {
  // Needs at least one value because it reads front(); every call here comes after a check for an
  // empty list. Three values give IN (?, ?, ?).
  q.add("IN (?", {values.front()});
  for (std::size_t i = 1; i < values.size(); ++i) q.add(", ?", {values[i]});
  return q.add(")");
}

void costing_catalog(Call& call) {
  // Pages count from 1: the offset below is (page - 1) * per_page, so page 3 with 24 per page
  // skips 48 items.
  auto [page, per_page] = paging(call, 24, 500);
  auto category = call.query("category_id");
  auto search = call.query("search");
  // has_recipe has three states: absent means no filter, true keeps items that match kHasRecipe,
  // and false keeps the rest.
  auto has_recipe = call.query_flag("has_recipe");
  bool costs = call.can("recipes.read");
  // The count and the page both build on this, so the total and the page rows use the same
  // filters.
  auto filtered = [&](store::Sql head) {
    auto q = items_where(head, call.scope.org(), category, search);
    // Without recipes.read the has_recipe flag is ignored, so the result does not depend on recipe
    // data the caller cannot read.
    if (has_recipe && costs) {
      if (*has_recipe)
        q.add("AND ");
      else
        q.add("AND NOT ");
      q.add(kHasRecipe);
    }
    return q;
  };
  JsonWriter w;
  call.svc.db.read([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    std::int64_t total = tx.one(filtered("SELECT COUNT(*) FROM menu_items i "))->integer(0);
    // The page, its sizes and their lines in three reads (the page's ids come from the index).
    auto page_of_items = [&](store::Sql head) {
      auto q = filtered(head);
      // Sorting by name and then id keeps paging stable when names repeat.
      q.add(" ORDER BY i.name, i.id LIMIT ? OFFSET ?", {per_page, (page - 1) * per_page});
      return q;
    };
    std::vector<std::string> ids;
    for (const auto& r : tx.query(page_of_items("SELECT i.id FROM menu_items i "))) ids.push_back(r.text(0));
    std::map<std::string, std::vector<store::Row>> sizes;
    std::vector<std::string> size_ids;
    // Reads only the active sizes of the page's items, grouped by item id in each item's size
    // order; size_ids keeps them in one flat list for the recipe read.
    if (!ids.empty()) {
      store::Query q("SELECT s.id, s.item_id, s.label, s.price, s.base_id FROM menu_item_sizes s WHERE s.org_id = ? AND "
                     "s.is_active = TRUE AND s.item_id");
      q.add("", {org});
      in_list(q, ids).add("ORDER BY s.item_id, s.sort, s.id");
      for (auto& s : tx.query(q)) {
        size_ids.push_back(s.text(0));
        sizes[s.text(1)].push_back(std::move(s));
      }
    }
    // The reader is built even without costs, but it is asked for costs only when the caller may
    // read recipes.
    RecipeReader reader(tx, org);
    if (costs && !size_ids.empty()) {
      store::Query q("SELECT size_id, ingredient_id, quantity_milli, unit, source FROM recipe_lines WHERE org_id = ? AND "
                     "size_id");
      q.add("", {org});
      in_list(q, size_ids).add("ORDER BY size_id, sort, id");
      std::map<std::string, std::vector<Line>> lines;
      std::vector<std::string> ingredients;
      for (const auto& id : size_ids) lines[id];  // sizes without lines have none
      for (const auto& l : tx.query(q)) {
        // ingredients gets one entry per line, so an ingredient can appear more than once.
        lines[l.text(0)].push_back({l.text(1), l.integer(2), l.text(3), l.text(4)});
        ingredients.push_back(l.text(1));
      }
      // Lines and ingredients are handed to the reader before the output loop, which asks it for
      // effective lines and costs.
      for (auto& [size, list] : lines) reader.remember_lines(size, std::move(list));
      reader.preload(ingredients);
    }

    w.begin_object().key("data").begin_array();
    std::map<std::string, store::Row> rows;
    // The IN query returns rows in no set order, so they are keyed by id, and the loop walks ids
    // to keep the page order.
    if (!ids.empty()) {
      store::Query q("SELECT id, name, name_translations, base_price, category_id, is_active, kind, image_url, image, "
                     "recipe_source_item_id FROM menu_items WHERE org_id = ? AND id");
      q.add("", {org});
      for (auto& r : tx.query(in_list(q, ids))) rows.emplace(r.text(0), std::move(r));
    }
    for (const auto& id : ids) {
      const store::Row& r = rows.at(id);
      w.begin_object();
      w.key("id").value(id);
      w.key("name").value(r.text(1));
      // Translations and image are stored JSON and are written raw; missing translations become {}
      // and a missing image becomes null.
      w.key("name_translations").raw(r.opt_text(2).value_or("{}"));
      w.key("base_price").value(r.integer(3));
      w.key("category_id").value(r.opt_text(4));
      w.key("is_active").value(r.flag(5));
      w.key("kind").value(r.text(6));
      w.key("image_url").value(r.opt_text(7));
      w.key("image");
      if (auto image = r.opt_text(8)) w.raw(*image); else w.null();
      w.key("sku_costs").begin_array();
      // operator[] gives an empty list for an item with no active sizes, which produces an empty
      // sku_costs array.
      for (const auto& s : sizes[id]) {
        w.begin_object();
        w.key("menu_item_id").value(id);
        w.key("size_id").value(s.text(0));
        w.key("size_label").value(s.text(2));
        w.key("price").value(s.integer(3));
        std::optional<core::RecipeCost> cost;
        if (costs) {
          // Effective lines are found from the size id, the item id, the size label, the size's
          // base and the item's recipe_source_item_id; when there are no lines the cost stays
          // null.
          auto lines = reader.effective({s.text(0), id, s.text(2), s.opt_text(4), r.opt_text(9)});
          if (!lines.empty()) cost = reader.cost(lines);
        }
        w.key("cost");
        if (cost) w.value(cost->piastres); else w.null();
        // True only when a cost exists but is incomplete; a null cost reports false.
        w.key("cost_missing").value(cost && !cost->complete);
        w.end_object();
      }
      w.end_array().end_object();
    }
    w.end_array();
    w.key("total").value(total).key("page").value(page).key("per_page").value(per_page);
    // Rounds up: a total of 50 with 24 per page gives (50 + 23) / 24 = 3 pages, and per_page 0
    // gives 0.
    w.key("total_pages").value(per_page > 0 ? (total + per_page - 1) / per_page : std::int64_t{0});
    w.end_object();
  });
  call.reply_text(200, w.take());
}

// An add-on's cost is what its lines for every size cost (its first size's
// lines when it has only sized ones). A swap's cost depends on the drink it
// goes into, so it has none here.
void costing_addons(Call& call) {
  bool costs = call.can("recipes.read");
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    RecipeReader reader(tx, org);
    // Takes only options of shared groups (no item_id) that have a legacy add-on type, with
    // neither the group nor the option deleted; a NULL effect is read as 'none'.
    for (const auto& o : tx.query("SELECT o.id, o.price, COALESCE(g.effect, 'none') FROM modifier_options o "
                                  "JOIN modifier_groups g ON g.id = o.group_id WHERE o.org_id = ? AND "
                                  "o.deleted_at IS NULL AND g.deleted_at IS NULL AND g.item_id IS NULL AND "
                                  "g.legacy_addon_type IS NOT NULL ORDER BY g.sort, o.sort, o.id",
                                  {org})) {
      // Swaps and callers without recipes.read receive these defaults.
      json row = {{"addon_item_id", o.text(0)}, {"price", o.integer(1)}, {"cost", nullptr}, {"cost_missing", false}};
      if (costs && o.text(2) != "swaps") {
        std::vector<Line> every, first_size;
        std::optional<std::string> first_label;
        for (const auto& l : tx.query("SELECT ingredient_id, quantity_milli, unit, size_label FROM option_recipe_lines "
                                      "WHERE option_id = ? AND org_id = ? ORDER BY sort, id",
                                      {o.text(0), org})) {
          Line line{l.text(0), l.integer(1), l.text(2), "option"};
          // A line with no size label counts for every size.
          if (l.is_null(3)) {
            every.push_back(line);
          } else {
            // The first label met in sort order wins and lines for other labels are dropped: rows
            // labelled M, L, M put both M lines in first_size.
            if (!first_label) first_label = l.text(3);
            if (l.text(3) == *first_label) first_size.push_back(line);
          }
        }
        // Lines for every size take priority; the first size's lines are used only when there are
        // none.
        const auto& lines = every.empty() ? first_size : every;
        if (!lines.empty()) {
          auto cost = reader.cost(lines);
          row["cost"] = cost.piastres;
          row["cost_missing"] = !cost.complete;
        }
      }
      out.push_back(std::move(row));
    }
  });
  call.reply(out);
}

}  // namespace

// Both reads take their scope from the query's org_id; the cost fields still depend on
// recipes.read inside the handlers.
void install_costing(Api& api, Services&) {
  api.on("GET /costing/catalog", {.access = Access::permission("menu.items.read"),
                                  .scope = From::query_org("org_id"),
                                  .handle = costing_catalog});
  api.on("GET /costing/addon-items", {.access = Access::permission("menu.addons.read"),
                                      .scope = From::query_org("org_id"),
                                      .handle = costing_addons});
}

}  // namespace velmora::menu
