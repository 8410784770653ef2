/*
 * Turns a typed phone number into a digits-only international form, or refuses it. ASCII and both
 * Arabic-Indic digit sets become ASCII digits and every other character is dropped. A leading 00
 * is then removed and local numbers get the 20 prefix before the length checks.
 */
#include <velmora/core/phone.hpp>
#include "src/utf8.hpp"

namespace velmora::core {

std::optional<std::string> phone_canonical(std::string_view phone) {
  // The limit is on characters as typed, so Arabic-Indic digits count one each.
  if (utf8::count_code_points(phone) > 32) return std::nullopt;
  std::string digits;
  digits.reserve(phone.size() + 2);  // one allocation, with room for the country code
  utf8::for_each_code_point(phone, [&digits](char32_t cp) {
    if (cp >= U'0' && cp <= U'9') digits += static_cast<char>(cp);
    else if (cp >= 0x0660 && cp <= 0x0669) digits += static_cast<char>('0' + (cp - 0x0660));
    else if (cp >= 0x06F0 && cp <= 0x06F9) digits += static_cast<char>('0' + (cp - 0x06F0));
  });

  // For example "01012345678" becomes "201012345678", twelve digits, which passes the mobile
  // check. "1012345678" (ten digits starting with 1) ends up the same.
  if (digits.starts_with("00")) {
    digits.erase(0, 2);
  } else if (digits.starts_with("20")) {
  } else if (digits.starts_with("0")) {
    digits.replace(0, 1, "20");
  } else if (digits.size() == 10 && digits[0] == '1') {
    digits.insert(0, "20");
  }

  if (digits.size() < 10 || digits.size() > 15) return std::nullopt;
  const bool egyptian_mobile = digits.starts_with("2010") || digits.starts_with("2011") ||
                               digits.starts_with("2012") || digits.starts_with("2015");
  if (egyptian_mobile && digits.size() != 12) return std::nullopt;
  return digits;
}

}  // namespace velmora::core
