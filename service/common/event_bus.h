#pragma once
// In-process live events. Writes publish here after they commit; each open
// stream waits for what concerns its branches. The last N events stay in a
// ring so that a reconnecting client can be sent what it missed.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct LiveEvent {
  std::uint64_t seq = 0;
  std::string org_id;
  std::string branch_id;
  std::string name;  // e.g. "branch.settings_changed"
  nlohmann::json data;
};

// The topic the dashboard subscribes by, from the event's name; "branch"
// events concern the whole branch and reach every stream of it.
std::string topic_of(const std::string& event_name);

class EventBus {
 public:
  explicit EventBus(std::size_t capacity);

  std::uint64_t publish(std::string org_id, std::string branch_id, std::string name, nlohmann::json data);

  // The frame id of an event, unique across restarts of the service.
  std::string frame_id(std::uint64_t seq) const;

  struct Resume {
    std::uint64_t after = 0;  // deliver events with a larger seq
    bool resync = false;      // the client missed more than the ring holds
  };
  // Where a stream starts, given the id the client last received (if any).
  Resume resume_from(const std::optional<std::string>& last_event_id) const;

  // Waits until an event after `after` passes `wanted`, the deadline passes or the bus stops.
  std::vector<LiveEvent> wait(std::uint64_t after, const std::function<bool(const LiveEvent&)>& wanted,
                              std::chrono::steady_clock::time_point deadline, std::uint64_t& seen_up_to);
  void stop();
  bool stopped() const;

 private:
  std::size_t capacity_;
  std::string run_;
  mutable std::mutex mu_;
  std::condition_variable cv_;
  std::deque<LiveEvent> ring_;
  std::uint64_t next_seq_ = 1;
  bool stopped_ = false;
};

}  // namespace velmora
