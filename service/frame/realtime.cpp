/*
 * Serves a server-sent event stream of live bus events for one branch, or for every branch the
 * caller may see. stream() checks the scope and records the caller's session, token expiry, topic
 * filter and resume position in a shared StreamState. It then takes one of a capped number of
 * stream slots and subscribes to the bus. Each provider call either ends a lapsed session or waits
 * up to one heartbeat and writes the events it finds. The release callback gives back the
 * subscription and the slot.
 */
#include "frame/realtime.h"

#include <memory>
#include <sstream>

namespace velmora::frame {

namespace {

// Both callbacks hold this through a shared_ptr, so it outlives stream() and its changes carry
// from one provider call to the next.
struct StreamState {
  std::shared_ptr<EventBus::Subscriber> sub;
  std::string user_id;
  std::int64_t session_epoch = 0;
  std::int64_t expires_at = 0;  // the token's, epoch seconds
  std::set<std::string> topics;  // empty: every topic
  // The bus position already delivered; each provider call resumes after it and then moves it
  // forward.
  std::uint64_t after = 0;
  bool resync = false;
  bool opened = false;
};

std::string frame(const std::string& id, const std::string& name, const json& data) {
  return "id: " + id + "\nevent: " + name + "\ndata: " + data.dump() + "\n\n";
}

// The stream ends when its token expires or its account changes (switched off,
// new role or branches): the client reconnects with a fresh token or signs out.
bool still_signed_in(Services& svc, const StreamState& st) {
  if (svc.clock.now_seconds() >= st.expires_at) return false;
  auto caller = svc.caller(st.user_id);
  return caller && caller->session_epoch == st.session_epoch;
}

void stream(Call& call) {
  const Caller& who = call.who();
  std::set<std::string> branches;
  if (call.scope.all_branches()) {
    // An all-branch request from a branch-bound caller is narrowed to that caller's branches;
    // other callers subscribe with an empty set.
    if (who.branch_bound()) {
      branches = who.branches;
      if (branches.empty()) throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: you don't work at any branch");
    }
  } else {
    branches.insert(call.scope.required_branch().id);
  }
  auto st = std::make_shared<StreamState>();
  st->user_id = who.user_id;
  st->session_epoch = who.session_epoch;
  st->expires_at = call.token_expires_at;
  if (auto t = call.query("topics")) {
    std::stringstream ss(*t);
    std::string item;
    while (std::getline(ss, item, ','))
      if (!item.empty()) st->topics.insert(item);
  }
  std::optional<std::string> last;
  if (call.req.has_header("Last-Event-ID")) last = call.req.get_header_value("Last-Event-ID");
  auto resume = call.svc.bus.resume_from(last);
  st->after = resume.after;
  st->resync = resume.resync;

  Services& svc = call.svc;
  // fetch_add returns the count before this stream. With max_streams 100 and 100 streams already
  // open, it returns 100, the request is refused, and the slot is given back.
  if (svc.open_streams.fetch_add(1) >= svc.settings.max_streams) {
    svc.open_streams.fetch_sub(1);
    throw ApiError(503, "STREAMS_FULL", "Service unavailable: too many live streams are open; try again shortly");
  }
  st->sub = svc.bus.subscribe(call.scope.org(), std::move(branches));
  call.res.status = 200;
  call.res.set_header("Cache-Control", "no-cache, no-transform");
  call.res.set_header("X-Accel-Buffering", "no");
  call.res.set_chunked_content_provider(
      "text/event-stream",
      [&svc, st](std::size_t, httplib::DataSink& sink) {
        if (!still_signed_in(svc, *st)) {
          sink.done();
          return true;
        }
        std::string out;
        if (!st->opened) {
          st->opened = true;
          out = ": connected\n\n";
          if (st->resync) out += frame(svc.bus.frame_id(st->after), "resync", json::object());
        }
        auto wanted = [&](const LiveEvent& e) {
          if (st->topics.empty()) return true;
          auto topic = topic_of(e.name);
          // Events whose topic is branch pass every topic filter.
          return topic == "branch" || st->topics.count(topic) != 0;
        };
        // Do not wait before the first write: the client learns at once that the stream is open.
        auto wait = out.empty() ? std::chrono::seconds(svc.settings.heartbeat_seconds) : std::chrono::seconds(0);
        std::uint64_t seen = st->after;
        // seen starts at the current position, and the next call resumes from whatever position
        // the wait leaves in it.
        auto events = svc.bus.wait(*st->sub, st->after, wanted, std::chrono::steady_clock::now() + wait, seen);
        for (const auto& e : events) out += frame(svc.bus.frame_id(e.seq), e.name, e.data);
        st->after = seen;
        // An SSE comment line keeps an idle connection alive and lets the next call check the
        // session again.
        if (out.empty()) out = ": heartbeat\n\n";
        if (!sink.write(out.data(), out.size())) return false;
        if (svc.bus.stopped()) sink.done();
        return true;
      },
      [&svc, st](bool) {
        st->sub.reset();
        // Gives back the slot that stream() reserved with fetch_add.
        svc.open_streams.fetch_sub(1);
      });
}

}  // namespace

void install_realtime(Api& api) {
  api.on("GET /realtime/stream", {.access = Access::signed_in(),
                                  .scope = From::query_branch("branch_id").every_branch_allowed().branch_required(),
                                  .handle = stream});
}

}  // namespace velmora::frame
