#pragma once
// The stock ledger: one row per branch and ingredient (on hand, reorder levels,
// the branch's running cost, when it was last counted) and an append-only list
// of movements, each with the balance it left.
//
// post() is the only writer of on hand. It writes one movement and the new
// balance in the caller's transaction, so a branch's on hand always equals the
// sum of its movements and its last movement's balance_after. Quantities are
// whole thousandths of the ingredient's unit (see quantity.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/quantity.h"
#include "store/database.h"

namespace velmora::inventory::ledger {

std::vector<store::Migration> migrations();

// The kinds of stock change, as movement_type.
inline constexpr std::string_view kMovementTypes[] = {"sale",         "void_restock", "adjustment_add",
                                                      "adjustment_remove", "waste",   "transfer_out",
                                                      "transfer_in",  "purchase_in",  "stock_count"};
bool is_movement_type(std::string_view type);

struct Movement {
  std::string org_id, branch_id, ingredient_id;
  std::string type;  // one of kMovementTypes
  Milli quantity = 0;  // signed, in the ingredient's unit
  std::string at;      // stored instant
  std::optional<std::string> note;
  // The record that caused it ("stocktake", "order", "transfer", "purchase_order", "waste") and its id.
  std::optional<std::string> source_kind, source_id;
  std::optional<std::string> by;  // user id
  // What the stock that came in is worth, in micro-piastres (purchases and
  // transfers in): the branch cost becomes the average of what was on hand and
  // this, weighted by quantity. Absent: the branch cost stays.
  std::optional<Micro> value;
};

struct Posted {
  std::string movement_id;
  Milli balance_after = 0;
  std::int64_t seq = 0;  // the movement's place in its row's history, from 1
};

// Writes `m` and its balance. Throws std::logic_error for an unknown type or an
// ingredient or branch that is not the organisation's (callers check those first).
Posted post(store::Tx& tx, const Movement& m);

// Sets the reorder levels; a row that did not exist is created with no activity.
void set_par(store::Tx& tx, const std::string& org_id, const std::string& branch_id, const std::string& ingredient_id,
             std::optional<Milli> par_min, std::optional<Milli> par_max, const std::string& at);

// Stamps last_counted_at (a finalized count that included the ingredient).
void stamp_counted(store::Tx& tx, const std::string& org_id, const std::string& branch_id,
                   const std::string& ingredient_id, const std::string& at);

struct Level {
  Milli on_hand = 0;
  std::optional<Milli> par_min, par_max;
  std::optional<Micro> cost;  // the branch's running cost per unit
  std::optional<std::string> last_counted_at;
  std::int64_t movements = 0;
  bool has_activity() const { return movements > 0 || last_counted_at.has_value(); }
};

// The branch's row for the ingredient, if it has one.
std::optional<Level> level(store::Tx& tx, const std::string& org_id, const std::string& branch_id,
                           const std::string& ingredient_id);

// Low stock, as the core's replenishment rule has it: a reorder point above 0
// and on hand at or below it.
bool below_par(Milli on_hand, std::optional<Milli> par_min);

// Rewrites every quantity of one ingredient's rows into a new unit: on hand,
// reorder levels and each movement (its balance_after recomputed as the running
// sum of the converted movements), and the running cost per unit.
void convert_unit(store::Tx& tx, const std::string& org_id, const std::string& ingredient_id, const std::string& from,
                  const std::string& to);

namespace testing {
// Makes the next `n` posts throw after writing the movement and before the balance.
void fail_between_movement_and_balance(int n);
}  // namespace testing

}  // namespace velmora::inventory::ledger
