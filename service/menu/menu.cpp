/*
 * Passes the menu area's schema steps through from menu_migrations, and registers each menu
 * operation group on the API, one install call after another.
 */
#include "menu/menu.h"

#include "menu/handlers.h"
#include "menu/schema.h"

namespace velmora::menu {

std::vector<store::Migration> migrations() { return menu_migrations(); }

void install_menu(Api& api, Services& svc) {
  install_categories(api, svc);
  install_items(api, svc);
  install_sizes(api, svc);
  install_studio(api, svc);
  install_costing(api, svc);
  install_overrides(api, svc);
  install_options(api, svc);
  install_bases(api, svc);
  install_uploads(api, svc);
}

}  // namespace velmora::menu
