/*
 * Records, lists and reports stock written off at a branch. The POST route checks the body against
 * kRecord and refuses a quantity above the ledger's on-hand level. It then hands the entry to
 * record_waste, which values it, posts a negative `waste` movement and stores the waste_entries
 * row linked to that movement. The list and both reports read waste_entries across the branches
 * that covered_branches yields for the caller, joining branch, ingredient and user names through
 * kEntries, whose column order write_entry relies on. convert_waste_entries rescales stored
 * quantities when an ingredient's unit changes, and install_waste binds the four routes to their
 * permissions.
 */
#include "inventory/waste.h"

#include <velmora/core/costing.hpp>
#include <velmora/core/decimal.hpp>

#include "common/crypto.h"
#include "common/json_writer.h"
#include "common/paging.h"
#include "inventory/catalog.h"
#include "inventory/ledger.h"
#include "inventory/stock.h"
#include "inventory/waste_limit.h"

namespace velmora::inventory {

namespace {

using namespace fields;

// Only these six can come from the dashboard form; the table's check also allows refund and
// order_cancelled, which post_waste can never send.
const std::vector<std::string> kDashboardReasons = {"expired", "spoiled", "damaged", "overproduction", "theft", "other"};

const Fields kRecord = {
    id("org_ingredient_id").required(),
    // four places: a figure a ten-thousandth above on hand is refused, not rounded down to it
    decimal("quantity").places(4).range(0.0001, 1e9).required(),
    one_of("reason", kDashboardReasons).required(),
    text("note").max(500).nullable(),
};

// Writes one kEntries row as a JSON object by column position, so a column added to or moved in
// kEntries must be mirrored here. Text columns keep SQL null as JSON null; quantity is thousandths
// turned into a figure by qty, while waste_value stays a raw integer.
void write_entry(JsonWriter& w, const store::Row& r) {
  auto text = [&](const char* k, std::size_t i) {
    w.key(k);
    if (r.is_null(i)) w.null(); else w.value(r.text(i));
  };
  w.begin_object();
  text("id", 0);
  text("branch_id", 1);
  text("branch_name", 2);
  text("org_ingredient_id", 3);
  text("ingredient_name", 4);
  w.key("quantity").value(qty(r.integer(5)));
  text("unit", 6);
  text("reason", 7);
  text("note", 8);
  text("occurred_at", 9);
  text("received_at", 10);
  text("created_at", 11);
  text("created_by_name", 12);
  text("approved_by_name", 13);
  text("waste_source", 14);
  text("source_type", 15);
  text("device_name", 16);
  text("order_display_number", 17);
  text("waste_subject_kind", 18);
  text("waste_subject_name", 19);
  text("waste_size_label", 20);
  // The subject_quantity column is published under the name waste_quantity.
  w.key("waste_quantity");
  if (r.is_null(21)) w.null(); else w.value(qty(r.integer(21)));
  w.key("waste_value");
  if (r.is_null(22)) w.null(); else w.value(r.integer(22));
  w.end_object();
}

// The users are left-joined so an entry with no creator or approver, or no matching user, still
// appears, with a null name.
constexpr store::Sql kEntries =
    "SELECT e.id, e.branch_id, b.name, e.ingredient_id, i.name, e.quantity, i.unit, e.reason, e.note, e.occurred_at, "
    "e.received_at, e.created_at, uc.name, ua.name, e.waste_source, e.source_type, e.device_name, "
    "e.order_display_number, e.subject_kind, e.subject_name, e.size_label, e.subject_quantity, e.waste_value "
    "FROM waste_entries e JOIN branches b ON b.id = e.branch_id AND b.org_id = e.org_id "
    "JOIN ingredients i ON i.id = e.ingredient_id AND i.org_id = e.org_id "
    "LEFT JOIN users uc ON uc.id = e.created_by LEFT JOIN users ua ON ua.id = e.approved_by ";

void list_waste(Call& call) {
  // An export request raises both page-size figures given to read_window from 100 to 500.
  bool exporting = call.req.get_header_value("X-Velmora-Export") == "1";
  auto window = read_window(call, exporting ? 500 : 100, exporting ? 500 : 100);
  JsonWriter w;
  std::int64_t total = 0;
  w.begin_object().key("data").begin_array();
  call.svc.db.read([&](store::Tx& tx) {
    // Newest first by when it happened; pages cut across the covered branches.
    std::vector<std::pair<std::string, std::string>> ids;  // time, id
    // Only sort keys and ids are gathered per branch; full rows are fetched for the requested
    // window alone.
    for (const auto& branch : covered_branches(call, tx))
      for (const auto& r : tx.query("SELECT COALESCE(occurred_at, created_at), id FROM waste_entries "
                                    "WHERE org_id = ? AND branch_id = ?",
                                    {call.scope.org(), branch}))
        ids.emplace_back(r.text(0), r.text(1));
    // Pairs compare by time first, then by id, both descending; an entry with no occurred_at sorts
    // by created_at, and equal times fall back to id order, so the order does not shift between
    // page requests.
    std::sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a > b; });
    // total counts every entry in the covered branches, not just those on this page.
    total = static_cast<std::int64_t>(ids.size());
    // Example: offset 100 and limit 100 with 150 ids writes entries 100 to 149; an offset past the
    // end writes none.
    for (std::size_t i = window.offset; i < ids.size() && i < static_cast<std::size_t>(window.offset + window.limit); ++i) {
      store::Query q(kEntries);
      q.add("WHERE e.id = ? AND e.org_id = ?", {ids[i].second, call.scope.org()});
      write_entry(w, *tx.one(q));
    }
  });
  w.end_array().key("total").value(total).end_object();
  call.reply_text(200, w.take());
}

