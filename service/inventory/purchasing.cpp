/*
 * Takes purchase orders from draft through delivery and registers their HTTP routes. Handlers
 * validate the body against kOrderCreate or kReceive and use load_order to find the order and
 * check the caller may act at its branch. They then run create_order, submit_order or
 * receive_order inside one write transaction and reply with order_json. Draft and ordered orders
 * can be cancelled; deliveries are refused only once an order is received or cancelled. Each
 * delivered line posts a purchase_in movement to the stock ledger with its value, so the branch's
 * running cost is averaged, and records a receipt line linked to that movement.
 */
#include "inventory/purchasing.h"

#include <set>
#include <velmora/core/costing.hpp>
#include <velmora/core/decimal.hpp>
#include <velmora/core/inventory.hpp>
#include <velmora/core/units.hpp>

#include "common/crypto.h"
#include "inventory/catalog.h"
#include "inventory/incoming.h"
#include "inventory/ledger.h"
#include "inventory/stock.h"
#include "inventory/suppliers.h"

namespace velmora::inventory {

namespace {

using namespace fields;

// Passed to scope.load, so an order id that is not found in the caller's organisation gives this
// error.
constexpr NotFound kNoOrder{"PURCHASE_ORDER_NOT_FOUND", "no such purchase order", "أمر الشراء غير موجود"};
// These are the same five units as the purchase_unit CHECK in the migration below.
const std::vector<std::string> kUnits = {"g", "kg", "ml", "l", "pcs"};
// Mirrors the status CHECK and is used only to validate the status filter on the branch listing.
const std::vector<std::string> kStatuses = {"draft", "ordered", "partially_received", "received", "cancelled"};

// The body of a new order must have 1 to 500 lines. Quantities are limited to three decimal places
// so they fit whole thousandths, and line_cost is the ordered total for the line in piastres.
const Fields kOrderCreate = {
    id("supplier_id").nullable(),
    instant("expected_at").nullable(),
    text("reference").max(60).nullable(),
    list_of("lines", {id("org_ingredient_id").required(),
                      one_of("purchase_unit", kUnits).required(),
                      decimal("quantity_ordered").places(3).range(0.001, 1e9).required(),
                      piastres("line_cost").required(),
                      decimal("units_per_purchase_unit").nullable()})
        .min(1)
        .max(500)
        .required(),
};

// The body of a delivery has 1 to 500 lines. quantity_received passes the schema from -1e9 upward,
// and receive_order then requires it to be above 0. line_cost and unit_cost are both optional and
// are handed to delivery_cost.
const Fields kReceive = {
    list_of("lines", {id("line_id").required(),
                      decimal("quantity_received").places(3).range(-1e9, 1e9).required(),
                      piastres("line_cost").nullable(),
                      piastres("unit_cost").nullable()})
        .min(1)
        .max(500)
        .required(),
};

// The conflict names the status the caller read before a status-guarded UPDATE matched no row.
ApiError wrong_status(const std::string& status) {
  return errors::conflict("PURCHASE_ORDER_STATUS", "this purchase order is " + status + ", so that is no longer open",
                          {{"status", status}});
}

// Holds only what the handlers need to check scope and status.
struct Order {
  std::string id, branch_id, status;
};

constexpr store::Sql kOrderById = "SELECT id, branch_id, status FROM purchase_orders WHERE id = ? AND org_id = ?";

Order order_of(const store::Row& r) { return Order{r.text(0), r.text(1), r.text(2)}; }

// Builds an order's reply. The supplier name is taken from the live supplier row or, when that row
// is gone, from the name copied at creation. total is the sum of the lines' line_cost, or 0 when
// there are no lines. Callers pass an id already found in this organisation, because r is used
// without a check.
json order_json(store::Tx& tx, const std::string& org, const std::string& id, bool with_lines) {
  auto r = tx.one(
      "SELECT o.id, o.reference, o.branch_id, b.name, o.supplier_id, COALESCE(s.name, o.supplier_name), o.status, "
      "o.expected_at, o.created_at, (SELECT COALESCE(SUM(l.line_cost), 0) FROM purchase_order_lines l "
      "WHERE l.order_id = o.id AND l.org_id = o.org_id) "
      "FROM purchase_orders o JOIN branches b ON b.id = o.branch_id AND b.org_id = o.org_id "
      "LEFT JOIN suppliers s ON s.id = o.supplier_id AND s.org_id = o.org_id WHERE o.id = ? AND o.org_id = ?",
      {id, org});
  // Nullable text columns become JSON null.
  auto opt = [&](std::size_t i) { return r->is_null(i) ? json(nullptr) : json(r->text(i)); };
  json out = {{"id", r->text(0)},         {"reference", opt(1)},  {"branch_id", r->text(2)}, {"branch_name", r->text(3)},
              {"supplier_id", opt(4)},    {"supplier_name", opt(5)}, {"status", r->text(6)}, {"expected_at", opt(7)},
              {"created_at", r->text(8)}, {"total", r->integer(9)}};
  if (!with_lines) return out;
  json lines = json::array();
  // Lines come back in their stored position order, with quantities turned from thousandths into
  // decimals through qty().
  for (const auto& l : tx.query("SELECT l.id, l.ingredient_id, i.name, i.unit, i.cost_per_unit, l.purchase_unit, "
                                "l.quantity_ordered, l.quantity_received, l.line_cost FROM purchase_order_lines l "
                                "JOIN ingredients i ON i.id = l.ingredient_id AND i.org_id = l.org_id "
                                "WHERE l.order_id = ? AND l.org_id = ? ORDER BY l.position",
                                {id, org}))
    lines.push_back({{"id", l.text(0)},
                     {"org_ingredient_id", l.text(1)},
                     {"ingredient_name", l.text(2)},
                     {"unit", l.text(3)},
                     {"cost_per_unit", l.is_null(4) ? json(nullptr) : json(l.integer(4))},
                     {"purchase_unit", l.text(5)},
                     {"quantity_ordered", qty(l.integer(6))},
                     {"quantity_received", qty(l.integer(7))},
                     {"line_cost", l.integer(8)}});
  out["lines"] = std::move(lines);
  return out;
}

// The order is read in its own read transaction, and at_branch then applies the caller's access to
// the order's branch. Handlers that change the order read its state again inside their write.
Order load_order(Call& call, const std::string& id) {
  std::optional<Order> o;
  call.svc.db.read([&](store::Tx& tx) { o = order_of(call.scope.load(tx, kOrderById, id, kNoOrder)); });
  call.at_branch(o->branch_id);
  return *o;
}

void list_branch_orders(Call& call) {
  // An empty status filter counts as no filter.
  auto status = call.query("status");
  if (status && !status->empty() && std::find(kStatuses.begin(), kStatuses.end(), *status) == kStatuses.end())
    throw invalid("status", Problem{"one_of", "is not an order status", "ليست حالة أمر شراء", {}});
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    // Orders are collected one branch at a time over every branch in scope, so the sort below is
    // what puts them newest first across all the branches.
    for (const auto& branch : covered_branches(call, tx)) {
      store::Query q("SELECT id FROM purchase_orders WHERE org_id = ? AND branch_id = ?");
      q.add("", {call.scope.org(), branch});
      q.add_if(status && !status->empty(), "AND status = ?", {status.value_or("")});
      for (const auto& r : tx.query(q)) out.push_back(order_json(tx, call.scope.org(), r.text(0), false));
    }
  });
  // created_at values are stored instant text compared as strings, with the later one first.
  std::sort(out.begin(), out.end(), [](const json& a, const json& b) { return a["created_at"] > b["created_at"]; });
  call.reply(out);
}

