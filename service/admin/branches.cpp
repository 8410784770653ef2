/*
 * Serves an organisation's branch endpoints: list, read, create, edit and soft-delete. It also
 * provides the table migrations and a directory lookup that resolves a live branch id to its
 * organisation and kind. Sent fields are checked against kBranchFields, merged over defaults or
 * the stored row, normalised and written in one transaction. Edits and deletes then publish
 * branch.settings_changed. Lists come from per-organisation cached JSON rows that any commit
 * touching branches drops, and are filtered by each caller's scope.
 */
#include "admin/branches.h"

#include <cmath>

#include "admin/orgs.h"
#include "common/crypto.h"
#include "common/json_writer.h"
#include "common/read_cache.h"
#include "common/rows.h"

namespace velmora::admin {

namespace {

using namespace fields;

// list_branches reads column 0 of this select as the branch id, so id must stay first.
const Table kBranches("branches", {{"id", Col::Text},
                                   {"org_id", Col::Text},
                                   {"kind", Col::Text},
                                   {"name", Col::Text},
                                   {"phone", Col::Text},
                                   {"address", Col::Text},
                                   {"timezone", Col::Text},
                                   {"is_active", Col::Bool},
                                   {"printer_brand", Col::Text},
                                   {"printer_ip", Col::Text},
                                   {"printer_port", Col::Int},
                                   {"latitude", Col::Real},
                                   {"longitude", Col::Real},
                                   {"geo_radius_meters", Col::Int},
                                   {"tax_rate", Col::Real},
                                   {"tax_inclusive", Col::Bool},
                                   {"service_charge_rate", Col::Real},
                                   {"service_charge_taxable", Col::Bool},
                                   {"old_bill_hours", Col::Int},
                                   {"standard_float", Col::Int},
                                   {"created_at", Col::Instant}});

// Uses the absolute value, so within(90) accepts -90 through 90 inclusive. It rejects 90.5 or -91
// with COORDINATES_OUT_OF_RANGE.
Check within(double limit) {
  return [limit](const json& v) -> std::optional<Problem> {
    if (std::fabs(v.get<double>()) <= limit) return std::nullopt;
    return Problem{"range", "is out of range", "خارج النطاق المسموح", {}, "COORDINATES_OUT_OF_RANGE"};
  };
}

}  // namespace

// No field is marked required here, so a PATCH may send any subset. Creation uses a copy of these
// fields in which name is required.
const Fields kBranchFields = {
    text("name").max(120),
    text("phone").max(40).nullable(),
    text("address").max(300).nullable(),
    one_of("kind", {"branch", "warehouse"}),
    time_zone("timezone"),
    boolean("is_active"),
    one_of("printer_brand", {"star", "epson"}).nullable(),
    text("printer_ip").max(64).nullable(),
    whole("printer_port").range(1, 65535).setting().nullable(),
    number("latitude").nullable().also(within(90)),
    number("longitude").nullable().also(within(180)),
    whole("geo_radius_meters").range(10, 5000).setting().nullable(),
    rate("tax_rate").setting().nullable(),
    boolean("tax_inclusive").nullable(),
    rate("service_charge_rate").setting().nullable(),
    boolean("service_charge_taxable").nullable(),
    whole("old_bill_hours").range(1, 168).setting().nullable(),
    piastres("standard_float").nullable(),
};

namespace {

// Built once from a copy, so marking name required leaves kBranchFields, which PATCH uses,
// unchanged.
const Fields kBranchCreate = [] {
  Fields f = kBranchFields;
  for (auto& r : f)
    if (r.name() == "name") r.required();
  f.push_back(id("org_id"));  // read by the scope, from the body
  return f;
}();

// Soft-deleted rows are excluded, so a deleted branch loads the same as a missing one.
const store::Sql kById = kBranches.select("WHERE id = ? AND org_id = ? AND deleted_at IS NULL").sql();

// How a branch is taxed when it does not follow its organisation: set by the platform's operators only.
const char* kTaxFields[] = {"tax_rate", "tax_inclusive", "service_charge_rate", "service_charge_taxable"};

// A missing field counts as null on both sides, so resending the stored value passes. Any
// difference from a non-platform caller is a 403 naming the first changed field. On create, before
// is empty, so any non-null tax field is refused.
void tax_fields_by_operator_only(const Call& call, const json& before, const json& after) {
  if (call.who().platform()) return;
  for (const char* field : kTaxFields)
    if (after.value(field, json(nullptr)) != before.value(field, json(nullptr)))
      throw ApiError(403, "ORG_FIELD_VELMORA_ONLY", std::string("Forbidden: Only Velmora can change ") + field,
                     "لا يمكن تغيير هذا الإعداد إلا من Velmora", {{"field", field}});
}

// Rates as stored; a branch without a printer keeps no printer address.
void normalise(json& row) {
  // Only numeric rates pass through stored_rate; null or absent rates are left as they are.
  for (const char* rate : {"tax_rate", "service_charge_rate"})
    if (row.contains(rate) && row[rate].is_number()) row[rate] = stored_rate(row[rate].get<double>());
  // On a patch the merged row always holds printer_brand. So while no brand is stored or sent, any
  // IP or port sent is dropped. On create they survive unless a null brand is sent.
  if (row.contains("printer_brand") && row["printer_brand"].is_null()) {
    row["printer_ip"] = nullptr;
    row["printer_port"] = nullptr;
  }
}

// Each row of an organisation's list, written once and reused until a branch changes.
using BranchRows = std::vector<std::pair<std::string, std::string>>;  // id, JSON text
// A function-local static: it is created on first use and shared by every request.
ReadCache<BranchRows>& list_cache() {
  static ReadCache<BranchRows> cache;
  return cache;
}

void list_branches(Call& call) {
  const std::string& org = call.scope.org();
  // Each organisation has two cache entries, all and selling, because the two queries return
  // different rows.
  bool warehouses = call.query_flag("include_warehouses").value_or(false);
  std::string key = warehouses ? "all" : "selling";
  auto rows = list_cache().get(org, key);
  if (!rows) {
    // The generation is taken before the read and handed to put together with the rows that read
    // produced.
    auto generation = list_cache().generation(org);
    auto fresh = std::make_shared<BranchRows>();
    call.svc.db.read([&](store::Tx& tx) {
      // The bound flag lets one statement serve both keys: true admits warehouses, false keeps
      // kind 'branch' only. Rows are ordered by kind, which puts 'branch' before 'warehouse', then
      // by name, with id breaking ties.
      for (const auto& r : tx.query(kBranches.select(
               "WHERE org_id = ? AND deleted_at IS NULL AND (? OR kind = 'branch') ORDER BY kind, name, id",
                                                     {org, warehouses})))
        fresh->emplace_back(r.text(0), kBranches.text_of(r));
    });
    list_cache().put(org, key, generation, fresh);
    rows = fresh;
  }
  std::string out = "[";
  for (const auto& [id, text] : *rows) {
    // Rows are cached for the whole organisation, so a caller scoped to some branches gets only
    // those. The filter runs on every request, never in the cache.
    if (!call.scope.covers(id)) continue;
    // While only '[' is written the size is 1, so a comma goes before every kept row but the
    // first. If no row is kept the reply is [].
    if (out.size() > 1) out += ',';
    out += text;
  }
  out += ']';
  call.reply_text(200, std::move(out));
}

void get_branch(Call& call) {
  const auto& b = call.scope.required_branch();
  std::string out;
  call.svc.db.read([&](store::Tx& tx) { out = kBranches.text_of(call.scope.load(tx, kById, b.id, kNoBranch)); });
  call.reply_text(200, std::move(out));
}

void post_branch(Call& call) {
  json created;
  std::string now = iso_utc(call.svc.clock.now_millis());
  json f = call.fields();
  // The scope already took the organisation from the body. Dropping org_id means the row uses
  // call.scope.org().
  f.erase("org_id");
  // Compared against an empty row, so any tax field from a non-platform caller is refused before
  // the write starts.
  tax_fields_by_operator_only(call, json::object(), f);
  call.svc.db.write([&](store::Tx& tx) { created = create_branch(tx, call.scope.org(), f, now); });
  call.reply(201, created);
}

// A branch that still has paired devices keeps selling: it cannot become a warehouse.
void still_selling_check(store::Tx& tx, const BranchRef& b) {
  // Only devices with no retired_at are counted; retired devices never block the change.
  auto devices = tx.one("SELECT COUNT(*) FROM devices WHERE branch_id = ? AND org_id = ? AND retired_at IS NULL",
                        {b.id, b.org_id});
  if (devices && devices->integer(0) > 0)
    throw ApiError(409, "BRANCH_STILL_SELLING",
                   "Conflict: This branch still has " + std::to_string(devices->integer(0)) +
                       " paired devices; retire them before making it a warehouse",
                   "ما زالت لهذا الفرع أجهزة مرتبطة؛ أوقفها قبل تحويله إلى مستودع",
                   {{"devices", devices->integer(0)}});
}

void patch_branch(Call& call) {
  const auto& b = call.scope.required_branch();
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    // The stored row is merged with only the sent fields, so unsent columns keep their values and
    // the whole row is written back.
    json row = kBranches.json_of(call.scope.load(tx, kById, b.id, kNoBranch));
    json next = row;
    next.update(call.fields());
    // Runs before the tax check and the write, so the rates are compared and saved in stored form.
    normalise(next);
    tax_fields_by_operator_only(call, row, next);
    // Only a branch-to-warehouse change counts devices; other kind changes skip the count.
    if (row["kind"] == "branch" && next["kind"] == "warehouse") still_selling_check(tx, b);
    kBranches.update(tx, next, "WHERE id = ? AND org_id = ?", {b.id, b.org_id});
    // Reloaded after the update, so the reply shows the row as stored.
    updated = kBranches.json_of(call.scope.load(tx, kById, b.id, kNoBranch));
  });
  // Published only after the commit, so a client that refetches sees the change.
  call.svc.bus.publish(b.org_id, b.id, "branch.settings_changed", {{"branch_id", b.id}});
  call.reply(updated);
}

