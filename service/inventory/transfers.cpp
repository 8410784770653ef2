/*
 * Moves stock between an organisation's branches and warehouses through a transfer record. A
 * transfer begins as "requested" (asked for by the destination) or "draft" (offered by the
 * source). From there it goes to dispatched and then received, or it is cancelled. Each write
 * route goes through act, which loads the transfer, asks the core which side and permission the
 * step needs, and runs the step in one transaction. Every status change goes through move, a
 * guarded UPDATE that fails if the status changed since it was read. Dispatch posts transfer_out
 * at the source and records each line's unit cost. Receive and cancel post transfer_in, valued at
 * that recorded cost. Read routes list transfers, shortfalls and overages on receipt, and
 * replenishment suggestions.
 */
#include "inventory/transfers.h"

#include <cstdio>
#include <set>
#include <velmora/core/costing.hpp>
#include <velmora/core/inventory.hpp>

#include "common/crypto.h"
#include "common/paging.h"
#include "common/rights.h"
#include "inventory/catalog.h"
#include "inventory/incoming.h"
#include "inventory/ledger.h"
#include "inventory/stock.h"

namespace velmora::inventory {

namespace {

using namespace fields;
using core::TransferAction;

constexpr NotFound kNoTransfer{"TRANSFER_NOT_FOUND", "no such transfer", "التحويل غير موجود"};

// One transfer line: an ingredient and a positive quantity with at most three decimals, later
// stored as thousandths.
const Fields kLineFields = {id("org_ingredient_id").required(),
                            decimal("quantity").places(3).range(0.001, 1e9).required()};

const Fields kCreate = {
    id("source_branch_id").required(),
    id("destination_branch_id").required(),
    boolean("request"),
    list_of("lines", kLineFields).min(1).max(500).required(),
    text("note").max(500).nullable(),
};
const Fields kEdit = {list_of("lines", kLineFields).min(1).max(500), text("note").max(500).nullable()};
const Fields kAccept = {list_of("lines", kLineFields).min(1).max(500).required()};
const Fields kDecline = {text("note").max(500).required()};
const Fields kCancel = {text("note").max(500).nullable()};
// Receipt lines name stored line ids; the wide range lets negatives through here so
// receive_transfer can answer with its own "cannot be negative" problem.
const Fields kReceive = {
    list_of("lines", {id("line_id").required(), decimal("qty_received").places(3).range(-1e9, 1e9).required(),
                      text("note").max(500).nullable()})
        .min(1)
        .max(500)
        .required(),
};

ApiError step_not_open() {
  return errors::conflict("TRANSFER_STEP_NOT_OPEN", "this transfer has moved on, so that step is not open any more");
}
ApiError changed() { return errors::conflict("TRANSFER_CHANGED", "someone else just changed this transfer"); }

// Maps a stored status to the core enum; anything unrecognised reads as cancelled, while the
// table's CHECK limits stored values to the five names.
core::TransferStatus status_of(const std::string& s) {
  if (s == "requested") return core::TransferStatus::requested;
  if (s == "draft") return core::TransferStatus::draft;
  if (s == "dispatched") return core::TransferStatus::dispatched;
  if (s == "received") return core::TransferStatus::received;
  return core::TransferStatus::cancelled;
}

struct Transfer {
  std::string id, reference, source, destination, status;
};

constexpr store::Sql kTransferById =
    "SELECT id, reference, source_branch_id, destination_branch_id, status FROM transfers WHERE id = ? AND org_id = ?";

Transfer transfer_of(const store::Row& r) { return Transfer{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4)}; }

// The core's step for the action in the transfer's status, taken by someone who works
// at the side's branch and holds the step's permission there.
core::TransferStep step_for(const Call& call, const Transfer& t, TransferAction action) {
  auto step = core::transfer_step(status_of(t.status), action);
  if (!step) throw step_not_open();
  const std::string& branch = step->side == core::TransferSide::source ? t.source : t.destination;
  const Caller& who = call.who();
  if (!who.works_at(branch))
    throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: you don't work at that branch", "أنت لا تعمل في هذا الفرع",
                   json{{"side", std::string(core::side_key(step->side))}});
  if (!holds(call.svc.permissions, who, std::string(step->cap), branch))
    throw errors::missing_permission(std::string(step->cap));
  return *step;
}

// A timeline event from a (user name, timestamp) column pair: null when the step never happened,
// and by_name null when the user row is gone (LEFT JOIN).
json event(const store::Row& r, std::size_t by, std::size_t at) {
  if (r.is_null(at)) return nullptr;
  return {{"by_name", r.is_null(by) ? json(nullptr) : json(r.text(by))}, {"at", r.text(at)}};
}

