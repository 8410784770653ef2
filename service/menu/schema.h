#pragma once
// The menu's tables: categories, items and combos, sizes and their recipe lines,
// recipe bases, choice groups and options, item rules, branch prices, packaging
// rules, combo slots and the step library. Schema steps 0100 to 0199.
#include <vector>

#include "store/database.h"

namespace velmora::menu {

std::vector<store::Migration> menu_migrations();

}  // namespace velmora::menu
