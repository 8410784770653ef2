/*
 * Serves a branch's stock levels, par limits and movement history, plus valuation and low-stock
 * reports, all built from stock_rows, which joins levels with ingredient, category, branch and
 * supplier data. Par changes go through the ledger inside a write transaction and are re-read from
 * stock_rows in that same transaction. Reports run over covered_branches: the path's branch on
 * branch routes, otherwise every organisation branch the caller's scope covers. Quantities leave
 * as doubles from thousandths, and costs leave from micro-piastres.
 */
#include "inventory/stock.h"

#include <velmora/core/decimal.hpp>
#include <velmora/core/inventory.hpp>

#include "common/paging.h"
#include "inventory/catalog.h"
#include "inventory/incoming.h"

namespace velmora::inventory {

namespace {

using namespace fields;

constexpr NotFound kNoIngredient{"INGREDIENT_NOT_FOUND", "no such ingredient", "المكوّن غير موجود"};

const Fields kPar = {
    decimal("par_min").places(3).range(0, 1e12).nullable().required(),
    decimal("par_max").places(3).range(0, 1e12).nullable().required(),
};

// cost_per_unit shows only the branch cost, without StockRow::cost's catalogue fallback; below_par
// is decided by the ledger from a par_min that may be absent.
json row_json(const StockRow& r) {
  const auto& l = r.level;
  return {{"branch_id", r.branch_id},
          {"org_ingredient_id", r.ingredient_id},
          {"ingredient_name", r.name},
          {"category_id", r.category_id},
          {"category_name", r.category_name},
          {"unit", r.unit},
          {"on_hand", qty(l.on_hand)},
          {"par_min", qty_json(l.par_min)},
          {"par_max", qty_json(l.par_max)},
          {"below_par", ledger::below_par(l.on_hand, l.par_min)},
          {"last_counted_at", l.last_counted_at ? json(*l.last_counted_at) : json(nullptr)},
          {"cost_per_unit", cost_json(l.cost)},
          {"has_activity", l.has_activity()}};
}

void list_stock(Call& call) {
  const auto& b = call.scope.required_branch();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : stock_rows(tx, b.org_id, {b.id})) out.push_back(row_json(r));
  });
  call.reply(out);
}

// The ingredient is loaded first, so an unknown id fails with INGREDIENT_NOT_FOUND before the
// ledger writes anything; if stock_rows then yields no row for it, the reply is null.
void put_par(Call& call) {
  const auto& b = call.scope.required_branch();
  const std::string ingredient = call.param("ingredientId");
  const json& f = call.fields();
  std::string now = store::instant(call.svc.clock.now_millis());
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    call.scope.load(tx, kIngredientRef, ingredient, kNoIngredient);
    ledger::set_par(tx, b.org_id, b.id, ingredient, opt_milli(f["par_min"]), opt_milli(f["par_max"]), now);
    for (const auto& r : stock_rows(tx, b.org_id, {b.id}))
      if (r.ingredient_id == ingredient) out = row_json(r);
  });
  call.reply(out);
}

// Column positions must match both SELECTs in list_movements; quantity and balance_after arrive as
// thousandths.
json movement_json(const store::Row& r) {
  return {{"id", r.text(0)},
          {"org_ingredient_id", r.text(1)},
          {"ingredient_name", r.text(2)},
          {"movement_type", r.text(3)},
          {"quantity", qty(r.integer(4))},
          {"unit", r.text(5)},
          {"balance_after", qty(r.integer(6))},
          {"note", r.is_null(7) ? json(nullptr) : json(r.text(7))},
          {"created_at", r.text(8)}};
}

