/*
 * Turns a person's roles, overrides and the catalogue into a yes or no per permission, with
 * limits. decide() judges one key at one branch; compute_at runs it over every visible key.
 * rights_of caches results by user, branch and authz epoch. For a branch-bound person with no
 * branch named, it intersects what each of their branches allows, while rights_anywhere takes the
 * union.
 */
#include "common/rights.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace velmora {

using nlohmann::json;

namespace {

const char* kNumericLimits[] = {"max_amount", "max_percent", "max_value", "max_age_minutes"};

// The limits of several grants together: a kind is limited only when every
// grant limits it (to the largest of their values); "own" only when every grant says so.
json merged_limits(const std::vector<const json*>& grants) {
  json out = json::object();
  if (grants.empty()) return out;
  for (const char* kind : kNumericLimits) {
    std::optional<std::int64_t> most;
    bool every = true;
    for (const json* g : grants) {
      auto it = g->find(kind);
      if (it == g->end() || !it->is_number()) {
        every = false;
        break;
      }
      // The first grant seeds most with its own value, so most ends as the largest: grants of
      // max_amount 100 and 250 merge to 250, and one grant without it drops the limit.
      most = std::max(most.value_or(it->get<std::int64_t>()), it->get<std::int64_t>());
    }
    if (every && most) out[kind] = *most;
  }
  // An empty list has already returned above, so "own" is never set for no grants, even though
  // all_of would be true.
  bool own = std::all_of(grants.begin(), grants.end(), [](const json* g) { return g->value("own", false); });
  if (own) out["own"] = true;
  return out;
}

const AccessOverride* override_at(const PersonAccess& a, const std::string& key, const std::optional<std::string>& branch) {
  const AccessOverride* everywhere = nullptr;
  for (const auto& o : a.overrides) {
    if (o.capability != key) continue;
    // An override for this exact branch wins at once; one for every branch is used only if none
    // matches the branch. With no branch named, only every-branch overrides can match.
    if (branch && o.branch_id == branch) return &o;
    if (!o.branch_id) everywhere = &o;
  }
  return everywhere;
}

class RightsCache {
 public:
  std::shared_ptr<const Rights> get(const std::string& key) {
    std::lock_guard lk(mu_);
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second;
  }
  void put(const std::string& key, std::shared_ptr<const Rights> rights) {
    std::lock_guard lk(mu_);
    // Entries of older epochs are never asked for again; a full cache simply starts over.
    if (entries_.size() >= kLimit) entries_.clear();
    entries_[key] = std::move(rights);
  }

 private:
  static constexpr std::size_t kLimit = 20000;
  std::mutex mu_;
  std::unordered_map<std::string, std::shared_ptr<const Rights>> entries_;
};

RightsCache& cache() {
  static RightsCache c;
  return c;
}

Rights compute_at(const PermissionCatalogue& catalogue, const Caller& person, const std::optional<std::string>& branch) {
  Rights r;
  for (const auto& key : catalogue.visible()) {
    auto d = decide(catalogue, person, key, branch);
    if (d.effective) {
      r.capabilities.insert(key);
      if (!d.limits.empty()) r.limits[key] = std::move(d.limits);
    } else if (person.access && person.access->ask_manager.count(key)) {
      r.ask_manager.insert(key);
    }
  }
  return r;
}

}  // namespace

int rank_of(const std::string& kind) {
  // Any other kind, the till roles included, ranks 1.
  if (kind == "super_admin") return 4;
  if (kind == "org_admin") return 3;
  if (kind == "branch_manager") return 2;
  return 1;
}

bool till_role_kind(const std::string& kind) { return kind == "teller" || kind == "waiter" || kind == "kitchen"; }

