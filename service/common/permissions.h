#pragma once
// Permission catalogue: which keys each role holds by default. Read from the
// shared catalogue file built into the executable (the same file the site reads).
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr const char* kRoles[] = {"super_admin", "org_admin", "branch_manager", "teller", "waiter", "kitchen"};
bool is_role(std::string_view role);

class PermissionCatalogue {
 public:
  static PermissionCatalogue parse(std::string_view json_text);
  static const PermissionCatalogue& builtin();

  // Keys granted to a role by default plus its always-on keys; legacy keys never.
  const std::set<std::string>& grants(std::string_view role) const;
  bool known(std::string_view key) const { return keys_.count(std::string(key)) != 0; }
  const std::string& version() const { return version_; }
  std::size_t size() const { return keys_.size(); }

 private:
  std::set<std::string> keys_;
  std::map<std::string, std::set<std::string>, std::less<>> grants_;
  std::string version_;
};

}  // namespace velmora
