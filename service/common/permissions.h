#pragma once
// Permission catalogue: every key with its tier, the roles that hold it by
// default or always, its limit kinds and labels. Read from the shared catalogue
// file built into the executable (the same file the site reads).
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr const char* kRoles[] = {"super_admin", "org_admin", "branch_manager", "teller", "waiter", "kitchen"};
bool is_role(std::string_view role);

// One entry of the catalogue.
struct PermissionEntry {
  std::string key;
  std::string group;
  std::string tier;                // core | configurable | advanced | legacy
  std::set<std::string> defaults;  // roles holding it by default
  std::set<std::string> core;      // roles for which it is always on
  std::vector<std::string> limits; // limit kinds that apply (max_amount, own, ...)
  bool approval = false;           // over a limit it waits for approval
  bool pos = false;                // used at the till
  bool is_protected = false;       // an owner can never lose it
  std::string label_en, label_ar;

  bool legacy() const { return tier == "legacy"; }
};

class PermissionCatalogue {
 public:
  static PermissionCatalogue parse(std::string_view json_text);
  static const PermissionCatalogue& builtin();

  // Keys granted to a role by default plus its always-on keys; legacy keys never.
  const std::set<std::string>& grants(std::string_view role) const;
  // Keys always on for a role (core tier).
  const std::set<std::string>& core_of(std::string_view role) const;
  bool known(std::string_view key) const { return keys_.count(std::string(key)) != 0; }
  // nullptr for a key the catalogue does not list.
  const PermissionEntry* entry(std::string_view key) const;
  // Every entry in catalogue order.
  const std::vector<PermissionEntry>& entries() const { return entries_; }
  // Every key that is not legacy, sorted.
  const std::set<std::string>& visible() const { return visible_; }
  const std::string& version() const { return version_; }
  std::size_t size() const { return keys_.size(); }

 private:
  std::set<std::string> keys_;
  std::set<std::string> visible_;
  std::vector<PermissionEntry> entries_;
  std::map<std::string, std::size_t, std::less<>> index_;
  std::map<std::string, std::set<std::string>, std::less<>> grants_;
  std::map<std::string, std::set<std::string>, std::less<>> core_;
  std::string version_;
};

}  // namespace velmora