// The row stays (past orders and reports name it), out of every list and scope.
void delete_branch(Call& call) {
  const auto& b = call.scope.required_branch();
  const std::string now = store::instant(call.svc.clock.now_millis());
  call.svc.db.write([&](store::Tx& tx) {
    // The deleted_at IS NULL guard means a second delete changes no row and throws kNoBranch's
    // error. The update also switches is_active off.
    if (!tx.exec("UPDATE branches SET deleted_at = ?, is_active = FALSE WHERE id = ? AND org_id = ? AND deleted_at IS NULL",
                 {now, b.id, b.org_id}))
      throw kNoBranch.error();
  });
  // Published after the write returns, as in patch_branch.
  call.svc.bus.publish(b.org_id, b.id, "branch.settings_changed", {{"branch_id", b.id}});
  call.reply({{"id", b.id}});
}

}  // namespace


// Defaults go in first and the sent fields overwrite them. kind is read early only to choose
// old_bill_hours: 3 for a branch, null for a warehouse, unless f sets it.
json create_branch(store::Tx& tx, const std::string& org_id, const json& f, const std::string& now) {
  std::string kind = f.value("kind", "branch");
  json row = {{"id", crypto::uuid()},
              {"org_id", org_id},
              {"kind", kind},
              {"timezone", "Africa/Cairo"},
              {"is_active", true},
              {"geo_radius_meters", 200},
              {"old_bill_hours", kind == "branch" ? json(3) : json(nullptr)},
              {"created_at", now}};
  row.update(f);
  normalise(row);
  kBranches.insert(tx, row);
  // Re-read by id, so the answer is the record as stored rather than the merged input.
  return kBranches.json_of(*tx.one(kBranches.select("WHERE id = ?", {row["id"].get<std::string>()})));
}

