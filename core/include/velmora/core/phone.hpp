#pragma once
// The canonical form of a phone number: the key by which customers and members are found.
#include <optional>
#include <string>
#include <string_view>

namespace velmora::core {

// Digits only, international form (Egyptian numbers with their 20 country code);
// nullopt when the text cannot be a phone number. `phone` is UTF-8.
std::optional<std::string> phone_canonical(std::string_view phone);

}  // namespace velmora::core
