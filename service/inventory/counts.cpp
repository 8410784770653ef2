/*
 * Runs branch stock counts (stocktakes): HTTP operations start a count, record counted quantities,
 * finalize or cancel it, and report variances, while the exported steps do the database work
 * inside a caller's transaction. A count holds one line per ingredient; while it is open, each
 * line's book stock and unit cost are read live from the branch's stock levels. At finalize or
 * cancel those values are written onto the lines, so later reads use the frozen figures.
 * Finalizing posts each counted line's counted-minus-book difference to the ledger. Each handler
 * loads the count and checks branch access before its write transaction, and save_count_lines and
 * finalize_count re-read the status inside that transaction.
 */
#include "inventory/counts.h"

#include <set>
#include <velmora/core/costing.hpp>
#include <velmora/core/decimal.hpp>
#include <velmora/core/inventory.hpp>

#include "common/crypto.h"
#include "inventory/catalog.h"
#include "inventory/ledger.h"
#include "inventory/settings.h"

namespace velmora::inventory {

namespace {

using namespace fields;

// Must match the variance_reason CHECK list in the migration below; a reason accepted here but
// missing there would be refused by the database.
const std::vector<std::string> kReasons = {"theft",         "spoilage",      "breakage", "miscount",
                                           "supplier_short", "transfer_error", "other"};

constexpr NotFound kNoCount{"STOCKTAKE_NOT_FOUND", "no such stock count", "الجرد غير موجود"};

// Body of a new count: a category or an explicit ingredient list (at most 5000), which post_count
// treats as exclusive; with both absent the count is full.
const Fields kStart = {
    text("note").max(500).nullable(),
    id("category_id").nullable(),
    list("org_ingredient_ids", id("")).max(5000).nullable(),
};

// counted_qty must be present but may be null, which clears a line's count; three places match the
// thousandths the lines store, so 2.125 is kept as 2125.
const Fields kItems = {
    list_of("items", {id("org_ingredient_id").required(),
                      decimal("counted_qty").places(3).range(0, 1e12).nullable().required(),
                      one_of("variance_reason", kReasons).nullable()})
        .max(5000)
        .required(),
};

// Raised when a count is no longer draft or in_progress, whether this is seen on reload or when a
// conditional status update changes no row.
ApiError closed() {
  return errors::conflict("STOCKTAKE_CLOSED", "this stock count is already closed");
}

// A stocktakes row as read by kCountById; threshold keeps the exact decimal text stored when the
// count started.
struct Count {
  std::string id, branch_id, status, scope_kind;
  std::optional<std::string> category_id;
  std::string threshold;
  std::optional<std::string> note;
  // Only these two statuses accept edits, finalize or cancel; they also decide whether lines_of
  // reads live or frozen book figures.
  bool open() const { return status == "draft" || status == "in_progress"; }
};

constexpr store::Sql kCountById =
    "SELECT id, branch_id, status, scope_kind, scope_category_id, variance_threshold_pct, note FROM stocktakes "
    "WHERE id = ? AND org_id = ?";

Count count_of(const store::Row& r) {
  return Count{r.text(0), r.text(1), r.text(2), r.text(3), r.opt_text(4), r.text(5), r.opt_text(6)};
}

// Turns the stored percentage text into a double only where it is compared, e.g. "5" becomes 5.0.
double threshold_of(const std::string& text) { return core::Decimal::parse(text)->to_double(); }

// One count line with its live (open) or frozen (closed) book stock and cost.
struct Line {
  // opening is the on-hand recorded when the line was added; book is the stock the counted
  // quantity is compared against.
  std::string ingredient_id, name, unit, category_id, category_name;
  Milli opening = 0, book = 0;
  std::optional<Milli> counted;
  std::optional<std::string> reason;
  std::optional<Micro> unit_cost;
};

// Returns the count's lines in position order. For an open count, book is the branch's current
// on_hand (0 with no stock level row), and the cost is the branch cost or else the catalogue cost.
// For a closed count, both come from the frozen columns. The Count's status picks the branch, so
// callers should pass one read in the same transaction.
std::vector<Line> lines_of(store::Tx& tx, const std::string& org, const Count& c) {
  std::vector<Line> out;
  for (const auto& r : tx.query(
           "SELECT si.ingredient_id, i.name, i.unit, i.category_id, cat.name, si.opening_qty, si.book_qty, "
           "sl.on_hand, si.counted_qty, si.variance_reason, si.unit_cost_micro, sl.cost_micro, i.cost_per_unit "
           "FROM stocktake_items si JOIN ingredients i ON i.id = si.ingredient_id AND i.org_id = si.org_id "
           "JOIN ingredient_categories cat ON cat.id = i.category_id AND cat.org_id = i.org_id "
           "LEFT JOIN stock_levels sl ON sl.org_id = si.org_id AND sl.branch_id = ? AND sl.ingredient_id = si.ingredient_id "
           "WHERE si.stocktake_id = ? AND si.org_id = ? ORDER BY si.position",
           {c.branch_id, c.id, org})) {
    Line l{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.integer(5)};
    l.counted = r.opt_integer(8);
    l.reason = r.opt_text(9);
    if (c.open()) {
      l.book = r.opt_integer(7).value_or(0);
      // The branch cost wins when the stock level has one; the catalogue fallback multiplies a
      // whole-unit cost by kMicro to reach micro units.
      if (auto branch_cost = r.opt_integer(11)) l.unit_cost = *branch_cost;
      else if (auto catalogue = r.opt_integer(12)) l.unit_cost = *catalogue * kMicro;
    } else {
      l.book = r.opt_integer(6).value_or(0);
      l.unit_cost = r.opt_integer(10);
    }
    out.push_back(std::move(l));
  }
  return out;
}

// Uncounted lines are never flagged, and an error from the core check counts as not flagged rather
// than failing the request.
bool flagged(const Line& l, double threshold) {
  if (!l.counted) return false;
  auto f = core::is_variance_flagged(qty(l.book), qty(*l.counted), threshold);
  return f.ok() && *f;
}

// Builds the count's JSON; with_items adds the threshold and every line, so list responses stay
// small. counted_items counts the lines whose counted_qty is not null.
json count_json(store::Tx& tx, const std::string& org, const std::string& id, bool with_items) {
  auto r = tx.one(
      "SELECT s.id, s.status, s.branch_id, b.name, s.scope_kind, s.scope_category_id, cat.name, "
      "(SELECT COUNT(*) FROM stocktake_items si WHERE si.stocktake_id = s.id AND si.org_id = s.org_id), "
      "(SELECT COUNT(si.counted_qty) FROM stocktake_items si WHERE si.stocktake_id = s.id AND si.org_id = s.org_id), "
      "s.started_at, s.finalized_at, s.cancelled_at, u.name, s.note, s.variance_threshold_pct "
      "FROM stocktakes s JOIN branches b ON b.id = s.branch_id AND b.org_id = s.org_id "
      "LEFT JOIN ingredient_categories cat ON cat.id = s.scope_category_id AND cat.org_id = s.org_id "
      "LEFT JOIN users u ON u.id = s.started_by "
      "WHERE s.id = ? AND s.org_id = ?",
      {id, org});
  auto opt = [&](std::size_t i) { return r->is_null(i) ? json(nullptr) : json(r->text(i)); };
  json out = {{"id", r->text(0)},
              {"status", r->text(1)},
              {"branch_id", r->text(2)},
              {"branch_name", r->text(3)},
              {"scope", {{"kind", r->text(4)}, {"category_id", opt(5)}, {"category_name", opt(6)}}},
              {"total_items", r->integer(7)},
              {"counted_items", r->integer(8)},
              {"started_at", r->text(9)},
              {"finalized_at", opt(10)},
              {"cancelled_at", opt(11)},
              {"started_by_name", opt(12)},
              {"note", opt(13)}};
  if (!with_items) return out;
  // Rebuilt from this same row, so lines_of sees the status read in this transaction.
  Count c{r->text(0), r->text(2), r->text(1), r->text(4), r->opt_text(5), r->text(14), r->opt_text(13)};
  out["variance_threshold_pct"] = threshold_of(c.threshold);
  json items = json::array();
  for (const auto& l : lines_of(tx, org, c))
    items.push_back({{"org_ingredient_id", l.ingredient_id},
                     {"ingredient_name", l.name},
                     {"unit", l.unit},
                     {"category_id", l.category_id},
                     {"category_name", l.category_name},
                     {"opening_qty", qty(l.opening)},
                     {"book_qty", qty(l.book)},
                     {"unit_cost", cost_json(l.unit_cost)},
                     {"counted_qty", qty_json(l.counted)},
                     {"variance_reason", l.reason ? json(*l.reason) : json(nullptr)}});
  out["items"] = std::move(items);
  return out;
}

// Reads a count of this organisation and checks the caller may do the
// operation at its branch (404 for a foreign id, 403 elsewhere).
Count load_count(Call& call, const std::string& id) {
  std::optional<Count> c;
  call.svc.db.read([&](store::Tx& tx) { c = count_of(call.scope.load(tx, kCountById, id, kNoCount)); });
  // The branch check needs the count's branch, so it follows the read; the status returned may be
  // stale by the time a later write runs, which is why the steps reload it.
  call.at_branch(c->branch_id);
  return *c;
}

// The ingredient's on-hand at the branch now, or 0 when there is no stock level row.
Milli on_hand_now(store::Tx& tx, const std::string& org, const std::string& branch, const std::string& ingredient) {
  auto l = ledger::level(tx, org, branch, ingredient);
  return l ? l->on_hand : 0;
}

// Inserts a line whose opening_qty is the current on-hand; book_qty, counted_qty and cost stay
// null until the line is counted or the count closes.
void add_line(store::Tx& tx, const std::string& org, const std::string& count, const std::string& branch,
              const std::string& ingredient, std::int64_t position) {
  tx.exec("INSERT INTO stocktake_items (org_id, stocktake_id, ingredient_id, position, opening_qty) "
          "VALUES (?, ?, ?, ?, ?)",
          {org, count, ingredient, position, on_hand_now(tx, org, branch, ingredient)});
}

// ---- operations ------------------------------------------------------------------------------

void list_counts(Call& call) {
  const std::string& org = call.scope.org();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    std::vector<std::string> ids;
    // With a single-branch scope only that branch's counts are listed; otherwise all the
    // organisation's counts are read and kept when the scope covers their branch. Newest first,
    // with ties broken by id.
    if (call.scope.branch()) {
      for (const auto& r : tx.query("SELECT id FROM stocktakes WHERE org_id = ? AND branch_id = ? "
                                    "ORDER BY started_at DESC, id",
                                    {org, call.scope.branch()->id}))
        ids.push_back(r.text(0));
    } else {
      for (const auto& r : tx.query("SELECT id, branch_id FROM stocktakes WHERE org_id = ? ORDER BY started_at DESC, id",
                                    {org}))
        if (call.scope.covers(r.text(1))) ids.push_back(r.text(0));
    }
    // Each count is rebuilt by its own query, without lines.
    for (const auto& id : ids) out.push_back(count_json(tx, org, id, false));
  });
  call.reply(out);
}

