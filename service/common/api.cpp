/*
 * Carries a request from its bearer token to a handler's Call. Services caches look-ups of callers
 * and branches, and any commit that touches the directory tables empties those caches. Call gives
 * handlers lazy access to the query, the body, the caller and permission checks. The four
 * middleware steps must run in their declared order: scope resolution reads the caller that
 * authenticate stores, and check_access tests permissions at the branch that resolve_scope picked.
 * Api::on refuses at start-up any binding that does not fit the catalogue.
 */
#include "common/api.h"

#include <stdexcept>

#include "common/rights.h"

namespace velmora {

namespace {
// Each cache keeps all its entries under this one name, so a single invalidate call empties the
// whole cache.
const std::string kCallers = "callers";
const std::string kBranches = "branches";
}  // namespace

// ---- services ---------------------------------------------------------------------------

std::optional<Caller> Services::caller(const std::string& user_id) {
  if (auto hit = callers.get(kCallers, user_id)) return *hit;
  // Taken before the read: an answer read before a later write is never kept as current.
  auto generation = callers.generation(kCallers);
  auto found = directory.caller(user_id);
  // Only accounts that exist are stored, so an unknown user id goes to the directory again on
  // every request.
  if (found) callers.put(kCallers, user_id, generation, std::make_shared<const Caller>(*found));
  return found;
}

std::optional<BranchRef> Services::branch(const std::string& branch_id) {
  if (auto hit = branch_refs.get(kBranches, branch_id)) return *hit;
  auto generation = branch_refs.generation(kBranches);
  auto found = directory.branch(branch_id);
  // Only branches that exist are kept: ids that match nothing cannot fill the cache.
  if (found) branch_refs.put(kBranches, branch_id, generation, std::make_shared<const BranchRef>(*found));
  return found;
}

void Services::directory_changed() {
  callers.invalidate(kCallers);
  branch_refs.invalidate(kBranches);
  // Open streams check their caller's account again.
  bus.wake_all();
}

void Services::watch_directory() {
  // Runs for each commit and stops at the first listed table that changed, so a commit touching
  // both users and branches empties the caches once.
  db.on_commit([this](const store::ChangedTables& tables) {
    for (const char* t : {"users", "user_branches", "orgs", "branches"})
      if (tables.count(std::string_view(t))) {
        directory_changed();
        return;
      }
  });
}

// ---- the call -----------------------------------------------------------------------------

std::optional<std::string> Call::query(const std::string& name) const {
  // An absent parameter gives nullopt; one sent empty ("?q=") gives an empty string, which
  // resolve_scope treats as absent.
  if (!req.has_param(name)) return std::nullopt;
  return req.get_param_value(name);
}

std::optional<bool> Call::query_flag(const std::string& name) const {
  auto v = query(name);
  if (!v) return std::nullopt;
  // Only these four exact spellings count, case-sensitively: "True" or "yes" fall through to the
  // field error.
  if (*v == "true" || *v == "1") return true;
  if (*v == "false" || *v == "0") return false;
  throw fields::invalid(name, {"type", "must be true or false", "يجب أن يكون true أو false", {}});
}

const json& Call::raw_body() {
  // Parsed at most once and kept in body_, so list wrapping must be switched on before the first
  // call. With list_field "items", a body [1,2] becomes {"items":[1,2]}; a bare number or string
  // still fails the object test.
  if (!body_) {
    if (req.body.empty()) throw errors::bad_request("a JSON body is required");
    // With exceptions off, malformed text yields a discarded value instead of a throw.
    auto parsed = json::parse(req.body, nullptr, false);
    if (parsed.is_discarded()) throw errors::invalid_json();
    if (list_field_ && parsed.is_array()) parsed = json{{list_field_, std::move(parsed)}};
    if (!parsed.is_object()) throw errors::bad_request("the body must be a JSON object");
    body_ = std::move(parsed);
  }
  return *body_;
}

// The body is moved in: set_content would copy it once more.
void Call::reply(int status, const json& payload) {
  // Compact output with non-ASCII text kept as UTF-8; invalid UTF-8 inside strings is replaced
  // rather than making dump throw.
  reply_text(status, payload.dump(-1, ' ', false, json::error_handler_t::replace));
}

void Call::reply_text(int status, std::string json_text) {
  res.status = status;
  res.body = std::move(json_text);
  // httplib's set_header adds a value instead of replacing one, so any earlier Content-Type is
  // erased first to leave exactly one.
  res.headers.erase("Content-Type");
  res.set_header("Content-Type", "application/json");
}

const Caller& Call::who() const {
  // Handlers can call this instead of testing call.caller; with no stored caller it throws
  // errors::unauthorized.
  if (!caller) throw errors::unauthorized();
  return *caller;
}

bool Call::can(const std::string& key) const {
  std::optional<std::string> at;
  // The test is made at the scope's branch; an organisation-wide or all-branches request leaves
  // `at` empty, and holds receives nullopt.
  if (scope.branch()) at = scope.branch()->id;
  return holds(svc.permissions, who(), key, at);
}

void Call::require(const std::string& key) const {
  if (!can(key)) throw errors::missing_permission(key);
}

BranchRef Call::at_branch(const std::string& branch_id) const {
  const Caller& c = who();
  // A malformed id skips the look-up and fails as a missing one; a branch of another organisation
  // gets the same error, so its existence is not revealed.
  auto b = valid_param(ParamType::Id, branch_id) ? svc.branch(branch_id) : std::nullopt;
  if (!b || b->org_id != scope.org()) throw kNoBranch.error();
  if (!c.works_at(b->id))
    throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: you don't work at that branch", "أنت لا تعمل في هذا الفرع");
  // Tested only when check_access recorded a key (Permission endpoints), and at this branch rather
  // than at the scope's branch.
  if (!permission_.empty() && !holds(svc.permissions, c, permission_, b->id))
    throw errors::missing_permission(permission_);
  return *b;
}

// ---- the middleware -------------------------------------------------------------------------

void authenticate(Call& call) {
  auto header = call.req.get_header_value("Authorization");
  const std::string bearer = "Bearer ";
  // The prefix is matched case-sensitively and must be followed by at least one character, so a
  // header of exactly "Bearer " is rejected.
  if (header.size() <= bearer.size() || header.compare(0, bearer.size(), bearer) != 0) throw errors::unauthorized();
  auto claims = call.svc.signer.verify(header.substr(bearer.size()), call.svc.clock.now_seconds());
  if (!claims) throw errors::unauthorized("your session has expired or is not valid");
  // The claims were checked against the current clock; the account is then read through the cache,
  // so the directory is read only on a miss or after directory_changed.
  auto caller = call.svc.caller(claims->user_id);
  // A removed or switched-off account, or one whose role or branches changed
  // since the token was issued, loses its sessions at once.
  if (!caller || caller->org_id != claims->org_id || caller->session_epoch != claims->epoch)
    throw errors::unauthorized("your account has changed; sign in again");
  call.caller = std::move(caller);
  call.token_expires_at = claims->expires_at;
}

namespace {

// An organisation id a request names: the caller's own, or (operators) any that exists.
std::string named_org(const Call& call, const std::string& id) {
  const Caller& c = call.who();
  // The format is checked before any look-up, and every failure gives the same kNoOrg error, so a
  // foreign organisation looks the same as one that does not exist.
  if (!valid_param(ParamType::Id, id)) throw kNoOrg.error();
  if (c.platform()) {
    if (!call.svc.directory.org_exists(id)) throw kNoOrg.error();
  } else if (id != c.org_id) {
    throw kNoOrg.error();
  }
  return id;
}

// The caller's organisation: their own, or the one an operator chose with X-Org-Id.
std::string caller_org(const Call& call) {
  const Caller& c = call.who();
  auto header = call.req.get_header_value("X-Org-Id");
  // Non-operators may send X-Org-Id only as their own organisation, or not at all.
  if (!c.platform()) {
    if (!header.empty() && header != c.org_id)
      throw ApiError(403, "ORG_FORBIDDEN", "Forbidden: that organisation is not yours", "هذه المنشأة ليست تابعة لك");
    return *c.org_id;
  }
  // An operator without the header gets an empty org, meaning none chosen; resolve_scope may fill
  // it in from the branch.
  return header.empty() ? std::string() : named_org(call, header);
}

// A branch a request names, in `org` when one is known.
BranchRef named_branch(const Call& call, const std::string& id, const std::string& org) {
  const Caller& c = call.who();
  auto b = valid_param(ParamType::Id, id) ? call.svc.branch(id) : std::nullopt;
  if (!b) throw kNoBranch.error();
  // Non-operators reach only branches of their own organisation, and once an org is fixed the
  // branch must belong to it. Both failures answer as a missing branch; only a reachable branch
  // where the caller does not work gets a 403.
  if ((!c.platform() && b->org_id != c.org_id) || (!org.empty() && b->org_id != org)) throw kNoBranch.error();
  if (!c.works_at(b->id))
    throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: you don't work at that branch", "أنت لا تعمل في هذا الفرع");
  return *b;
}

}  // namespace

void resolve_scope(Call& call, const Endpoint& ep) {
  const From& from = ep.scope;
  // Endpoints without a scope source, or calls without a caller, get an empty scope: no org, no
  // branch, no all-branches flag.
  if (from.source() == From::Source::None || !call.caller) {
    call.scope = Scope(nullptr, "", std::nullopt, false);
    return;
  }
  std::string org;
  switch (from.source()) {
    case From::Source::PathOrg: org = named_org(call, call.param(from.name())); break;
    // An empty query value counts as missing and falls back to X-Org-Id or to the caller's own
    // organisation.
    case From::Source::QueryOrg: {
      auto q = call.query(from.name());
      org = q && !q->empty() ? named_org(call, *q) : caller_org(call);
      break;
    }
    case From::Source::BodyOrg: {
      const json& body = call.raw_body();
      auto it = body.find(from.name());
      // A missing or null field falls back the same way; any non-string value is a field error
      // that names the field.
      if (it == body.end() || it->is_null()) {
        org = caller_org(call);
      } else {
        if (!it->is_string()) throw fields::invalid(from.name(), {"type", "must be text", "يجب أن يكون نصًا", {}});
        org = named_org(call, it->get<std::string>());
      }
      break;
    }
    // Branch sources and the caller source take the organisation from the caller, or from an
    // operator's X-Org-Id.
    default: org = caller_org(call);
  }

  // The branch the operation's own parameter names, if it has one.
  std::optional<std::string> named;
  if (from.source() == From::Source::PathBranch) named = call.param(from.name());
  if (from.source() == From::Source::QueryBranch)
    if (auto q = call.query(from.name()); q && !q->empty()) named = *q;

  // X-Branch-Id is the branch the dashboard has selected: always checked, and
  // the request's branch when its own parameter names none.
  auto header = call.req.get_header_value("X-Branch-Id");
  std::optional<BranchRef> selected;
  // Resolved before the parameter is looked at, so an invalid or unreachable X-Branch-Id fails the
  // request even when the path names another branch.
  if (!header.empty() && header != kAllBranches) selected = named_branch(call, header, org);

  std::optional<BranchRef> branch;
  bool all = false;
  // Precedence is the operation's own parameter, then the header's branch, then all branches when
  // the header says kAllBranches. In the parameter, the all-branches marker is refused unless the
  // scope allows it.
  if (named) {
    if (*named == kAllBranches) {
      if (!from.all_allowed()) throw kNoBranch.error();
      all = true;
    } else {
      branch = named_branch(call, *named, org);
    }
  } else if (selected) {
    branch = selected;
  } else {
    all = header == kAllBranches;
  }
  // An operator without X-Org-Id, acting at a branch whose org_id is "o7", ends up with org "o7".
  if (org.empty() && branch) org = branch->org_id;
  // When the scope source has no parameter name, the error names "branch_id".
  if (from.branch_required_flag() && !branch && !all)
    throw fields::invalid(from.name().empty() ? "branch_id" : from.name(), fields::required_problem());
  // The scope holds a pointer into call.caller, so it stays valid only as long as this Call.
  call.scope = Scope(&*call.caller, org, branch, all);
}

void check_access(Call& call, const Endpoint& ep) {
  switch (ep.access.kind()) {
    case Access::Kind::Public:
    // Public and SignedIn need nothing more at this step.
    case Access::Kind::SignedIn: return;
    case Access::Kind::Operator:
      if (!call.who().platform()) throw errors::forbidden("only the platform's operators may do this");
      return;
    case Access::Kind::Permission:
      // Recorded before the check so that at_branch can later test the same key at any other
      // branch a handler names. require tests it at the scope's branch, which is why resolve_scope
      // must run first.
      call.set_required_permission(ep.access.key());
      call.require(ep.access.key());
      return;
  }
}

void read_fields(Call& call, const Endpoint& ep) {
  if (!ep.body) return;
  // Must come before raw_body, because raw_body keeps its first parse.
  if (ep.list_field) call.accept_list_as(ep.list_field);
  // The cleaned result replaces fields_, which otherwise stays an empty object.
  call.set_fields(fields::check(*ep.body, call.raw_body()));
}

// ---- binding ---------------------------------------------------------------------------------

void Api::on(const std::string& op_key, Endpoint endpoint) {
  // The checks run in this order, and each throws std::logic_error, so a wrong binding stops
  // start-up at the first problem. The returned pointer into the catalogue's operations is the map
  // key.
  const Operation* op = catalogue_.find(op_key);
  if (!op) throw std::logic_error("not in the API catalogue: " + op_key);
  if (endpoints_.count(op)) throw std::logic_error("registered twice: " + op_key);
  if (endpoint.access.kind() == Access::Kind::Permission && !permissions_.known(endpoint.access.key()))
    throw std::logic_error(op_key + " names a permission the catalogue does not know: " + endpoint.access.key());
  // Form and None operations must both declare no fields; only Json operations need them. A
  // catalogue entry with body "json" bound without .body throws "... sends a JSON body: declare
  // its fields".
  if ((op->body == BodyKind::Json) != (endpoint.body != nullptr))
    throw std::logic_error(op_key + (op->body == BodyKind::Json ? " sends a JSON body: declare its fields"
                                                                  : " sends no JSON body: declare none"));
  if (!endpoint.handle) throw std::logic_error(op_key + " has no handler");
  endpoints_.emplace(op, std::move(endpoint));
}

const Endpoint* Api::find(const Operation* op) const {
  auto it = endpoints_.find(op);
  // nullptr means nothing was bound to this operation.
  return it == endpoints_.end() ? nullptr : &it->second;
}

std::vector<std::pair<const Operation*, const Endpoint*>> Api::bound() const {
  std::vector<std::pair<const Operation*, const Endpoint*>> out;
  // All keys point into one operations vector, so the map order, and this list, follows the
  // catalogue's order. The Endpoint pointers refer to map nodes, which later insertions do not
  // move.
  for (const auto& [op, ep] : endpoints_) out.emplace_back(op, &ep);
  return out;
}

}  // namespace velmora
