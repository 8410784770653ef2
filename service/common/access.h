#pragma once
// Who may call an operation. Every binding names one; Access has no default,
// so an Endpoint without `.access` does not compile, and a permission key the
// shared catalogue does not list stops the start (Api::check).
#include <string>
#include <utility>

namespace velmora {

class Access {
 public:
  enum class Kind { Permission, SignedIn, Operator, Public };

  // Callers holding this key of the permission catalogue, at the branch the request names.
  static Access permission(std::string key) { return Access(Kind::Permission, std::move(key)); }
  // Any signed-in caller; the handler decides what each may see.
  static Access signed_in() { return Access(Kind::SignedIn, {}); }
  // The platform's own operators.
  static Access operator_only() { return Access(Kind::Operator, {}); }
  // Anyone, without a token.
  static Access open() { return Access(Kind::Public, {}); }

  Kind kind() const { return kind_; }
  const std::string& key() const { return key_; }
  bool needs_sign_in() const { return kind_ != Kind::Public; }

 private:
  Access(Kind kind, std::string key) : kind_(kind), key_(std::move(key)) {}
  Kind kind_;
  std::string key_;
};

}  // namespace velmora
