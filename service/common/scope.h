#pragma once
// Where an operation's organisation and branch come from, and the scope a
// handler reaches rows through. A request naming another organisation's record
// is answered exactly as one naming a record that does not exist.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "common/errors.h"
#include "store/database.h"

namespace velmora {

// The id the dashboard sends for "every branch".
inline constexpr const char* kAllBranches = "00000000-0000-0000-0000-000000000000";

struct PersonAccess;  // common/rights.h

struct Caller {
  std::string user_id;
  std::string role;
  std::string name;
  std::string email;
  std::optional<std::string> org_id;
  std::optional<std::string> branch_id;
  std::set<std::string> branches;  // every branch a branch-bound role may work in
  std::int64_t authz_epoch = 1;    // the permission profile's version (grants, overrides)
  std::int64_t session_epoch = 1;  // tokens issued before it are no longer good
  // The roles, overrides and policy the person's rights come from (null for
  // owners and operators, who hold everything).
  std::shared_ptr<const PersonAccess> access;

  bool platform() const { return role == "super_admin"; }
  bool owner() const { return role == "org_admin"; }
  // Roles that work in named branches only.
  bool branch_bound() const { return !platform() && !owner(); }
  bool works_at(const std::string& branch_id) const { return !branch_bound() || branches.count(branch_id) != 0; }
};

struct BranchRef {
  std::string id;
  std::string org_id;
  std::string kind;  // branch | warehouse
};

// The refusal for a record that is missing (or belongs to another organisation).
struct NotFound {
  const char* code;
  const char* en;
  const char* ar;
  ApiError error() const { return ApiError(404, code, std::string("Not found: ") + en, ar); }
};
inline constexpr NotFound kNoBranch{"BRANCH_NOT_FOUND", "no such branch", "الفرع غير موجود"};
inline constexpr NotFound kNoOrg{"ORG_NOT_FOUND", "no such organisation", "المنشأة غير موجودة"};

// Declared per operation: where its organisation and branch come from.
class From {
 public:
  enum class Source { Caller, PathOrg, QueryOrg, BodyOrg, PathBranch, QueryBranch, None };

  // The caller's organisation (an operator's from X-Org-Id); the branch X-Branch-Id names, if any.
  static From caller() { return From(Source::Caller, ""); }
  // The organisation in this path parameter.
  static From path_org(const char* param) { return From(Source::PathOrg, param); }
  // The organisation in this query parameter, else the caller's.
  static From query_org(const char* param = "org_id") { return From(Source::QueryOrg, param); }
  // The organisation in this body field, else the caller's.
  static From body_org(const char* field = "org_id") { return From(Source::BodyOrg, field); }
  // The branch in this path parameter, and its organisation.
  static From path_branch(const char* param) { return From(Source::PathBranch, param); }
  // The branch in this query parameter, else the one X-Branch-Id names.
  static From query_branch(const char* param = "branch_id") { return From(Source::QueryBranch, param); }
  // No organisation: public operations.
  static From none() { return From(Source::None, ""); }

  // The all-branches id may stand for every branch the caller may act on.
  From& every_branch_allowed() {
    all_allowed_ = true;
    return *this;
  }
  // A branch must be named (a warehouse counts).
  From& branch_required() {
    branch_required_ = true;
    return *this;
  }

  Source source() const { return source_; }
  const std::string& name() const { return name_; }
  bool all_allowed() const { return all_allowed_; }
  bool branch_required_flag() const { return branch_required_; }

 private:
  From(Source s, std::string name) : source_(s), name_(std::move(name)) {}
  Source source_;
  std::string name_;
  bool all_allowed_ = false;
  bool branch_required_ = false;
};

class Scope {
 public:
  Scope() = default;
  Scope(const Caller* caller, std::string org_id, std::optional<BranchRef> branch, bool all_branches)
      : caller_(caller), org_id_(std::move(org_id)), branch_(std::move(branch)), all_branches_(all_branches) {}

  // The organisation; a 400 asking to choose one when an operator has not.
  const std::string& org() const;
  bool has_org() const { return !org_id_.empty(); }
  // The one branch the request names.
  const std::optional<BranchRef>& branch() const { return branch_; }
  // The branch, or a 400 naming `field` when the request named none.
  const BranchRef& required_branch(const char* field = "branch_id") const;
  // The request named every branch.
  bool all_branches() const { return all_branches_; }
  const Caller* caller() const { return caller_; }
  // Whether the caller may act at this branch (of this organisation).
  bool covers(const std::string& branch_id) const { return !caller_ || caller_->works_at(branch_id); }

  // The row `sql` picks with (id, organisation) as its two parameters; the
  // same 404 for a foreign id as for a missing one.
  store::Row load(store::Tx& tx, store::Sql sql, const std::string& id, const NotFound& nf) const;
  std::optional<store::Row> find(store::Tx& tx, store::Sql sql, const std::string& id) const;
  // An id a body names, checked the same way: a 422 naming `field` when it is
  // not a record of this organisation.
  store::Row reference(store::Tx& tx, store::Sql sql, const std::string& id, const std::string& field) const;

 private:
  const Caller* caller_ = nullptr;
  std::string org_id_;
  std::optional<BranchRef> branch_;
  bool all_branches_ = false;
};

}  // namespace velmora
