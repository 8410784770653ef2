#pragma once
// Token buckets per client key; refilled continuously.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace velmora {

class RateLimiter {
 public:
  RateLimiter(double per_second, double burst) : rate_(per_second), burst_(burst) {}
  // 0 when the request may go ahead, otherwise the seconds to wait.
  int take(const std::string& client);
  bool enabled() const { return rate_ > 0; }

 private:
  struct Bucket {
    double tokens;
    std::chrono::steady_clock::time_point at;
  };
  double rate_;
  double burst_;
  std::mutex mu_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace velmora