// Newest first. One ingredient's history is read by its sequence numbers, which
// run from 1 without gaps, so every page costs the same wherever it lies.
void list_movements(Call& call) {
  const auto& b = call.scope.required_branch();
  auto page = read_page(call, 50, 200);
  auto ingredient = call.query("org_ingredient_id");
  json data = json::array();
  std::int64_t total = 0;
  call.svc.db.read([&](store::Tx& tx) {
    // Per-ingredient path: seq runs from 1 to the level's movement count, so a page is a seq
    // window. Example: 120 movements on page 2 of 50 gives offset 50 and top 70, which selects seq
    // 21 to 70, newest first. An offset past the end makes top zero or less, giving an empty page
    // with the true total.
    if (ingredient && !ingredient->empty()) {
      // A malformed id is reported the same way as an unknown one, against the org_ingredient_id
      // parameter.
      if (!valid_param(ParamType::Id, *ingredient)) throw invalid("org_ingredient_id", not_found_problem());
      call.scope.reference(tx, kIngredientRef, *ingredient, "org_ingredient_id");
      auto level = ledger::level(tx, b.org_id, b.id, *ingredient);
      total = level ? level->movements : 0;
      std::int64_t top = total - page.offset();
      if (top <= 0) return;
      for (const auto& r : tx.query(
               "SELECT m.id, m.ingredient_id, i.name, m.movement_type, m.quantity, i.unit, m.balance_after, m.note, "
               "m.created_at FROM stock_movements m JOIN ingredients i ON i.id = m.ingredient_id AND i.org_id = m.org_id "
               "WHERE m.org_id = ? AND m.branch_id = ? AND m.ingredient_id = ? AND m.seq <= ? AND m.seq > ? "
               "ORDER BY m.seq DESC",
               {b.org_id, b.id, *ingredient, top, top - page.per_page}))
        data.push_back(movement_json(r));
      return;
    }
    // Branch-wide path: it counts every movement and pages with OFFSET, breaking created_at ties
    // by seq and then id.
    total = tx.one("SELECT COUNT(*) FROM stock_movements WHERE org_id = ? AND branch_id = ?", {b.org_id, b.id})
                ->integer(0);
    for (const auto& r : tx.query(
             "SELECT m.id, m.ingredient_id, i.name, m.movement_type, m.quantity, i.unit, m.balance_after, m.note, "
             "m.created_at FROM stock_movements m JOIN ingredients i ON i.id = m.ingredient_id AND i.org_id = m.org_id "
             "WHERE m.org_id = ? AND m.branch_id = ? ORDER BY m.created_at DESC, m.seq DESC, m.id LIMIT ? OFFSET ?",
             {b.org_id, b.id, page.per_page, page.offset()}))
      data.push_back(movement_json(r));
  });
  call.reply(paged(std::move(data), total, page));
}

// ---- reports ---------------------------------------------------------------------------------

// Stock value: on hand times the branch cost (else the catalogue cost), summed
// exactly and rounded once; ingredients held without any cost are counted.
void valuation(Call& call) {
  json out;
  call.svc.db.read([&](store::Tx& tx) {
    // Each product of on_hand (3 places) and cost (6 places) is added exactly. Rounding to whole
    // piastres happens once at the end, and a missing rounded result reports 0.
    core::ExactSum sum;
    std::int64_t unknown = 0;
    for (const auto& r : stock_rows(tx, call.scope.org(), covered_branches(call, tx))) {
      // Zero stock adds nothing and is not counted as unknown, even when it has no cost.
      if (r.level.on_hand == 0) continue;
      auto c = r.cost();
      if (!c) {
        ++unknown;
        continue;
      }
      // make takes the sign and the magnitude separately, so a negative balance keeps its sign in
      // the product.
      auto q = *core::Decimal::make(r.level.on_hand < 0, static_cast<core::Decimal::u128>(std::abs(r.level.on_hand)), 3);
      auto p = *core::Decimal::make(*c < 0, static_cast<core::Decimal::u128>(std::abs(*c)), 6);
      sum.add_product(q, p);
    }
    out = {{"total_value", sum.rounded_whole().value_or(0)}, {"unknown_cost_count", unknown}};
  });
  call.reply(out);
}

void low_stock(Call& call) {
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    // incoming_to runs at most once per branch, and only for branches that have some ingredient
    // below par.
    std::map<std::string, std::map<std::string, Incoming>> incoming;  // by branch, then ingredient
    for (const auto& r : stock_rows(tx, call.scope.org(), covered_branches(call, tx))) {
      const auto& l = r.level;
      if (!ledger::below_par(l.on_hand, l.par_min)) continue;
      if (!incoming.count(r.branch_id)) incoming[r.branch_id] = incoming_to(tx, call.scope.org(), r.branch_id);
      // An ingredient with nothing incoming gets a value-initialised Incoming inserted by
      // operator[].
      const auto coming = incoming[r.branch_id][r.ingredient_id];
      // par_min is dereferenced unchecked, so this relies on below_par being false whenever
      // par_min is absent.
      core::ReplenishInput in{.on_hand = qty(l.on_hand),
                              .par_min = qty(*l.par_min),
                              .par_max = l.par_max ? std::optional<double>(qty(*l.par_max)) : std::nullopt,
                              .in_transit = qty(coming.in_transit),
                              .open_inbound = qty(coming.open_inbound)};
      auto s = core::replenish_suggest(in);
      out.push_back({{"branch_id", r.branch_id},
                     {"branch_name", r.branch_name},
                     {"org_ingredient_id", r.ingredient_id},
                     {"ingredient_name", r.name},
                     {"on_hand", qty(l.on_hand)},
                     {"unit", r.unit},
                     {"par_min", qty(*l.par_min)},
                     {"par_max", qty_json(l.par_max)},
                     {"suggested_qty", s.ok() ? s->need : 0.0},
                     {"supplier_id", r.supplier_id ? json(*r.supplier_id) : json(nullptr)},
                     {"supplier_name", r.supplier_name ? json(*r.supplier_name) : json(nullptr)}});
    }
  });
  call.reply(out);
}

}  // namespace

