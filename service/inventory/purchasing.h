#pragma once
// Purchase orders and their receipts: an order is made `draft`, placed
// (`ordered`), received in part or in full (each delivery a `purchase_in`
// movement valued at its invoice total and re-averaging the branch's cost), or
// cancelled before anything arrived. Reorder suggestions group what the branch
// needs by preferred supplier.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"
#include "inventory/quantity.h"

namespace velmora::inventory {

std::vector<store::Migration> purchasing_migrations();
void install_purchasing(Api& api);

// Converts the receipts' ingredient-unit quantities when an ingredient changes unit.
void convert_receipt_lines(store::Tx& tx, const std::string& org_id, const std::string& ingredient_id,
                           const std::string& from, const std::string& to);

// The steps behind the operations, for the demo shop's history.
struct OrderLine {
  std::string ingredient_id;
  std::string purchase_unit;
  Milli quantity = 0;       // in the purchase unit
  std::int64_t line_cost = 0;  // piastres, the ordered total
};
struct NewOrder {
  std::string branch_id;
  std::optional<std::string> supplier_id;
  std::optional<std::string> expected_at;
  std::optional<std::string> reference;
  std::vector<OrderLine> lines;
};
std::string create_order(store::Tx& tx, const std::string& org_id, const NewOrder& order, const std::string& by,
                         const std::string& at);
void submit_order(store::Tx& tx, const std::string& org_id, const std::string& order_id, const std::string& at);

struct Delivery {
  std::string line_id;
  Milli quantity = 0;                      // in the line's purchase unit
  std::optional<std::int64_t> line_cost;  // the invoice total, piastres
  std::optional<std::int64_t> unit_cost;
};
// Records a delivery; refusals name the delivery's index in `lines[i]`.
void receive_order(store::Tx& tx, const std::string& org_id, const std::string& order_id,
                   const std::vector<Delivery>& lines, const std::string& by, const std::string& at);

}  // namespace velmora::inventory
