#pragma once
// The read-only zone tables compiled from the vendored database at build time
// (core/tzdata/tzgen.cpp writes their definitions; the format is described there).
#include <cstddef>
#include <cstdint>

namespace velmora::core::tzdata {

extern const char kVersion[];
extern const std::uint16_t kZoneCount;
extern const std::uint16_t kNameCount;
extern const std::int32_t kSaves[];      // seconds
extern const std::int32_t kRuleTimes[];  // seconds * 4 + clock (0 wall, 1 standard, 2 universal)
// The rule and era bytes, unpacked once at start-up from their packed form (below).
extern const unsigned char* const kRules;
extern const std::uint16_t kRuleSetAt[];
extern const unsigned char* const kZones;
extern const std::uint16_t kZoneAt[];
extern const char kAreas[];
extern const std::uint16_t kAreaAt[];
extern const char kNames[];  // each name without its area
extern const std::uint16_t kNameAt[];
extern const std::uint16_t kNameZone[];
extern const unsigned char kNameArea[];

// The packed form keeps the module small: a run of sequences, each a token byte (the
// count of new bytes in its high four bits, the length of a copy less 4 in its low four;
// 15 in either is continued by bytes added to it up to one below 255), the new bytes, then
// the copy's distance back as two little-endian bytes; the last sequence has new bytes only.
inline void unpack(const unsigned char* in, unsigned char* out, std::size_t size) {
  std::size_t o = 0;
  auto longer = [&in](std::size_t length) {
    for (unsigned b = 255; b == 255; length += b) b = *in++;
    return length;
  };
  while (o < size) {
    const unsigned token = *in++;
    std::size_t length = token >> 4;
    if (length == 15) length = longer(length);
    for (; length > 0; --length) out[o++] = *in++;
    if (o >= size) return;
    const std::size_t distance = static_cast<std::size_t>(in[0] | (in[1] << 8));
    in += 2;
    length = (token & 15u) + 4;
    if ((token & 15u) == 15) length = longer(length);
    for (; length > 0; --length, ++o) out[o] = out[o - distance];
  }
}

}  // namespace velmora::core::tzdata
