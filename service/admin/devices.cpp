/*
 * Manages the tablets bound to a branch and the one-time codes that bind them. An admin issues a
 * code for a selling branch. The tablet's activate call looks the code up across the whole
 * service, creates a device numbered with the lowest free integer in that branch, and marks the
 * code used. Device and code handlers are scoped by the branch's org_id and id, and every code
 * answer derives free, expired, used or revoked through code_state. The client-version report
 * reads rows written elsewhere and filters them by the caller's branch scope.
 */
#include "admin/devices.h"

#include <algorithm>

#include "common/crypto.h"
#include "common/rows.h"

namespace velmora::admin {

namespace {

using namespace fields;

constexpr NotFound kNoDevice{"DEVICE_NOT_FOUND", "no such device", "الجهاز غير موجود"};
constexpr NotFound kNoCode{"CODE_NOT_FOUND", "no such activation code", "رمز التفعيل غير موجود"};
// One day in milliseconds: 24 × 60 × 60 × 1000 = 86,400,000. A code issued at now expires at now
// plus this.
constexpr std::int64_t kCodeLifetimeMs = 24 * 60 * 60 * 1000;
// Letters and digits that cannot be mistaken for each other on a tablet's keyboard.
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// Column order fixes the indexes used below: 2 is branch_id, 3 is code and 9 is retired_at.
const Table kDevices("devices", {{"id", Col::Text},
                                 {"org_id", Col::Text},
                                 {"branch_id", Col::Text},
                                 {"code", Col::Text},
                                 {"label", Col::Text},
                                 {"kind", Col::Text},
                                 {"platform", Col::Text},
                                 {"app_version", Col::Text},
                                 {"last_seen_at", Col::Instant},
                                 {"retired_at", Col::Instant},
                                 {"created_at", Col::Instant}});
// Needs both id and org_id, so a device of another organisation is not found by it.
const store::Sql kDeviceById = kDevices.select("WHERE id = ? AND org_id = ?").sql();

// Accepts 1 to 6 characters from A–Z and 0–9 only. "12" and "A7" pass; "a7", "" and "1234567"
// fail.
std::optional<Problem> device_code_rule(const json& v) {
  const auto& s = v.get_ref<const std::string&>();
  if (!s.empty() && s.size() <= 6 && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }))
    return std::nullopt;
  return Problem{"format", "must be 1 to 6 letters or digits", "يجب أن يكون من 1 إلى 6 حروف أو أرقام", {}};
}

// code must pass both max(64) and device_code_rule, so in effect it is at most six letters or
// digits. retired is a switch that patch_device turns into retired_at.
const Fields kDevicePatch = {
    text("code").max(64).upper().also(device_code_rule),
    text("label").max(120).nullable(),
    boolean("retired"),
};

// branch_id and kind are required and the label may be null. issue_code also refuses a branch
// whose kind is not "branch".
const Fields kCodeIssue = {
    id("branch_id").required(),
    text("label").max(120).nullable(),
    one_of("kind", {"pos", "kds", "waiter"}).required(),
};

// Devices of one branch, each with whether another working device there shares its code.
json devices_json(store::Tx& tx, const std::string& org, const std::string& branch) {
  // Working devices sort first, because retired_at IS NOT NULL is false for them. Then rows sort
  // by code, creation time and id, so duplicates of one code sit together.
  auto rows = tx.query(kDevices.select("WHERE org_id = ? AND branch_id = ? ORDER BY retired_at IS NOT NULL, code, created_at, id",
                                       {org, branch}));
  // Counts working devices per code. Retired rows (column 9 set) are left out, so a retired device
  // never causes a conflict.
  std::map<std::string, int> working;
  for (const auto& r : rows)
    if (r.is_null(9)) ++working[r.text(3)];
  json out = json::array();
  for (const auto& r : rows) {
    json d = kDevices.json_of(r);
    // org_id and created_at are dropped from the answer; the rest of the row is kept as stored.
    d.erase("org_id");
    d.erase("created_at");
    // Only a working device can be flagged. With two working devices coded "1" and a retired one
    // coded "1", the first two get true and the retired one gets false.
    d["code_conflict"] = r.is_null(9) && working[r.text(3)] > 1;
    out.push_back(std::move(d));
  }
  return out;
}