void post_count(Call& call) {
  const auto& b = call.scope.required_branch();
  const json& f = call.fields();
  CountScope scope;
  if (f.contains("org_ingredient_ids") && !f["org_ingredient_ids"].is_null())
    for (const auto& id : f["org_ingredient_ids"]) scope.ingredient_ids.push_back(id);
  // A category with chosen ingredients is rejected before any database work; an empty ingredient
  // list leaves ingredient_ids empty, so it does not conflict.
  if (f.contains("category_id") && !f["category_id"].is_null()) {
    if (!scope.ingredient_ids.empty())
      throw invalid("category_id", Problem{"one_scope", "cannot be combined with chosen ingredients",
                                           "لا يمكن الجمع بينها وبين مكونات مختارة", {}});
    scope.category_id = f["category_id"];
  }
  std::optional<std::string> note;
  if (f.contains("note") && !f["note"].is_null()) note = f["note"];
  std::string now = store::instant(call.svc.clock.now_millis());
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    if (scope.category_id)
      call.scope.reference(tx, "SELECT id FROM ingredient_categories WHERE id = ? AND org_id = ?", *scope.category_id,
                           "category_id");
    std::set<std::string> seen;
    // Each id is checked against its SELECT under the organisation and reported under its own
    // field, e.g. org_ingredient_ids[2].
    for (std::size_t i = 0; i < scope.ingredient_ids.size(); ++i) {
      std::string field = "org_ingredient_ids[" + std::to_string(i) + "]";
      call.scope.reference(tx, kIngredientRef, scope.ingredient_ids[i], field);
      // Duplicates are refused because stocktake_items keys on (stocktake_id, ingredient_id).
      if (!seen.insert(scope.ingredient_ids[i]).second)
        throw invalid(field, duplicate_problem(scope.ingredient_ids[i]));
    }
    // start_count refuses a second open count for the branch; the reply already carries the new
    // lines.
    std::string id = start_count(tx, b.org_id, b.id, scope, note, call.who().user_id, now);
    created = count_json(tx, b.org_id, id, true);
  });
  call.reply(201, created);
}

