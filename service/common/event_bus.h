#pragma once
// Live events. Writes publish here after they commit; each open stream keeps
// its own cursor and sleeps until an event of its organisation and branches
// arrives. Events carry contiguous sequence numbers, and the last N stay in a
// ring so that a reconnecting client can be sent what it missed.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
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

  // One stream's interest: its organisation and branches (empty: every branch).
  // Publishing wakes only the subscribers it concerns; a subscriber unsubscribes
  // when the handle is dropped.
  class Subscriber;
  std::shared_ptr<Subscriber> subscribe(std::string org_id, std::set<std::string> branches);

  // Events after `after` that concern `sub` and pass `wanted`, waiting until one
  // arrives, the deadline passes, the subscriber is woken or the bus stops.
  // `seen_up_to` is set to the last sequence number looked at.
  std::vector<LiveEvent> wait(Subscriber& sub, std::uint64_t after,
                              const std::function<bool(const LiveEvent&)>& wanted,
                              std::chrono::steady_clock::time_point deadline, std::uint64_t& seen_up_to);
  // Wakes every waiting stream (so each re-checks its caller's account).
  void wake_all();
  void stop();
  bool stopped() const;

 private:
  bool concerns(const Subscriber& sub, const LiveEvent& e) const;
  // Events after `after` (by index into the ring, never a whole scan).
  void collect(const Subscriber& sub, std::uint64_t after, const std::function<bool(const LiveEvent&)>& wanted,
               std::vector<LiveEvent>& out) const;

  std::size_t capacity_;
  std::string run_;
  mutable std::mutex mu_;
  std::deque<LiveEvent> ring_;
  std::uint64_t next_seq_ = 1;
  bool stopped_ = false;
  std::multimap<std::string, std::weak_ptr<Subscriber>> by_org_;
};

class EventBus::Subscriber {
 public:
  Subscriber(EventBus& bus, std::string org_id, std::set<std::string> branches)
      : bus_(bus), org_id_(std::move(org_id)), branches_(std::move(branches)) {}
  ~Subscriber();

 private:
  friend class EventBus;
  EventBus& bus_;
  std::string org_id_;
  std::set<std::string> branches_;
  std::condition_variable cv_;
  bool woken_ = false;    // an event of its organisation and branches arrived
  bool recheck_ = false;  // its caller's account should be checked again
};

}  // namespace velmora
