/*
 * Implements the live event bus. publish appends each event under the next sequence number to a
 * bounded ring, then wakes only those subscribers of that organisation whose branch set matches. A
 * stream calls resume_from with the client's last frame id to get its starting cursor and holds a
 * Subscriber from subscribe. It then calls wait in a loop, feeding seen_up_to back in as the next
 * after. One mutex guards the ring, the counter, the stop flag and every subscriber's flags, and
 * each subscriber's condition variable waits on that mutex.
 */
#include "common/event_bus.h"

#include "common/crypto.h"

namespace velmora {

// Chooses the topic by name prefix. For example, table.moved gives floor, and a name with no known
// prefix gives branch.
std::string topic_of(const std::string& name) {
  auto starts = [&](const char* p) { return name.rfind(p, 0) == 0; };
  if (starts("booking.")) return "bookings";
  if (starts("floor.") || starts("table.") || starts("transfer.")) return "floor";
  if (starts("ticket.")) return "tickets";
  if (starts("delivery.")) return "delivery";
  if (starts("kitchen.")) return "kitchen";
  if (starts("till.") || starts("payment_methods.")) return "tills";
  return "branch";
}

// run_ is fresh random hex for each bus. Frame ids from an earlier process therefore never match
// it and force a resync.
EventBus::EventBus(std::size_t capacity) : capacity_(capacity), run_(crypto::hex(crypto::random_bytes(4))) {}

std::uint64_t EventBus::publish(std::string org_id, std::string branch_id, std::string name, nlohmann::json data) {
  std::lock_guard lk(mu_);
  // Sequence numbers are contiguous from 1. After the push, the oldest events beyond capacity are
  // dropped, and resume_from treats an id older than the ring's front as lost.
  std::uint64_t seq = next_seq_++;
  ring_.push_back(LiveEvent{seq, std::move(org_id), std::move(branch_id), std::move(name), std::move(data)});
  while (ring_.size() > capacity_) ring_.pop_front();
  const LiveEvent& e = ring_.back();
  auto [from, to] = by_org_.equal_range(e.org_id);
  // Subscribers are held weakly, so a dropped handle is skipped. woken_ is set under the mutex, so
  // a waiter testing its predicate cannot miss it.
  for (auto it = from; it != to; ++it)
    if (auto sub = it->second.lock(); sub && concerns(*sub, e)) {
      sub->woken_ = true;
      sub->cv_.notify_all();
    }
  return seq;
}

bool EventBus::concerns(const Subscriber& sub, const LiveEvent& e) const {
  return e.org_id == sub.org_id_ && (sub.branches_.empty() || sub.branches_.count(e.branch_id) != 0);
}

std::string EventBus::frame_id(std::uint64_t seq) const { return run_ + "-" + std::to_string(seq); }

EventBus::Resume EventBus::resume_from(const std::optional<std::string>& last) const {
  std::lock_guard lk(mu_);
  // With no last id the stream starts after the newest event and sees only what arrives from now
  // on.
  Resume r{next_seq_ - 1, false};
  if (!last) return r;
  auto dash = last->find('-');
  std::uint64_t seq = 0;
  bool parsed = dash != std::string::npos && last->substr(0, dash) == run_;
  if (parsed) {
    try {
      std::size_t pos = 0;
      seq = std::stoull(last->substr(dash + 1), &pos);
      // The whole suffix must be digits and must name an event already issued. For example, with
      // run R and next_seq_ 101, both R-41x and R-500 fail.
      parsed = pos == last->size() - dash - 1 && seq < next_seq_;
    } catch (...) {
      parsed = false;
    }
  }
  // An id from another run of the service, or older than the ring: the client must reload everything.
  std::uint64_t oldest = ring_.empty() ? next_seq_ : ring_.front().seq;
  // Suppose the last id is R-41 and the ring starts at 60. Since 42 < 60, events 42 to 59 are gone
  // and the client must resync. If the ring started at 40 instead, after would be 41.
  if (!parsed || seq + 1 < oldest) {
    r.resync = true;
    return r;
  }
  r.after = seq;
  return r;
}

std::shared_ptr<EventBus::Subscriber> EventBus::subscribe(std::string org_id, std::set<std::string> branches) {
  auto sub = std::make_shared<Subscriber>(*this, std::move(org_id), std::move(branches));
  std::lock_guard lk(mu_);
  by_org_.emplace(sub->org_id_, sub);
  return sub;
}

EventBus::Subscriber::~Subscriber() {
  std::lock_guard lk(bus_.mu_);
  auto [from, to] = bus_.by_org_.equal_range(org_id_);
  // When this runs the shared count is already zero, so this subscriber's own entry is expired.
  // The loop removes every expired entry of the organisation.
  for (auto it = from; it != to;) it = it->second.expired() || it->second.lock().get() == this ? bus_.by_org_.erase(it) : std::next(it);
}

void EventBus::collect(const Subscriber& sub, std::uint64_t after,
                       const std::function<bool(const LiveEvent&)>& wanted, std::vector<LiveEvent>& out) const {
  if (ring_.empty()) return;
  std::uint64_t first = ring_.front().seq;
  // Ring seqs are contiguous, so the start index is computed directly. For example, with front 60
  // and after 64 the scan starts at index 5, and an after older than the front starts at 0.
  for (std::size_t i = after + 1 > first ? after + 1 - first : 0; i < ring_.size(); ++i)
    if (concerns(sub, ring_[i]) && wanted(ring_[i])) out.push_back(ring_[i]);
}

std::vector<LiveEvent> EventBus::wait(Subscriber& sub, std::uint64_t after,
                                      const std::function<bool(const LiveEvent&)>& wanted,
                                      std::chrono::steady_clock::time_point deadline, std::uint64_t& seen_up_to) {
  std::unique_lock lk(mu_);
  std::vector<LiveEvent> out;
  for (;;) {
    collect(sub, after, wanted, out);
    seen_up_to = next_seq_ - 1;
    if (!out.empty() || stopped_) return out;
    // Moving after past the events just scanned means events rejected by wanted are not read again
    // on the next pass.
    after = seen_up_to;
    // A recheck request returns even when nothing was found, so the caller can re-check its
    // account. The flag is cleared so that one request causes one return.
    if (sub.recheck_) {
      sub.recheck_ = false;
      return out;
    }
    // Cleared before sleeping so that only a publish after this scan wakes the stream. A timeout
    // returns the empty list.
    sub.woken_ = false;
    if (!sub.cv_.wait_until(lk, deadline, [&] { return sub.woken_ || sub.recheck_ || stopped_; })) return out;
  }
}

void EventBus::wake_all() {
  std::lock_guard lk(mu_);
  for (auto& [_, weak] : by_org_)
    if (auto sub = weak.lock()) {
      // recheck_ wakes the waiter even when no event concerns it.
      sub->recheck_ = true;
      sub->cv_.notify_all();
    }
}

void EventBus::stop() {
  std::lock_guard lk(mu_);
  // Once stopped_ is set, every current and later wait returns at once.
  stopped_ = true;
  for (auto& [_, weak] : by_org_)
    if (auto sub = weak.lock()) sub->cv_.notify_all();
}

bool EventBus::stopped() const {
  std::lock_guard lk(mu_);
  return stopped_;
}

}  // namespace velmora
