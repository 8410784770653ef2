/*
 * Collects the schema migration steps of every area into one list, and installs every area's HTTP
 * handlers and services onto one Api. migrations concatenates the areas' lists in the order
 * written, and renamed_migrations comes from signup alone.
 */
#include "areas.h"

#include "admin/branches.h"
#include "admin/devices.h"
#include "admin/logos.h"
#include "admin/orgs.h"
#include "admin/person_access.h"
#include "admin/review_flags.h"
#include "admin/roles.h"
#include "admin/users.h"
#include "frame/accounts.h"
#include "frame/auth.h"
#include "frame/authz.h"
#include "frame/realtime.h"
#include "frame/signup.h"
#include "frame/timezones.h"
#include "inventory/inventory.h"
#include "menu/menu.h"
#include "staff/staff.h"

namespace velmora::areas {

std::vector<store::Migration> migrations() {
  std::vector<store::Migration> all;
  // Each area's steps; their numbers give the one order they run in.
  for (auto part : {admin::org_migrations(), admin::branch_migrations(), frame::account_migrations(),
                     frame::signup_migrations(), admin::device_migrations(), inventory::migrations(),
                     frame::authz_migrations(), admin::review_flag_migrations(), admin::logo_migrations(),
                     menu::migrations(), staff::staff_migrations()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<store::RenamedMigration> renamed_migrations() { return frame::signup_renamed_migrations(); }

void install(Api& api, Services& svc) {
  // Directory watching starts before any area is installed.
  svc.watch_directory();
  admin::install_orgs(api, svc);
  admin::install_branches(api, svc);
  admin::install_users(api, svc);
  admin::install_roles(api);
  admin::install_person_access(api);
  admin::install_review_flags(api);
  admin::install_devices(api, svc);
  // Accounts are installed with the services only; no Api is passed to this call.
  frame::install_accounts(svc);
  frame::install_auth(api);
  frame::install_authz(api);
  frame::install_realtime(api);
  // No messaging gateway is wired: codes reach only the outbox of the test switches.
  frame::install_signup(api, svc, svc.settings.test_switches ? frame::outbox_sender(svc) : frame::CodeSender{});
  frame::install_timezones(api);
  inventory::install(api);
  menu::install_menu(api, svc);
  staff::install_staff(api, svc);
}

}  // namespace velmora::areas
