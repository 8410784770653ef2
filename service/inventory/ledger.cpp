/*
 * Creates the stock ledger tables and is the only code here that writes to them. post() reads a
 * branch's level row, creating it on first use through ensure_row. It appends one movement whose
 * seq is one past the row's movement_count, then updates on hand, the count and the running cost
 * with an UPDATE guarded by the count it read. set_par and stamp_counted also go through
 * ensure_row, so they share its cross-organisation checks. convert_unit rewrites one ingredient's
 * quantities and costs when its unit changes.
 */
#include "inventory/ledger.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "common/crypto.h"

namespace velmora::inventory::ledger {

// A single migration creates both tables. The unique index on (org, branch, ingredient, seq) keeps
// two movements from taking the same place in a row's history.
std::vector<store::Migration> migrations() {
  return {{"0203-stock-ledger",
           {"CREATE TABLE stock_levels ("
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            " ingredient_id TEXT NOT NULL REFERENCES ingredients(id) ON DELETE CASCADE,"
            // thousandths of the ingredient's unit
            " on_hand BIGINT NOT NULL DEFAULT 0,"
            " par_min BIGINT CHECK (par_min IS NULL OR par_min >= 0),"
            " par_max BIGINT CHECK (par_max IS NULL OR par_max >= 0),"
            // micro-piastres per unit: the branch's running (weighted average) cost
            " cost_micro BIGINT,"
            " last_counted_at TEXT,"
            // how many movements the row has; the next one's seq is this plus one
            " movement_count BIGINT NOT NULL DEFAULT 0,"
            " updated_at TEXT NOT NULL,"
            " PRIMARY KEY (org_id, branch_id, ingredient_id))",
            "CREATE INDEX stock_levels_by_ingredient ON stock_levels (org_id, ingredient_id)",
            "CREATE TABLE stock_movements ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            " ingredient_id TEXT NOT NULL REFERENCES ingredients(id) ON DELETE CASCADE,"
            " seq BIGINT NOT NULL,"
            " movement_type TEXT NOT NULL CHECK (movement_type IN ('sale', 'void_restock', 'adjustment_add',"
            " 'adjustment_remove', 'waste', 'transfer_out', 'transfer_in', 'purchase_in', 'stock_count')),"
            " quantity BIGINT NOT NULL,"
            " balance_after BIGINT NOT NULL,"
            " note TEXT,"
            " source_kind TEXT,"
            " source_id TEXT,"
            " created_by TEXT,"
            " created_at TEXT NOT NULL)",
            "CREATE UNIQUE INDEX stock_movements_by_row ON stock_movements (org_id, branch_id, ingredient_id, seq)",
            "CREATE INDEX stock_movements_by_branch ON stock_movements (org_id, branch_id, created_at)",
            "CREATE INDEX stock_movements_by_source ON stock_movements (org_id, source_kind, source_id)"}}};
}

// This is a linear search over kMovementTypes. The same names are repeated in the movement_type
// CHECK, so a new type has to be added in both places before a post of it can be stored.
bool is_movement_type(std::string_view type) {
  return std::find(std::begin(kMovementTypes), std::end(kMovementTypes), type) != std::end(kMovementTypes);
}

namespace {

// Holds the number of posts still due to fail; zero turns the injected failure off.
std::atomic<int> g_fail_between{0};

// The column order here fixes the indexes that level_of reads.
constexpr store::Sql kLevel =
    "SELECT on_hand, par_min, par_max, cost_micro, last_counted_at, movement_count FROM stock_levels "
    "WHERE org_id = ? AND branch_id = ? AND ingredient_id = ?";

// The nullable columns (reorder levels, cost, last count) become empty optionals. on_hand and
// movement_count are NOT NULL and are read as plain integers.
Level level_of(const store::Row& r) {
  return Level{r.integer(0), r.opt_integer(1), r.opt_integer(2), r.opt_integer(3), r.opt_text(4), r.integer(5)};
}

// Creates the row when the branch has none yet; refuses ids of another organisation.
Level ensure_row(store::Tx& tx, const std::string& org, const std::string& branch, const std::string& ingredient,
                 const std::string& at) {
  // An existing row is returned as it is, without checking its ids again.
  if (auto r = tx.one(kLevel, {org, branch, ingredient})) return level_of(*r);
  if (!tx.one("SELECT 1 FROM ingredients WHERE id = ? AND org_id = ?", {ingredient, org}))
    throw std::logic_error("stock for an ingredient of another organisation");
  if (!tx.one("SELECT 1 FROM branches WHERE id = ? AND org_id = ?", {branch, org}))
    throw std::logic_error("stock at a branch of another organisation");
  // A new row starts with zero on hand, no movements and no cost, which matches the default Level
  // returned below.
  tx.exec("INSERT INTO stock_levels (org_id, branch_id, ingredient_id, on_hand, movement_count, updated_at) "
          "VALUES (?, ?, ?, 0, 0, ?)",
          {org, branch, ingredient, at});
  return Level{};
}

using i128 = __int128;

// a / b rounded half away from zero (b > 0).
i128 divide_half_away(i128 a, i128 b) {
  // Division truncates toward zero, so the size of the remainder decides the rounding. For -7/2, q
  // is -3 and r is -1; since 2*1 >= 2, q becomes -4. For 5/3, q is 1 and r is 2; since 4 >= 3, q
  // becomes 2.
  i128 q = a / b, r = a % b;
  if (2 * (r < 0 ? -r : r) >= b) q += a < 0 ? -1 : 1;
  return q;
}

// The weighted average of what was on hand (at its cost) and what came in.
std::optional<Micro> averaged(const Level& l, Milli in, Micro value) {
  // A zero or negative quantity adds no stock, so the cost stays as it was.
  if (in <= 0) return l.cost;
  // With no earlier cost, or nothing positive on hand, the incoming stock sets the cost by itself.
  // The value for the whole quantity is scaled by kMilli and divided by the thousandths to give a
  // cost per unit.
  if (!l.cost || l.on_hand <= 0) return static_cast<Micro>(divide_half_away(i128(value) * kMilli, in));
  // i128 keeps on_hand times cost from overflowing 64 bits. Both terms are thousandths times
  // micro-piastres, so dividing by the total thousandths gives the weighted cost per unit.
  i128 total = i128(l.on_hand) * *l.cost + i128(value) * kMilli;
  return static_cast<Micro>(divide_half_away(total, i128(l.on_hand) + in));
}

}  // namespace

Posted post(store::Tx& tx, const Movement& m) {
  // The type is checked before any read or write.
  if (!is_movement_type(m.type)) throw std::logic_error("unknown movement type " + m.type);
  Level l = ensure_row(tx, m.org_id, m.branch_id, m.ingredient_id, m.at);
  // The balance and seq are derived from the row as read here. The guarded UPDATE below is what
  // confirms they were still current.
  Posted p{crypto::uuid(), l.on_hand + m.quantity, l.movements + 1};
  tx.exec("INSERT INTO stock_movements (id, org_id, branch_id, ingredient_id, seq, movement_type, quantity, "
          "balance_after, note, source_kind, source_id, created_by, created_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {p.movement_id, m.org_id, m.branch_id, m.ingredient_id, p.seq, m.type, m.quantity, p.balance_after,
           store::nullable(m.note), store::nullable(m.source_kind), store::nullable(m.source_id),
           store::nullable(m.by), m.at});
  // The value returned by fetch_sub decides whether to throw. So with n armed, at most n posts
  // throw, even when several pass the first check at once.
  if (g_fail_between.load() > 0 && g_fail_between.fetch_sub(1) > 0)
    throw std::runtime_error("injected failure between a movement and its balance");
  // The cost is averaged only for movements that carry a value. averaged() works from the level
  // before this quantity is added.
  std::optional<Micro> cost = m.value ? averaged(l, m.quantity, *m.value) : l.cost;
  // The row's count guards the read above: a writer that slipped in between changes nothing.
  auto changed = tx.exec(
      "UPDATE stock_levels SET on_hand = ?, movement_count = ?, cost_micro = ?, updated_at = ? "
      "WHERE org_id = ? AND branch_id = ? AND ingredient_id = ? AND movement_count = ?",
      {p.balance_after, p.seq, store::nullable(cost), m.at, m.org_id, m.branch_id, m.ingredient_id, l.movements});
  // Zero rows changed means movement_count moved on after the read, so the balance and seq
  // computed from it no longer follow the row's history.
  if (changed != 1) throw std::runtime_error("the stock row changed while a movement was written");
  return p;
}

