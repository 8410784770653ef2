#include "admin/branches.h"

#include <cmath>

#include "common/crypto.h"
#include "common/json_writer.h"
#include "common/read_cache.h"
#include "frame/zones.h"

namespace velmora::admin {

namespace {

#define BRANCH_COLUMNS                                                                                            \
  "id, org_id, kind, name, phone, address, timezone, is_active, printer_brand, printer_ip, printer_port, "       \
  "latitude, longitude, geo_radius_meters, tax_rate, tax_inclusive, service_charge_rate, service_charge_taxable, " \
  "old_bill_hours, standard_float, created_at"

void column(JsonWriter& w, const store::Row& r, std::size_t i, char kind) {
  if (r.is_null(i)) {
    w.null();
    return;
  }
  switch (kind) {
    case 'i': w.value(r.integer(i)); break;
    case 'r': w.value(r.real(i)); break;
    case 'b': w.value(r.flag(i)); break;
    default: w.value(r.text(i));
  }
}

// Field names and kinds in BRANCH_COLUMNS order: t text, i integer, r real, b boolean.
constexpr std::pair<const char*, char> kBranchFields[] = {
    {"id", 't'},           {"org_id", 't'},         {"kind", 't'},
    {"name", 't'},         {"phone", 't'},          {"address", 't'},
    {"timezone", 't'},     {"is_active", 'b'},      {"printer_brand", 't'},
    {"printer_ip", 't'},   {"printer_port", 'i'},   {"latitude", 'r'},
    {"longitude", 'r'},    {"geo_radius_meters", 'i'}, {"tax_rate", 'r'},
    {"tax_inclusive", 'b'}, {"service_charge_rate", 'r'}, {"service_charge_taxable", 'b'},
    {"old_bill_hours", 'i'}, {"standard_float", 'i'}, {"created_at", 't'}};

void write_branch(JsonWriter& w, const store::Row& r) {
  w.begin_object();
  for (std::size_t i = 0; i < std::size(kBranchFields); ++i) {
    w.key(kBranchFields[i].first);
    column(w, r, i, kBranchFields[i].second);
  }
  w.end_object();
}

std::string branch_text(const store::Row& r) {
  JsonWriter w;
  write_branch(w, r);
  return w.take();
}

json branch_json(const store::Row& r) { return json::parse(branch_text(r)); }

ApiError invalid(const std::string& field, const std::string& why) {
  return ApiError(422, "VALIDATION_FAILED", "Bad request: " + field + " " + why, "تحقق من الحقول المحددة",
                  {{"field", field}});
}

std::optional<std::string> text_field(const json& body, const char* f, std::size_t max, bool nullable) {
  const auto& v = body.at(f);
  if (v.is_null()) {
    if (!nullable) throw invalid(f, "is required");
    return std::nullopt;
  }
  if (!v.is_string()) throw invalid(f, "must be text");
  auto s = v.get<std::string>();
  auto b = s.find_first_not_of(" \t\r\n");
  s = b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
  if (s.size() > max) throw invalid(f, "is too long");
  if (s.empty()) {
    if (!nullable) throw invalid(f, "is required");
    return std::nullopt;
  }
  return s;
}

bool is_timezone_name(const std::string& s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '+')) return false;
  return true;
}

store::Value to_value(const json& v) {
  if (v.is_null()) return nullptr;
  if (v.is_boolean()) return std::int64_t{v.get<bool>()};
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number()) return v.get<double>();
  return v.get<std::string>();
}

}  // namespace