// Orders expected by an instant (the Today screen's deliveries), at the caller's branches.
void list_org_orders(Call& call) {
  auto before = call.query("expected_before");
  std::optional<std::string> stored;
  // An absent or empty expected_before lists every order in scope. Otherwise it is parsed through
  // the instant field rule into the stored text form, so the SQL compares like with like.
  if (before && !before->empty()) {
    stored = fields::check({instant("expected_before")}, json{{"expected_before", *before}})["expected_before"];
  }
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    store::Query q("SELECT id, branch_id FROM purchase_orders WHERE org_id = ?");
    q.add("", {call.scope.org()});
    // Once a limit is given, orders with no expected date are left out.
    q.add_if(stored.has_value(), "AND expected_at IS NOT NULL AND expected_at <= ?", {stored.value_or("")});
    q.add("ORDER BY expected_at, created_at");
    // Branch coverage is applied to each row after the query, not in the SQL.
    for (const auto& r : tx.query(q))
      if (call.scope.covers(r.text(1))) out.push_back(order_json(tx, call.scope.org(), r.text(0), false));
  });
  call.reply(out);
}

void post_order(Call& call) {
  // The order is created at the branch named in the path.
  const auto& b = call.scope.required_branch();
  const json& f = call.fields();
  NewOrder order{.branch_id = b.id};
  // An optional field sent as JSON null counts as absent.
  if (f.contains("supplier_id") && !f["supplier_id"].is_null()) order.supplier_id = f["supplier_id"];
  if (f.contains("expected_at") && !f["expected_at"].is_null()) order.expected_at = f["expected_at"];
  if (f.contains("reference") && !f["reference"].is_null()) order.reference = f["reference"];
  // quantity_ordered becomes whole thousandths of the purchase unit through milli_of, and
  // line_cost is kept in piastres.
  for (const auto& l : f["lines"])
    order.lines.push_back({l["org_ingredient_id"], l["purchase_unit"], milli_of(l["quantity_ordered"]), l["line_cost"]});
  std::string now = store::instant(call.svc.clock.now_millis());
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    // scope.reference rejects a supplier that is not the organisation's before anything is
    // written.
    if (order.supplier_id) call.scope.reference(tx, kSupplierRef, *order.supplier_id, "supplier_id");
    for (std::size_t i = 0; i < order.lines.size(); ++i) {
      std::string at = "lines[" + std::to_string(i) + "].";
      auto ing = call.scope.reference(tx, kIngredientRef, order.lines[i].ingredient_id, at + "org_ingredient_id");
      // Each line's purchase unit must be among those units_of lists for the ingredient's unit
      // (ing.text(2)). The error reports the allowed units and the index of the failing line.
      auto allowed = core::units_of(ing.text(2));
      if (std::find(allowed.begin(), allowed.end(), order.lines[i].purchase_unit) == allowed.end())
        throw invalid(at + "purchase_unit", Problem{"unit_family", "must be a unit of the ingredient's kind",
                                                    "يجب أن تكون من نوع وحدة المكوّن", {{"allowed", allowed}}});
    }
    // The order is created in draft, and the reply includes its lines.
    std::string id = create_order(tx, b.org_id, order, call.who().user_id, now);
    created = order_json(tx, b.org_id, id, true);
  });
  call.reply(201, created);
}

