#pragma once
// The inventory area: the ingredient catalogue, branch stock and its ledger,
// stock counts, suppliers, and the stock reports.
#include <vector>

#include "common/api.h"
#include "seed/demo_shop.h"

namespace velmora::inventory {

std::vector<store::Migration> migrations();
void install(Api& api);

// The demo shop's suppliers, reorder levels, counts and stock history (after the menu).
void seed_demo_stock(store::Tx& tx, Services& svc, const seed::DemoShop& shop);

}  // namespace velmora::inventory
