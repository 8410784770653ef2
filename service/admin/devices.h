#pragma once
// Tills, kitchen screens and waiter tablets bound to a branch.
#include "common/api.h"

namespace velmora::admin {

std::vector<store::Migration> device_migrations();

}  // namespace velmora::admin
