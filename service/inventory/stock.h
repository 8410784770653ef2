#pragma once
// A branch's stock as the screens read it: one row per ingredient the branch
// knows (on hand, reorder levels, running cost, last count), its movements, and
// the reports built on them (stock value, low stock).
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"
#include "inventory/ledger.h"

namespace velmora::inventory {

void install_stock(Api& api);

struct StockRow {
  std::string branch_id, branch_name;
  std::string ingredient_id, name, category_id, category_name, unit;
  std::optional<std::string> supplier_id, supplier_name;
  std::optional<std::int64_t> catalogue_cost;  // piastres per unit
  ledger::Level level;
  // The branch's running cost, else the catalogue's, per unit.
  std::optional<Micro> cost() const;
};

// The branches a branch-or-organisation read covers: the one in its path
// ({branchId}), else every branch of the organisation the caller works at (the
// selected branch does not narrow an organisation-wide read).
std::vector<std::string> covered_branches(Call& call, store::Tx& tx);

// Every stock row of these branches (all of the organisation's when empty), by branch then name.
std::vector<StockRow> stock_rows(store::Tx& tx, const std::string& org_id, const std::vector<std::string>& branches);

}  // namespace velmora::inventory
