#include "common/event_bus.h"

#include "common/crypto.h"

namespace velmora {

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

EventBus::EventBus(std::size_t capacity) : capacity_(capacity), run_(crypto::hex(crypto::random_bytes(4))) {}

std::uint64_t EventBus::publish(std::string org_id, std::string branch_id, std::string name, nlohmann::json data) {
  std::uint64_t seq;
  {
    std::lock_guard lk(mu_);
    seq = next_seq_++;
    ring_.push_back(LiveEvent{seq, std::move(org_id), std::move(branch_id), std::move(name), std::move(data)});
    while (ring_.size() > capacity_) ring_.pop_front();
  }
  cv_.notify_all();
  return seq;
}

std::string EventBus::frame_id(std::uint64_t seq) const { return run_ + "-" + std::to_string(seq); }

EventBus::Resume EventBus::resume_from(const std::optional<std::string>& last) const {
  std::lock_guard lk(mu_);
  Resume r{next_seq_ - 1, false};
  if (!last) return r;
  auto dash = last->find('-');
  std::uint64_t seq = 0;
  bool parsed = dash != std::string::npos && last->substr(0, dash) == run_;
  if (parsed) {
    try {
      std::size_t pos = 0;
      seq = std::stoull(last->substr(dash + 1), &pos);
      parsed = pos == last->size() - dash - 1 && seq < next_seq_;
    } catch (...) {
      parsed = false;
    }
  }
  // An id from another run of the service, or older than the ring: the client must reload everything.
  std::uint64_t oldest = ring_.empty() ? next_seq_ : ring_.front().seq;
  if (!parsed || seq + 1 < oldest) {
    r.resync = true;
    return r;
  }
  r.after = seq;
  return r;
}

std::vector<LiveEvent> EventBus::wait(std::uint64_t after, const std::function<bool(const LiveEvent&)>& wanted,
                                      std::chrono::steady_clock::time_point deadline, std::uint64_t& seen_up_to) {
  std::unique_lock lk(mu_);
  std::vector<LiveEvent> out;
  for (;;) {
    for (const auto& e : ring_)
      if (e.seq > after && wanted(e)) out.push_back(e);
    seen_up_to = next_seq_ - 1;
    if (!out.empty() || stopped_) return out;
    after = seen_up_to;
    if (cv_.wait_until(lk, deadline) == std::cv_status::timeout) {
      seen_up_to = next_seq_ - 1;
      for (const auto& e : ring_)
        if (e.seq > after && wanted(e)) out.push_back(e);
      return out;
    }
  }
}

void EventBus::stop() {
  {
    std::lock_guard lk(mu_);
    stopped_ = true;
  }
  cv_.notify_all();
}

bool EventBus::stopped() const {
  std::lock_guard lk(mu_);
  return stopped_;
}

}  // namespace velmora