// The checks are ordered: revoked wins over used, and used over expired. A code that was used and
// is now past its expiry still reads used. A code whose expires_at equals now is already expired.
std::string code_state(const store::Row& r, std::int64_t now) {
  if (!r.is_null(7)) return "revoked";
  if (!r.is_null(6)) return "used";
  if (r.millis(5) <= now) return "expired";
  return "free";
}

// code_state and code_json rely on this column order: 4 label, 5 expires_at, 6 used_at, 7
// revoked_at, 8 kind, 9 created_at.
constexpr store::Sql kCodeColumns =
    "SELECT id, org_id, branch_id, code, label, expires_at, used_at, revoked_at, kind, created_at FROM activation_codes ";

json code_json(const store::Row& r, std::int64_t now) {
  // Nullable columns come out as JSON null rather than as empty text.
  auto opt = [&](std::size_t i) { return r.is_null(i) ? json(nullptr) : json(r.text(i)); };
  return {{"id", r.text(0)},         {"branch_id", r.text(2)}, {"code", r.text(3)},     {"label", opt(4)},
          {"kind", r.text(8)},       {"state", code_state(r, now)}, {"expires_at", r.text(5)}, {"used_at", opt(6)},
          {"revoked_at", opt(7)},    {"created_at", r.text(9)}};
}

// ---- devices -------------------------------------------------------------------------------------

void list_devices(Call& call) {
  // The route declares branch_required(), so the branch comes from the branch_id query parameter.
  const auto& b = call.scope.required_branch();
  json out;
  call.svc.db.read([&](store::Tx& tx) { out = devices_json(tx, b.org_id, b.id); });
  call.reply(out);
}

void patch_device(Call& call) {
  const json& f = call.fields();
  const std::string now = store::instant(call.svc.clock.now_millis());
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    // Loaded by id under the caller's organisation. A missing device, or one belonging to another
    // organisation, answers kNoDevice (DEVICE_NOT_FOUND).
    auto row = call.scope.load(tx, kDeviceById, call.param("deviceId"), kNoDevice);
    // The device's own branch supplies the org_id and id that scope the update and the re-read.
    auto branch = call.at_branch(row.text(2));
    // Starts from the stored row, so fields absent from the patch are written back unchanged.
    json d = kDevices.json_of(row);
    if (f.contains("code")) d["code"] = f["code"];
    if (f.contains("label")) d["label"] = f["label"];
    // Retiring frees the code: a retired device no longer counts against another's.
    if (f.contains("retired")) d["retired_at"] = f["retired"].get<bool>() ? (d["retired_at"].is_null() ? json(now) : d["retired_at"]) : json(nullptr);
    // Rewrites every column of the merged row. Setting retired true keeps an earlier retired_at
    // instead of moving it to now; setting it false clears it.
    kDevices.update(tx, d, "WHERE id = ? AND org_id = ?", {row.text(0), branch.org_id});
    // Re-reads the whole branch so the answer carries code_conflict as it stands after the change.
    // For example, giving a device a code another working device already has returns true.
    for (auto& one : devices_json(tx, branch.org_id, branch.id))
      if (one["id"] == row.text(0)) updated = one;
  });
  call.reply(updated);
}

// ---- activation codes ----------------------------------------------------------------------------

void list_codes(Call& call) {
  // Lists the codes of one branch, newest first, in every state including used and revoked.
  const auto& b = call.scope.required_branch();
  // Each code's state is judged against this one instant, so all rows of the answer agree.
  const std::int64_t now = call.svc.clock.now_millis();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : tx.query(store::Query(kCodeColumns).add("WHERE org_id = ? AND branch_id = ? ORDER BY created_at DESC, id",
                                                                  {b.org_id, b.id})))
      out.push_back(code_json(r, now));
  });
  call.reply(out);
}