Decision decide(const PermissionCatalogue& catalogue, const Caller& person, const std::string& key,
                const std::optional<std::string>& branch, bool explain) {
  Decision d;
  auto step = [&](RightsStep s) {
    if (explain) d.steps.push_back(std::move(s));
  };
  const PermissionEntry* entry = catalogue.entry(key);
  // Operators hold every key, even unknown or legacy ones, because this check comes before the
  // catalogue lookup.
  if (person.platform()) {
    step({"owner"});
    d.effective = true;
    return d;
  }
  if (!entry || entry->legacy()) {
    step({"not_held"});
    return d;
  }
  if (person.owner()) {
    step({"owner"});
    if (entry->is_protected) step({"protected"});
    d.effective = true;
    return d;
  }
  const PersonAccess* a = person.access.get();
  if (!a || !a->active) {
    step({"inactive"});
    return d;
  }
  if (branch && !person.works_at(*branch)) {
    step({"not_held"});
    return d;
  }

  // Always on for the kind of a role that applies here.
  for (const auto& role : a->roles)
    if (role.applies_at(branch) && entry->core.count(role.kind)) {
      // This returns before overrides are examined, so a deny override cannot remove a core key.
      step({"core", role.name_en, role.name_ar, true, true});
      d.effective = true;
      return d;
    }

  std::vector<const json*> granting;
  for (const auto& role : a->roles) {
    bool here = role.applies_at(branch);
    auto g = role.grants.find(key);
    bool grants = g != role.grants.end();
    // In explain mode every role is recorded, including roles that do not apply here or do not
    // grant the key.
    step({"assignment", role.name_en, role.name_ar, here, grants});
    if (here && grants) granting.push_back(&g->second);
  }
  d.effective = !granting.empty();
  d.limits = merged_limits(granting);

  if (const AccessOverride* o = override_at(*a, key, branch)) {
    if (o->allow) {
      step({"override_allow"});
      // An allow override replaces the merged role limits only when it carries an object.
      if (o->limits.is_object()) d.limits = o->limits;
      d.effective = true;
    } else {
      step({"override_deny"});
      d.effective = false;
    }
  } else if (!d.effective) {
    step({"not_held"});
  }

  if (!d.effective) {
    d.limits = json::object();
    if (a->ask_manager.count(key)) step({"ask_manager"});
  } else if (!d.limits.empty()) {
    step({"limit"});
  }
  return d;
}

std::shared_ptr<const Rights> rights_of(const PermissionCatalogue& catalogue, const Caller& person,
                                        const std::optional<std::string>& branch) {
  // For example, user u1 with no branch at epoch 7 gives "u1|*|7"; a raised epoch makes a new key,
  // so stale entries are never looked up again.
  std::string key = person.user_id;
  key += '|';
  key += branch ? *branch : std::string("*");
  key += '|';
  key += std::to_string(person.authz_epoch);
  if (auto hit = cache().get(key)) return hit;

  auto rights = std::make_shared<Rights>();
  // Computed directly when a branch is named, when the person is not branch-bound, or when they
  // list no branches.
  if (branch || !person.branch_bound() || person.branches.empty()) {
    *rights = compute_at(catalogue, person, branch);
  } else {
    // Every branch they work at: what all of them allow.
    bool first = true;
    for (const auto& b : person.branches) {
      // Each branch goes through rights_of, so per-branch results are cached as well.
      auto here = rights_of(catalogue, person, b);
      if (first) {
        *rights = *here;
        first = false;
        continue;
      }
      std::set<std::string> both;
      std::set_intersection(rights->capabilities.begin(), rights->capabilities.end(), here->capabilities.begin(),
                            here->capabilities.end(), std::inserter(both, both.begin()));
      rights->capabilities = std::move(both);
    }
    // After the intersection, limits of keys no longer held are removed, and ask_manager is
    // rebuilt against the intersected set.
    std::erase_if(rights->limits, [&](const auto& kv) { return !rights->capabilities.count(kv.first); });
    rights->ask_manager.clear();
    if (person.access)
      for (const auto& k : person.access->ask_manager)
        if (!rights->capabilities.count(k)) rights->ask_manager.insert(k);
  }
  std::shared_ptr<const Rights> out = std::move(rights);
  cache().put(key, out);
  return out;
}

Rights rights_anywhere(const PermissionCatalogue& catalogue, const Caller& person) {
  if (!person.branch_bound() || person.branches.empty()) return *rights_of(catalogue, person, std::nullopt);
  Rights out;
  for (const auto& b : person.branches) {
    auto here = rights_of(catalogue, person, b);
    out.capabilities.insert(here->capabilities.begin(), here->capabilities.end());
    for (const auto& [k, v] : here->limits) out.limits.emplace(k, v);
  }
  if (person.access)
    for (const auto& k : person.access->ask_manager)
      if (!out.capabilities.count(k)) out.ask_manager.insert(k);
  return out;
}

bool holds(const PermissionCatalogue& catalogue, const Caller& caller, const std::string& key,
           const std::optional<std::string>& branch) {
  if (caller.platform()) return true;
  if (branch && !caller.works_at(*branch)) return false;
  // An owner who passed the branch check above holds every catalogued key that is not legacy,
  // without going through rights_of.
  if (caller.owner()) {
    const PermissionEntry* e = catalogue.entry(key);
    return e && !e->legacy();
  }
  return rights_of(catalogue, caller, branch)->capabilities.count(key) != 0;
}

}  // namespace velmora
