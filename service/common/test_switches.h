#pragma once
// Switches for tests, off unless the service was started with them on a
// loopback address: a settable clock, a fault switch and an outbox.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Clock {
 public:
  std::int64_t now_seconds() const;
  std::int64_t now_millis() const;
  void set_offset_millis(std::int64_t ms) { offset_ms_ = ms; }
  std::int64_t offset_millis() const { return offset_ms_; }
  // Tests that compare waits to the second stop the clock, so the time their
  // own requests take (passwords and codes hash slowly) does not move it.
  void freeze();
  void thaw();
  bool frozen() const { return frozen_at_.load() != kRunning; }
  // Moves the reading by `ms`, frozen or not.
  void advance_millis(std::int64_t ms);
  void set_now_millis(std::int64_t ms);

 private:
  static constexpr std::int64_t kRunning = INT64_MIN;
  std::int64_t system_millis() const;
  std::atomic<std::int64_t> offset_ms_{0};
  std::atomic<std::int64_t> frozen_at_{kRunning};
};

std::string iso_utc(std::int64_t epoch_millis);

struct Fault {
  int status = 500;
  int remaining = 0;
};

class FaultSwitch {
 public:
  // Fails the next `times` requests with this method and path (without the /api prefix).
  void arm(const std::string& method, const std::string& path, int times, int status);
  std::optional<int> trip(const std::string& method, const std::string& path);
  void clear();

 private:
  std::mutex mu_;
  std::map<std::string, Fault> faults_;
};

// Messages a real service would send out (one-time codes and the like).
inline constexpr std::size_t kOutboxLimit = 1000;
class Outbox {
 public:
  void push(nlohmann::json message);
  nlohmann::json all() const;
  void clear();

 private:
  mutable std::mutex mu_;
  std::vector<nlohmann::json> messages_;
};

}  // namespace velmora
