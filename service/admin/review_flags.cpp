/*
 * Lists an organisation's review flags and lets a reviewer mark them reviewed, one at a time or in
 * bulk; record_flag writes new ones. A flag with a branch is seen only when the caller's scope
 * covers that branch, and one without a branch is seen by anyone who passes the route's check.
 * Both review paths go through mark(), whose UPDATE touches only unreviewed rows, so a flag
 * reviewed a second time is reported as already handled.
 */
#include "admin/review_flags.h"

#include "common/crypto.h"

namespace velmora::admin {

namespace {

using namespace fields;

constexpr NotFound kNoFlag{"FLAG_NOT_FOUND", "no such flag", "البلاغ غير موجود"};

// Between 1 and 200 ids per request; the note, up to 500 characters, goes on every flag marked.
const Fields kBulk = {list("flag_ids", id("")).required().min(1).max(200), text("note").max(500).nullable()};

// Reads columns by position, so the SELECT in list_flags must keep this order: id, author name,
// reason, capability, occurred_at, reviewed_at, branch_id, note.
json flag_json(const store::Row& r) {
  return {{"id", r.text(0)},
          {"author_name", r.text(1)},
          {"reason", r.text(2)},
          {"capability", r.text(3)},
          {"occurred_at", r.text(4)},
          {"reviewed_at", r.opt_text(5) ? json(*r.opt_text(5)) : json(nullptr)},
          {"branch_id", r.opt_text(6) ? json(*r.opt_text(6)) : json(nullptr)},
          {"note", r.opt_text(7) ? json(*r.opt_text(7)) : json(nullptr)}};
}

void list_flags(Call& call) {
  // Pending flags only by default; the bound flag in "? OR reviewed_at IS NULL" lets every flag
  // through when true. The branch filter runs here after the query, newest first with id breaking
  // ties.
  bool reviewed = call.query_flag("include_reviewed").value_or(false);
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : tx.query(
             "SELECT f.id, u.name, f.reason, f.capability, f.occurred_at, f.reviewed_at, f.branch_id, f.note "
             "FROM review_flags f JOIN users u ON u.id = f.author_id "
             "WHERE f.org_id = ? AND (? OR f.reviewed_at IS NULL) ORDER BY f.occurred_at DESC, f.id",
             {call.scope.org(), reviewed}))
      if (r.is_null(6) || call.scope.covers(r.text(6))) out.push_back(flag_json(r));
  });
  call.reply(out);
}

// Marks one flag reviewed; false when it was already.
bool mark(store::Tx& tx, const Call& call, const std::string& id, const json& note) {
  // True only when the UPDATE changed a row; requiring reviewed_at IS NULL means two reviews
  // racing on one flag leave one winner. A note that is not a string is stored as NULL.
  return tx.exec("UPDATE review_flags SET reviewed_at = ?, reviewed_by = ?, note = ? "
                 "WHERE id = ? AND org_id = ? AND reviewed_at IS NULL",
                 {store::instant(call.svc.clock.now_millis()), call.who().user_id,
                  note.is_string() ? store::Value(note.get<std::string>()) : store::Value(nullptr), id,
                  call.scope.org()}) > 0;
}

void review_one(Call& call) {
  const std::string id = call.param("flagId");
  call.svc.db.write([&](store::Tx& tx) {
    auto f = call.scope.load(tx, "SELECT id, branch_id, reviewed_at FROM review_flags WHERE id = ? AND org_id = ?", id, kNoFlag);
    // A flag in a branch outside the caller's scope answers as not found, the same as a missing
    // one.
    if (!f.is_null(1) && !call.scope.covers(f.text(1))) throw kNoFlag.error();
    // The single review stores no note; the note column is set to NULL.
    if (!mark(tx, call, id, nullptr))
      throw ApiError(409, "FLAG_HANDLED", "Conflict: Someone already reviewed this", "راجع أحدهم هذا البلاغ بالفعل");
  });
  call.reply({{"id", id}, {"reviewed", true}});
}

// Each flag on its own: one already reviewed or missing stays pending, the rest are marked.
void review_many(Call& call) {
  const json& f = call.fields();
  json resolved = json::array(), pending = json::array();
  call.svc.db.write([&](store::Tx& tx) {
    // Ids are handled in request order, so an id listed twice is marked the first time and
    // reported as already_reviewed the second.
    for (const auto& v : f["flag_ids"]) {
      const std::string id = v;
      auto row = call.scope.find(tx, "SELECT id, branch_id, reviewed_at FROM review_flags WHERE id = ? AND org_id = ?", id);
      // Missing flags and flags outside the scope both report not_found.
      if (!row || (!row->is_null(1) && !call.scope.covers(row->text(1))))
        pending.push_back({{"id", id}, {"reason", "not_found"}});
      else if (!mark(tx, call, id, f.value("note", json(nullptr))))
        pending.push_back({{"id", id}, {"reason", "already_reviewed"}});
      else
        resolved.push_back(id);
    }
  });
  call.reply({{"resolved", resolved}, {"pending", pending}});
}

}  // namespace

// The CHECK limits reason to three values. Deleting the organisation, branch or author deletes the
// flag, while deleting the reviewer only clears reviewed_by. The index follows the list query's
// filter on org_id and reviewed_at and its order by occurred_at.
std::vector<store::Migration> review_flag_migrations() {
  return {{"0501-review-flags",
           {"CREATE TABLE review_flags ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT REFERENCES branches(id) ON DELETE CASCADE,"
            " author_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
            " reason TEXT NOT NULL CHECK (reason IN ('stale_snapshot', 'unauthorized_offline', 'pin_wrong_branch')),"
            " capability TEXT NOT NULL,"
            " occurred_at TEXT NOT NULL,"
            " reviewed_at TEXT,"
            " reviewed_by TEXT REFERENCES users(id) ON DELETE SET NULL,"
            " note TEXT,"
            " created_at TEXT NOT NULL)",
            "CREATE INDEX review_flags_by_org ON review_flags (org_id, reviewed_at, occurred_at)"}}};
}

// reviewed_at stays NULL, so a new flag starts pending; occurred_at comes from the caller and
// created_at is `now`.
std::string record_flag(store::Tx& tx, const NewFlag& f, const std::string& now) {
  std::string id = crypto::uuid();
  tx.exec("INSERT INTO review_flags (id, org_id, branch_id, author_id, reason, capability, occurred_at, created_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          {id, f.org_id, store::nullable(f.branch_id), f.author_id, f.reason, f.capability, f.occurred_at, now});
  return id;
}

// All three routes need approvals.review; branch limits come from the scope checks in the
// handlers.
void install_review_flags(Api& api) {
  api.on("GET /authz/flags", {.access = Access::permission("approvals.review"), .handle = list_flags});
  api.on("POST /authz/flags/{flagId}/review", {.access = Access::permission("approvals.review"), .handle = review_one});
  api.on("POST /authz/flags/bulk-review",
         {.access = Access::permission("approvals.review"), .body = &kBulk, .handle = review_many});
}

}  // namespace velmora::admin
