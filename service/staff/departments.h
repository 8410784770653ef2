#pragma once
// Departments group the employees of a business (Bar, Kitchen, Floor).
#include <string>

#include "common/api.h"

namespace velmora::staff {

// Names compared without regard to the case of Latin letters.
bool same_name(const std::string& a, const std::string& b);

void install_departments(Api& api, Services& svc);

}  // namespace velmora::staff
