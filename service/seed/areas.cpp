#include "seed/demo_shop.h"

#include "admin/demo.h"
#include "inventory/ingredients.h"
#include "inventory/inventory.h"
#include "menu/demo.h"
#include "staff/staff.h"

namespace velmora::seed {

// One line an area: its name and its seeder. Menu before stock and sales (they
// use its items and ingredients), stock before sales (orders deduct stock).
const std::vector<std::pair<const char*, AreaSeeder>>& area_seeders() {
  static const std::vector<std::pair<const char*, AreaSeeder>> all = {
      {"ingredients", inventory::seed_demo_ingredients},
      {"menu", menu::seed_demo_menu},
      {"stock", inventory::seed_demo_stock},
      {"staff", staff::seed_demo_staff},
      {"admin", admin::seed_demo_admin},
  };
  return all;
}

}  // namespace velmora::seed