// A resolved branch on a route with a {branchId} placeholder limits the result to that branch.
// Otherwise the organisation's branches, ordered by name, are filtered by the scope, so an org
// report skips branches the caller does not cover.
std::vector<std::string> covered_branches(Call& call, store::Tx& tx) {
  if (call.scope.branch() && call.op.path.find("{branchId}") != std::string::npos) return {call.scope.branch()->id};
  std::vector<std::string> out;
  for (const auto& r : tx.query("SELECT id FROM branches WHERE org_id = ? ORDER BY name, id", {call.scope.org()}))
    if (call.scope.covers(r.text(0))) out.push_back(r.text(0));
  return out;
}

// The branch cost comes first. The catalogue cost is in whole piastres, so it is scaled to
// micro-piastres (12 becomes 12000000).
std::optional<Micro> StockRow::cost() const {
  if (level.cost) return level.cost;
  if (catalogue_cost) return *catalogue_cost * kMicro;
  return std::nullopt;
}

// Runs one query per branch, so rows are grouped by branch in input order, then by ingredient name
// and id. Inner joins drop levels whose branch, ingredient or category row is missing, while the
// supplier is optional.
std::vector<StockRow> stock_rows(store::Tx& tx, const std::string& org, const std::vector<std::string>& branches) {
  std::vector<StockRow> out;
  for (const auto& branch : branches)
    for (const auto& r : tx.query(
             "SELECT sl.branch_id, b.name, sl.ingredient_id, i.name, i.category_id, c.name, i.unit, i.supplier_id, "
             "s.name, i.cost_per_unit, sl.on_hand, sl.par_min, sl.par_max, sl.cost_micro, sl.last_counted_at, "
             "sl.movement_count FROM stock_levels sl "
             "JOIN branches b ON b.id = sl.branch_id AND b.org_id = sl.org_id "
             "JOIN ingredients i ON i.id = sl.ingredient_id AND i.org_id = sl.org_id "
             "JOIN ingredient_categories c ON c.id = i.category_id AND c.org_id = i.org_id "
             "LEFT JOIN suppliers s ON s.id = i.supplier_id AND s.org_id = i.org_id "
             "WHERE sl.org_id = ? AND sl.branch_id = ? ORDER BY i.name, i.id",
             {org, branch}))
      out.push_back(StockRow{r.text(0),
                             r.text(1),
                             r.text(2),
                             r.text(3),
                             r.text(4),
                             r.text(5),
                             r.text(6),
                             r.opt_text(7),
                             r.opt_text(8),
                             r.opt_integer(9),
                             ledger::Level{r.integer(10), r.opt_integer(11), r.opt_integer(12), r.opt_integer(13),
                                           r.opt_text(14), r.integer(15)}});
  return out;
}

// Valuation and low stock are each registered on a branch path and an org path; covered_branches
// tells the two apart by the {branchId} placeholder.
void install_stock(Api& api) {
  api.on("GET /inventory/branches/{branchId}/stock",
         {.access = Access::permission("inventory.read"), .scope = From::path_branch("branchId"), .handle = list_stock});
  api.on("PUT /inventory/branches/{branchId}/stock/{ingredientId}/par",
         {.access = Access::permission("inventory.adjust"),
          .scope = From::path_branch("branchId"),
          .body = &kPar,
          .handle = put_par});
  api.on("GET /inventory/branches/{branchId}/movements", {.access = Access::permission("inventory.read"),
                                                          .scope = From::path_branch("branchId"),
                                                          .handle = list_movements});
  api.on("GET /reports/branches/{branchId}/inventory-valuation",
         {.access = Access::permission("inventory.read"), .scope = From::path_branch("branchId"), .handle = valuation});
  api.on("GET /reports/orgs/{orgId}/inventory-valuation",
         {.access = Access::permission("inventory.read"), .scope = From::path_org("orgId"), .handle = valuation});
  api.on("GET /reports/branches/{branchId}/low-stock",
         {.access = Access::permission("inventory.read"), .scope = From::path_branch("branchId"), .handle = low_stock});
  api.on("GET /reports/orgs/{orgId}/low-stock",
         {.access = Access::permission("inventory.read"), .scope = From::path_org("orgId"), .handle = low_stock});
}

}  // namespace velmora::inventory