// Builds the full transfer view in one row plus its lines in position order; the column indexes
// used below follow this SELECT, so any change to it must shift them together.
json transfer_json(store::Tx& tx, const std::string& org, const std::string& id) {
  auto r = tx.one(
      "SELECT t.id, t.reference, t.status, t.source_branch_id, s.name, s.kind, t.destination_branch_id, d.name, d.kind, "
      "t.note, t.cancel_note, ur.name, t.requested_at, uc.name, t.created_at, ud.name, t.dispatched_at, uv.name, "
      "t.received_at, ux.name, t.cancelled_at, t.opened_at "
      "FROM transfers t JOIN branches s ON s.id = t.source_branch_id AND s.org_id = t.org_id "
      "JOIN branches d ON d.id = t.destination_branch_id AND d.org_id = t.org_id "
      "LEFT JOIN users ur ON ur.id = t.requested_by LEFT JOIN users uc ON uc.id = t.created_by "
      "LEFT JOIN users ud ON ud.id = t.dispatched_by LEFT JOIN users uv ON uv.id = t.received_by "
      "LEFT JOIN users ux ON ux.id = t.cancelled_by WHERE t.id = ? AND t.org_id = ?",
      {id, org});
  auto opt = [&](std::size_t i) { return r->is_null(i) ? json(nullptr) : json(r->text(i)); };
  json lines = json::array();
  for (const auto& l : tx.query("SELECT l.id, l.ingredient_id, i.name, i.unit, l.qty_sent, l.qty_received, "
                                "l.unit_cost_micro, l.note FROM transfer_lines l JOIN ingredients i "
                                "ON i.id = l.ingredient_id AND i.org_id = l.org_id "
                                "WHERE l.transfer_id = ? AND l.org_id = ? ORDER BY l.position",
                                {id, org}))
    lines.push_back({{"id", l.text(0)},
                     {"org_ingredient_id", l.text(1)},
                     {"ingredient_name", l.text(2)},
                     {"unit", l.text(3)},
                     {"qty_sent", qty(l.integer(4))},
                     {"qty_received", qty_json(l.opt_integer(5))},
                     {"unit_cost", cost_json(l.opt_integer(6))},
                     {"note", l.is_null(7) ? json(nullptr) : json(l.text(7))}});
  return {{"id", r->text(0)},
          {"reference", r->text(1)},
          {"status", r->text(2)},
          {"source_branch_id", r->text(3)},
          {"source_branch_name", r->text(4)},
          {"source_kind", r->text(5)},
          {"destination_branch_id", r->text(6)},
          {"destination_branch_name", r->text(7)},
          {"destination_kind", r->text(8)},
          {"note", opt(9)},
          {"cancel_note", opt(10)},
          {"requested", event(*r, 11, 12)},
          {"created", event(*r, 13, 14)},
          {"dispatched", event(*r, 15, 16)},
          {"received", event(*r, 17, 18)},
          {"cancelled", event(*r, 19, 20)},
          {"opened_at", r->text(21)},
          {"lines", std::move(lines)}};
}

// A transfer the caller cannot see at either end answers the same not-found as a missing one, so
// its existence is not revealed.
Transfer load_transfer(Call& call, store::Tx& tx, const std::string& id) {
  auto t = transfer_of(call.scope.load(tx, kTransferById, id, kNoTransfer));
  // Only someone who works at one of its two ends sees it.
  if (!call.who().works_at(t.source) && !call.who().works_at(t.destination)) throw kNoTransfer.error();
  return t;
}

// milli_of turns each decimal quantity into thousandths, e.g. 2.5 becomes 2500.
std::vector<TransferLine> lines_of(const json& list) {
  std::vector<TransferLine> out;
  for (const auto& l : list) out.push_back({l["org_ingredient_id"], milli_of(l["quantity"])});
  return out;
}

// Each ingredient is the organisation's and appears once.
void check_lines(store::Tx& tx, const Scope& scope, const std::vector<TransferLine>& lines) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string field = "lines[" + std::to_string(i) + "].org_ingredient_id";
    scope.reference(tx, kIngredientRef, lines[i].ingredient_id, field);
    if (!seen.insert(lines[i].ingredient_id).second)
      throw invalid(field, Problem{"duplicate", "appears more than once", "مكرر", {}, "TRANSFER_DUPLICATE_ITEM"});
  }
}