void post_waste(Call& call) {
  const auto& b = call.scope.required_branch();
  const json& f = call.fields();
  std::string ingredient = f["org_ingredient_id"];
  auto exact = core::Decimal::parse(f["quantity"].get<std::string>());
  // The quantity at four places as an exact integer, so "2.0001" gives 20001. kRecord has already
  // validated the figure, so both results are dereferenced unchecked.
  std::int64_t tenths_of_milli = *core::round_product(*exact, core::Decimal::from_int(10000));
  // The thousandths that are actually recorded in the ledger.
  Milli quantity = milli_of(f["quantity"]);
  std::string now = store::instant(call.svc.clock.now_millis());
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    call.scope.reference(tx, kIngredientRef, ingredient, "org_ingredient_id");
    auto level = ledger::level(tx, b.org_id, b.id, ingredient);
    // With no stock level for the ingredient at this branch, on hand counts as 0, so any quantity
    // is refused.
    Milli on_hand = level ? level->on_hand : 0;
    // At most what is on hand, compared exactly (not after rounding to thousandths).
    if (tenths_of_milli > on_hand * 10)
      throw invalid("quantity", Problem{"above_on_hand", "is more than is on hand", "أكبر من الكمية المتوفرة",
                                        {{"on_hand", qty(on_hand)}}, "WASTE_ABOVE_ON_HAND"});
    // Example for the check above: with 2000 thousandths on hand, "2.0001" gives 20001 against
    // 20000 and is refused, while "2" gives 20000 and passes. If converting to thousandths leaves
    // 0 (kRecord allows figures down to 0.0001), the entry is refused here.
    if (quantity <= 0) throw invalid("quantity", Problem{"range", "must be more than 0", "يجب أن يكون أكبر من 0", {}});
    // The note is stored only when the body has one that is not null.
    std::string id = record_waste(tx, {.org_id = b.org_id, .branch_id = b.id, .ingredient_id = ingredient,
                                       .quantity = quantity, .reason = f["reason"],
                                       .note = f.contains("note") && !f["note"].is_null()
                                                   ? std::optional<std::string>(f["note"].get<std::string>())
                                                   : std::nullopt,
                                       .at = now, .by = call.who().user_id});
    // The new entry is reread through kEntries so the reply carries names and the computed
    // waste_value in the same shape as the list.
    store::Query q(kEntries);
    q.add("WHERE e.id = ? AND e.org_id = ?", {id, b.org_id});
    JsonWriter w;
    // The limit is compared with waste_value, which exists only once record_waste has run, so the
    // check follows the insert; an entry with no known value is never capped.
    auto row = *tx.one(q);
    // A limit on the value one person may write off refuses the whole entry.
    if (auto limit = waste_value_limit(call, b.id); limit && !row.is_null(22) && row.integer(22) > *limit)
      throw ApiError(403, "ABOVE_LIMIT", "Forbidden: this is above your limit", "هذا أعلى من الحد المسموح لك",
                     json{{"limit", *limit}, {"value", row.integer(22)}});
    write_entry(w, row);
    out = json::parse(w.take());
  });
  call.reply(201, out);
}

