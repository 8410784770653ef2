// Costs beside prices: the Items tab's page of items with each size's food
// cost, and each add-on's cost. Only the page's rows are costed; callers
// without the right to read recipes get the prices without costs.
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

void costing_catalog(Call& call) {
  auto [page, per_page] = paging(call, 24, 500);
  auto category = call.query("category_id");
  auto search = call.query("search");
  auto has_recipe = call.query_flag("has_recipe");
  bool costs = call.can("recipes.read");
  auto filtered = [&](store::Sql head) {
    auto q = items_where(head, call.scope.org(), category, search);
    if (has_recipe && costs) {
      if (*has_recipe)
        q.add("AND ");
      else
        q.add("AND NOT ");
      q.add(kHasRecipe);
    }
    return q;
  };
  json data = json::array();
  std::int64_t total = 0;
  call.svc.db.read([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    total = tx.one(filtered("SELECT COUNT(*) FROM menu_items i "))->integer(0);
    auto q = filtered(
        "SELECT i.id, i.name, i.name_translations, i.base_price, i.category_id, i.is_active, i.kind, i.image_url, "
        "i.image, i.recipe_source_item_id FROM menu_items i ");
    q.add(" ORDER BY i.name, i.id LIMIT ? OFFSET ?", {per_page, (page - 1) * per_page});
    RecipeReader reader(tx, org);
    for (const auto& r : tx.query(q)) {
      std::string id = r.text(0);
      json skus = json::array();
      for (const auto& s : tx.query("SELECT id, label, price, base_id FROM menu_item_sizes WHERE item_id = ? AND "
                                    "org_id = ? AND is_active = TRUE ORDER BY sort, id",
                                    {id, org})) {
        json sku = {{"menu_item_id", id}, {"size_id", s.text(0)}, {"size_label", s.text(1)}, {"price", s.integer(2)},
                    {"cost", nullptr}, {"cost_missing", false}};
        if (costs) {
          auto lines = reader.effective({s.text(0), id, s.text(1), s.opt_text(3), r.opt_text(9)});
          if (!lines.empty()) {
            auto cost = reader.cost(lines);
            sku["cost"] = cost.piastres;
            sku["cost_missing"] = !cost.complete;
          }
        }
        skus.push_back(std::move(sku));
      }
      auto parse = [](const std::optional<std::string>& text) {
        return text ? json::parse(*text, nullptr, false) : json(nullptr);
      };
      data.push_back({{"id", id},
                      {"name", r.text(1)},
                      {"name_translations", parse(r.opt_text(2))},
                      {"base_price", r.integer(3)},
                      {"category_id", r.opt_text(4) ? json(*r.opt_text(4)) : json(nullptr)},
                      {"is_active", r.flag(5)},
                      {"kind", r.text(6)},
                      {"image_url", r.opt_text(7) ? json(*r.opt_text(7)) : json(nullptr)},
                      {"image", parse(r.opt_text(8))},
                      {"sku_costs", std::move(skus)}});
    }
  });
  call.reply(page_of(std::move(data), total, page, per_page));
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
    for (const auto& o : tx.query("SELECT o.id, o.price, COALESCE(g.effect, 'none') FROM modifier_options o "
                                  "JOIN modifier_groups g ON g.id = o.group_id WHERE o.org_id = ? AND "
                                  "o.deleted_at IS NULL AND g.deleted_at IS NULL AND g.item_id IS NULL AND "
                                  "g.legacy_addon_type IS NOT NULL ORDER BY g.sort, o.sort, o.id",
                                  {org})) {
      json row = {{"addon_item_id", o.text(0)}, {"price", o.integer(1)}, {"cost", nullptr}, {"cost_missing", false}};
      if (costs && o.text(2) != "swaps") {
        std::vector<Line> every, first_size;
        std::optional<std::string> first_label;
        for (const auto& l : tx.query("SELECT ingredient_id, quantity_milli, unit, size_label FROM option_recipe_lines "
                                      "WHERE option_id = ? AND org_id = ? ORDER BY sort, id",
                                      {o.text(0), org})) {
          Line line{l.text(0), l.integer(1), l.text(2), "option"};
          if (l.is_null(3)) {
            every.push_back(line);
          } else {
            if (!first_label) first_label = l.text(3);
            if (l.text(3) == *first_label) first_size.push_back(line);
          }
        }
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

void install_costing(Api& api, Services&) {
  api.on("GET /costing/catalog", {.access = Access::permission("menu.items.read"),
                                  .scope = From::query_org("org_id"),
                                  .handle = costing_catalog});
  api.on("GET /costing/addon-items", {.access = Access::permission("menu.addons.read"),
                                      .scope = From::query_org("org_id"),
                                      .handle = costing_addons});
}

}  // namespace velmora::menu
