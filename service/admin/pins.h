#pragma once
// Till PINs: six digits, kept only as slow salted hashes, unique within an
// organisation. Uniqueness is checked by trying the PIN against every stored
// hash of the organisation, outside the write transaction (the hashes are slow
// on purpose), then once more inside it for any hash written meanwhile.
#include <optional>
#include <set>
#include <string>

#include "common/api.h"

namespace velmora::admin {

class PinCheck {
 public:
  // Tries `pin` against the organisation's stored PINs, except `owner_id`'s own.
  PinCheck(Services& svc, const std::string& org_id, const std::string& pin, const std::string& owner_id = "");
  // Inside the write: a 409 naming `pin` when the PIN is in use, counting hashes stored since.
  void confirm(store::Tx& tx) const;
  bool taken() const { return taken_; }

 private:
  std::string org_id_, pin_, owner_id_;
  std::set<std::string> checked_;
  bool taken_ = false;
};

// A free PIN of the organisation, or nullopt after enough tries.
std::optional<std::string> suggest_pin(Services& svc, const std::string& org_id);

ApiError pin_taken();

}  // namespace velmora::admin