void issue_code(Call& call) {
  const json& f = call.fields();
  // Here branch_id comes from the body, not from the scope. The branch's kind then decides whether
  // codes may be issued.
  auto branch = call.at_branch(f["branch_id"]);
  if (branch.kind != "branch")
    throw ApiError(409, "WAREHOUSE_CANNOT_SELL", "Conflict: This is a warehouse: it holds stock and doesn't sell",
                   "هذا مستودع: يحفظ المخزون ولا يبيع", {{"field", "branch_id"}});
  const std::int64_t now = call.svc.clock.now_millis();
  json issued;
  call.svc.db.write([&](store::Tx& tx) {
    std::string code;
    // Draws eight characters until the result is not in activation_codes at all, in any
    // organisation or state. This matches the table's service-wide UNIQUE constraint on code.
    do {
      auto bytes = crypto::random_bytes(8);
      code.clear();
      // 256 is a multiple of the alphabet's 32 letters: every letter is equally likely.
      for (unsigned char c : bytes) code += kCodeAlphabet[c % kCodeAlphabet.size()];
    } while (tx.one("SELECT 1 FROM activation_codes WHERE code = ?", {code}));
    std::string id = crypto::uuid();
    // The code expires 24 hours after issue. used_at and revoked_at start null, so the new code
    // reads free. A label that is absent or null is stored as NULL.
    tx.exec("INSERT INTO activation_codes (id, org_id, branch_id, code, label, kind, expires_at, created_by, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, branch.org_id, branch.id, code, f.contains("label") && f["label"].is_string() ? store::Value(f["label"].get<std::string>()) : store::Value(nullptr),
             f["kind"].get<std::string>(), store::instant(now + kCodeLifetimeMs), call.who().user_id, store::instant(now)});
    // Re-read through kCodeColumns so the 201 answer has the same shape as the rows of list_codes.
    issued = code_json(*tx.one(store::Query(kCodeColumns).add("WHERE id = ?", {id})), now);
  });
  call.reply(201, issued);
}

void revoke_code(Call& call) {
  const std::int64_t now = call.svc.clock.now_millis();
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    // The codeId must belong to the caller's organisation; otherwise the answer is kNoCode.
    auto r = call.scope.load(tx, store::Query(kCodeColumns).add("WHERE id = ? AND org_id = ?").sql(), call.param("codeId"), kNoCode);
    call.at_branch(r.text(2));
    // Only free codes can be withdrawn. A used, expired or already revoked code answers 409
    // CODE_NOT_FREE with its state, e.g. {"state": "expired"}.
    std::string state = code_state(r, now);
    if (state != "free")
      throw ApiError(409, "CODE_NOT_FREE", "Conflict: Only a free code can be withdrawn; this one is " + state,
                     "لا يمكن سحب إلا رمز متاح", {{"state", state}});
    // Only revoked_at is set; used_at and expires_at stay as they are, and code_state now reads
    // revoked.
    tx.exec("UPDATE activation_codes SET revoked_at = ? WHERE id = ? AND org_id = ?", {store::instant(now), r.text(0), r.text(1)});
    out = code_json(*tx.one(store::Query(kCodeColumns).add("WHERE id = ?", {r.text(0)})), now);
  });
  call.reply(out);
}

// ---- client versions -----------------------------------------------------------------------------

