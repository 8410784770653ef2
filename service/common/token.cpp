/*
 * Signs and checks compact HS256 bearer tokens. issue writes the claims as JSON after a fixed
 * header and appends an HMAC of both segments under the signer's key. verify first looks up the
 * exact token text in a mutex-guarded map of earlier successes. On a miss it calls
 * verify_signature, which splits, authenticates and parses the token, and then caches the claims.
 * The map uses a keyed short hash with a random key and is pruned at kVerifiedLimit entries.
 */
#include "common/token.h"

#include <sodium.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "common/crypto.h"

namespace velmora {

namespace {
// A function-local static, so it is built once, thread-safely, on first use. verify_signature
// compares the token's first segment byte for byte against it.
const std::string& header_segment() {
  static const std::string h = crypto::base64url(R"({"alg":"HS256","typ":"JWT"})");
  return h;
}
}  // namespace

// The bucket hash is the leading bytes of the keyed short-hash digest.
std::size_t TokenSigner::KeyedHash::operator()(const std::string& s) const {
  unsigned char out[crypto_shorthash_BYTES];
  crypto_shorthash(out, reinterpret_cast<const unsigned char*>(s.data()), s.size(), key.data());
  std::size_t h;
  std::memcpy(&h, out, sizeof h);
  return h;
}

namespace {
// A fresh random key for each signer, so bucket placement differs from process to process.
std::array<unsigned char, 16> random_hash_key() {
  std::array<unsigned char, 16> k{};
  static_assert(crypto_shorthash_KEYBYTES == 16);
  randombytes_buf(k.data(), k.size());
  return k;
}
}  // namespace

TokenSigner::TokenSigner(std::string key)
    : key_(std::move(key)), verified_(64, KeyedHash{random_hash_key()}) {}

// Takes the lock because verify inserts and erases entries concurrently.
std::size_t TokenSigner::verified_count() const {
  std::lock_guard lk(mu_);
  return verified_.size();
}

std::string TokenSigner::issue(const TokenClaims& c) const {
  nlohmann::json p = {{"sub", c.user_id}, {"role", c.role},       {"iat", c.issued_at},
                      {"exp", c.expires_at}, {"sid", c.session_id}, {"ep", c.epoch}};
  // An absent organisation is written as JSON null so the key is always present. verify_signature
  // accepts either null or a string.
  p["org"] = c.org_id ? nlohmann::json(*c.org_id) : nlohmann::json(nullptr);
  // The signature covers exactly header "." payload. verify_signature recomputes it from
  // everything before the second dot.
  std::string signing_input = header_segment() + "." + crypto::base64url(p.dump());
  return signing_input + "." + crypto::base64url(crypto::hmac(key_, signing_input));
}

std::optional<TokenClaims> TokenSigner::verify(const std::string& token, std::int64_t now) const {
  // Oversized tokens are refused before any hashing or locking.
  if (token.size() > 4096) return std::nullopt;
  {
    std::lock_guard lk(mu_);
    // A hit skips the HMAC and the JSON work. An exp equal to now already counts as expired.
    if (auto it = verified_.find(token); it != verified_.end()) {
      if (it->second.expires_at <= now) return std::nullopt;
      return it->second;
    }
  }
  // The lock is released while the signature is checked, so two callers may verify the same token.
  // The second emplace then leaves the first entry in place.
  auto claims = verify_signature(token);
  if (!claims || claims->expires_at <= now) return std::nullopt;
  std::lock_guard lk(mu_);
  // Example: a full map of 8192 entries with 100 expired prunes to 8092, and the new token is
  // added. If none had expired, the map is emptied first.
  if (verified_.size() >= kVerifiedLimit) {
    // Expired tokens go first; if the live ones alone fill it, start over.
    std::erase_if(verified_, [now](const auto& e) { return e.second.expires_at <= now; });
    if (verified_.size() >= kVerifiedLimit) verified_.clear();
  }
  verified_.emplace(token, *claims);
  return claims;
}

std::optional<TokenClaims> TokenSigner::verify_signature(const std::string& token) const {
  auto first = token.find('.');
  if (first == std::string::npos) return std::nullopt;
  auto second = token.find('.', first + 1);
  if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) return std::nullopt;
  // Only our own header is accepted: no algorithm is read from the token.
  if (token.compare(0, first, header_segment()) != 0) return std::nullopt;
  auto sig = crypto::base64url_decode(std::string_view(token).substr(second + 1));
  if (!sig) return std::nullopt;
  // The signature is checked before the payload is decoded, so unauthenticated JSON is never
  // parsed. The comparison runs in constant time.
  if (!crypto::equal_constant_time(*sig, crypto::hmac(key_, std::string_view(token).substr(0, second))))
    return std::nullopt;
  auto payload = crypto::base64url_decode(std::string_view(token).substr(first + 1, second - first - 1));
  if (!payload) return std::nullopt;
  // With exceptions off, bad JSON yields a discarded value, which fails is_object below.
  auto p = nlohmann::json::parse(*payload, nullptr, false);
  if (!p.is_object() || !p["sub"].is_string() || !p["role"].is_string() || !p["exp"].is_number_integer() ||
      !p["iat"].is_number_integer() || !p["sid"].is_string() || !p["ep"].is_number_integer())
    return std::nullopt;
  TokenClaims c;
  c.user_id = p["sub"].get<std::string>();
  c.role = p["role"].get<std::string>();
  c.issued_at = p["iat"].get<std::int64_t>();
  c.expires_at = p["exp"].get<std::int64_t>();
  c.session_id = p["sid"].get<std::string>();
  c.epoch = p["ep"].get<std::int64_t>();
  // An org that is missing, null or not a string leaves org_id empty instead of failing.
  if (p.contains("org") && p["org"].is_string()) c.org_id = p["org"].get<std::string>();
  return c;
}

}  // namespace velmora