void get_count(Call& call) {
  auto c = load_count(call, call.param("stocktakeId"));
  json out;
  call.svc.db.read([&](store::Tx& tx) { out = count_json(tx, call.scope.org(), c.id, true); });
  call.reply(out);
}

void put_items(Call& call) {
  auto c = load_count(call, call.param("stocktakeId"));
  const std::string& org = call.scope.org();
  std::vector<CountedLine> lines;
  for (const auto& e : call.fields()["items"]) {
    CountedLine l{e["org_ingredient_id"]};
    // A null counted_qty leaves l.counted empty, which save_count_lines stores as null; it also
    // clears the reason.
    if (!e["counted_qty"].is_null()) l.counted = milli_of(e["counted_qty"]);
    if (e.contains("variance_reason") && !e["variance_reason"].is_null()) l.reason = e["variance_reason"];
    lines.push_back(std::move(l));
  }
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string field = "items[" + std::to_string(i) + "].org_ingredient_id";
      // The same checks as post_count; an ingredient not yet on the count is accepted here and
      // appended by save_count_lines.
      call.scope.reference(tx, kIngredientRef, lines[i].ingredient_id, field);
      if (!seen.insert(lines[i].ingredient_id).second) throw invalid(field, duplicate_problem(lines[i].ingredient_id));
    }
    // save_count_lines reloads the count and refuses a closed one.
    save_count_lines(tx, org, c.id, lines);
    out = count_json(tx, org, c.id, true);
  });
  call.reply(out);
}