void get_order(Call& call) {
  auto o = load_order(call, call.param("orderId"));
  json out;
  call.svc.db.read([&](store::Tx& tx) { out = order_json(tx, call.scope.org(), o.id, true); });
  call.reply(out);
}

void post_submit(Call& call) {
  auto o = load_order(call, call.param("orderId"));
  std::string now = store::instant(call.svc.clock.now_millis());
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    // submit_order raises the status conflict unless the order is still draft.
    submit_order(tx, call.scope.org(), o.id, now);
    out = order_json(tx, call.scope.org(), o.id, true);
  });
  call.reply(out);
}

void post_cancel(Call& call) {
  auto o = load_order(call, call.param("orderId"));
  std::string now = store::instant(call.svc.clock.now_millis());
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    // The status read here is used only to name the status in the error; the UPDATE's own status
    // condition decides the outcome.
    auto current = order_of(*tx.one(kOrderById, {o.id, call.scope.org()}));
    // Only draft or ordered orders can be cancelled. Partially received and received ones match no
    // row and raise the conflict.
    if (tx.exec("UPDATE purchase_orders SET status = 'cancelled', cancelled_at = ?, updated_at = ? "
                "WHERE id = ? AND org_id = ? AND status IN ('draft', 'ordered')",
                {now, now, o.id, call.scope.org()}) != 1)
      throw wrong_status(current.status);
    out = order_json(tx, call.scope.org(), o.id, true);
  });
  call.reply(out);
}