void set_par(store::Tx& tx, const std::string& org, const std::string& branch, const std::string& ingredient,
             std::optional<Milli> par_min, std::optional<Milli> par_max, const std::string& at) {
  // ensure_row runs first, so the UPDATE always finds a row and ids of another organisation are
  // refused.
  ensure_row(tx, org, branch, ingredient, at);
  tx.exec("UPDATE stock_levels SET par_min = ?, par_max = ?, updated_at = ? "
          "WHERE org_id = ? AND branch_id = ? AND ingredient_id = ?",
          {store::nullable(par_min), store::nullable(par_max), at, org, branch, ingredient});
}

void stamp_counted(store::Tx& tx, const std::string& org, const std::string& branch, const std::string& ingredient,
                   const std::string& at) {
  // last_counted_at on its own makes has_activity() true, even for a row with no movements.
  ensure_row(tx, org, branch, ingredient, at);
  tx.exec("UPDATE stock_levels SET last_counted_at = ?, updated_at = ? "
          "WHERE org_id = ? AND branch_id = ? AND ingredient_id = ?",
          {at, at, org, branch, ingredient});
}

std::optional<Level> level(store::Tx& tx, const std::string& org, const std::string& branch,
                           const std::string& ingredient) {
  // Unlike ensure_row, this never creates a row: a branch with no history reads as nullopt.
  if (auto r = tx.one(kLevel, {org, branch, ingredient})) return level_of(*r);
  return std::nullopt;
}