void post_finalize(Call& call) {
  auto c = load_count(call, call.param("stocktakeId"));
  std::string now = store::instant(call.svc.clock.now_millis());
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    // finalize_count re-reads the count and refuses it if it is already closed; the reply shows
    // the frozen figures.
    finalize_count(tx, call.scope.org(), c.id, call.who().user_id, now);
    out = count_json(tx, call.scope.org(), c.id, true);
  });
  call.reply(out);
}

void post_cancel(Call& call) {
  auto c = load_count(call, call.param("stocktakeId"));
  const std::string& org = call.scope.org();
  std::string now = store::instant(call.svc.clock.now_millis());
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    // Lines are read before the status changes, so an open count still yields live book stock and
    // cost, which are then stored as the frozen values.
    auto lines = lines_of(tx, org, c);
    // If another request closed the count first, zero rows change and closed() is raised.
    if (tx.exec("UPDATE stocktakes SET status = 'cancelled', open_branch_id = NULL, cancelled_at = ?, cancelled_by = ? "
                "WHERE id = ? AND org_id = ? AND status IN ('draft', 'in_progress')",
                {now, call.who().user_id, c.id, org}) != 1)
      throw closed();
    // What the book said when it was thrown away stays with it; no stock moves.
    for (const auto& l : lines)
      tx.exec("UPDATE stocktake_items SET book_qty = ?, unit_cost_micro = ? "
              "WHERE stocktake_id = ? AND org_id = ? AND ingredient_id = ?",
              {l.book, store::nullable(l.unit_cost), c.id, org, l.ingredient_id});
    out = count_json(tx, org, c.id, true);
  });
  call.reply(out);
}