void post_receive(Call& call) {
  auto o = load_order(call, call.param("orderId"));
  std::vector<Delivery> lines;
  for (const auto& l : call.fields()["lines"]) {
    // quantity_received is turned into thousandths. line_cost and unit_cost stay optional piastres
    // for delivery_cost to use.
    Delivery d{l["line_id"], milli_of(l["quantity_received"])};
    if (l.contains("line_cost") && !l["line_cost"].is_null()) d.line_cost = l["line_cost"].get<std::int64_t>();
    if (l.contains("unit_cost") && !l["unit_cost"].is_null()) d.unit_cost = l["unit_cost"].get<std::int64_t>();
    lines.push_back(d);
  }
  std::string now = store::instant(call.svc.clock.now_millis());
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    // Every line's receipt row, ledger post, line update and the order's status change share this
    // one write.
    receive_order(tx, call.scope.org(), o.id, lines, call.who().user_id, now);
    out = order_json(tx, call.scope.org(), o.id, true);
  });
  call.reply(out);
}

void list_receipts(Call& call) {
  auto o = load_order(call, call.param("orderId"));
  const std::string& org = call.scope.org();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    // Receipts are listed newest first, with the id breaking ties. received_by_name is null when
    // no user row matches.
    for (const auto& r : tx.query("SELECT r.id, r.received_at, u.name, r.received_by, r.is_return FROM purchase_receipts r "
                                  "LEFT JOIN users u ON u.id = r.received_by WHERE r.order_id = ? AND r.org_id = ? "
                                  "ORDER BY r.received_at DESC, r.id",
                                  {o.id, org})) {
      json lines = json::array();
      for (const auto& l : tx.query("SELECT l.id, i.name, l.quantity, l.purchase_unit, l.line_cost, l.unit_cost_exact "
                                    "FROM purchase_receipt_lines l JOIN ingredients i ON i.id = l.ingredient_id "
                                    "AND i.org_id = l.org_id WHERE l.receipt_id = ? AND l.org_id = ? ORDER BY l.position",
                                    {r.text(0), org})) {
        json exact = nullptr;
        // The exact unit cost is stored as decimal text and returned as a JSON number through
        // Decimal.
        if (!l.is_null(5)) exact = core::Decimal::parse(l.text(5))->to_double();
        lines.push_back({{"id", l.text(0)},
                         {"ingredient_name", l.text(1)},
                         {"quantity", qty(l.integer(2))},
                         {"unit", l.text(3)},
                         {"line_cost", l.is_null(4) ? json(nullptr) : json(l.integer(4))},
                         {"unit_cost_exact", exact}});
      }
      out.push_back({{"id", r.text(0)},
                     {"received_at", r.text(1)},
                     {"received_by_name", r.is_null(2) ? json(nullptr) : json(r.text(2))},
                     {"received_by", r.is_null(3) ? json(nullptr) : json(r.text(3))},
                     {"is_return", r.flag(4)},
                     {"lines", std::move(lines)}});
    }
  });
  call.reply(out);
}

