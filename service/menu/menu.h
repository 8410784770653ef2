#pragma once
// The menu area: its schema steps and its operations.
#include <vector>

#include "common/api.h"

namespace velmora::menu {

std::vector<store::Migration> migrations();
void install_menu(Api& api, Services& svc);

}  // namespace velmora::menu
