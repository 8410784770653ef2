#pragma once
// The organisation's suppliers: who ingredients are bought from.
#include <vector>

#include "common/api.h"

namespace velmora::inventory {

std::vector<store::Migration> supplier_migrations();
void install_suppliers(Api& api);

// The SELECT that checks a supplier id a body names: (id, organisation) -> id, name.
inline constexpr store::Sql kSupplierRef = "SELECT id, name FROM suppliers WHERE id = ? AND org_id = ?";

}  // namespace velmora::inventory