// A missing or zero reorder point never reports low stock. For example, on_hand 2000 with par_min
// 2000 is low, but with par_min 0 it is not.
bool below_par(Milli on_hand, std::optional<Milli> par_min) { return par_min && *par_min > 0 && on_hand <= *par_min; }

void convert_unit(store::Tx& tx, const std::string& org, const std::string& ingredient, const std::string& from,
                  const std::string& to) {
  // Throws whenever convert_milli gives nothing for the from/to pair, whether for a movement, a
  // reorder level or on hand.
  auto conv = [&](Milli q) {
    auto c = convert_milli(q, from, to);
    if (!c) throw std::logic_error("units of different families: " + from + " to " + to);
    return *c;
  };
  // Reorder levels that are null stay null.
  auto opt = [&](std::optional<std::int64_t> v) { return v ? std::optional<Milli>(conv(*v)) : std::nullopt; };
  for (const auto& row : tx.query("SELECT branch_id, par_min, par_max, cost_micro FROM stock_levels "
                                  "WHERE org_id = ? AND ingredient_id = ?",
                                  {org, ingredient})) {
    std::string branch = row.text(0);
    // The balance is rebuilt from zero out of the converted movements instead of converting
    // on_hand, so any rounding in each movement is carried into on hand.
    Milli balance = 0;
    // Each movement converted on its own; the balances are their running sum, so
    // the row still equals the sum of its movements.
    for (const auto& mv : tx.query("SELECT id, quantity FROM stock_movements "
                                   "WHERE org_id = ? AND branch_id = ? AND ingredient_id = ? ORDER BY seq",
                                   {org, branch, ingredient})) {
      Milli q = conv(mv.integer(1));
      balance += q;
      tx.exec("UPDATE stock_movements SET quantity = ?, balance_after = ? WHERE id = ? AND org_id = ?",
              {q, balance, mv.text(0), org});
    }
    std::optional<Micro> cost;
    // A null cost stays null; a present one is converted through convert_cost.
    if (auto c = row.opt_integer(3)) cost = convert_cost(*c, from, to);
    // last_counted_at and movement_count are left untouched, and the movements keep their seq.
    tx.exec("UPDATE stock_levels SET on_hand = ?, par_min = ?, par_max = ?, cost_micro = ? "
            "WHERE org_id = ? AND branch_id = ? AND ingredient_id = ?",
            {balance, store::nullable(opt(row.opt_integer(1))), store::nullable(opt(row.opt_integer(2))),
             store::nullable(cost), org, branch, ingredient});
  }
}

namespace testing {
// Sets the number of posts to fail; it replaces the current value rather than adding to it.
void fail_between_movement_and_balance(int n) { g_fail_between.store(n); }
}  // namespace testing

}  // namespace velmora::inventory::ledger
