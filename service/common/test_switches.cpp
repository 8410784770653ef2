/*
 * Implements the test clock, fault switch and outbox. The clock keeps two atomics: running, it
 * reads the system clock plus an offset; frozen, it returns a stored instant, with INT64_MIN
 * marking running. freeze and thaw convert between the two so the reading does not jump. The fault
 * switch and outbox guard their containers with a mutex.
 */
#include "common/test_switches.h"

#include <chrono>
#include <ctime>

namespace velmora {

std::int64_t Clock::system_millis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::now_millis() const {
  auto frozen = frozen_at_.load();
  return frozen != kRunning ? frozen : system_millis() + offset_ms_.load();
}

void Clock::freeze() {
  if (!frozen()) frozen_at_ = now_millis();
}

void Clock::thaw() {
  // exchange reads and clears the frozen instant in one step; the new offset resumes from it, so
  // frozen at 5000 while the system reads 4000 gives offset 1000.
  auto frozen = frozen_at_.exchange(kRunning);
  if (frozen != kRunning) offset_ms_ = frozen - system_millis();
}

void Clock::advance_millis(std::int64_t ms) {
  if (frozen())
    frozen_at_ += ms;
  else
    offset_ms_ += ms;
}

void Clock::set_now_millis(std::int64_t ms) {
  if (frozen())
    frozen_at_ = ms;
  else
    offset_ms_ = ms - system_millis();
}

std::int64_t Clock::now_seconds() const { return now_millis() / 1000; }

std::string iso_utc(std::int64_t ms) {
  std::time_t s = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  gmtime_r(&s, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
  return buf;
}

void FaultSwitch::arm(const std::string& method, const std::string& path, int times, int status) {
  std::lock_guard lk(mu_);
  // A count of zero or less disarms the path; arming again replaces the earlier status and count
  // rather than adding to them.
  if (times <= 0)
    faults_.erase(method + " " + path);
  else
    faults_[method + " " + path] = Fault{status, times};
}

std::optional<int> FaultSwitch::trip(const std::string& method, const std::string& path) {
  std::lock_guard lk(mu_);
  if (faults_.empty()) return std::nullopt;
  auto it = faults_.find(method + " " + path);
  if (it == faults_.end()) return std::nullopt;
  int status = it->second.status;
  // Each trip uses up one count and the entry goes at zero, so arm with times 2 fails exactly two
  // calls.
  if (--it->second.remaining <= 0) faults_.erase(it);
  return status;
}

void FaultSwitch::clear() {
  std::lock_guard lk(mu_);
  faults_.clear();
}

void Outbox::push(nlohmann::json message) {
  std::lock_guard lk(mu_);
  // Nothing drains the outbox unless tests read it: keep only the newest messages.
  if (messages_.size() >= kOutboxLimit) messages_.erase(messages_.begin());
  messages_.push_back(std::move(message));
}

nlohmann::json Outbox::all() const {
  std::lock_guard lk(mu_);
  return nlohmann::json(messages_);
}

void Outbox::clear() {
  std::lock_guard lk(mu_);
  messages_.clear();
}

}  // namespace velmora
