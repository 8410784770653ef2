#pragma once
// The organisation's ingredient catalogue: one entry per ingredient with its
// unit, standard cost and pack and yield data, in categories. Recipes (menu),
// stock (inventory) and sales costing all read it through here.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"
#include "seed/demo_shop.h"

namespace velmora::inventory {

struct Ingredient {
  std::string id;
  std::string org_id;
  std::string name;
  std::string category_id;
  std::string unit;                           // g, kg, ml, l, pcs
  std::optional<std::int64_t> cost_per_unit;  // piastres per one unit; null: unknown
  std::optional<std::string> density_g_per_ml;  // exact decimal text
  std::optional<std::string> yield_pct;         // exact decimal text, 0 to 100
  bool is_active = true;
};

std::vector<store::Migration> ingredient_migrations();

// The ingredients of `org_id` with these ids (all of them when `ids` is empty), by id.
std::map<std::string, Ingredient> load_ingredients(store::Tx& tx, const std::string& org_id,
                                                   const std::vector<std::string>& ids = {});

// The demo shop's catalogue: categories and about thirty café ingredients (one,
// Cardamom, without a cost). Other areas find them by name.
void seed_demo_ingredients(store::Tx& tx, Services& svc, const seed::DemoShop& shop);
// The id of a demo ingredient by its English name (throws when there is none).
std::string demo_ingredient(store::Tx& tx, const std::string& org_id, const std::string& name);

}  // namespace velmora::inventory