// Waste in a period, by reason; a reason's value is "—" (null) when none of its entries had one.
void waste_report(Call& call) {
  // Missing bounds default to the widest range and go through the same instant check as supplied
  // ones; both bounds are inclusive.
  auto range = fields::check({instant("from"), instant("to")},
                             json{{"from", call.query("from").value_or("1970-01-01T00:00:00Z")},
                                  {"to", call.query("to").value_or("9999-12-31T23:59:59Z")}});
  json out;
  call.svc.db.read([&](store::Tx& tx) {
    // std::map keys by reason text, so rows start in alphabetical order before the sort below.
    std::map<std::string, std::pair<std::int64_t, std::optional<std::int64_t>>> by_reason;  // count, value
    for (const auto& branch : covered_branches(call, tx))
      for (const auto& r : tx.query("SELECT reason, waste_value FROM waste_entries WHERE org_id = ? AND branch_id = ? "
                                    "AND COALESCE(occurred_at, created_at) >= ? AND COALESCE(occurred_at, created_at) <= ?",
                                    {call.scope.org(), branch, range["from"].get<std::string>(),
                                     range["to"].get<std::string>()})) {
        auto& g = by_reason[r.text(0)];
        ++g.first;
        // Example: two expired entries valued 100 and null give entries 2 and value 100; the value
        // stays null only when every entry of the reason had none.
        if (!r.is_null(1)) g.second = g.second.value_or(0) + r.integer(1);
      }
    json rows = json::array();
    std::int64_t total = 0;
    for (const auto& [reason, g] : by_reason) {
      rows.push_back({{"reason", reason}, {"entries", g.first}, {"waste_value", g.second ? json(*g.second) : json(nullptr)}});
      // total_value adds only the known values.
      total += g.second.value_or(0);
    }
    // Orders by value, highest first, with reasons whose value is null placed after all valued
    // ones.
    std::sort(rows.begin(), rows.end(), [](const json& a, const json& b) {
      return a["waste_value"].is_null() ? false : b["waste_value"].is_null() || a["waste_value"] > b["waste_value"];
    });
    out = {{"rows", std::move(rows)}, {"total_value", total}};
  });
  call.reply(out);
}

}  // namespace

// The unit cost is the branch's ledger cost, else the catalogue's cost_per_unit scaled by kMicro;
// with neither, the entry is stored with a null value.
std::string record_waste(store::Tx& tx, const WasteEntry& e) {
  auto level = ledger::level(tx, e.org_id, e.branch_id, e.ingredient_id);
  std::optional<Micro> unit_cost = level ? level->cost : std::nullopt;
  if (!unit_cost)
    if (auto r = tx.one("SELECT cost_per_unit FROM ingredients WHERE id = ? AND org_id = ?", {e.ingredient_id, e.org_id});
        r && !r->is_null(0))
      unit_cost = r->integer(0) * kMicro;
  std::optional<std::int64_t> value;
  if (unit_cost) value = core::line_cost(qty(e.quantity), cost(*unit_cost));
  // The movement takes the wasted quantity off stock. It is posted before the entry row so that
  // its id can be stored in movement_id.
  auto posted = ledger::post(tx, {.org_id = e.org_id, .branch_id = e.branch_id, .ingredient_id = e.ingredient_id,
                                  .type = "waste", .quantity = -e.quantity, .at = e.at, .note = e.note,
                                  .source_kind = std::string("waste"), .by = e.by});
  std::string id = crypto::uuid();
  // received_at and created_at both take e.at; occurred_at stays null unless the caller supplied
  // it.
  tx.exec("INSERT INTO waste_entries (id, org_id, branch_id, ingredient_id, quantity, reason, note, occurred_at, "
          "received_at, created_at, created_by, approved_by, waste_source, source_type, device_name, "
          "order_display_number, subject_kind, subject_name, size_label, subject_quantity, waste_value, movement_id) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {id, e.org_id, e.branch_id, e.ingredient_id, e.quantity, e.reason, store::nullable(e.note),
           store::nullable(e.occurred_at), e.at, e.at, store::nullable(e.by), store::nullable(e.approved_by),
           e.waste_source, store::nullable(e.source_type), store::nullable(e.device_name),
           store::nullable(e.order_display_number), store::nullable(e.subject_kind), store::nullable(e.subject_name),
           store::nullable(e.size_label), store::nullable(e.subject_quantity), store::nullable(value),
           posted.movement_id});
  // The entry id exists only after the movement has been posted, so the movement's source_id is
  // filled in afterwards.
  tx.exec("UPDATE stock_movements SET source_id = ? WHERE id = ? AND org_id = ?", {id, posted.movement_id, e.org_id});
  return id;
}

