#pragma once
#include <string_view>

namespace velmora::frame {
// Whether the name is a zone of the core's built-in set.
bool known_time_zone(std::string_view name);
}
