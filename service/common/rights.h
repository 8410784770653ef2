#pragma once
// What a person may do, decided in one place: every operation's declared
// permission, the profile the dashboard reads and the handlers' own checks ask
// here.
#include <optional>
#include <string>

#include "common/permissions.h"
#include "common/scope.h"

namespace velmora {

// Whether `caller` holds `key` at `branch` (nullopt: the request names no
// branch). Operators hold everything; owners everything of their organisation;
// branch-bound roles their role's grants at the branches they work in.
bool holds(const PermissionCatalogue& catalogue, const Caller& caller, const std::string& key,
           const std::optional<std::string>& branch);

}  // namespace velmora
