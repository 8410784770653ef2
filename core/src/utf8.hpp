#pragma once
// UTF-8 walking for texts that arrive from the boundary. Malformed bytes are read as
// U+FFFD one byte at a time, so every input has a defined meaning.
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::core::utf8 {

// Decodes the code point at `at`, advancing `at` past it.
inline char32_t next(std::string_view s, std::size_t& at) {
  const auto b0 = static_cast<unsigned char>(s[at]);
  auto cont = [&](std::size_t k) {
    return at + k < s.size() && (static_cast<unsigned char>(s[at + k]) & 0xC0) == 0x80;
  };
  auto bits = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[at + k]) & 0x3F); };
  if (b0 < 0x80) {
    ++at;
    return b0;
  }
  if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) {
    char32_t cp = (static_cast<char32_t>(b0 & 0x1F) << 6) | bits(1);
    at += 2;
    return cp;
  }
  if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
    char32_t cp = (static_cast<char32_t>(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
    if (cp >= 0x800 && !(cp >= 0xD800 && cp <= 0xDFFF)) {
      at += 3;
      return cp;
    }
  }
  if (b0 >= 0xF0 && b0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
    char32_t cp = (static_cast<char32_t>(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      at += 4;
      return cp;
    }
  }
  ++at;
  return 0xFFFD;
}

template <class F>
void for_each_code_point(std::string_view s, F&& f) {
  for (std::size_t at = 0; at < s.size();) f(next(s, at));
}

inline std::size_t count_code_points(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t at = 0; at < s.size(); ++n) next(s, at);
  return n;
}

inline bool is_white_space(char32_t c) {
  // Unicode White_Space: what the tills' text trimming removes.
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The text without surrounding white space.
inline std::string_view trim(std::string_view s) {
  std::size_t begin = 0, end = s.size();
  while (begin < end) {
    std::size_t at = begin;
    if (!is_white_space(next(s, at))) break;
    begin = at;
  }
  while (end > begin) {
    // Step back to the start of the last code point.
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && end - start < 4) --start;
    std::size_t at = start;
    char32_t cp = next(s, at);
    if (at != end) {  // the bytes were not one code point; treat the last byte alone
      start = end - 1;
      cp = 0xFFFD;
    }
    if (!is_white_space(cp)) break;
    end = start;
  }
  return s.substr(begin, end - begin);
}

}  // namespace velmora::core::utf8
