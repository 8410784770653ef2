#include "common/permissions.h"

#include <nlohmann/json.hpp>

#include "common/crypto.h"

namespace velmora {

namespace embedded {
extern const std::string_view permission_catalogue;
}

bool is_role(std::string_view role) {
  for (auto r : kRoles)
    if (role == r) return true;
  return false;
}

PermissionCatalogue PermissionCatalogue::parse(std::string_view text) {
  auto doc = nlohmann::json::parse(text);
  const auto& list = doc.is_array() ? doc : doc.at("permissions");
  PermissionCatalogue c;
  for (const auto& e : list) {
    auto key = e.at("key").get<std::string>();
    c.keys_.insert(key);
    if (e.value("tier", "") == "legacy") continue;
    for (const char* field : {"defaults", "core"})
      if (e.contains(field) && e[field].is_array())
        for (const auto& role : e[field]) c.grants_[role.get<std::string>()].insert(key);
  }
  if (doc.is_object() && doc.contains("version") && doc["version"].is_string())
    c.version_ = doc["version"].get<std::string>();
  else
    c.version_ = crypto::hex(crypto::sha256(text)).substr(0, 12);
  return c;
}

const PermissionCatalogue& PermissionCatalogue::builtin() {
  static const PermissionCatalogue c = parse(embedded::permission_catalogue);
  return c;
}

const std::set<std::string>& PermissionCatalogue::grants(std::string_view role) const {
  static const std::set<std::string> none;
  auto it = grants_.find(role);
  return it == grants_.end() ? none : it->second;
}

}  // namespace velmora