// What the branch should order, by preferred supplier: each stock row at or below its
// reorder point, with the core's need once what is on its way is counted.
void reorder_suggestions(Call& call) {
  const auto& b = call.scope.required_branch();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    // What is in transit and on open inbound orders for this branch, looked up per ingredient
    // below.
    auto incoming = incoming_to(tx, b.org_id, b.id);
    std::map<std::string, json> groups;  // supplier id ("" for none) -> group
    for (const auto& r : stock_rows(tx, b.org_id, {b.id})) {
      const auto& l = r.level;
      // Rows that are not at or below a positive reorder point are skipped, which is why par_min
      // can be dereferenced in the call below.
      if (!ledger::below_par(l.on_hand, l.par_min)) continue;
      const auto in = incoming[r.ingredient_id];
      // Quantities are passed to the core as decimals of the ingredient's unit, with the incoming
      // amounts counted against the need.
      auto s = core::replenish_suggest({.on_hand = qty(l.on_hand),
                                        .par_min = qty(*l.par_min),
                                        .par_max = l.par_max ? std::optional<double>(qty(*l.par_max)) : std::nullopt,
                                        .in_transit = qty(in.in_transit),
                                        .open_inbound = qty(in.open_inbound)});
      // A core error, or a need of zero or less, drops the row.
      if (!s.ok() || s->need <= 0) continue;
      // Groups are keyed by supplier id, with the empty string for rows that have no preferred
      // supplier. The first row of a supplier creates its group header.
      auto& g = groups[r.supplier_id.value_or("")];
      if (g.is_null())
        g = {{"supplier_id", r.supplier_id ? json(*r.supplier_id) : json(nullptr)},
             {"supplier_name", r.supplier_name ? json(*r.supplier_name) : json(nullptr)},
             {"lines", json::array()}};
      g["lines"].push_back({{"org_ingredient_id", r.ingredient_id},
                            {"ingredient_name", r.name},
                            {"on_hand", qty(l.on_hand)},
                            {"unit", r.unit},
                            {"suggested_qty", s->need}});
    }
    // Named suppliers come first, sorted by supplier name. The group without a supplier, if there
    // is one, is always placed last.
    for (auto& [supplier, g] : groups)
      if (!supplier.empty()) out.push_back(g);
    std::sort(out.begin(), out.end(), [](const json& a, const json& b) { return a["supplier_name"] < b["supplier_name"]; });
    if (groups.count("")) out.push_back(groups[""]);
  });
  call.reply(out);
}

}  // namespace

// ---- the steps -------------------------------------------------------------------------------

std::string create_order(store::Tx& tx, const std::string& org, const NewOrder& order, const std::string& by,
                         const std::string& at) {
  // The supplier name is copied into the order, so it survives the supplier's deletion; the column
  // has no foreign key.
  std::string id = crypto::uuid();
  std::optional<std::string> supplier_name;
  // When the supplier id is not found, the name stays null, but the id is still stored.
  if (order.supplier_id)
    if (auto s = tx.one(kSupplierRef, {*order.supplier_id, org})) supplier_name = s->text(1);
  tx.exec("INSERT INTO purchase_orders (id, org_id, branch_id, supplier_id, supplier_name, reference, status, "
          "expected_at, created_at, created_by, updated_at) VALUES (?, ?, ?, ?, ?, ?, 'draft', ?, ?, ?, ?)",
          {id, org, order.branch_id, store::nullable(order.supplier_id), store::nullable(supplier_name),
           store::nullable(order.reference), store::nullable(order.expected_at), at, by, at});
  // position keeps the request's line order, which every line read sorts by.
  std::int64_t position = 0;
  // Each line starts with quantity_received at 0.
  for (const auto& l : order.lines)
    tx.exec("INSERT INTO purchase_order_lines (id, org_id, order_id, ingredient_id, position, purchase_unit, "
            "quantity_ordered, quantity_received, line_cost) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)",
            {crypto::uuid(), org, id, l.ingredient_id, position++, l.purchase_unit, l.quantity, l.line_cost});
  return id;
}

void submit_order(store::Tx& tx, const std::string& org, const std::string& id, const std::string& at) {
  // The status is read only to name it in the error, and the order must exist because of the
  // dereference. The status condition in the UPDATE means a second submit matches no row and
  // raises the conflict.
  auto current = order_of(*tx.one(kOrderById, {id, org}));
  if (tx.exec("UPDATE purchase_orders SET status = 'ordered', submitted_at = ?, updated_at = ? "
              "WHERE id = ? AND org_id = ? AND status = 'draft'",
              {at, at, id, org}) != 1)
    throw wrong_status(current.status);
}

