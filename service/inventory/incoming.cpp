/*
 * Works out, per ingredient, what stock is still heading to a branch and what a sending branch has
 * put on draft transfers. Transfers to the branch are summed per status: dispatched ones go to
 * in_transit, requested or draft ones to open_inbound. Open purchase orders add what is still
 * unreceived, converted from the purchase unit into the ingredient's unit. drafted_out reads only
 * draft transfers leaving the branch.
 */
#include "inventory/incoming.h"

namespace velmora::inventory {

// An ingredient appears in the map only if some row names it. Rows are grouped per status, so one
// ingredient can add to both fields.
std::map<std::string, Incoming> incoming_to(store::Tx& tx, const std::string& org, const std::string& branch) {
  std::map<std::string, Incoming> out;
  for (const auto& r : tx.query("SELECT l.ingredient_id, t.status, SUM(l.qty_sent) FROM transfer_lines l "
                                "JOIN transfers t ON t.id = l.transfer_id AND t.org_id = l.org_id "
                                "WHERE t.org_id = ? AND t.destination_branch_id = ? "
                                "AND t.status IN ('requested', 'draft', 'dispatched') GROUP BY l.ingredient_id, t.status",
                                {org, branch})) {
    auto& in = out[r.text(0)];
    (r.text(1) == "dispatched" ? in.in_transit : in.open_inbound) += r.integer(2);
  }
  // What remains of open orders, from the purchase unit into the ingredient's.
  for (const auto& r : tx.query("SELECT l.ingredient_id, l.purchase_unit, i.unit, l.quantity_ordered - l.quantity_received "
                                "FROM purchase_order_lines l JOIN purchase_orders o ON o.id = l.order_id AND o.org_id = l.org_id "
                                "JOIN ingredients i ON i.id = l.ingredient_id AND i.org_id = l.org_id "
                                "WHERE o.org_id = ? AND o.branch_id = ? "
                                "AND o.status IN ('draft', 'ordered', 'partially_received')",
                                {org, branch})) {
    // Ordered minus received. Lines that are fully received or over-received give zero or less and
    // are skipped.
    Milli remaining = r.integer(3);
    if (remaining <= 0) continue;
    // When convert_milli gives no value, that line is left out of the total.
    if (auto q = convert_milli(remaining, r.text(1), r.text(2))) out[r.text(0)].open_inbound += *q;
  }
  return out;
}

std::map<std::string, Milli> drafted_out(store::Tx& tx, const std::string& org, const std::string& branch) {
  std::map<std::string, Milli> out;
  // Received, dispatched and requested transfers are not counted here; only drafts are.
  for (const auto& r : tx.query("SELECT l.ingredient_id, SUM(l.qty_sent) FROM transfer_lines l "
                                "JOIN transfers t ON t.id = l.transfer_id AND t.org_id = l.org_id "
                                "WHERE t.org_id = ? AND t.source_branch_id = ? AND t.status = 'draft' "
                                "GROUP BY l.ingredient_id",
                                {org, branch}))
    out[r.text(0)] = r.integer(1);
  return out;
}

}  // namespace velmora::inventory
