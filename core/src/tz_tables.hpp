#pragma once
// The read-only zone tables compiled from the vendored database at build time
// (core/tzdata/tzgen.cpp writes their definitions; the format is described there).
#include <cstdint>

namespace velmora::core::tzdata {

extern const char kVersion[];
extern const std::uint16_t kZoneCount;
extern const std::uint16_t kNameCount;
extern const std::int32_t kSaves[];      // seconds
extern const std::int32_t kRuleTimes[];  // seconds * 4 + clock (0 wall, 1 standard, 2 universal)
extern const unsigned char kRules[];
extern const std::uint16_t kRuleSetAt[];
extern const unsigned char kZones[];
extern const std::uint16_t kZoneAt[];
extern const char kAreas[];
extern const std::uint16_t kAreaAt[];
extern const char kNames[];  // each name without its area
extern const std::uint16_t kNameAt[];
extern const std::uint16_t kNameZone[];
extern const unsigned char kNameArea[];

}  // namespace velmora::core::tzdata
