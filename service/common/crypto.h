#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace velmora::crypto {

// Must run before any other function here.
void init();

std::string random_bytes(std::size_t n);
std::string uuid();  // random (version 4) identifier text
// A readable random password: letters and digits, no look-alikes.
std::string random_password(std::size_t length = 16);

std::string base64url(std::string_view bytes);
std::optional<std::string> base64url_decode(std::string_view text);
std::string hex(std::string_view bytes);
std::optional<std::string> hex_decode(std::string_view text);

// HMAC-SHA-256 with a 32-byte key.
std::string hmac(std::string_view key, std::string_view message);
bool equal_constant_time(std::string_view a, std::string_view b);
std::string sha256(std::string_view data);

// Slow salted hashing for stored passwords.
std::string hash_password(std::string_view password);
bool verify_password(std::string_view stored_hash, std::string_view password);
// Burns the time of one verification; used when there is no account, so that
// answer times do not tell which e-mail addresses exist.
void verify_nothing(std::string_view password);

}  // namespace velmora::crypto
