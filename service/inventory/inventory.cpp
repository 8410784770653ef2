#include "inventory/inventory.h"

#include "inventory/catalog.h"
#include "inventory/counts.h"
#include "inventory/ingredients.h"
#include "inventory/ledger.h"
#include "inventory/settings.h"
#include "inventory/stock.h"
#include "inventory/suppliers.h"

namespace velmora::inventory {

std::vector<store::Migration> migrations() {
  std::vector<store::Migration> all;
  for (auto part : {ingredient_migrations(), settings_migrations(), supplier_migrations(), ledger::migrations(),
                    count_migrations()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

void install(Api& api) {
  install_catalog(api);
  install_settings(api);
  install_suppliers(api);
  install_stock(api);
  install_counts(api);
}

}  // namespace velmora::inventory
