#pragma once
// Bearer tokens: header.payload.signature, base64url, HMAC-SHA-256 signed.
// The payload carries sub (user id), role, org, iat and exp (epoch seconds).
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct TokenClaims {
  std::string user_id;
  std::string role;
  std::optional<std::string> org_id;
  std::int64_t issued_at = 0;
  std::int64_t expires_at = 0;
};

class TokenSigner {
 public:
  explicit TokenSigner(std::string key);  // 32 bytes
  std::string issue(const TokenClaims& claims) const;
  // nullopt when the token is malformed, tampered with or expired at `now`.
  std::optional<TokenClaims> verify(const std::string& token, std::int64_t now) const;

 private:
  std::string key_;
};

}  // namespace velmora