void variance_report(Call& call) {
  auto c = load_count(call, call.param("stocktakeId"));
  const std::string& org = call.scope.org();
  json out;
  call.svc.db.read([&](store::Tx& tx) {
    // Reloaded inside this read, so the status, and so the choice between live and frozen figures,
    // matches the lines read next.
    c = count_of(*tx.one(kCountById, {c.id, org}));
    double threshold = threshold_of(c.threshold);
    std::int64_t shrinkage = 0, overage = 0, unknown = 0;
    json rows = json::array();
    for (const auto& l : lines_of(tx, org, c)) {
      json variance = nullptr, value = nullptr;
      if (l.counted) {
        // E.g. book 12000 and counted 10500 give diff -1500, reported as -1.5 units.
        Milli diff = *l.counted - l.book;
        variance = qty(diff);
        if (l.unit_cost) {
          // The line cost is summed by sign: negatives into shrinkage, zero or positive into
          // overage. The net adds them, so shrinkage -300 and overage 120 give -180.
          std::int64_t v = core::line_cost(qty(diff), cost(*l.unit_cost));
          value = v;
          (v < 0 ? shrinkage : overage) += v;
        } else {
          // Counted lines with no cost at all are tallied here; uncounted lines are in neither
          // total nor this tally.
          ++unknown;
        }
      }
      rows.push_back({{"org_ingredient_id", l.ingredient_id},
                      {"ingredient_name", l.name},
                      {"category_name", l.category_name},
                      {"unit", l.unit},
                      {"opening_qty", qty(l.opening)},
                      {"book_qty", qty(l.book)},
                      {"counted_qty", qty_json(l.counted)},
                      {"variance", variance},
                      {"variance_value", value},
                      {"variance_reason", l.reason ? json(*l.reason) : json(nullptr)},
                      {"is_flagged", flagged(l, threshold)}});
    }
    out = {{"stocktake_id", c.id},
           {"status", c.status},
           {"unknown_cost_count", unknown},
           {"total_shrinkage_value", shrinkage},
           {"total_overage_value", overage},
           {"net_variance_value", shrinkage + overage},
           {"rows", std::move(rows)}};
  });
  call.reply(out);
}

}  // namespace

// ---- the steps -------------------------------------------------------------------------------

std::string start_count(store::Tx& tx, const std::string& org, const std::string& branch, const CountScope& scope,
                        const std::optional<std::string>& note, const std::string& by, const std::string& at) {
  // open_branch_id holds the branch only while a count is open and is UNIQUE, so this lookup finds
  // the open count; the conflict carries its id.
  if (auto open = tx.one("SELECT id FROM stocktakes WHERE org_id = ? AND open_branch_id = ?", {org, branch}))
    throw errors::conflict("STOCKTAKE_ALREADY_OPEN", "this branch already has an open stock count",
                           {{"stocktake_id", open->text(0)}});
  std::vector<std::string> ingredients = scope.ingredient_ids;
  // Chosen ids give items; otherwise a category gives category; otherwise the count is full.
  std::string kind = scope.ingredient_ids.empty() ? (scope.category_id ? "category" : "full") : "items";
  if (kind != "items") {
    // Every active ingredient (of the category), and inactive ones the branch still holds.
    store::Query q(
        "SELECT i.id FROM ingredients i JOIN ingredient_categories c ON c.id = i.category_id AND c.org_id = i.org_id "
        "LEFT JOIN stock_levels sl ON sl.org_id = i.org_id AND sl.branch_id = ? AND sl.ingredient_id = i.id "
        "WHERE i.org_id = ? AND (i.is_active = TRUE OR (sl.on_hand IS NOT NULL AND sl.on_hand <> 0))");
    // Binds branch and org to the two placeholders in the base text; the category filter adds its
    // own only when a category is set.
    q.add("", {branch, org});
    q.add_if(scope.category_id.has_value(), " AND i.category_id = ?", {scope.category_id.value_or("")});
    // Lines follow category order, then ingredient name; id breaks ties so positions are stable.
    q.add(" ORDER BY c.sort_order, c.name, i.name, i.id");
    for (const auto& r : tx.query(q)) ingredients.push_back(r.text(0));
  }
  std::string id = crypto::uuid();
  // The organisation's current threshold is copied, so later setting changes don't alter this
  // count; open_branch_id is set to the branch to claim its one open slot.
  tx.exec("INSERT INTO stocktakes (id, org_id, branch_id, status, scope_kind, scope_category_id, note, "
          "variance_threshold_pct, open_branch_id, started_at, started_by) "
          "VALUES (?, ?, ?, 'in_progress', ?, ?, ?, ?, ?, ?, ?)",
          {id, org, branch, kind, store::nullable(scope.category_id), store::nullable(note),
           variance_threshold(tx, org), branch, at, by});
  std::int64_t position = 0;
  // Positions run 0, 1, 2… in list order; for an items scope that is the request's order.
  for (const auto& ingredient : ingredients) add_line(tx, org, id, branch, ingredient, position++);
  return id;
}