json check_branch_fields(const json& body, bool creating) {
  json out = json::object();
  auto has = [&](const char* f) { return body.contains(f); };
  if (creating && !has("name")) throw invalid("name", "is required");
  if (has("name")) out["name"] = *text_field(body, "name", 120, false);
  for (auto [f, max] : {std::pair{"phone", 40}, {"address", 300}, {"printer_ip", 64}})
    if (has(f)) {
      auto v = text_field(body, f, max, true);
      out[f] = v ? json(*v) : json(nullptr);
    }
  if (has("kind")) {
    const auto& k = body["kind"];
    if (!k.is_string() || (k != "branch" && k != "warehouse")) throw invalid("kind", "must be branch or warehouse");
    out["kind"] = k;
  }
  if (has("timezone")) {
    auto tz = text_field(body, "timezone", 64, false);
    if (!is_timezone_name(*tz) || !frame::known_time_zone(*tz)) throw invalid("timezone", "is not a known time zone");
    out["timezone"] = *tz;
  }
  for (const char* f : {"is_active"})
    if (has(f)) {
      if (!body[f].is_boolean()) throw invalid(f, "must be true or false");
      out[f] = body[f];
    }
  for (const char* f : {"tax_inclusive", "service_charge_taxable"})
    if (has(f)) {
      if (!body[f].is_boolean() && !body[f].is_null()) throw invalid(f, "must be true, false or null");
      out[f] = body[f];
    }
  if (has("printer_brand")) {
    const auto& p = body["printer_brand"];
    if (!p.is_null() && (!p.is_string() || (p != "star" && p != "epson")))
      throw invalid("printer_brand", "must be star, epson or null");
    out["printer_brand"] = p;
  }
  auto integer = [&](const char* f, std::int64_t lo, std::int64_t hi) {
    if (!has(f)) return;
    const auto& v = body[f];
    if (v.is_null()) {
      out[f] = nullptr;
      return;
    }
    if (!v.is_number_integer()) throw invalid(f, "must be a whole number");
    auto n = v.get<std::int64_t>();
    if (n < lo || n > hi) throw errors::out_of_range(f, static_cast<double>(lo), static_cast<double>(hi));
    out[f] = n;
  };
  integer("printer_port", 1, 65535);
  integer("geo_radius_meters", 1, 100000);
  integer("old_bill_hours", 1, 168);
  integer("standard_float", 0, 9007199254740991LL);
  auto rate = [&](const char* f) {
    if (!has(f)) return;
    const auto& v = body[f];
    if (v.is_null()) {
      out[f] = nullptr;
      return;
    }
    if (!v.is_number() || !std::isfinite(v.get<double>())) throw invalid(f, "must be a number");
    double d = v.get<double>();
    if (d < 0 || d > 1) throw errors::out_of_range(f, 0, 1);
    out[f] = d;
  };
  rate("tax_rate");
  rate("service_charge_rate");
  for (auto [f, limit] : {std::pair{"latitude", 90.0}, {"longitude", 180.0}})
    if (has(f)) {
      const auto& v = body[f];
      if (v.is_null()) {
        out[f] = nullptr;
        continue;
      }
      if (!v.is_number() || !std::isfinite(v.get<double>())) throw invalid(f, "must be a number");
      if (std::fabs(v.get<double>()) > limit)
        throw ApiError(422, "COORDINATES_OUT_OF_RANGE", "Bad request: the coordinates are out of range", "",
                       {{"field", f}});
      out[f] = v;
    }
  return out;
}

json create_branch(store::Tx& tx, const std::string& org_id, const json& f, const std::string& now) {
  std::string id = crypto::uuid();
  auto get = [&](const char* k, json fallback) { return to_value(f.contains(k) ? f[k] : fallback); };
  std::string kind = f.value("kind", "branch");
  bool selling = kind == "branch";
  tx.exec("INSERT INTO branches (" BRANCH_COLUMNS
          ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {id, org_id, kind, f.at("name").get<std::string>(), get("phone", nullptr), get("address", nullptr),
           get("timezone", "Africa/Cairo"), get("is_active", true), get("printer_brand", nullptr),
           get("printer_ip", nullptr), get("printer_port", nullptr), get("latitude", nullptr),
           get("longitude", nullptr), get("geo_radius_meters", 200), get("tax_rate", nullptr),
           get("tax_inclusive", nullptr), get("service_charge_rate", nullptr), get("service_charge_taxable", nullptr),
           get("old_bill_hours", selling ? json(3) : json(nullptr)), get("standard_float", nullptr), now});
  return branch_json(*tx.one("SELECT " BRANCH_COLUMNS " FROM branches WHERE id = ?", {id}));
}

namespace {

// Each row of an organisation's list, written once and reused until a branch of it changes.
using BranchRows = std::vector<std::pair<std::string, std::string>>;  // id, JSON text
ReadCache<BranchRows>& list_cache() {
  static ReadCache<BranchRows> cache;
  return cache;
}

}  // namespace

void branches_changed(const std::string& org_id) { list_cache().invalidate(org_id); }

