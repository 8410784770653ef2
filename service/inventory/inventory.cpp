/*
 * Gathers the inventory area's schema migrations and HTTP routes in one place. migrations() joins
 * each part's migration list in a fixed order, and install() registers each part's endpoints on
 * the Api.
 */
#include "inventory/inventory.h"

#include "inventory/catalog.h"
#include "inventory/counts.h"
#include "inventory/ingredients.h"
#include "inventory/ledger.h"
#include "inventory/purchasing.h"
#include "inventory/settings.h"
#include "inventory/stock.h"
#include "inventory/suppliers.h"
#include "inventory/transfers.h"
#include "inventory/waste.h"

namespace velmora::inventory {

// Parts are appended in the order listed. Ingredients come first because the stock tables
// reference the ingredients table.
std::vector<store::Migration> migrations() {
  std::vector<store::Migration> all;
  for (auto part : {ingredient_migrations(), settings_migrations(), supplier_migrations(), ledger::migrations(),
                    count_migrations(), purchasing_migrations(), transfer_migrations(), waste_migrations()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

void install(Api& api) {
  install_catalog(api);
  install_settings(api);
  install_suppliers(api);
  install_stock(api);
  install_counts(api);
  install_purchasing(api);
  install_transfers(api);
  install_waste(api);
}

}  // namespace velmora::inventory
