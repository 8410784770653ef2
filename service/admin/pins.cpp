/*
 * Checks and suggests till PINs by trying them against the stored hashes of the organisation's
 * users who are not deleted. The PinCheck constructor does the slow comparison in a read and
 * remembers which hashes it tried; confirm, run inside the write, tries again only hashes that
 * appeared since. suggest_pin draws random six-digit PINs and returns the first that matches no
 * stored hash.
 */
#include "admin/pins.h"

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "common/crypto.h"

namespace velmora::admin {

namespace {

// except leaves out one user's own hash; suggest_pin passes an empty id.
std::vector<std::string> stored_pins(store::Tx& tx, const std::string& org_id, const std::string& except) {
  std::vector<std::string> out;
  for (const auto& r : tx.query(
           "SELECT pin_hash FROM users WHERE org_id = ? AND pin_hash IS NOT NULL AND deleted_at IS NULL AND id <> ?",
           {org_id, except}))
    out.push_back(r.text(0));
  return out;
}

// Whether any of the hashes is this PIN's, tried on a few threads (each try is slow on purpose).
bool matches_any(const std::vector<std::string>& hashes, const std::string& pin) {
  if (hashes.empty()) return false;
  // The workers share `next`, so each hash is tried by one thread only, and all of them stop once
  // `found` is set.
  std::atomic<std::size_t> next{0};
  std::atomic<bool> found{false};
  auto work = [&] {
    for (std::size_t i = next++; i < hashes.size() && !found; i = next++)
      if (crypto::verify_password(hashes[i], pin)) found = true;
  };
  // Thread count is the number of hashes capped by hardware_concurrency clamped to 1..4; a
  // reported 0 gives 1. For example, 10 hashes on 8 cores use 4 threads, and 2 hashes use 2.
  unsigned threads = std::min<std::size_t>(hashes.size(), std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
  std::vector<std::future<void>> helpers;
  for (unsigned t = 1; t < threads; ++t) helpers.push_back(std::async(std::launch::async, work));
  // The calling thread is one of the workers; get() waits for the helpers before found is read.
  work();
  for (auto& h : helpers) h.get();
  return found;
}

}  // namespace

ApiError pin_taken() {
  return ApiError(409, "PIN_TAKEN", "Conflict: Someone in this organization already uses this PIN",
                  "هذا الرقم السري مستخدم لشخص آخر في المنشأة", {{"field", "pin"}});
}

PinCheck::PinCheck(Services& svc, const std::string& org_id, const std::string& pin, const std::string& owner_id)
    : org_id_(org_id), pin_(pin), owner_id_(owner_id) {
  std::vector<std::string> hashes;
  svc.db.read([&](store::Tx& tx) { hashes = stored_pins(tx, org_id, owner_id); });
  checked_.insert(hashes.begin(), hashes.end());
  taken_ = matches_any(hashes, pin);
}

void PinCheck::confirm(store::Tx& tx) const {
  // A match found in the constructor refuses at once, without reading again.
  if (taken_) throw pin_taken();
  std::vector<std::string> fresh;
  for (auto& h : stored_pins(tx, org_id_, owner_id_))
    if (!checked_.count(h)) fresh.push_back(std::move(h));
  if (matches_any(fresh, pin_)) throw pin_taken();
}

std::optional<std::string> suggest_pin(Services& svc, const std::string& org_id) {
  std::vector<std::string> hashes;
  svc.db.read([&](store::Tx& tx) { hashes = stored_pins(tx, org_id, ""); });
  // Four random bytes become a number taken modulo 1000000 and zero-padded, so n = 1234 gives
  // "001234". After 8 matches in a row the answer is nullopt.
  for (int attempt = 0; attempt < 8; ++attempt) {
    auto bytes = crypto::random_bytes(4);
    std::uint32_t n = 0;
    for (unsigned char c : bytes) n = n * 256 + c;
    char pin[7];
    std::snprintf(pin, sizeof pin, "%06u", n % 1000000u);
    if (!matches_any(hashes, pin)) return std::string(pin);
  }
  return std::nullopt;
}

}  // namespace velmora::admin
