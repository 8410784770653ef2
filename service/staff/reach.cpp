/*
 * Answers permission questions for the staff area by asking the shared rights check at specific
 * branches of the caller's organisation, and supplies the time zone and business date that staff
 * records are kept in. The list helpers build on holds_at; the for_any and for_all pair turns to a
 * branch-free grant only when the list is empty; the everywhere checks read the organisation's
 * branch list inside the caller's transaction.
 */
#include "staff/reach.h"

#include <algorithm>

#include <velmora/core/business_time.hpp>

#include "common/rights.h"

namespace velmora::staff {

std::vector<std::string> org_branch_ids(store::Tx& tx, const std::string& org_id) {
  std::vector<std::string> out;
  // Sorted by id, so callers get the same order on each call.
  for (const auto& r : tx.query("SELECT id FROM branches WHERE org_id = ? ORDER BY id", {org_id})) out.push_back(r.text(0));
  return out;
}

bool holds_at(const Call& call, const std::string& key, const std::string& branch_id) {
  return holds(call.svc.permissions, call.who(), key, branch_id);
}

bool holds_at_all(const Call& call, const std::string& key, const std::vector<std::string>& branch_ids) {
  // An empty list gives false here, whereas std::all_of alone would give true for an empty range.
  return !branch_ids.empty() &&
         std::all_of(branch_ids.begin(), branch_ids.end(), [&](const std::string& b) { return holds_at(call, key, b); });
}

bool holds_at_any(const Call& call, const std::string& key, const std::vector<std::string>& branch_ids) {
  return std::any_of(branch_ids.begin(), branch_ids.end(), [&](const std::string& b) { return holds_at(call, key, b); });
}

namespace {
bool unbound_holds(const Call& call, const std::string& key) {
  // A branch-bound caller is refused outright, even when their role holds the grant without a
  // branch.
  return !call.who().branch_bound() && holds(call.svc.permissions, call.who(), key, std::nullopt);
}
}  // namespace

bool holds_for_any(const Call& call, const std::string& key, const std::vector<std::string>& branch_ids) {
  return branch_ids.empty() ? unbound_holds(call, key) : holds_at_any(call, key, branch_ids);
}

bool holds_for_all(const Call& call, const std::string& key, const std::vector<std::string>& branch_ids) {
  return branch_ids.empty() ? unbound_holds(call, key) : holds_at_all(call, key, branch_ids);
}

bool holds_everywhere(const Call& call, store::Tx& tx, const std::string& key) {
  auto all = org_branch_ids(tx, call.scope.org());
  // A shop without branches yet: the role's own grants decide.
  if (all.empty()) return holds(call.svc.permissions, call.who(), key, std::nullopt);
  return holds_at_all(call, key, all);
}

void require_everywhere(const Call& call, store::Tx& tx, const std::string& key) {
  if (!holds_everywhere(call, tx, key)) throw errors::missing_permission(key);
}

std::string branch_for(const Call& call, store::Tx& tx, const std::string& branch_id, const std::string& field,
                       const std::string& key) {
  // The branch is checked against this organisation before any rights check, so an id from
  // elsewhere fails on the field and not as a permission refusal.
  call.scope.reference(tx, "SELECT id FROM branches WHERE id = ? AND org_id = ?", branch_id, field);
  if (!holds_at(call, key, branch_id))
    throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: you don't work at that branch", "أنت لا تعمل في هذا الفرع");
  return branch_id;
}

std::string org_zone(store::Tx& tx, const std::string& org_id) {
  auto r = tx.one("SELECT timezone FROM orgs WHERE id = ?", {org_id});
  // Falls back to Africa/Cairo when the organisation row is missing; branch_zone in turn falls
  // back to this.
  return r ? r->text(0) : "Africa/Cairo";
}

std::string branch_zone(store::Tx& tx, const std::string& org_id, const std::string& branch_id) {
  auto r = tx.one("SELECT timezone FROM branches WHERE id = ? AND org_id = ?", {branch_id, org_id});
  return r ? r->text(0) : org_zone(tx, org_id);
}

std::string today(const Call& call, const std::string& zone) {
  auto d = core::business_date(zone, call.svc.clock.now_millis());
  // If business_date gives no date for the stored zone, the date is taken in Africa/Cairo instead.
  if (!d) d = core::business_date("Africa/Cairo", call.svc.clock.now_millis());
  return *d;
}

}  // namespace velmora::staff