// Replaces all lines with fresh ids and positions 0, 1, 2…; because ids change on every edit, a
// receipt built from older line ids no longer matches.
void replace_lines(store::Tx& tx, const std::string& org, const std::string& id, const std::vector<TransferLine>& lines) {
  tx.exec("DELETE FROM transfer_lines WHERE transfer_id = ? AND org_id = ?", {id, org});
  std::int64_t position = 0;
  for (const auto& l : lines)
    tx.exec("INSERT INTO transfer_lines (id, org_id, transfer_id, ingredient_id, position, qty_sent) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {crypto::uuid(), org, id, l.ingredient_id, position++, l.quantity});
}

// Moves the status from what was read to `next` in one statement; another writer in
// between leaves the row alone and this answers that the step is no longer open.
void move(store::Tx& tx, const std::string& org, const Transfer& t, const std::string& next) {
  // Any row count other than one means the status was no longer the one read, so the step is
  // refused as closed.
  if (tx.exec("UPDATE transfers SET status = ? WHERE id = ? AND org_id = ? AND status = ?", {next, t.id, org, t.status}) != 1)
    throw step_not_open();
}

// ---- operations ------------------------------------------------------------------------------

void post_transfer(Call& call) {
  // The body is read before the transaction, so only database work runs inside it.
  const json& f = call.fields();
  std::string source = f["source_branch_id"], destination = f["destination_branch_id"];
  bool request = f.value("request", false);
  auto lines = lines_of(f["lines"]);
  std::optional<std::string> note;
  if (f.contains("note") && !f["note"].is_null()) note = f["note"];
  std::string now = store::instant(call.svc.clock.now_millis());
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    // Both branches must belong to the caller's organisation before they are compared or checked
    // for rights.
    call.scope.reference(tx, "SELECT id FROM branches WHERE id = ? AND org_id = ?", source, "source_branch_id");
    call.scope.reference(tx, "SELECT id FROM branches WHERE id = ? AND org_id = ?", destination, "destination_branch_id");
    if (source == destination)
      throw invalid("destination_branch_id", Problem{"same", "must differ from the source", "يجب أن تختلف عن المصدر",
                                                     {}, "TRANSFER_SAME_LOCATION"});
    check_lines(tx, call.scope, lines);
    // A send is the source's to make, a request the destination's.
    Transfer t{"", "", source, destination, request ? "requested" : "draft"};
    // Permission is checked at the acting branch, in addition to the route-level permission, so
    // holding it elsewhere is not enough.
    const std::string& acting = request ? destination : source;
    if (!call.who().works_at(acting))
      throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: you don't work at that branch", "أنت لا تعمل في هذا الفرع");
    if (!holds(call.svc.permissions, call.who(), "inventory.transfers.create", acting))
      throw errors::missing_permission("inventory.transfers.create");
    std::string id = create_transfer(tx, call.scope.org(), source, destination, request, lines, note,
                                     call.who().user_id, now);
    out = transfer_json(tx, call.scope.org(), id);
  });
  call.reply(201, out);
}

// The body of every write on one transfer: read it, check the step, act, answer it.
void act(Call& call, TransferAction action, const std::function<void(store::Tx&, const Transfer&, const std::string&)>& fn) {
  // One timestamp is taken per call and used for every field the step stamps.
  std::string now = store::instant(call.svc.clock.now_millis());
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    auto t = load_transfer(call, tx, call.param("transferId"));
    // Called for its refusals only; the returned step is not needed once it passes.
    step_for(call, t, action);
    fn(tx, t, now);
    out = transfer_json(tx, call.scope.org(), t.id);
  });
  call.reply(out);
}

void patch_transfer(Call& call) {
  act(call, TransferAction::edit, [&](store::Tx& tx, const Transfer& t, const std::string& now) {
    const json& f = call.fields();
    // Moving to the same status changes nothing, but it fails if another writer changed the status
    // since the load. This makes the edit depend on the transfer still being where it was read.
    move(tx, call.scope.org(), t, t.status);
    if (f.contains("lines")) {
      auto lines = lines_of(f["lines"]);
      check_lines(tx, call.scope, lines);
      replace_lines(tx, call.scope.org(), t.id, lines);
    }
    // An explicit null in the body clears the note; a missing key leaves it unchanged.
    if (f.contains("note"))
      tx.exec("UPDATE transfers SET note = ?, updated_at = ? WHERE id = ? AND org_id = ?",
              {f["note"].is_null() ? store::Value(nullptr) : store::Value(f["note"].get<std::string>()), now, t.id,
               call.scope.org()});
  });
}

void post_accept(Call& call) {
  act(call, TransferAction::accept, [&](store::Tx& tx, const Transfer& t, const std::string& now) {
    auto lines = lines_of(call.fields()["lines"]);
    check_lines(tx, call.scope, lines);
    // The accepted lines replace the requested ones wholesale, so the accepting side sets the
    // final quantities.
    accept_transfer(tx, call.scope.org(), t.id, lines, call.who().user_id, now);
  });
}

void post_decline(Call& call) {
  act(call, TransferAction::decline, [&](store::Tx& tx, const Transfer& t, const std::string& now) {
    // A decline ends as cancelled like any cancel, but its note is required and no stock is
    // returned.
    move(tx, call.scope.org(), t, "cancelled");
    tx.exec("UPDATE transfers SET cancel_note = ?, cancelled_at = ?, cancelled_by = ?, updated_at = ? "
            "WHERE id = ? AND org_id = ?",
            {call.fields()["note"].get<std::string>(), now, call.who().user_id, now, t.id, call.scope.org()});
  });
}

void post_dispatch(Call& call) {
  act(call, TransferAction::dispatch, [&](store::Tx& tx, const Transfer& t, const std::string& now) {
    dispatch_transfer(tx, call.scope.org(), t.id, call.who().user_id, now);
  });
}

