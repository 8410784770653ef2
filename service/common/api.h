#pragma once
// What every handler receives: the matched operation, the signed-in caller,
// the organisation and branch the request is scoped to, and the services.
// Areas register their handlers against catalogue operations with Api::on.
#include <httplib.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/errors.h"
#include "common/event_bus.h"
#include "common/permissions.h"
#include "common/rate_limit.h"
#include "common/read_cache.h"
#include "common/settings.h"
#include "common/test_switches.h"
#include "common/token.h"
#include "store/database.h"

namespace velmora {

// The id the dashboard sends for "every branch".
inline constexpr const char* kAllBranches = "00000000-0000-0000-0000-000000000000";

struct Caller {
  std::string user_id;
  std::string role;
  std::string name;
  std::string email;
  std::optional<std::string> org_id;
  std::optional<std::string> branch_id;
  std::set<std::string> branches;  // every branch a branch-bound role may work in
  std::int64_t authz_epoch = 1;

  bool platform() const { return role == "super_admin"; }
  bool owner() const { return role == "org_admin"; }
  // Roles that work in named branches only.
  bool branch_bound() const { return !platform() && !owner(); }
  bool may_see_branch(const std::string& id) const { return !branch_bound() || branches.count(id) != 0; }
};

struct Scope {
  std::optional<std::string> org_id;     // none: a platform operator who chose no organisation
  std::optional<std::string> branch_id;  // none: every branch the caller may see
};

struct BranchRef {
  std::string id;
  std::string org_id;
  std::string kind;
};

// Look-ups the middleware needs from the areas that own users and branches.
struct Directory {
  std::function<std::optional<Caller>(const std::string& user_id)> caller;
  std::function<std::optional<BranchRef>(const std::string& branch_id)> branch;
  std::function<bool(const std::string& org_id)> org_exists;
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

  // The middleware's look-ups of the signed-in account and of the X-Branch-Id
  // branch, kept between requests. Every request that may write empties them
  // (see data_changed), so a removed account, a changed role or branch list,
  // or a switched-off organisation takes effect from the next request on.
  ReadCache<Caller> callers;
  ReadCache<BranchRef> branch_refs;
  std::optional<Caller> caller(const std::string& user_id);
  std::optional<BranchRef> branch(const std::string& branch_id);
  // Called by the server after every request other than GET, HEAD and
  // OPTIONS, before its answer is sent, whether it succeeded or not. Work that
  // changes accounts, organisations or branches outside such a request (a GET
  // that writes them, a timer) calls it after its commit.
  void data_changed();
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
  Scope scope;

  const std::string& param(const std::string& name) const { return params_.at(name); }
  std::optional<std::string> query(const std::string& name) const;
  // "true"/"false"/"1"/"0"; anything else is a 400.
  std::optional<bool> query_flag(const std::string& name) const;
  // The JSON object body; a 400 envelope when it is missing or not an object.
  const json& body();
  void reply(int status, const json& payload);
  void reply(const json& payload) { reply(200, payload); }
  // An answer already written as JSON text.
  void reply_text(int status, std::string json_text);

  const Caller& who() const;
  bool can(const std::string& key) const;
  void require(const std::string& key) const;
  // The organisation a request works on: `requested` (an org_id parameter)
  // when given, else the scope's. Refuses another organisation with 403.
  std::string organisation(const std::optional<std::string>& requested) const;
  // A branch the caller may act on, looked up and checked against the scope.
  BranchRef branch(const std::string& branch_id) const;

 private:
  std::map<std::string, std::string> params_;
  std::optional<json> body_;
};

struct Endpoint {
  bool sign_in = true;     // false: answered without a token
  std::string permission;  // empty: any signed-in caller
  std::function<void(Call&)> handle;
};

class Api {
 public:
  explicit Api(const Catalogue& catalogue) : catalogue_(catalogue) {}
  // Binds a handler to a catalogue operation ("GET /branches"); an operation
  // the catalogue does not list is a programming error and stops the start.
  void on(const std::string& op_key, Endpoint endpoint);
  const Endpoint* find(const Operation* op) const;
  const Catalogue& catalogue() const { return catalogue_; }
  std::size_t size() const { return endpoints_.size(); }

 private:
  const Catalogue& catalogue_;
  std::map<const Operation*, Endpoint> endpoints_;
};

// Authenticates the bearer token and resolves the X-Org-Id / X-Branch-Id scope.
void authenticate(Call& call);

}  // namespace velmora