void save_count_lines(store::Tx& tx, const std::string& org, const std::string& count_id,
                      const std::vector<CountedLine>& lines) {
  auto c = count_of(*tx.one(kCountById, {count_id, org}));
  // The status is reloaded in the caller's transaction; any status but draft or in_progress raises
  // closed().
  if (!c.open()) throw closed();
  for (const auto& l : lines) {
    // An ingredient not yet on the count is appended after the highest position, or at 0 on a
    // count with no lines; its opening is the current on-hand.
    if (!tx.one("SELECT 1 FROM stocktake_items WHERE stocktake_id = ? AND org_id = ? AND ingredient_id = ?",
                {c.id, org, l.ingredient_id})) {
      auto last = tx.one("SELECT MAX(position) FROM stocktake_items WHERE stocktake_id = ? AND org_id = ?", {c.id, org});
      add_line(tx, org, c.id, c.branch_id, l.ingredient_id, last && !last->is_null(0) ? last->integer(0) + 1 : 0);
    }
    // The reason is kept only with a counted quantity; clearing the count clears the reason too.
    // Lines absent from the request are untouched.
    tx.exec("UPDATE stocktake_items SET counted_qty = ?, variance_reason = ? "
            "WHERE stocktake_id = ? AND org_id = ? AND ingredient_id = ?",
            {store::nullable(l.counted), l.counted ? store::nullable(l.reason) : store::Value(nullptr), c.id, org,
             l.ingredient_id});
  }
}

void finalize_count(store::Tx& tx, const std::string& org, const std::string& count_id, const std::string& by,
                    const std::string& at) {
  auto c = count_of(*tx.one(kCountById, {count_id, org}));
  // Lines are read while the count is still open, so book and cost are the live values that get
  // posted and frozen.
  auto lines = lines_of(tx, org, c);
  // The status moves in the statement that checks it: of two finalizes, one changes the row.
  if (tx.exec("UPDATE stocktakes SET status = 'finalized', open_branch_id = NULL, finalized_at = ?, finalized_by = ? "
              "WHERE id = ? AND org_id = ? AND status IN ('draft', 'in_progress')",
              {at, by, c.id, org}) != 1)
    throw closed();
  // Uses the threshold stored when the count started, not the current setting.
  double threshold = threshold_of(c.threshold);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    // This check runs per line after the status update in the same transaction; the error names
    // the line by its index in position order, e.g. items[3].variance_reason.
    if (flagged(l, threshold) && !l.reason)
      throw invalid("items[" + std::to_string(i) + "].variance_reason",
                    Problem{"reason_required", "needs a reason: the difference is above the tolerance",
                            "يحتاج إلى سبب: الفرق أكبر من الحد المسموح", {{"ingredient", l.name}},
                            "VARIANCE_REASON_REQUIRED"});
    if (l.counted) {
      // Posts counted minus book as a stock_count movement sourced to this count, e.g. book 12.000
      // and counted 10.500 post -1.500; uncounted lines post nothing.
      ledger::post(tx, {.org_id = org,
                        .branch_id = c.branch_id,
                        .ingredient_id = l.ingredient_id,
                        .type = "stock_count",
                        .quantity = *l.counted - l.book,
                        .at = at,
                        .note = c.note,
                        .source_kind = std::string("stocktake"),
                        .source_id = c.id,
                        .by = by});
      // Only counted lines get the counted stamp.
      ledger::stamp_counted(tx, org, c.branch_id, l.ingredient_id, at);
    }
    // Every line, counted or not, gets its book stock and cost frozen.
    tx.exec("UPDATE stocktake_items SET book_qty = ?, unit_cost_micro = ? "
            "WHERE stocktake_id = ? AND org_id = ? AND ingredient_id = ?",
            {l.book, store::nullable(l.unit_cost), c.id, org, l.ingredient_id});
  }
}

