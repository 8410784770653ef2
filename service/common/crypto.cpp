/*
 * Thin wrappers over libsodium for random values, encodings, HMAC, SHA-256 and password hashing;
 * init must run before any of them. Byte strings go in and out as std::string, and the library's
 * fixed buffers are converted at the boundary.
 */
#include "common/crypto.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace velmora::crypto {

namespace {
// Interactive limits: about a tenth of a second and 64 MiB per sign-in on this class of machine.
const unsigned long long kOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
const std::size_t kMem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
}  // namespace

void init() {
  // sodium_init returns 1 when libsodium has already started, which passes this test, so a second
  // init does not throw.
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
}

std::string random_bytes(std::size_t n) {
  std::string out(n, '\0');
  randombytes_buf(out.data(), n);
  return out;
}

std::string uuid() {
  auto b = random_bytes(16);
  // Version 4 layout: the high nibble of byte 6 becomes 4, and the top two bits of byte 8 become
  // 10.
  b[6] = static_cast<char>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<char>((b[8] & 0x3f) | 0x80);
  auto h = hex(b);
  // The 32 hex digits are cut into groups of 8-4-4-4-12.
  return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" + h.substr(20);
}

std::string random_password(std::size_t length) {
  static const char kAlphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  // 56 symbols, leaving out the terminating NUL; randombytes_uniform picks each one without modulo
  // bias.
  const uint32_t n = sizeof(kAlphabet) - 1;
  std::string out;
  for (std::size_t i = 0; i < length; ++i) out.push_back(kAlphabet[randombytes_uniform(n)]);
  return out;
}

std::string base64url(std::string_view bytes) {
  // The length libsodium reports includes a terminating NUL, where the string construction below
  // stops.
  std::vector<char> buf(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING));
  sodium_bin2base64(buf.data(), buf.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_URLSAFE_NO_PADDING);
  return std::string(buf.data());
}

std::optional<std::string> base64url_decode(std::string_view text) {
  // Decoded output is never longer than its text, so text.size() bytes are enough; the string is
  // then cut to the bytes written.
  std::string out(text.size(), '\0');
  std::size_t len = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                        &len, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0)
    return std::nullopt;
  out.resize(len);
  return out;
}

std::string hex(std::string_view bytes) {
  std::vector<char> buf(bytes.size() * 2 + 1);
  sodium_bin2hex(buf.data(), buf.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return std::string(buf.data());
}

std::optional<std::string> hex_decode(std::string_view text) {
  // Two digits make one byte, plus one spare, so "0a1b" gets a buffer of 3 and ends with len 2.
  // The end test rejects any text that has characters left unparsed.
  std::string out(text.size() / 2 + 1, '\0');
  std::size_t len = 0;
  const char* end = nullptr;
  if (sodium_hex2bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr, &len,
                     &end) != 0 ||
      end != text.data() + text.size())
    return std::nullopt;
  out.resize(len);
  return out;
}

std::string hmac(std::string_view key, std::string_view message) {
  // Any other key length is treated as a programming error, not as a per-request failure.
  if (key.size() != crypto_auth_hmacsha256_KEYBYTES) throw std::logic_error("signing key must be 32 bytes");
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256(mac, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         reinterpret_cast<const unsigned char*>(key.data()));
  return std::string(reinterpret_cast<char*>(mac), sizeof mac);
}

bool equal_constant_time(std::string_view a, std::string_view b) {
  // Different lengths return false at once; only equal-length contents go through the
  // constant-time compare.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string sha256(std::string_view data) {
  unsigned char out[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(out, reinterpret_cast<const unsigned char*>(data.data()), data.size());
  return std::string(reinterpret_cast<char*>(out), sizeof out);
}

std::string hash_password(std::string_view password) {
  // crypto_pwhash_str writes a NUL-terminated string that carries the algorithm, its limits and
  // the salt, so the stored text alone is enough to verify later.
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(), kOps, kMem) != 0)
    throw std::runtime_error("out of memory while hashing a password");
  return out;
}

bool verify_password(std::string_view stored_hash, std::string_view password) {
  // Copied because the library reads a NUL-terminated string, and a string_view may not end in
  // one.
  std::string h(stored_hash);
  return crypto_pwhash_str_verify(h.c_str(), password.data(), password.size()) == 0;
}

void verify_nothing(std::string_view password) {
  // The dummy hash is made once, on first use, with the same limits as real hashes, so this
  // verification takes as long as a real one.
  static const std::string dummy = hash_password(random_bytes(16));
  (void)verify_password(dummy, password);
}

}  // namespace velmora::crypto
