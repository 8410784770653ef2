#pragma once
// The ingredient catalogue's operations: entries (every field, and the unit
// change that converts what was recorded in the old unit) and their categories.
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::inventory {

void install_catalog(Api& api);

// One catalogue entry as the operations answer it; null when the organisation has no such entry.
json catalog_entry(store::Tx& tx, const std::string& org_id, const std::string& ingredient_id);

// Moves an ingredient to another unit of the same family, in this transaction:
// its stock, reorder levels and movements (balances recomputed as running sums),
// its count lines, and its standard cost and pack size restated per new unit.
void change_ingredient_unit(store::Tx& tx, const std::string& org_id, const std::string& ingredient_id,
                            const std::string& from, const std::string& to);

// The SELECT that checks an ingredient id a body names: (id, organisation) -> id, name, unit, cost_per_unit.
inline constexpr store::Sql kIngredientRef =
    "SELECT id, name, unit, cost_per_unit FROM ingredients WHERE id = ? AND org_id = ?";

}  // namespace velmora::inventory