void post_receive(Call& call) {
  // Receipt lines are parsed before the transaction; an absent or null note stays empty so the
  // core can demand one for over-receipts.
  std::vector<Arrived> lines;
  for (const auto& l : call.fields()["lines"]) {
    Arrived a{l["line_id"], milli_of(l["qty_received"])};
    if (l.contains("note") && !l["note"].is_null()) a.note = l["note"];
    lines.push_back(a);
  }
  act(call, TransferAction::receive, [&](store::Tx& tx, const Transfer& t, const std::string& now) {
    receive_transfer(tx, call.scope.org(), t.id, lines, call.who().user_id, now);
  });
}

void post_cancel(Call& call) {
  std::optional<std::string> note;
  // The note is optional; null and absent are treated alike.
  if (call.fields().contains("note") && !call.fields()["note"].is_null()) note = call.fields()["note"];
  act(call, TransferAction::cancel, [&](store::Tx& tx, const Transfer& t, const std::string& now) {
    cancel_transfer(tx, call.scope.org(), t.id, note, call.who().user_id, now);
  });
}

// The listed branches' transfers, in or out, newest first; limit and offset page them.
void list_transfers(Call& call) {
  const std::string& org = call.scope.org();
  auto direction = call.query("direction").value_or("");
  auto status = call.query("status").value_or("");
  if (!direction.empty() && direction != "incoming" && direction != "outgoing")
    throw invalid("direction", Problem{"one_of", "must be incoming or outgoing", "يجب أن يكون وارد أو صادر", {}});
  // A status filter must be one of the five stored statuses; an empty value means no filter.
  static const std::set<std::string> kStatuses = {"requested", "draft", "dispatched", "received", "cancelled"};
  if (!status.empty() && !kStatuses.count(status))
    throw invalid("status", Problem{"one_of", "is not a transfer status", "ليست حالة تحويل", {}});
  // With the export header, the two limits passed to read_window rise from 100 to 500.
  bool exporting = call.req.get_header_value("X-Velmora-Export") == "1";
  auto window = read_window(call, exporting ? 500 : 100, exporting ? 500 : 100);
  json data = json::array();
  std::int64_t total = 0;
  call.svc.db.read([&](store::Tx& tx) {
    // The branches that count as "mine": only the selected branch when the scope has one, else
    // every organisation branch the scope covers.
    std::set<std::string> mine;
    if (call.scope.branch()) {
      mine.insert(call.scope.branch()->id);
    } else {
      for (const auto& r : tx.query("SELECT id FROM branches WHERE org_id = ?", {org}))
        if (call.scope.covers(r.text(0))) mine.insert(r.text(0));
    }
    store::Query q("SELECT id, source_branch_id, destination_branch_id FROM transfers WHERE org_id = ?");
    q.add("", {org});
    q.add_if(!status.empty(), "AND status = ?", {status});
    q.add("ORDER BY opened_at DESC, id");
    std::vector<std::string> ids;
    // Filtering by direction happens here rather than in SQL: incoming means the destination is
    // mine, outgoing the source, and no direction either. For example, a transfer from one covered
    // branch to another counts in both.
    for (const auto& r : tx.query(q)) {
      bool out = mine.count(r.text(1)) != 0, in = mine.count(r.text(2)) != 0;
      if (direction == "incoming" ? in : direction == "outgoing" ? out : (in || out)) ids.push_back(r.text(0));
    }
    // The total counts every match after filtering; only the window's slice is built into full
    // transfer views, one query each.
    total = static_cast<std::int64_t>(ids.size());
    for (std::size_t i = window.offset; i < ids.size() && i < static_cast<std::size_t>(window.offset + window.limit); ++i)
      data.push_back(transfer_json(tx, org, ids[i]));
  });
  call.reply({{"data", std::move(data)}, {"total", total}});
}

void list_locations(Call& call) {
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    // Only active locations are offered, warehouses and branches grouped by kind.
    for (const auto& r : tx.query("SELECT id, name, kind FROM branches WHERE org_id = ? AND is_active = TRUE "
                                  "ORDER BY kind, name, id",
                                  {call.scope.org()}))
      out.push_back({{"id", r.text(0)}, {"name", r.text(1)}, {"kind", r.text(2)}});
  });
  call.reply(out);
}