// The second step adds deleted_at, which every live-branch query in this file filters on.
std::vector<store::Migration> branch_migrations() {
  return {{"0002-branches",
           {"CREATE TABLE branches ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " kind TEXT NOT NULL CHECK (kind IN ('branch', 'warehouse')),"
            " name TEXT NOT NULL,"
            " phone TEXT,"
            " address TEXT,"
            " timezone TEXT NOT NULL,"
            " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
            " printer_brand TEXT CHECK (printer_brand IS NULL OR printer_brand IN ('star', 'epson')),"
            " printer_ip TEXT,"
            " printer_port BIGINT,"
            " latitude DOUBLE PRECISION,"
            " longitude DOUBLE PRECISION,"
            " geo_radius_meters BIGINT,"
            " tax_rate DOUBLE PRECISION,"
            " tax_inclusive BOOLEAN,"
            " service_charge_rate DOUBLE PRECISION,"
            " service_charge_taxable BOOLEAN,"
            " old_bill_hours BIGINT,"
            " standard_float BIGINT,"
            " created_at TEXT NOT NULL)",
            "CREATE INDEX branches_by_org ON branches (org_id, kind, name)"}},
          // Deleted branches keep their rows for the records that name them.
          {"0503-branches-deleted", {"ALTER TABLE branches ADD COLUMN deleted_at TEXT"}}};
}

void install_branches(Api& api, Services& svc) {
  // Deleted branches are skipped, so their ids resolve to nullopt just like unknown ones.
  svc.directory.branch = [&svc](const std::string& id) {
    std::optional<BranchRef> ref;
    svc.db.read([&](store::Tx& tx) {
      if (auto r = tx.one("SELECT id, org_id, kind FROM branches WHERE id = ? AND deleted_at IS NULL", {id}))
        ref = BranchRef{r->text(0), r->text(1), r->text(2)};
    });
    return ref;
  };
  // The list is answered from memory until a commit changes a branch.
  svc.db.on_commit([](const store::ChangedTables& tables) {
    // Clears the lists of every organisation, not just the one whose branch changed.
    if (tables.count(std::string_view("branches"))) list_cache().invalidate_all();
  });
  api.on("GET /branches",
         {.access = Access::permission("branches.read"), .scope = From::query_org("org_id"), .handle = list_branches});
  api.on("GET /branches/{branchId}", {.access = Access::permission("branches.read"),
                                      .scope = From::path_branch("branchId"),
                                      .handle = get_branch});
  // Creation checks kBranchCreate, where name is required; PATCH checks kBranchFields, where every
  // field is optional.
  api.on("POST /branches", {.access = Access::permission("branches.create"),
                            .scope = From::body_org("org_id"),
                            .body = &kBranchCreate,
                            .handle = post_branch});
  api.on("PATCH /branches/{branchId}", {.access = Access::permission("branches.edit"),
                                        .scope = From::path_branch("branchId"),
                                        .body = &kBranchFields,
                                        .handle = patch_branch});
  api.on("DELETE /branches/{branchId}", {.access = Access::permission("branches.delete"),
                                         .scope = From::path_branch("branchId"),
                                         .handle = delete_branch});
}

}  // namespace velmora::admin