void client_versions(Call& call) {
  // The window in days. Only 7, 14, 30 or 90 are accepted; an empty value keeps 14, and anything
  // else is a 422 on days.
  std::int64_t days = 14;
  if (auto d = call.query("days"); d && !d->empty()) {
    if (*d == "7" || *d == "14" || *d == "30" || *d == "90") days = std::stoll(*d);
    else throw fields::invalid("days", {"one_of", "must be one of: 7, 14, 30, 90", "يجب أن يكون 7 أو 14 أو 30 أو 90",
                                        {{"allowed", {7, 14, 30, 90}}}});
  }
  bool legacy_only = call.query_flag("legacy_only").value_or(false);
  // The start of the window. For 14 days it is now minus 1,209,600,000 ms.
  const std::string since = store::instant(call.svc.clock.now_millis() - days * 24 * 60 * 60 * 1000);
  const std::string org = call.scope.org();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    // When legacy_only is false, the (? = FALSE OR …) test passes every row. When it is true, only
    // clients that used an old path inside the window remain. Rows with legacy use sort first,
    // most recent first, then by last seen.
    for (const auto& r : tx.query(
             "SELECT c.device_id, d.code, c.client, b.name, c.app_version, c.first_seen_at, c.last_seen_at, "
             "c.last_legacy_at, c.last_legacy_kind, c.legacy_kinds, c.last_legacy_path, c.branch_id "
             "FROM client_versions c JOIN branches b ON b.id = c.branch_id LEFT JOIN devices d ON d.id = c.device_id "
             "WHERE c.org_id = ? AND c.last_seen_at >= ? AND (? = FALSE OR c.last_legacy_at >= ?) "
             "ORDER BY c.last_legacy_at IS NULL, c.last_legacy_at DESC, c.last_seen_at DESC, c.id",
             {org, since, legacy_only, since})) {
      const std::string branch = r.text(11);
      // Branch filtering happens here, not in SQL. A scope naming one branch keeps only that
      // branch; otherwise the scope's covers() decides for each row.
      if (call.scope.branch() ? call.scope.branch()->id != branch : !call.scope.covers(branch)) continue;
      auto opt = [&](std::size_t i) { return r.is_null(i) ? json(nullptr) : json(r.text(i)); };
      // Parsed without exceptions. A null column becomes [], and text that is not a JSON array is
      // answered as an empty array.
      auto kinds = json::parse(r.is_null(9) ? "[]" : r.text(9), nullptr, false);
      json row = {{"device_id", opt(0)},      {"client", r.text(2)},          {"branch_name", r.text(3)},
                  {"app_version", opt(4)},    {"first_seen_at", r.text(5)},   {"last_seen_at", r.text(6)},
                  {"last_legacy_at", opt(7)}, {"last_legacy_kind", opt(8)},   {"legacy_kinds", kinds.is_array() ? kinds : json::array()},
                  {"last_legacy_path", opt(10)}};
      // device_code appears only when the LEFT JOIN found a device row. For a client without a
      // device it is left out.
      if (!r.is_null(1)) row["device_code"] = r.text(1);
      out.push_back(std::move(row));
    }
  });
  call.reply(out);
}

// ---- the tablet's side, for tests on the loopback address ------------------------------------------

// POST /__test/activate {"code", "platform", "app_version"}: a tablet typing a
// code binds itself to the code's branch as the next free numbered device.
bool activate(Services& svc, const httplib::Request& req, httplib::Response& res) {
  // An empty body is read as {}. Unparsable JSON becomes a discarded value and fails the object
  // check, giving the same required error on code.
  auto body = json::parse(req.body.empty() ? "{}" : req.body, nullptr, false);
  if (!body.is_object() || !body.contains("code") || !body["code"].is_string())
    throw fields::invalid("code", required_problem());
  std::string code = body["code"];
  // Spaces are removed and letters uppercased, so "abcd efgh" matches ABCDEFGH as issued.
  code.erase(std::remove(code.begin(), code.end(), ' '), code.end());
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  const std::int64_t now = svc.clock.now_millis();
  json device;
  svc.db.write([&](store::Tx& tx) {
    // Looked up by code alone, across every organisation, because the code carries its own org and
    // branch.
    auto r = tx.one(store::Query(kCodeColumns).add("WHERE code = ?", {code}));
    if (!r) throw kNoCode.error();
    std::string state = code_state(*r, now);
    if (state != "free")
      throw ApiError(409, "CODE_NOT_FREE", "Conflict: This code is " + state, "هذا الرمز غير متاح", {{"state", state}});
    std::set<std::string> taken;
    // Collects the codes of working devices in the code's branch; retired devices free their
    // numbers.
    for (const auto& d : tx.query("SELECT code FROM devices WHERE branch_id = ? AND retired_at IS NULL", {r->text(2)}))
      taken.insert(d.text(0));
    // Picks the lowest positive number not taken. With 1, 2 and 4 in use, the new device is 3. A
    // working device coded "A1" takes no number.
    int n = 1;
    while (taken.count(std::to_string(n))) ++n;
    std::string id = crypto::uuid();
    // The device inherits org, branch, label and kind from the code. platform defaults to android
    // and app_version to empty text when the body leaves them out.
    kDevices.insert(tx, {{"id", id},
                         {"org_id", r->text(1)},
                         {"branch_id", r->text(2)},
                         {"code", std::to_string(n)},
                         {"label", r->is_null(4) ? json(nullptr) : json(r->text(4))},
                         {"kind", r->text(8)},
                         {"platform", body.value("platform", "android")},
                         {"app_version", body.value("app_version", "")},
                         {"last_seen_at", store::instant(now)},
                         {"created_at", store::instant(now)}});
    // Marks the code used and links it to the new device. A second activate with the same code
    // then answers 409 with state used.
    tx.exec("UPDATE activation_codes SET used_at = ?, used_device_id = ? WHERE id = ?", {store::instant(now), id, r->text(0)});
    device = kDevices.json_of(*tx.one(kDevices.select("WHERE id = ?", {id})));
  });
  // Answers the full device row, org_id and created_at included, unlike devices_json.
  res.set_content(device.dump(), "application/json");
  return true;
}

}  // namespace

