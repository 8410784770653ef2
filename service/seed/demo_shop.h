#pragma once
// The demo shop every area adds its records to. The frame seeds the shop, its
// branches and its accounts; each area then seeds its own records through one
// function listed in seed/areas.cpp, all in the same transaction.
#include <cstdint>
#include <map>
#include <string>

#include "common/api.h"

namespace velmora::seed {

struct DemoShop {
  std::string org_id;
  std::string zamalek, maadi, warehouse;     // branch ids
  std::map<std::string, std::string> users;  // e-mail -> user id
  std::int64_t now_ms = 0;                   // the service clock when seeding began
  std::string now;                           // the same, as a stored instant
};

using AreaSeeder = void (*)(store::Tx& tx, Services& svc, const DemoShop& shop);

// Every area's seeder, in the order they run (an area may read what an earlier one wrote).
const std::vector<std::pair<const char*, AreaSeeder>>& area_seeders();

}  // namespace velmora::seed
