#pragma once
// The staff area: the employee register, departments, work shifts (read here;
// written by the schedule), the attendance rules and the attendance records.
#include <vector>

#include "common/api.h"
#include "seed/demo_shop.h"

namespace velmora::staff {

std::vector<store::Migration> staff_migrations();
void install_staff(Api& api, Services& svc);

// The demo shop's team: departments, twelve people at Zamalek and Maadi, two
// shifts, saved rules with one branch override, and a month of attendance.
void seed_demo_staff(store::Tx& tx, Services& svc, const seed::DemoShop& shop);

}  // namespace velmora::staff