// Received transfers whose quantities differ from what was sent, by received date.
void list_differences(Call& call) {
  // Missing bounds fall back to the widest range the check accepts, and both are validated as
  // instants.
  auto range = fields::check({instant("from"), instant("to")},
                             json{{"from", call.query("from").value_or("1970-01-01T00:00:00Z")},
                                  {"to", call.query("to").value_or("9999-12-31T23:59:59Z")}});
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : tx.query(
             "SELECT t.id, t.reference, t.received_at, s.name, d.name, l.ingredient_id, i.name, l.qty_sent, "
             "l.qty_received, i.unit, l.unit_cost_micro, l.note, t.source_branch_id, t.destination_branch_id "
             "FROM transfers t JOIN transfer_lines l ON l.transfer_id = t.id AND l.org_id = t.org_id "
             "JOIN ingredients i ON i.id = l.ingredient_id AND i.org_id = l.org_id "
             "JOIN branches s ON s.id = t.source_branch_id AND s.org_id = t.org_id "
             "JOIN branches d ON d.id = t.destination_branch_id AND d.org_id = t.org_id "
             "WHERE t.org_id = ? AND t.status = 'received' AND t.received_at >= ? AND t.received_at <= ? "
             "AND l.qty_received <> l.qty_sent ORDER BY t.received_at DESC, t.id, l.position",
             {call.scope.org(), range["from"].get<std::string>(), range["to"].get<std::string>()})) {
      // A row is kept when the scope covers either end of the transfer.
      if (!call.scope.covers(r.text(12)) && !call.scope.covers(r.text(13))) continue;
      // Positive means more arrived than was sent. For example, 2000 sent and 1750 received gives
      // −250, a shortfall of 0.25 units.
      Milli diff = r.integer(8) - r.integer(7);
      // Valued at the cost recorded at dispatch; null when no cost was recorded.
      json value = r.is_null(10) ? json(nullptr) : json(core::line_cost(qty(diff), cost(r.integer(10))));
      out.push_back({{"transfer_id", r.text(0)},
                     {"reference", r.text(1)},
                     {"received_at", r.text(2)},
                     {"source_branch_name", r.text(3)},
                     {"destination_branch_name", r.text(4)},
                     {"org_ingredient_id", r.text(5)},
                     {"ingredient_name", r.text(6)},
                     {"difference", qty(diff)},
                     {"unit", r.text(9)},
                     {"value_difference", value},
                     {"note", r.is_null(11) ? json(nullptr) : json(r.text(11))}});
    }
  });
  call.reply(out);
}

// What a warehouse could send a branch to bring it back to its maximum level.
void replenishment(Call& call) {
  // at_branch resolves the warehouse from the path and gives its organisation; the route itself
  // declares no scope.
  const BranchRef w = call.at_branch(call.param("warehouseId"));
  if (w.kind != "warehouse")
    throw invalid("warehouseId", Problem{"kind", "is not a warehouse", "ليس مستودعًا", {}});
  auto branch = call.query("branch_id").value_or("");
  if (branch.empty()) throw invalid("branch_id", required_problem());
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    // A branch_id that is not a well-formed id reads as not found rather than as a format error.
    if (!valid_param(ParamType::Id, branch)) throw invalid("branch_id", not_found_problem());
    auto b = call.scope.reference(tx, "SELECT id, kind FROM branches WHERE id = ? AND org_id = ?", branch, "branch_id");
    if (b.text(1) != "branch") throw invalid("branch_id", Problem{"kind", "is not a branch", "ليس فرعًا", {}});
    auto incoming = incoming_to(tx, w.org_id, branch);
    // drafted_out holds what the warehouse has already committed to other transfers, so the core
    // can leave it out of what is available.
    auto reserved = drafted_out(tx, w.org_id, w.id);
    std::map<std::string, Milli> at_warehouse;
    // Map lookups below for an ingredient the warehouse lacks yield zero on hand and zero
    // reserved.
    for (const auto& r : stock_rows(tx, w.org_id, {w.id})) at_warehouse[r.ingredient_id] = r.level.on_hand;
    for (const auto& r : stock_rows(tx, w.org_id, {branch})) {
      const auto& l = r.level;
      // Only ingredients the branch holds below its minimum are considered; everything else yields
      // no row.
      if (!ledger::below_par(l.on_hand, l.par_min)) continue;
      const auto in = incoming[r.ingredient_id];
      auto s = core::replenish_suggest({.on_hand = qty(l.on_hand),
                                        .par_min = qty(*l.par_min),
                                        .par_max = l.par_max ? std::optional<double>(qty(*l.par_max)) : std::nullopt,
                                        .in_transit = qty(in.in_transit),
                                        .open_inbound = qty(in.open_inbound),
                                        .warehouse_on_hand = qty(at_warehouse[r.ingredient_id]),
                                        .warehouse_drafted_out = qty(reserved[r.ingredient_id])});
      // Lines the core cannot suggest for are left out instead of failing the whole list.
      if (!s.ok()) continue;
      out.push_back({{"org_ingredient_id", r.ingredient_id},
                     {"ingredient_name", r.name},
                     {"unit", r.unit},
                     {"par_min", qty(*l.par_min)},
                     {"par_max", qty_json(l.par_max)},
                     {"on_hand", qty(l.on_hand)},
                     {"in_transit", qty(in.in_transit)},
                     {"open_inbound", qty(in.open_inbound)},
                     {"available", s->available},
                     {"suggested", s->suggested}});
    }
  });
  call.reply(out);
}

// Piastres-per-unit cost as micro-piastres times a quantity in thousandths -> micro-piastres.
Micro value_of(Milli q, Micro unit_cost) {
  // The product can pass 64 bits, so it is computed in 128 bits and then divided by kMilli,
  // rounding halves away from zero. For example, 1500 thousandths at 333 gives 499500, which is
  // 499 with remainder 500 and rounds to 500.
  __int128 v = __int128(q) * unit_cost;
  __int128 r = v % kMilli, d = v / kMilli;
  if (2 * (r < 0 ? -r : r) >= kMilli) d += v < 0 ? -1 : 1;
  return static_cast<Micro>(d);
}

}  // namespace

