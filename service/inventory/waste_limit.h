#pragma once
// The most a person may write off in one waste entry, in piastres, where a limit
// applies to their `inventory.waste.record` at the branch (the permission
// catalogue's `max_value`, kept × 100).
#include <cstdint>
#include <optional>
#include <string>

#include "common/api.h"

namespace velmora::inventory {

// nullopt: no limit applies.
std::optional<std::int64_t> waste_value_limit(const Call& call, const std::string& branch_id);

}  // namespace velmora::inventory