// A row for which convert_milli answers nothing keeps its old quantity.
void convert_waste_entries(store::Tx& tx, const std::string& org, const std::string& ingredient, const std::string& from,
                           const std::string& to) {
  for (const auto& r : tx.query("SELECT id, quantity FROM waste_entries WHERE org_id = ? AND ingredient_id = ?",
                                {org, ingredient}))
    if (auto q = convert_milli(r.integer(1), from, to))
      tx.exec("UPDATE waste_entries SET quantity = ? WHERE id = ? AND org_id = ?", {*q, r.text(0), org});
}

// The branch index serves the per-branch reads; the ingredient index serves convert_waste_entries.
std::vector<store::Migration> waste_migrations() {
  return {{"0207-waste",
           {"CREATE TABLE waste_entries ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            " ingredient_id TEXT NOT NULL REFERENCES ingredients(id),"
            // thousandths of the ingredient's unit, wasted (above 0)
            " quantity BIGINT NOT NULL CHECK (quantity > 0),"
            " reason TEXT NOT NULL CHECK (reason IN ('expired', 'spoiled', 'damaged', 'overproduction', 'theft',"
            " 'other', 'refund', 'order_cancelled')),"
            " note TEXT,"
            // when it happened, when recorded elsewhere first (a till offline); null: when it arrived
            " occurred_at TEXT,"
            " received_at TEXT NOT NULL,"
            " created_at TEXT NOT NULL,"
            " created_by TEXT,"
            " approved_by TEXT,"
            " waste_source TEXT NOT NULL,"
            " source_type TEXT,"
            " device_name TEXT,"
            " order_display_number TEXT,"
            " subject_kind TEXT,"
            " subject_name TEXT,"
            " size_label TEXT,"
            " subject_quantity BIGINT,"
            // piastres at the branch's cost (else the catalogue's); null: no cost known
            " waste_value BIGINT,"
            " movement_id TEXT)",
            "CREATE INDEX waste_entries_by_branch ON waste_entries (org_id, branch_id, created_at)",
            "CREATE INDEX waste_entries_by_ingredient ON waste_entries (org_id, ingredient_id)"}}};
}

void install_waste(Api& api) {
  // Reading and both reports need inventory.waste.read; recording needs inventory.waste.record at
  // the path's branch, and its body is checked against kRecord before post_waste runs.
  api.on("GET /inventory/branches/{branchId}/waste", {.access = Access::permission("inventory.waste.read"),
                                                      .scope = From::path_branch("branchId").every_branch_allowed(),
                                                      .handle = list_waste});
  api.on("POST /inventory/branches/{branchId}/waste", {.access = Access::permission("inventory.waste.record"),
                                                       .scope = From::path_branch("branchId"),
                                                       .body = &kRecord,
                                                       .handle = post_waste});
  api.on("GET /reports/branches/{branchId}/waste-report", {.access = Access::permission("inventory.waste.read"),
                                                           .scope = From::path_branch("branchId"),
                                                           .handle = waste_report});
  // The same handler serves the organisation-wide report; covered_branches decides which branches
  // it sums.
  api.on("GET /reports/orgs/{orgId}/waste-report", {.access = Access::permission("inventory.waste.read"),
                                                    .scope = From::path_org("orgId"),
                                                    .handle = waste_report});
}

}  // namespace velmora::inventory