// activation_codes and client_versions both reference devices, so devices comes first in this
// list.
std::vector<store::Migration> device_migrations() {
  // Tills record the device they ran on; the devices screen manages the rows.
  return {{"0010-devices",
           {"CREATE TABLE devices ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            " code TEXT NOT NULL,"
            " label TEXT,"
            " kind TEXT NOT NULL CHECK (kind IN ('pos', 'kds', 'waiter')),"
            " platform TEXT,"
            " app_version TEXT,"
            " last_seen_at TEXT,"
            " retired_at TEXT,"
            " created_at TEXT NOT NULL)",
            "CREATE INDEX devices_by_org ON devices (org_id, branch_id)"}},
          // One-time codes with which a new tablet binds itself to a branch.
          {"0506-activation-codes",
           {"CREATE TABLE activation_codes ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            // Typed on the tablet without knowing its shop: unique across the service.
            " code TEXT NOT NULL UNIQUE,"
            " label TEXT,"
            " kind TEXT NOT NULL CHECK (kind IN ('pos', 'kds', 'waiter')),"
            " expires_at TEXT NOT NULL,"
            " used_at TEXT,"
            " used_device_id TEXT REFERENCES devices(id) ON DELETE SET NULL,"
            " revoked_at TEXT,"
            " created_by TEXT REFERENCES users(id) ON DELETE SET NULL,"
            " created_at TEXT NOT NULL)",
            "CREATE INDEX activation_codes_by_org ON activation_codes (org_id, branch_id, created_at)"}},
          // Which app versions called the service, and when one last used a path of the old API.
          {"0507-client-versions",
           {"CREATE TABLE client_versions ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            " device_id TEXT REFERENCES devices(id) ON DELETE SET NULL,"
            " client TEXT NOT NULL,"
            " app_version TEXT,"
            " first_seen_at TEXT NOT NULL,"
            " last_seen_at TEXT NOT NULL,"
            " last_legacy_at TEXT,"
            " last_legacy_kind TEXT,"
            " legacy_kinds TEXT,"
            " last_legacy_path TEXT)",
            "CREATE INDEX client_versions_by_org ON client_versions (org_id, last_seen_at)"}}};
}

void install_devices(Api& api, Services& svc) {
  // Listing devices needs till.open; changing devices and codes needs branches.edit.
  api.on("GET /devices", {.access = Access::permission("till.open"),
                          .scope = From::query_branch("branch_id").branch_required(),
                          .handle = list_devices});
  api.on("PATCH /devices/{deviceId}",
         {.access = Access::permission("branches.edit"), .body = &kDevicePatch, .handle = patch_device});
  api.on("GET /devices/activation-codes", {.access = Access::permission("branches.edit"),
                                           .scope = From::query_branch("branch_id").branch_required(),
                                           .handle = list_codes});
  api.on("POST /devices/activation-codes",
         {.access = Access::permission("branches.edit"), .body = &kCodeIssue, .handle = issue_code});
  api.on("POST /devices/activation-codes/{codeId}/revoke",
         {.access = Access::permission("branches.edit"), .handle = revoke_code});
  // The client-version report accepts a branch_id but does not require one; client_versions then
  // filters by the scope's branch or coverage.
  api.on("GET /devices/client-versions", {.access = Access::permission("till.open"),
                                          .scope = From::query_branch("branch_id").every_branch_allowed(),
                                          .handle = client_versions});
  // The handler captures svc by reference, so svc must outlive the test switch list.
  svc.test_switches.push_back({"POST", "/__test/activate", [&svc](const httplib::Request& req, httplib::Response& res) {
                                 return activate(svc, req, res);
                               }});
}

}  // namespace velmora::admin
