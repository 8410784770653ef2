#pragma once
// The read-only zone tables compiled from the vendored database at build time
// (core/tzdata/tzgen.cpp writes their definitions; the format is described there).
#include <cstdint>

namespace velmora::core::tzdata {

extern const char kVersion[];
extern const std::uint16_t kZoneCount;
extern const std::uint16_t kNameCount;
extern const unsigned char kRules[];
extern const std::uint16_t kRuleSetAt[];
extern const unsigned char kZones[];
extern const std::uint16_t kZoneAt[];
extern const char kNames[];
extern const std::uint16_t kNameAt[];
extern const std::uint16_t kNameZone[];

}  // namespace velmora::core::tzdata