// ---- the steps -------------------------------------------------------------------------------

std::string create_transfer(store::Tx& tx, const std::string& org, const std::string& source,
                            const std::string& destination, bool request, const std::vector<TransferLine>& lines,
                            const std::optional<std::string>& note, const std::string& by, const std::string& at) {
  // The reference counts the organisation's transfers plus one. With 12 existing, the new one is
  // TR-0013; past 9999 the number just widens.
  auto n = tx.one("SELECT COUNT(*) FROM transfers WHERE org_id = ?", {org})->integer(0);
  char reference[32];
  std::snprintf(reference, sizeof reference, "TR-%04lld", static_cast<long long>(n + 1));
  std::string id = crypto::uuid();
  // A request stamps requested_by/at and a send stamps created_by/at; opened_at is set either way
  // and orders the list.
  tx.exec("INSERT INTO transfers (id, org_id, reference, source_branch_id, destination_branch_id, status, note, "
          "requested_by, requested_at, created_by, created_at, opened_at, updated_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {id, org, std::string(reference), source, destination, request ? "requested" : "draft", store::nullable(note),
           request ? store::Value(by) : store::Value(nullptr), request ? store::Value(at) : store::Value(nullptr),
           request ? store::Value(nullptr) : store::Value(by), request ? store::Value(nullptr) : store::Value(at), at, at});
  replace_lines(tx, org, id, lines);
  return id;
}

void accept_transfer(store::Tx& tx, const std::string& org, const std::string& id, const std::vector<TransferLine>& lines,
                     const std::string& by, const std::string& at) {
  // Re-reads the status itself, so the step holds even when called outside act.
  auto t = transfer_of(*tx.one(kTransferById, {id, org}));
  if (t.status != "requested") throw step_not_open();
  move(tx, org, t, "draft");
  replace_lines(tx, org, id, lines);
  // Accepting fills the created stamps, while the requested stamps keep who asked.
  tx.exec("UPDATE transfers SET created_by = ?, created_at = ?, updated_at = ? WHERE id = ? AND org_id = ?",
          {by, at, at, id, org});
}

void dispatch_transfer(store::Tx& tx, const std::string& org, const std::string& id, const std::string& by,
                       const std::string& at) {
  auto t = transfer_of(*tx.one(kTransferById, {id, org}));
  if (t.status != "draft") throw step_not_open();
  move(tx, org, t, "dispatched");
  // Lines run in position order, each one checked, posted and costed before the next; the first
  // line short of stock stops the dispatch.
  for (const auto& l : tx.query("SELECT l.id, l.ingredient_id, l.qty_sent, i.name, i.cost_per_unit FROM transfer_lines l "
                                "JOIN ingredients i ON i.id = l.ingredient_id AND i.org_id = l.org_id "
                                "WHERE l.transfer_id = ? AND l.org_id = ? ORDER BY l.position",
                                {id, org})) {
    auto level = ledger::level(tx, org, t.source, l.text(1));
    Milli on_hand = level ? level->on_hand : 0;
    // The source must hold what leaves it.
    auto check = core::check_receive_line(qty(on_hand), qty(l.integer(2)), std::nullopt);
    if (!check.ok() || std::holds_alternative<std::string>(*check))
      throw errors::conflict("TRANSFER_INSUFFICIENT_STOCK", "the sending location doesn't have enough on hand to send this",
                             {{"ingredient", l.text(3)}, {"on_hand", qty(on_hand)}});
    // The cost is the source's running cost when it has one, else the catalogue cost scaled by
    // kMicro into micro-piastres; it stays null when neither exists.
    std::optional<Micro> unit_cost = level ? level->cost : std::nullopt;
    if (!unit_cost && !l.is_null(4)) unit_cost = l.integer(4) * kMicro;
    ledger::post(tx, {.org_id = org, .branch_id = t.source, .ingredient_id = l.text(1), .type = "transfer_out",
                      .quantity = -l.integer(2), .at = at, .note = t.reference,
                      .source_kind = std::string("transfer"), .source_id = id, .by = by});
    // The recorded cost is the value a later receipt or cancel puts back into stock.
    tx.exec("UPDATE transfer_lines SET unit_cost_micro = ? WHERE id = ? AND org_id = ?",
            {store::nullable(unit_cost), l.text(0), org});
  }
  tx.exec("UPDATE transfers SET dispatched_by = ?, dispatched_at = ?, updated_at = ? WHERE id = ? AND org_id = ?",
          {by, at, at, id, org});
}