namespace {

void list_branches(Call& call) {
  const auto& who = call.who();
  std::string org = call.organisation(call.query("org_id"));
  bool warehouses = call.query_flag("include_warehouses").value_or(false);
  std::string key = warehouses ? "all" : "selling";
  auto rows = list_cache().get(org, key);
  if (!rows) {
    auto generation = list_cache().generation(org);
    auto fresh = std::make_shared<BranchRows>();
    call.svc.db.read([&](store::Tx& tx) {
      for (const auto& r : tx.query("SELECT " BRANCH_COLUMNS
                                    " FROM branches WHERE org_id = ? AND (? = 1 OR kind = 'branch') "
                                    "ORDER BY kind, name, id",
                                    {org, std::int64_t{warehouses}}))
        fresh->emplace_back(r.text(0), branch_text(r));
    });
    list_cache().put(org, key, generation, fresh);
    rows = fresh;
  }
  std::string out = "[";
  for (const auto& [id, text] : *rows) {
    if (!who.may_see_branch(id)) continue;
    if (out.size() > 1) out += ',';
    out += text;
  }
  out += ']';
  call.reply_text(200, std::move(out));
}

void get_branch(Call& call) {
  auto ref = call.branch(call.param("branchId"));
  std::string out;
  call.svc.db.read(
      [&](store::Tx& tx) { out = branch_text(*tx.one("SELECT " BRANCH_COLUMNS " FROM branches WHERE id = ?", {ref.id})); });
  call.reply_text(200, std::move(out));
}

void post_branch(Call& call) {
  const auto& body = call.body();
  std::optional<std::string> requested;
  if (body.contains("org_id") && body["org_id"].is_string()) requested = body["org_id"].get<std::string>();
  std::string org = call.organisation(requested);
  json fields = check_branch_fields(body, true);
  json created;
  std::string now = iso_utc(call.svc.clock.now_millis());
  call.svc.db.write([&](store::Tx& tx) { created = create_branch(tx, org, fields, now); });
  branches_changed(org);
  call.reply(201, created);
}

void patch_branch(Call& call) {
  auto ref = call.branch(call.param("branchId"));
  json fields = check_branch_fields(call.body(), false);
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    json cur = branch_json(*tx.one("SELECT " BRANCH_COLUMNS " FROM branches WHERE id = ?", {ref.id}));
    cur.update(fields);
    tx.exec(
        "UPDATE branches SET kind = ?, name = ?, phone = ?, address = ?, timezone = ?, is_active = ?, "
        "printer_brand = ?, printer_ip = ?, printer_port = ?, latitude = ?, longitude = ?, geo_radius_meters = ?, "
        "tax_rate = ?, tax_inclusive = ?, service_charge_rate = ?, service_charge_taxable = ?, old_bill_hours = ?, "
        "standard_float = ? WHERE id = ? AND org_id = ?",
        {to_value(cur["kind"]), to_value(cur["name"]), to_value(cur["phone"]), to_value(cur["address"]),
         to_value(cur["timezone"]), to_value(cur["is_active"]), to_value(cur["printer_brand"]),
         to_value(cur["printer_ip"]), to_value(cur["printer_port"]), to_value(cur["latitude"]),
         to_value(cur["longitude"]), to_value(cur["geo_radius_meters"]), to_value(cur["tax_rate"]),
         to_value(cur["tax_inclusive"]), to_value(cur["service_charge_rate"]),
         to_value(cur["service_charge_taxable"]), to_value(cur["old_bill_hours"]), to_value(cur["standard_float"]),
         ref.id, ref.org_id});
    updated = branch_json(*tx.one("SELECT " BRANCH_COLUMNS " FROM branches WHERE id = ?", {ref.id}));
  });
  branches_changed(ref.org_id);
  // Published only after the commit, so a client that refetches sees the change.
  call.svc.bus.publish(ref.org_id, ref.id, "branch.settings_changed", {{"branch_id", ref.id}});
  call.reply(updated);
}

}  // namespace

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
            " is_active INTEGER NOT NULL DEFAULT 1,"
            " printer_brand TEXT CHECK (printer_brand IS NULL OR printer_brand IN ('star', 'epson')),"
            " printer_ip TEXT,"
            " printer_port INTEGER,"
            " latitude REAL,"
            " longitude REAL,"
            " geo_radius_meters INTEGER,"
            " tax_rate REAL,"
            " tax_inclusive INTEGER,"
            " service_charge_rate REAL,"
            " service_charge_taxable INTEGER,"
            " old_bill_hours INTEGER,"
            " standard_float INTEGER,"
            " created_at TEXT NOT NULL)",
            "CREATE INDEX branches_by_org ON branches (org_id, kind, name)"}}};
}

void install_branches(Api& api, Services& svc) {
  svc.directory.branch = [&svc](const std::string& id) {
    std::optional<BranchRef> ref;
    svc.db.read([&](store::Tx& tx) {
      if (auto r = tx.one("SELECT id, org_id, kind FROM branches WHERE id = ?", {id}))
        ref = BranchRef{r->text(0), r->text(1), r->text(2)};
    });
    return ref;
  };
  api.on("GET /branches", {.permission = "branches.read", .handle = list_branches});
  api.on("GET /branches/{branchId}", {.permission = "branches.read", .handle = get_branch});
  api.on("POST /branches", {.permission = "branches.create", .handle = post_branch});
  api.on("PATCH /branches/{branchId}", {.permission = "branches.edit", .handle = patch_branch});
}

}  // namespace velmora::admin
