#include "common/rights.h"

namespace velmora {

bool holds(const PermissionCatalogue& catalogue, const Caller& caller, const std::string& key,
           const std::optional<std::string>& branch) {
  if (caller.platform()) return true;
  if (branch && !caller.works_at(*branch)) return false;
  return catalogue.grants(caller.role).count(key) != 0;
}

}  // namespace velmora
