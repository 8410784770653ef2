#pragma once
// An operation is one declaration plus one function:
//
//   api.on("PATCH /branches/{branchId}", {
//       .access = Access::permission("branches.edit"),
//       .scope = From::path_branch("branchId"),
//       .body = &kBranchPatch,
//       .handle = patch_branch});
//
// Before the function runs the middleware has checked the token, resolved the
// scope (a foreign id answers as a missing one), checked the access at the
// branch the request names, and read the body against its fields. The function
// reads call.fields() and call.scope, reaches rows only through the scope, runs
// one db.write, publishes its live events after the commit, and replies.
#include <httplib.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/access.h"
#include "common/catalogue.h"
#include "common/errors.h"
#include "common/event_bus.h"
#include "common/fields.h"
#include "common/permissions.h"
#include "common/rate_limit.h"
#include "common/read_cache.h"
#include "common/scope.h"
#include "common/settings.h"
#include "common/test_switches.h"
#include "common/token.h"
#include "store/database.h"

namespace velmora {

using fields::Fields;

// Look-ups the middleware needs from the areas that own users and branches.
struct Directory {
  std::function<std::optional<Caller>(const std::string& user_id)> caller;
  std::function<std::optional<BranchRef>(const std::string& branch_id)> branch;
  std::function<bool(const std::string& org_id)> org_exists;
};

// An address outside the API catalogue that an area answers itself: a picture
// the dashboard shows by address, or (on the loopback address, with test
// switches on) a test switch. Answers true when it handled the request.
using RawHandler = std::function<bool(const httplib::Request&, httplib::Response&)>;
struct RawRoute {
  std::string method;
  std::string prefix;  // the path begins with it
  RawHandler handle;
};

struct Services {
  Settings settings;
  store::Database& db;
  EventBus& bus;
  Clock& clock;
  const TokenSigner& signer;
  const PermissionCatalogue& permissions;
  RateLimiter& login_limiter;
  FaultSwitch& faults;
  Outbox& outbox;
  Directory directory;
  std::atomic<int> open_streams{0};
  std::vector<RawRoute> files;          // served to anyone, before the site
  std::vector<RawRoute> test_switches;  // only with --test-switches, on a loopback socket

  // The middleware's look-ups of the signed-in account and of branches, kept
  // between requests. Every committed write that changes accounts,
  // organisations or branches empties them (the store reports the tables a
  // commit changed), so a switched-off account or a changed role takes effect
  // from the next request on.
  ReadCache<Caller> callers;
  ReadCache<BranchRef> branch_refs;
  std::optional<Caller> caller(const std::string& user_id);
  std::optional<BranchRef> branch(const std::string& branch_id);
  // Empties the look-ups; called for the commits that concern them.
  void directory_changed();
  // Connects directory_changed to the store's commits.
  void watch_directory();
};

class Call {
 public:
  Call(const httplib::Request& req, httplib::Response& res, const Match& match, Services& svc)
      : req(req), res(res), op(*match.op), svc(svc), params_(match.params) {}

  const httplib::Request& req;
  httplib::Response& res;
  const Operation& op;
  Services& svc;
  std::optional<Caller> caller;
  std::int64_t token_expires_at = 0;  // epoch seconds
  Scope scope;

  const std::string& param(const std::string& name) const { return params_.at(name); }
  std::optional<std::string> query(const std::string& name) const;
  // "true"/"false"/"1"/"0"; anything else is a 422 naming the parameter.
  std::optional<bool> query_flag(const std::string& name) const;
  // The body as its fields' rules cleaned it (an empty object for operations without a body).
  const json& fields() const { return fields_; }
  // The JSON object body as sent (middleware and form operations only).
  const json& raw_body();
  // A bare JSON list body is read as {name: list} (see Endpoint::list_field).
  void accept_list_as(const char* name) { list_field_ = name; }

  void reply(int status, const json& payload);
  void reply(const json& payload) { reply(200, payload); }
  // An answer already written as JSON text.
  void reply_text(int status, std::string json_text);

  const Caller& who() const;
  // Whether the caller holds `key` at the branch the request names.
  bool can(const std::string& key) const;
  void require(const std::string& key) const;
  // A branch of this organisation the caller may act at, holding the operation's
  // permission there: 404 for a missing or foreign id, 403 otherwise.
  BranchRef at_branch(const std::string& branch_id) const;

  // Set by the middleware.
  void set_fields(json f) { fields_ = std::move(f); }
  const std::string& required_permission() const { return permission_; }
  void set_required_permission(std::string key) { permission_ = std::move(key); }

 private:
  std::map<std::string, std::string> params_;
  std::optional<json> body_;
  const char* list_field_ = nullptr;
  json fields_ = json::object();
  std::string permission_;
};

struct Endpoint {
  Access access;
  From scope = From::caller();
  // The body's fields; required exactly for the catalogue's JSON-body operations.
  const Fields* body = nullptr;
  // Operations whose body is a bare JSON list: the list is read as this field of an object.
  const char* list_field = nullptr;
  std::function<void(Call&)> handle;
};

class Api {
 public:
  Api(const Catalogue& catalogue, const PermissionCatalogue& permissions)
      : catalogue_(catalogue), permissions_(permissions) {}
  // Binds a handler to a catalogue operation ("GET /branches"). An operation the
  // catalogue does not list, a second binding, a permission key the permission
  // catalogue does not know, or a body declaration that does not fit the
  // operation's kind is a programming error: std::logic_error stops the start.
  void on(const std::string& op_key, Endpoint endpoint);
  const Endpoint* find(const Operation* op) const;
  const Catalogue& catalogue() const { return catalogue_; }
  std::size_t size() const { return endpoints_.size(); }
  // Every bound operation with its declaration.
  std::vector<std::pair<const Operation*, const Endpoint*>> bound() const;

 private:
  const Catalogue& catalogue_;
  const PermissionCatalogue& permissions_;
  std::map<const Operation*, Endpoint> endpoints_;
};

// The middleware's steps, in order: who is calling (token), where the request
// works (scope), whether the caller may (access), what it sent (fields).
void authenticate(Call& call);
void resolve_scope(Call& call, const Endpoint& ep);
void check_access(Call& call, const Endpoint& ep);
void read_fields(Call& call, const Endpoint& ep);

}  // namespace velmora
