#include "common/api.h"

#include <stdexcept>

namespace velmora {

namespace {
const std::string kCallers = "callers";
const std::string kBranches = "branches";
}  // namespace

std::optional<Caller> Services::caller(const std::string& user_id) {
  if (auto hit = callers.get(kCallers, user_id)) return *hit;
  // Taken before the read: an answer read before a later write is never kept as current.
  auto generation = callers.generation(kCallers);
  auto found = directory.caller(user_id);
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

void Services::data_changed() {
  callers.invalidate(kCallers);
  branch_refs.invalidate(kBranches);
}

std::optional<std::string> Call::query(const std::string& name) const {
  if (!req.has_param(name)) return std::nullopt;
  return req.get_param_value(name);
}

std::optional<bool> Call::query_flag(const std::string& name) const {
  auto v = query(name);
  if (!v) return std::nullopt;
  if (*v == "true" || *v == "1") return true;
  if (*v == "false" || *v == "0") return false;
  throw errors::bad_request(name + " must be true or false", {{"field", name}});
}

const json& Call::body() {
  if (!body_) {
    if (req.body.empty()) throw errors::bad_request("a JSON body is required");
    auto parsed = json::parse(req.body, nullptr, false);
    if (parsed.is_discarded()) throw errors::invalid_json();
    if (!parsed.is_object()) throw errors::bad_request("the body must be a JSON object");
    body_ = std::move(parsed);
  }
  return *body_;
}

// The body is moved in: set_content would copy it once more.
void Call::reply(int status, const json& payload) {
  reply_text(status, payload.dump(-1, ' ', false, json::error_handler_t::replace));
}

void Call::reply_text(int status, std::string json_text) {
  res.status = status;
  res.body = std::move(json_text);
  res.headers.erase("Content-Type");
  res.set_header("Content-Type", "application/json");
}

const Caller& Call::who() const {
  if (!caller) throw errors::unauthorized();
  return *caller;
}

bool Call::can(const std::string& key) const {
  const auto& c = who();
  return c.platform() || svc.permissions.grants(c.role).count(key) != 0;
}

void Call::require(const std::string& key) const {
  if (!can(key)) throw errors::missing_permission(key);
}

std::string Call::organisation(const std::optional<std::string>& requested) const {
  const auto& c = who();
  if (requested && !requested->empty()) {
    if (!c.platform() && requested != c.org_id)
      throw ApiError(403, "ORG_FORBIDDEN", "Forbidden: that organisation is not yours", "هذه المنشأة ليست تابعة لك");
    if (c.platform() && !svc.directory.org_exists(*requested)) throw errors::not_found("no such organisation");
    return *requested;
  }
  if (!scope.org_id) throw errors::bad_request("choose an organisation first", {{"field", "org_id"}});
  return *scope.org_id;
}

BranchRef Call::branch(const std::string& branch_id) const {
  const auto& c = who();
  auto b = svc.branch(branch_id);
  if (!b) throw ApiError(404, "BRANCH_NOT_FOUND", "Not found: no such branch", "الفرع غير موجود");
  if (!c.platform() && b->org_id != c.org_id)
    throw ApiError(403, "BRANCH_OTHER_ORG", "Forbidden: that branch belongs to another organisation",
                   "هذا الفرع تابع لمنشأة أخرى");
  if (c.platform() && scope.org_id && b->org_id != *scope.org_id)
    throw ApiError(403, "BRANCH_OTHER_ORG", "Forbidden: that branch belongs to another organisation",
                   "هذا الفرع تابع لمنشأة أخرى");
  if (!c.may_see_branch(b->id))
    throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: you don't work at that branch", "أنت لا تعمل في هذا الفرع");
  return *b;
}

void Api::on(const std::string& op_key, Endpoint endpoint) {
  const Operation* op = catalogue_.find(op_key);
  if (!op) throw std::logic_error("not in the API catalogue: " + op_key);
  if (endpoints_.count(op)) throw std::logic_error("registered twice: " + op_key);
  endpoints_.emplace(op, std::move(endpoint));
}

const Endpoint* Api::find(const Operation* op) const {
  auto it = endpoints_.find(op);
  return it == endpoints_.end() ? nullptr : &it->second;
}

void authenticate(Call& call) {
  auto header = call.req.get_header_value("Authorization");
  const std::string bearer = "Bearer ";
  if (header.size() <= bearer.size() || header.compare(0, bearer.size(), bearer) != 0) throw errors::unauthorized();
  auto claims = call.svc.signer.verify(header.substr(bearer.size()), call.svc.clock.now_seconds());
  if (!claims) throw errors::unauthorized("your session has expired or is not valid");
  auto caller = call.svc.caller(claims->user_id);
  // A removed or switched-off account loses its sessions at once.
  if (!caller || caller->org_id != claims->org_id) throw errors::unauthorized("your account is no longer active");
  call.caller = std::move(caller);
  const Caller& c = *call.caller;

  Scope scope;
  auto org_header = call.req.get_header_value("X-Org-Id");
  if (c.platform()) {
    if (!org_header.empty()) {
      if (!valid_param(ParamType::Id, org_header) || !call.svc.directory.org_exists(org_header))
        throw ApiError(404, "ORG_NOT_FOUND", "Not found: no such organisation", "المنشأة غير موجودة");
      scope.org_id = org_header;
    }
  } else {
    if (!org_header.empty() && org_header != c.org_id)
      throw ApiError(403, "ORG_FORBIDDEN", "Forbidden: that organisation is not yours", "هذه المنشأة ليست تابعة لك");
    scope.org_id = c.org_id;
  }
  call.scope = scope;

  auto branch_header = call.req.get_header_value("X-Branch-Id");
  if (!branch_header.empty() && branch_header != kAllBranches) {
    if (!valid_param(ParamType::Id, branch_header))
      throw ApiError(404, "BRANCH_NOT_FOUND", "Not found: no such branch", "الفرع غير موجود");
    auto b = call.branch(branch_header);
    call.scope.branch_id = b.id;
    if (!call.scope.org_id) call.scope.org_id = b.org_id;
  }
}

}  // namespace velmora
