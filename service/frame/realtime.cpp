#include "frame/realtime.h"

#include <memory>
#include <sstream>

namespace velmora::frame {

namespace {

struct StreamState {
  std::string org_id;
  std::set<std::string> branches;  // empty: every branch of the organisation
  std::set<std::string> topics;    // empty: every topic
  std::uint64_t after = 0;
  bool resync = false;
  bool opened = false;
};

std::string frame(const std::string& id, const std::string& name, const json& data) {
  return "id: " + id + "\nevent: " + name + "\ndata: " + data.dump() + "\n\n";
}

void stream(Call& call) {
  const Caller& who = call.who();
  std::string branch = call.query("branch_id").value_or(call.scope.branch_id.value_or(""));
  if (branch.empty()) throw errors::bad_request("branch_id is required", {{"field", "branch_id"}});

  auto st = std::make_shared<StreamState>();
  if (branch == kAllBranches) {
    st->org_id = call.organisation(std::nullopt);
    if (who.branch_bound()) {
      st->branches = who.branches;
      if (st->branches.empty()) throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: you don't work at any branch");
    }
  } else {
    if (!valid_param(ParamType::Id, branch)) throw ApiError(404, "BRANCH_NOT_FOUND", "Not found: no such branch");
    auto ref = call.branch(branch);
    st->org_id = ref.org_id;
    st->branches.insert(ref.id);
  }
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
  if (svc.open_streams.fetch_add(1) >= svc.settings.max_streams) {
    svc.open_streams.fetch_sub(1);
    throw ApiError(503, "STREAMS_FULL", "Service unavailable: too many live streams are open; try again shortly");
  }
  call.res.status = 200;
  call.res.set_header("Cache-Control", "no-cache, no-transform");
  call.res.set_header("X-Accel-Buffering", "no");
  call.res.set_chunked_content_provider(
      "text/event-stream",
      [&svc, st](std::size_t, httplib::DataSink& sink) {
        std::string out;
        if (!st->opened) {
          st->opened = true;
          out = ": connected\n\n";
          if (st->resync) out += frame(svc.bus.frame_id(st->after), "resync", json::object());
        }
        auto wanted = [&](const LiveEvent& e) {
          if (e.org_id != st->org_id) return false;
          if (!st->branches.empty() && !st->branches.count(e.branch_id)) return false;
          if (st->topics.empty()) return true;
          auto topic = topic_of(e.name);
          return topic == "branch" || st->topics.count(topic) != 0;
        };
        // Do not wait before the first write: the client learns at once that the stream is open.
        auto deadline = std::chrono::steady_clock::now() +
                        (out.empty() ? std::chrono::seconds(svc.settings.heartbeat_seconds) : std::chrono::seconds(0));
        std::uint64_t seen = st->after;
        auto events = svc.bus.wait(st->after, wanted, deadline, seen);
        for (const auto& e : events) out += frame(svc.bus.frame_id(e.seq), e.name, e.data);
        st->after = seen;
        if (out.empty()) out = ": heartbeat\n\n";
        if (!sink.write(out.data(), out.size())) return false;
        if (svc.bus.stopped()) sink.done();
        return true;
      },
      [&svc](bool) { svc.open_streams.fetch_sub(1); });
}

}  // namespace

void install_realtime(Api& api) { api.on("GET /realtime/stream", {.handle = stream}); }

}  // namespace velmora::frame
