#pragma once
// Bearer tokens: header.payload.signature, base64url, HMAC-SHA-256 signed.
// The payload carries sub (user id), role, org, sid (the sign-in it came from),
// ep (the account's session epoch when it was issued), iat and exp (epoch
// seconds). A token whose ep is older than the account's is no longer good.
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace velmora {

struct TokenClaims {
  std::string user_id;
  std::string role;
  std::optional<std::string> org_id;
  std::int64_t issued_at = 0;
  std::int64_t expires_at = 0;
  std::string session_id;
  std::int64_t epoch = 0;
};

class TokenSigner {
 public:
  explicit TokenSigner(std::string key);  // 32 bytes
  std::string issue(const TokenClaims& claims) const;
  // nullopt when the token is malformed, tampered with or expired at `now`.
  std::optional<TokenClaims> verify(const std::string& token, std::int64_t now) const;

  // Tokens whose signature has been checked, by their exact text. A client
  // sends the same token with every request; its claims cannot change under
  // the same signature, so only the expiry is checked again.
  static constexpr std::size_t kVerifiedLimit = 8192;
  std::size_t verified_count() const;

 private:
  std::optional<TokenClaims> verify_signature(const std::string& token) const;

  // Keyed with a random per-process key, so neither bucket placement nor
  // comparisons depend on text an outsider can aim at a stored token.
  struct KeyedHash {
    std::array<unsigned char, 16> key;
    std::size_t operator()(const std::string& s) const;
  };

  std::string key_;
  mutable std::mutex mu_;
  mutable std::unordered_map<std::string, TokenClaims, KeyedHash> verified_;
};

}  // namespace velmora