void receive_order(store::Tx& tx, const std::string& org, const std::string& id, const std::vector<Delivery>& deliveries,
                   const std::string& by, const std::string& at) {
  auto o = order_of(*tx.one(kOrderById, {id, org}));
  // Draft, ordered and partially_received orders all accept deliveries.
  if (o.status == "received" || o.status == "cancelled") throw wrong_status(o.status);
  struct Line {
    std::string id, ingredient, purchase_unit, unit;
    Milli ordered, received;
    std::int64_t cost;
  };
  // Lines are kept in a map by id for lookup, while order_of_lines keeps their position order for
  // the completeness check below.
  std::map<std::string, Line> lines;
  std::vector<std::string> order_of_lines;
  for (const auto& r : tx.query("SELECT l.id, l.ingredient_id, l.purchase_unit, i.unit, l.quantity_ordered, "
                                "l.quantity_received, l.line_cost FROM purchase_order_lines l JOIN ingredients i "
                                "ON i.id = l.ingredient_id AND i.org_id = l.org_id WHERE l.order_id = ? AND l.org_id = ? "
                                "ORDER BY l.position",
                                {id, org})) {
    lines[r.text(0)] = Line{r.text(0), r.text(1), r.text(2), r.text(3), r.integer(4), r.integer(5), r.integer(6)};
    order_of_lines.push_back(r.text(0));
  }
  // Each call writes one receipt, before its lines, always with is_return FALSE.
  std::string receipt = crypto::uuid();
  tx.exec("INSERT INTO purchase_receipts (id, org_id, order_id, branch_id, received_at, received_by, is_return) "
          "VALUES (?, ?, ?, ?, ?, ?, FALSE)",
          {receipt, org, id, o.branch_id, at, by});
  // seen refuses the same line twice in one delivery, so each line's remaining-quantity check is
  // made against a single quantity.
  std::set<std::string> seen;
  for (std::size_t i = 0; i < deliveries.size(); ++i) {
    const auto& d = deliveries[i];
    std::string field = "lines[" + std::to_string(i) + "].";
    auto it = lines.find(d.line_id);
    // A line id from another order is not in the map, so it is reported as not found.
    if (it == lines.end()) throw invalid(field + "line_id", not_found_problem());
    if (!seen.insert(d.line_id).second) throw invalid(field + "line_id", duplicate_problem(d.line_id));
    Line& l = it->second;
    if (d.quantity <= 0)
      throw invalid(field + "quantity_received", Problem{"range", "must be more than 0", "يجب أن يكون أكبر من 0", {}});
    // Checked against what remains: more than that is refused (a delivery carries no note here).
    auto check = core::check_receive_line(qty(l.ordered - l.received), qty(d.quantity), std::nullopt);
    if (!check.ok() || std::holds_alternative<std::string>(*check))
      throw invalid(field + "quantity_received",
                    Problem{"over_remaining", "is more than remains on the order line",
                            "أكبر من المتبقي في سطر الأمر", {{"remaining", qty(l.ordered - l.received)}},
                            "PURCHASE_OVER_RECEIVE"});
    // delivery_cost gets the delivered quantity, the supplied line_cost and unit_cost, and the
    // order line's cost and ordered quantity, and returns the value in piastres. Its error or
    // refusal is reported on line_cost.
    auto value = core::delivery_cost(qty(d.quantity), d.line_cost, d.unit_cost, l.cost, qty(l.ordered));
    if (!value.ok() || std::holds_alternative<core::PurchaseRefusal>(*value))
      throw invalid(field + "line_cost", Problem{"range", "cannot be negative", "لا يمكن أن يكون سالبًا", {}});
    double piastres = std::get<double>(*value);
    // The ledger counts in the ingredient's unit, so the quantity is converted from the purchase
    // unit. When convert_milli gives nothing, the line is refused.
    auto base = convert_milli(d.quantity, l.purchase_unit, l.unit);
    if (!base) throw invalid(field + "quantity_received", Problem{"unit", "does not convert", "لا يمكن تحويلها", {}});
    // The post carries the delivery's value in micro-piastres, so the branch's running cost
    // averages in this purchase.
    auto posted = ledger::post(tx, {.org_id = org, .branch_id = o.branch_id, .ingredient_id = l.ingredient,
                                    .type = "purchase_in", .quantity = *base, .at = at,
                                    .source_kind = std::string("purchase_order"), .source_id = id, .by = by,
                                    .value = micro(piastres)});
    // The stored line_cost is the one supplied or, when none was, the computed value rounded to
    // whole piastres.
    std::int64_t line_cost = d.line_cost.value_or(static_cast<std::int64_t>(std::llround(piastres)));
    std::optional<std::string> exact;
    // unit_cost_exact is line_cost per purchase unit, rounded to 8 decimal places, and stays null
    // when unit_cost_from_total gives nothing.
    if (auto u = core::unit_cost_from_total(line_cost, qty(d.quantity))) {
      exact = core::Decimal::from_double(*u)->rounded(8).text();
    }
    // The receipt line keeps both the purchase-unit quantity and the base quantity, and links to
    // the ledger movement it caused.
    tx.exec("INSERT INTO purchase_receipt_lines (id, org_id, receipt_id, order_line_id, ingredient_id, position, "
            "quantity, purchase_unit, base_quantity, line_cost, unit_cost_exact, movement_id) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::uuid(), org, receipt, l.id, l.ingredient, static_cast<std::int64_t>(i), d.quantity,
             l.purchase_unit, *base, line_cost, store::nullable(exact), posted.movement_id});
    // The in-memory total is updated too, so the completeness check below sees this delivery.
    l.received += d.quantity;
    tx.exec("UPDATE purchase_order_lines SET quantity_received = ? WHERE id = ? AND org_id = ?", {l.received, l.id, org});
  }
  // Each line is full when what arrived is not short of what was ordered (the same comparison).
  bool full = true;
  // Every line of the order is checked, including lines not in this delivery. One short line keeps
  // the order partially_received.
  for (const auto& line_id : order_of_lines) {
    const auto& l = lines[line_id];
    auto check = core::check_receive_line(qty(l.ordered), qty(l.received), std::string("total"));
    full = full && check.ok() && std::holds_alternative<core::LineCheck>(*check) &&
           std::get<core::LineCheck>(*check).arrival != core::Arrival::short_;
  }
  std::string next = full ? "received" : "partially_received";
  // The update is guarded on the status read at the start, so a change in between raises the
  // conflict. received_at is set only when every line is full.
  if (tx.exec("UPDATE purchase_orders SET status = ?, received_at = ?, updated_at = ? "
              "WHERE id = ? AND org_id = ? AND status = ?",
              {next, full ? store::Value(at) : store::Value(nullptr), at, id, org, o.status}) != 1)
    throw wrong_status(o.status);
}

