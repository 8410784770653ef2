/*
 * Holds the ingredient catalogue: the migration that creates categories and ingredients, a loader
 * that reads rows into Ingredient values, and the demo seeding. seed_demo_ingredients inserts the
 * demo categories and ingredients. demo_ingredient then finds a seeded ingredient's id by name,
 * which the demo stock seeding relies on, so that seeding must come first.
 */
#include "inventory/ingredients.h"

#include "common/crypto.h"
#include "common/rows.h"

namespace velmora::inventory {

std::vector<store::Migration> ingredient_migrations() {
  // The unique index lets each org use a slug only once. The CHECKs limit units to g, kg, ml, l
  // and pcs and reject negative costs, while a null cost is allowed.
  return {{"0200-ingredient-catalogue",
           {"CREATE TABLE ingredient_categories ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " name TEXT NOT NULL,"
            " slug TEXT NOT NULL,"
            // null: the packaging switch does not apply to this category
            " is_packaging BOOLEAN,"
            " sort_order BIGINT NOT NULL DEFAULT 0,"
            " created_at TEXT NOT NULL)",
            "CREATE UNIQUE INDEX ingredient_categories_slug ON ingredient_categories (org_id, slug)",
            "CREATE TABLE ingredients ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " name TEXT NOT NULL,"
            " category_id TEXT NOT NULL REFERENCES ingredient_categories(id),"
            " unit TEXT NOT NULL CHECK (unit IN ('g', 'kg', 'ml', 'l', 'pcs')),"
            " cost_per_unit BIGINT CHECK (cost_per_unit IS NULL OR cost_per_unit >= 0),"
            // the preferred supplier; the suppliers table belongs to purchasing
            " supplier_id TEXT,"
            " description TEXT,"
            " pack_unit TEXT,"
            // exact decimals, as text
            " pack_size TEXT,"
            " yield_pct TEXT,"
            " density_g_per_ml TEXT,"
            " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
            " created_at TEXT NOT NULL,"
            " updated_at TEXT NOT NULL)",
            "CREATE INDEX ingredients_by_org ON ingredients (org_id, name)",
            "CREATE INDEX ingredients_by_category ON ingredients (org_id, category_id)"}}};
}

std::map<std::string, Ingredient> load_ingredients(store::Tx& tx, const std::string& org_id,
                                                   const std::vector<std::string>& ids) {
  std::map<std::string, Ingredient> out;
  // Values are read by position, so this order must match the columns of both SELECTs below. Cost,
  // density and yield are optional.
  auto read = [&](const store::Row& r) {
    out[r.text(0)] = Ingredient{r.text(0),       r.text(1),       r.text(2),       r.text(3),   r.text(4),
                                r.opt_integer(5), r.opt_text(6),   r.opt_text(7),   r.flag(8)};
  };
  // An empty id list loads the whole organisation's catalogue, inactive ingredients included.
  if (ids.empty()) {
    for (const auto& r : tx.query("SELECT id, org_id, name, category_id, unit, cost_per_unit, density_g_per_ml, "
                                  "yield_pct, is_active FROM ingredients WHERE org_id = ?",
                                  {org_id}))
      read(r);
    return out;
  }
  for (const auto& id : ids) {
    // Repeated ids are read once. Ids not found in this org are simply absent from the result.
    if (out.count(id)) continue;
    if (auto r = tx.one("SELECT id, org_id, name, category_id, unit, cost_per_unit, density_g_per_ml, yield_pct, "
                        "is_active FROM ingredients WHERE id = ? AND org_id = ?",
                        {id, org_id}))
      read(*r);
  }
  return out;
}

namespace {

struct DemoCategory {
  const char* slug;
  const char* name;
  // nullopt is stored as NULL, for which the schema comment says the packaging switch does not
  // apply.
  std::optional<bool> packaging;
};

// The first four are the ones recipes rely on (general is the default and cannot be deleted).
const DemoCategory kCategories[] = {
    {"general", "General", std::nullopt}, {"milk", "Milk & dairy", false},  {"coffee_bean", "Coffee beans", false},
    {"packaging", "Packaging", true},      {"syrups", "Syrups & sauces", false}, {"produce", "Fruit & produce", false},
    {"bakery", "Bakery", false},          {"tea", "Tea & herbs", false},
};

struct DemoIngredient {
  const char* name;
  const char* category;
  const char* unit;
  std::optional<std::int64_t> cost;  // piastres per unit
  const char* density = nullptr;
  const char* yield = nullptr;
};

// Density is given only for the liquids, and yield, as text, only for the herbs and produce.
const DemoIngredient kIngredients[] = {
    {"Espresso beans", "coffee_bean", "kg", 95000},
    {"Decaf beans", "coffee_bean", "kg", 110000},
    {"Full cream milk", "milk", "l", 4250, "1.03"},
    {"Skimmed milk", "milk", "l", 4000, "1.03"},
    {"Oat milk", "milk", "l", 9500, "1.02"},
    {"Whipped cream", "milk", "l", 12000, "0.95"},
    {"Butter", "milk", "kg", 40000},
    {"Cream cheese", "milk", "kg", 26000},
    {"Vanilla syrup", "syrups", "l", 45000, "1.3"},
    {"Caramel syrup", "syrups", "l", 45000, "1.3"},
    {"Hazelnut syrup", "syrups", "l", 48000, "1.3"},
    {"Chocolate sauce", "syrups", "l", 38000, "1.25"},
    {"Honey", "syrups", "kg", 30000},
    {"Sugar", "general", "kg", 3500},
    {"Cocoa powder", "general", "kg", 30000},
    {"Cinnamon", "general", "kg", 60000},
    {"Cardamom", "general", "g", std::nullopt},  // no cost yet: recipes using it show a missing cost
    {"Ice", "general", "kg", 300},
    {"Black tea leaves", "tea", "kg", 40000},
    {"Green tea leaves", "tea", "kg", 60000},
    {"Mint leaves", "tea", "kg", 8000, nullptr, "70"},
    {"Lemons", "produce", "kg", 4000, nullptr, "40"},
    {"Oranges", "produce", "kg", 2500, nullptr, "45"},
    {"Mangoes", "produce", "kg", 6000, nullptr, "60"},
    {"Strawberries", "produce", "kg", 9000, nullptr, "85"},
    {"Bananas", "produce", "kg", 3000, nullptr, "65"},
    {"Flour", "bakery", "kg", 2500},
    {"Eggs", "bakery", "pcs", 500},
    {"Dark chocolate", "bakery", "kg", 50000},
    {"Croissant dough", "bakery", "pcs", 900},
    {"Cup 8 oz", "packaging", "pcs", 150},
    {"Cup 12 oz", "packaging", "pcs", 180},
    {"Cup 16 oz", "packaging", "pcs", 210},
    {"Lid", "packaging", "pcs", 60},
    {"Straw", "packaging", "pcs", 25},
    {"Paper bag", "packaging", "pcs", 100},
};

}  // namespace

void seed_demo_ingredients(store::Tx& tx, Services&, const seed::DemoShop& shop) {
  std::map<std::string, std::string> category_ids;
  // Categories are numbered from 0 in table order; demo_stock later continues from the highest
  // number.
  std::int64_t sort = 0;
  for (const auto& c : kCategories) {
    std::string id = crypto::uuid();
    category_ids[c.slug] = id;
    tx.exec(
        "INSERT INTO ingredient_categories (id, org_id, name, slug, is_packaging, sort_order, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, shop.org_id, c.name, c.slug, c.packaging ? store::Value(*c.packaging) : store::Value(nullptr), sort++,
         shop.now});
  }
  // category_ids.at throws if an ingredient names a slug that is not in kCategories.
  for (const auto& i : kIngredients)
    tx.exec(
        "INSERT INTO ingredients (id, org_id, name, category_id, unit, cost_per_unit, density_g_per_ml, yield_pct, "
        "is_active, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, TRUE, ?, ?)",
        {crypto::uuid(), shop.org_id, i.name, category_ids.at(i.category), i.unit, store::nullable(i.cost),
         i.density ? store::Value(std::string(i.density)) : store::Value(nullptr),
         i.yield ? store::Value(std::string(i.yield)) : store::Value(nullptr), shop.now, shop.now});
}

// Throws logic_error when the name is not found in the org, so a misspelt name in a demo table
// stops seeding.
std::string demo_ingredient(store::Tx& tx, const std::string& org_id, const std::string& name) {
  auto r = tx.one("SELECT id FROM ingredients WHERE org_id = ? AND name = ?", {org_id, name});
  if (!r) throw std::logic_error("the demo shop has no ingredient " + name);
  return r->text(0);
}

}  // namespace velmora::inventory
