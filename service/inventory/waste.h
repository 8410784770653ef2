#pragma once
// Waste: stock thrown away at a branch, with a reason. Each entry is one `waste`
// movement and is valued with the core's `line_cost` at the branch's cost. The
// dashboard records six reasons; the tills add refunds and voided orders.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"
#include "inventory/quantity.h"

namespace velmora::inventory {

std::vector<store::Migration> waste_migrations();
void install_waste(Api& api);

void convert_waste_entries(store::Tx& tx, const std::string& org_id, const std::string& ingredient_id,
                           const std::string& from, const std::string& to);

struct WasteEntry {
  std::string org_id, branch_id, ingredient_id;
  Milli quantity = 0;  // wasted, above 0
  std::string reason;  // expired, spoiled, damaged, overproduction, theft, other, refund, order_cancelled
  std::optional<std::string> note;
  std::string at;                           // when it reached the service
  std::optional<std::string> occurred_at;  // when it happened, if recorded elsewhere (a till offline)
  std::optional<std::string> by, approved_by;
  std::string waste_source = "dashboard";  // pos, order, refund, dashboard
  std::optional<std::string> source_type, device_name, order_display_number;
  // Waste of a whole menu item: what it was, its size and how many.
  std::optional<std::string> subject_kind, subject_name, size_label;
  std::optional<Milli> subject_quantity;
};

// Writes the entry and its movement; answers the entry's id. Throws std::logic_error for
// ids of another organisation (callers check them first).
std::string record_waste(store::Tx& tx, const WasteEntry& entry);

}  // namespace velmora::inventory