// Keeps receipt base quantities in the ingredient's unit after a unit change. A row whose quantity
// does not convert is left as it was.
void convert_receipt_lines(store::Tx& tx, const std::string& org, const std::string& ingredient, const std::string& from,
                           const std::string& to) {
  for (const auto& r : tx.query("SELECT id, base_quantity FROM purchase_receipt_lines WHERE org_id = ? AND ingredient_id = ?",
                                {org, ingredient}))
    if (auto q = convert_milli(r.integer(1), from, to))
      tx.exec("UPDATE purchase_receipt_lines SET base_quantity = ? WHERE id = ? AND org_id = ?", {*q, r.text(0), org});
}

// Order and receipt lines reference ingredients without ON DELETE CASCADE, so under standard SQL
// an ingredient still on such a line cannot be deleted. order_line_id and branch_id in receipts
// carry no foreign key.
std::vector<store::Migration> purchasing_migrations() {
  return {{"0205-purchasing",
           {"CREATE TABLE purchase_orders ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            // no foreign key: a deleted supplier's orders keep its name below
            " supplier_id TEXT,"
            " supplier_name TEXT,"
            " reference TEXT,"
            " status TEXT NOT NULL CHECK (status IN ('draft', 'ordered', 'partially_received', 'received', 'cancelled')),"
            " expected_at TEXT,"
            " created_at TEXT NOT NULL,"
            " created_by TEXT,"
            " submitted_at TEXT,"
            " received_at TEXT,"
            " cancelled_at TEXT,"
            " updated_at TEXT NOT NULL)",
            "CREATE INDEX purchase_orders_by_branch ON purchase_orders (org_id, branch_id, created_at)",
            "CREATE INDEX purchase_orders_by_expected ON purchase_orders (org_id, expected_at)",
            "CREATE TABLE purchase_order_lines ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " order_id TEXT NOT NULL REFERENCES purchase_orders(id) ON DELETE CASCADE,"
            " ingredient_id TEXT NOT NULL REFERENCES ingredients(id),"
            " position BIGINT NOT NULL,"
            " purchase_unit TEXT NOT NULL CHECK (purchase_unit IN ('g', 'kg', 'ml', 'l', 'pcs')),"
            // thousandths of the purchase unit
            " quantity_ordered BIGINT NOT NULL CHECK (quantity_ordered > 0),"
            " quantity_received BIGINT NOT NULL DEFAULT 0,"
            // piastres, the ordered total of the line
            " line_cost BIGINT NOT NULL CHECK (line_cost >= 0))",
            "CREATE INDEX purchase_order_lines_by_order ON purchase_order_lines (org_id, order_id, position)",
            "CREATE TABLE purchase_receipts ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " order_id TEXT NOT NULL REFERENCES purchase_orders(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL,"
            " received_at TEXT NOT NULL,"
            " received_by TEXT,"
            " is_return BOOLEAN NOT NULL DEFAULT FALSE)",
            "CREATE INDEX purchase_receipts_by_order ON purchase_receipts (org_id, order_id, received_at)",
            "CREATE TABLE purchase_receipt_lines ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " receipt_id TEXT NOT NULL REFERENCES purchase_receipts(id) ON DELETE CASCADE,"
            " order_line_id TEXT NOT NULL,"
            " ingredient_id TEXT NOT NULL REFERENCES ingredients(id),"
            " position BIGINT NOT NULL,"
            // signed thousandths of the purchase unit, and of the ingredient's unit
            " quantity BIGINT NOT NULL,"
            " purchase_unit TEXT NOT NULL,"
            " base_quantity BIGINT NOT NULL,"
            " line_cost BIGINT,"
            // piastres per purchase unit, exact decimal text
            " unit_cost_exact TEXT,"
            " movement_id TEXT)",
            "CREATE INDEX purchase_receipt_lines_by_receipt ON purchase_receipt_lines (org_id, receipt_id, position)",
            "CREATE INDEX purchase_receipt_lines_by_ingredient ON purchase_receipt_lines (org_id, ingredient_id)"}}};
}

// The routes that name an order in the path have no scope rule here; their handlers resolve and
// check the branch through load_order.
void install_purchasing(Api& api) {
  api.on("GET /purchasing/branches/{branchId}/orders", {.access = Access::permission("purchasing.orders.read"),
                                                        .scope = From::path_branch("branchId").every_branch_allowed(),
                                                        .handle = list_branch_orders});
  api.on("GET /purchasing/orgs/{orgId}/orders", {.access = Access::permission("purchasing.orders.read"),
                                                 .scope = From::path_org("orgId"),
                                                 .handle = list_org_orders});
  api.on("POST /purchasing/branches/{branchId}/orders", {.access = Access::permission("purchasing.orders.create"),
                                                         .scope = From::path_branch("branchId"),
                                                         .body = &kOrderCreate,
                                                         .handle = post_order});
  api.on("GET /purchasing/orders/{orderId}", {.access = Access::permission("purchasing.orders.read"), .handle = get_order});
  // Submit, cancel and receive all need the same edit permission.
  api.on("POST /purchasing/orders/{orderId}/submit",
         {.access = Access::permission("purchasing.orders.edit"), .handle = post_submit});
  api.on("POST /purchasing/orders/{orderId}/cancel",
         {.access = Access::permission("purchasing.orders.edit"), .handle = post_cancel});
  api.on("POST /purchasing/orders/{orderId}/receive",
         {.access = Access::permission("purchasing.orders.edit"), .body = &kReceive, .handle = post_receive});
  api.on("GET /purchasing/orders/{orderId}/receipts",
         {.access = Access::permission("purchasing.orders.read"), .handle = list_receipts});
  api.on("GET /purchasing/branches/{branchId}/reorder-suggestions",
         {.access = Access::permission("purchasing.orders.read"),
          .scope = From::path_branch("branchId"),
          .handle = reorder_suggestions});
}

}  // namespace velmora::inventory
