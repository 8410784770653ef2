/*
 * Gives a request's organisation and branch, and loads rows filtered by both id and organisation.
 * A miss becomes a 404 from load or a 422 naming the body field from reference.
 */
#include "common/scope.h"

#include "common/fields.h"

namespace velmora {

const std::string& Scope::org() const {
  if (org_id_.empty())
    throw errors::bad_request("choose an organisation first", {{"field", "org_id"}});
  return org_id_;
}

const BranchRef& Scope::required_branch(const char* field) const {
  if (!branch_) throw fields::invalid(field, fields::required_problem());
  return *branch_;
}

std::optional<store::Row> Scope::find(store::Tx& tx, store::Sql sql, const std::string& id) const {
  // The statement must take the id first and the organisation second; org() throws before any
  // query runs when no organisation was chosen.
  return tx.one(sql, {id, org()});
}

store::Row Scope::load(store::Tx& tx, store::Sql sql, const std::string& id, const NotFound& nf) const {
  auto row = find(tx, sql, id);
  if (!row) throw nf.error();
  return std::move(*row);
}

store::Row Scope::reference(store::Tx& tx, store::Sql sql, const std::string& id, const std::string& field) const {
  auto row = find(tx, sql, id);
  if (!row) throw fields::invalid(field, fields::not_found_problem());
  return std::move(*row);
}

}  // namespace velmora