void receive_transfer(store::Tx& tx, const std::string& org, const std::string& id, const std::vector<Arrived>& arrived,
                      const std::string& by, const std::string& at) {
  auto t = transfer_of(*tx.one(kTransferById, {id, org}));
  if (t.status != "dispatched") throw step_not_open();
  struct Line {
    std::string ingredient;
    Milli sent;
    std::optional<Micro> cost;
  };
  std::map<std::string, Line> lines;
  // Lines are keyed by id to match the receipt's line ids.
  for (const auto& l : tx.query("SELECT id, ingredient_id, qty_sent, unit_cost_micro FROM transfer_lines "
                                "WHERE transfer_id = ? AND org_id = ?",
                                {id, org}))
    lines[l.text(0)] = Line{l.text(1), l.integer(2), l.opt_integer(3)};
  std::set<std::string> seen;
  // An unknown line id means the transfer's lines changed since the client read them, so it
  // answers 409 rather than a field error.
  for (const auto& a : arrived)
    if (!lines.count(a.line_id)) throw changed();
  for (std::size_t i = 0; i < arrived.size(); ++i)
    if (!seen.insert(arrived[i].line_id).second)
      throw invalid("lines[" + std::to_string(i) + "].line_id", duplicate_problem(arrived[i].line_id));
  // Once every id is known and unique, an equal count means every line of the transfer was given
  // exactly once.
  if (seen.size() != lines.size())
    throw invalid("lines", Problem{"incomplete", "must hold every line of the transfer", "يجب أن تشمل كل سطور التحويل", {}});
  // The status is moved before any line is checked or posted. All of this runs in the same
  // transaction as the postings.
  move(tx, org, t, "received");
  for (std::size_t i = 0; i < arrived.size(); ++i) {
    const auto& a = arrived[i];
    const Line& l = lines[a.line_id];
    std::string field = "lines[" + std::to_string(i) + "].";
    auto check = core::check_receive_line(qty(l.sent), qty(a.quantity), a.note);
    if (!check.ok()) throw invalid(field + "qty_received", Problem{"range", "is not a quantity", "ليست كمية", {}});
    // A refusal is either a negative quantity or more received than sent without a note; each is
    // reported on its own field.
    if (const auto* refusal = std::get_if<std::string>(&*check)) {
      if (*refusal == core::kReceiveNegative)
        throw invalid(field + "qty_received", Problem{"range", "cannot be negative", "لا يمكن أن تكون سالبة", {}});
      throw invalid(field + "note", Problem{"note_required", "says why more arrived than was sent",
                                            "اذكر سبب وصول كمية أكبر من المرسلة", {}, "OVER_RECEIVE_NEEDS_NOTE"});
    }
    // A zero receipt posts no movement but is still recorded on the line below.
    if (a.quantity != 0)
      ledger::post(tx, {.org_id = org, .branch_id = t.destination, .ingredient_id = l.ingredient, .type = "transfer_in",
                        .quantity = a.quantity, .at = at, .note = t.reference,
                        .source_kind = std::string("transfer"), .source_id = id, .by = by,
                        .value = l.cost ? std::optional<Micro>(value_of(a.quantity, *l.cost)) : std::nullopt});
    tx.exec("UPDATE transfer_lines SET qty_received = ?, note = ? WHERE id = ? AND org_id = ?",
            {a.quantity, store::nullable(a.note), a.line_id, org});
  }
  tx.exec("UPDATE transfers SET received_by = ?, received_at = ?, updated_at = ? WHERE id = ? AND org_id = ?",
          {by, at, at, id, org});
}

void cancel_transfer(store::Tx& tx, const std::string& org, const std::string& id, const std::optional<std::string>& note,
                     const std::string& by, const std::string& at) {
  auto t = transfer_of(*tx.one(kTransferById, {id, org}));
  // Requested, draft and dispatched transfers can be cancelled; received and cancelled ones
  // cannot.
  if (t.status == "received" || t.status == "cancelled") throw step_not_open();
  move(tx, org, t, "cancelled");
  // What left the source comes back to it, at the cost it left at.
  if (t.status == "dispatched")
    for (const auto& l : tx.query("SELECT ingredient_id, qty_sent, unit_cost_micro FROM transfer_lines "
                                  "WHERE transfer_id = ? AND org_id = ? ORDER BY position",
                                  {id, org}))
      ledger::post(tx, {.org_id = org, .branch_id = t.source, .ingredient_id = l.text(0), .type = "transfer_in",
                        .quantity = l.integer(1), .at = at, .note = t.reference,
                        .source_kind = std::string("transfer"), .source_id = id, .by = by,
                        .value = l.is_null(2) ? std::nullopt
                                              : std::optional<Micro>(value_of(l.integer(1), l.integer(2)))});
  tx.exec("UPDATE transfers SET cancel_note = ?, cancelled_by = ?, cancelled_at = ?, updated_at = ? "
          "WHERE id = ? AND org_id = ?",
          {store::nullable(note), by, at, at, id, org});
}

// Rewrites an ingredient's transfer quantities and costs from one unit to another. A value the
// conversion cannot handle is kept unchanged, and a null received quantity or cost stays null.
void convert_transfer_lines(store::Tx& tx, const std::string& org, const std::string& ingredient, const std::string& from,
                            const std::string& to) {
  for (const auto& r : tx.query("SELECT id, qty_sent, qty_received, unit_cost_micro FROM transfer_lines "
                                "WHERE org_id = ? AND ingredient_id = ?",
                                {org, ingredient})) {
    auto conv = [&](std::optional<std::int64_t> q) -> store::Value {
      if (!q) return nullptr;
      return convert_milli(*q, from, to).value_or(*q);
    };
    store::Value cost = nullptr;
    if (auto c = r.opt_integer(3)) cost = convert_cost(*c, from, to).value_or(*c);
    tx.exec("UPDATE transfer_lines SET qty_sent = ?, qty_received = ?, unit_cost_micro = ? WHERE id = ? AND org_id = ?",
            {conv(r.integer(1)), conv(r.opt_integer(2)), cost, r.text(0), org});
  }
}

