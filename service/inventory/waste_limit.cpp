#include "inventory/waste_limit.h"

namespace velmora::inventory {

// Rights come from the role defaults of the permission catalogue, which carry no
// limits: nobody's waste is capped until limits can be given to people.
std::optional<std::int64_t> waste_value_limit(const Call&, const std::string&) { return std::nullopt; }

}  // namespace velmora::inventory
