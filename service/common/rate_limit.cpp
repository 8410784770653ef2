/*
 * Gives each client a bucket of up to burst_ tokens that refills at rate_ per second. take()
 * spends one token, or reports how long until one is available. A single mutex guards the whole
 * map.
 */
#include "common/rate_limit.h"

#include <algorithm>
#include <cmath>

namespace velmora {

int RateLimiter::take(const std::string& client) {
  if (rate_ <= 0) return 0;
  auto now = std::chrono::steady_clock::now();
  std::lock_guard lk(mu_);
  // Forget idle clients now and then so the map cannot grow without bound.
  if (buckets_.size() > 10000) {
    for (auto it = buckets_.begin(); it != buckets_.end();)
      it = (now - it->second.at > std::chrono::minutes(10)) ? buckets_.erase(it) : std::next(it);
  }
  auto [it, fresh] = buckets_.try_emplace(client, Bucket{burst_, now});
  auto& b = it->second;
  if (!fresh) {
    double elapsed = std::chrono::duration<double>(now - b.at).count();
    b.tokens = std::min(burst_, b.tokens + elapsed * rate_);
    b.at = now;
  }
  if (b.tokens >= 1) {
    b.tokens -= 1;
    return 0;
  }
  // Example: at rate 2 with 0.5 tokens left, (1 − 0.5) / 2 = 0.25 s, which rounds up to 1 second.
  return std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / rate_)));
}

}  // namespace velmora