// The unique (org_id, reference) index rejects a second transfer with the same reference in one
// organisation.
std::vector<store::Migration> transfer_migrations() {
  return {{"0206-transfers",
           {"CREATE TABLE transfers ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            // the short code people read: TR-0001, TR-0002, ... per organisation
            " reference TEXT NOT NULL,"
            " source_branch_id TEXT NOT NULL REFERENCES branches(id),"
            " destination_branch_id TEXT NOT NULL REFERENCES branches(id),"
            " status TEXT NOT NULL CHECK (status IN ('requested', 'draft', 'dispatched', 'received', 'cancelled')),"
            " note TEXT,"
            " cancel_note TEXT,"
            " requested_by TEXT, requested_at TEXT,"
            " created_by TEXT, created_at TEXT,"
            " dispatched_by TEXT, dispatched_at TEXT,"
            " received_by TEXT, received_at TEXT,"
            " cancelled_by TEXT, cancelled_at TEXT,"
            // when the record was made (a request or a send): the list's order
            " opened_at TEXT NOT NULL,"
            " updated_at TEXT NOT NULL,"
            " CHECK (source_branch_id <> destination_branch_id))",
            "CREATE UNIQUE INDEX transfers_reference ON transfers (org_id, reference)",
            "CREATE INDEX transfers_by_source ON transfers (org_id, source_branch_id, status)",
            "CREATE INDEX transfers_by_destination ON transfers (org_id, destination_branch_id, status)",
            "CREATE INDEX transfers_by_received ON transfers (org_id, received_at)",
            "CREATE TABLE transfer_lines ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " transfer_id TEXT NOT NULL REFERENCES transfers(id) ON DELETE CASCADE,"
            " ingredient_id TEXT NOT NULL REFERENCES ingredients(id),"
            " position BIGINT NOT NULL,"
            // thousandths of the ingredient's unit: asked for while requested, sent after
            " qty_sent BIGINT NOT NULL CHECK (qty_sent > 0),"
            " qty_received BIGINT,"
            // the source's cost per unit when it left (micro-piastres)
            " unit_cost_micro BIGINT,"
            " note TEXT)",
            "CREATE INDEX transfer_lines_by_transfer ON transfer_lines (org_id, transfer_id, position)",
            "CREATE INDEX transfer_lines_by_ingredient ON transfer_lines (org_id, ingredient_id)"}}};
}

// Route permissions are a first gate only; step_for then checks the step's own permission at the
// acting branch.
void install_transfers(Api& api) {
  api.on("GET /inventory/branches/{branchId}/transfers",
         {.access = Access::permission("inventory.transfers.read"),
          .scope = From::path_branch("branchId").every_branch_allowed(),
          .handle = list_transfers});
  api.on("GET /inventory/orgs/{orgId}/transfer-locations", {.access = Access::permission("inventory.transfers.read"),
                                                            .scope = From::path_org("orgId"),
                                                            .handle = list_locations});
  api.on("GET /inventory/orgs/{orgId}/transfer-differences", {.access = Access::permission("inventory.transfers.read"),
                                                              .scope = From::path_org("orgId"),
                                                              .handle = list_differences});
  // The warehouse in the path is checked by the handler (at_branch), after the permission.
  api.on("GET /inventory/warehouses/{warehouseId}/replenishment",
         {.access = Access::permission("inventory.transfers.read"), .handle = replenishment});
  api.on("POST /inventory/transfers",
         {.access = Access::permission("inventory.transfers.create"), .body = &kCreate, .handle = post_transfer});
  api.on("PATCH /inventory/transfers/{transferId}",
         {.access = Access::permission("inventory.transfers.create"), .body = &kEdit, .handle = patch_transfer});
  api.on("POST /inventory/transfers/{transferId}/accept",
         {.access = Access::permission("inventory.transfers.create"), .body = &kAccept, .handle = post_accept});
  api.on("POST /inventory/transfers/{transferId}/decline",
         {.access = Access::permission("inventory.transfers.create"), .body = &kDecline, .handle = post_decline});
  api.on("POST /inventory/transfers/{transferId}/dispatch",
         {.access = Access::permission("inventory.transfers.create"), .handle = post_dispatch});
  api.on("POST /inventory/transfers/{transferId}/receive",
         {.access = Access::permission("inventory.transfers.edit"), .body = &kReceive, .handle = post_receive});
  api.on("POST /inventory/transfers/{transferId}/cancel",
         {.access = Access::permission("inventory.transfers.create"), .body = &kCancel, .handle = post_cancel});
}

}  // namespace velmora::inventory