// Restates every line of the ingredient, across all the organisation's counts, from one unit to
// another. Quantities go through convert_milli and the unit cost through convert_cost. A null
// stays null, and a value the conversion does not produce is kept unchanged.
void convert_count_lines(store::Tx& tx, const std::string& org, const std::string& ingredient, const std::string& from,
                         const std::string& to) {
  auto conv = [&](std::optional<std::int64_t> q) -> store::Value {
    if (!q) return nullptr;
    return convert_milli(*q, from, to).value_or(*q);
  };
  for (const auto& r : tx.query("SELECT stocktake_id, opening_qty, book_qty, counted_qty, unit_cost_micro "
                                "FROM stocktake_items WHERE org_id = ? AND ingredient_id = ?",
                                {org, ingredient})) {
    store::Value cost = nullptr;
    if (auto c = r.opt_integer(4)) cost = convert_cost(*c, from, to).value_or(*c);
    tx.exec("UPDATE stocktake_items SET opening_qty = ?, book_qty = ?, counted_qty = ?, unit_cost_micro = ? "
            "WHERE stocktake_id = ? AND org_id = ? AND ingredient_id = ?",
            {conv(r.integer(1)), conv(r.opt_integer(2)), conv(r.opt_integer(3)), cost, r.text(0), org, ingredient});
  }
}

// A single migration creates both tables. The stocktake_items key allows one line per ingredient
// per count, and the position index serves ordered line reads.
std::vector<store::Migration> count_migrations() {
  return {{"0204-stock-counts",
           {"CREATE TABLE stocktakes ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            " status TEXT NOT NULL CHECK (status IN ('draft', 'in_progress', 'finalized', 'cancelled')),"
            " scope_kind TEXT NOT NULL CHECK (scope_kind IN ('full', 'category', 'items')),"
            // kept when the category is deleted later; the list then shows no name
            " scope_category_id TEXT,"
            " note TEXT,"
            // the tolerance in force when the count started (exact decimal text)
            " variance_threshold_pct TEXT NOT NULL,"
            // the branch while the count is open, null once it is closed: one open count a branch
            " open_branch_id TEXT UNIQUE,"
            " started_at TEXT NOT NULL,"
            " started_by TEXT,"
            " finalized_at TEXT,"
            " finalized_by TEXT,"
            " cancelled_at TEXT,"
            " cancelled_by TEXT)",
            "CREATE INDEX stocktakes_by_branch ON stocktakes (org_id, branch_id, started_at)",
            "CREATE TABLE stocktake_items ("
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " stocktake_id TEXT NOT NULL REFERENCES stocktakes(id) ON DELETE CASCADE,"
            " ingredient_id TEXT NOT NULL REFERENCES ingredients(id) ON DELETE CASCADE,"
            " position BIGINT NOT NULL,"
            // thousandths of the ingredient's unit
            " opening_qty BIGINT NOT NULL,"
            // book stock and cost when the count closed; null while it is open (they are live then)
            " book_qty BIGINT,"
            " counted_qty BIGINT CHECK (counted_qty IS NULL OR counted_qty >= 0),"
            " variance_reason TEXT CHECK (variance_reason IS NULL OR variance_reason IN ('theft', 'spoilage',"
            " 'breakage', 'miscount', 'supplier_short', 'transfer_error', 'other')),"
            " unit_cost_micro BIGINT,"
            " PRIMARY KEY (stocktake_id, ingredient_id))",
            "CREATE INDEX stocktake_items_by_org ON stocktake_items (org_id, stocktake_id, position)"}}};
}

// The branch routes take the branch from the path. Routes by stocktake id carry no branch scope,
// so their handlers check the count's branch through load_count.
void install_counts(Api& api) {
  api.on("GET /stocktakes/branches/{branchId}", {.access = Access::permission("inventory.counts.read"),
                                                 .scope = From::path_branch("branchId").every_branch_allowed(),
                                                 .handle = list_counts});
  api.on("POST /stocktakes/branches/{branchId}", {.access = Access::permission("inventory.counts.create"),
                                                  .scope = From::path_branch("branchId"),
                                                  .body = &kStart,
                                                  .handle = post_count});
  api.on("GET /stocktakes/{stocktakeId}", {.access = Access::permission("inventory.counts.read"), .handle = get_count});
  api.on("PUT /stocktakes/{stocktakeId}/items",
         {.access = Access::permission("inventory.counts.edit"), .body = &kItems, .handle = put_items});
  api.on("POST /stocktakes/{stocktakeId}/finalize",
         {.access = Access::permission("inventory.counts.edit"), .handle = post_finalize});
  api.on("POST /stocktakes/{stocktakeId}/cancel",
         {.access = Access::permission("inventory.counts.edit"), .handle = post_cancel});
  api.on("GET /stocktakes/{stocktakeId}/variance-report",
         {.access = Access::permission("inventory.counts.read"), .handle = variance_report});
}

}  // namespace velmora::inventory
