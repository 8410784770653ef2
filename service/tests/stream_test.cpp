// The live updates stream: frames per branch, replay after a reconnect, and
// streams that cannot starve ordinary requests.
#include <gtest/gtest.h>

#include <condition_variable>
#include <thread>

#include "service_process.h"

using namespace velmora::testing;

namespace {

struct Frame {
  std::string id, event, data;
};

// Reads a stream in the background and cuts it into frames the way the dashboard does.
class StreamReader {
 public:
  // Starts the request on a background thread at once, so the constructor returns before any
  // response arrives and callers wait through status() or the other accessors. The thread captures
  // svc by reference, so the ServiceProcess must outlive the reader; the destructor joins the
  // thread before members go away.
  StreamReader(const ServiceProcess& svc, std::string path, httplib::Headers headers) {
    thread_ = std::thread([this, &svc, path, headers] {
      auto c = svc.client();
      // The read timeout is 60 seconds, which lets a stream sit between frames without the client
      // dropping it.
      c.set_read_timeout(60);
      auto res = c.Get(
          path.c_str(), headers,
          [this](const httplib::Response& r) {
            // Runs when the response headers arrive, so status() can report 200 while the stream
            // is still open; returning true keeps the body coming.
            std::lock_guard lk(mu_);
            status_ = r.status;
            cv_.notify_all();
            return true;
          },
          [this](const char* data, std::size_t n) {
            std::lock_guard lk(mu_);
            // An error body is JSON rather than a stream, so it is kept whole for error_body() and
            // never cut into frames.
            if (status_ >= 400) {
              error_body_.append(data, n);
              return true;
            }
            buffer_.append(data, n);
            cut();
            cv_.notify_all();
            // Returning false aborts the transfer, which is how close() ends the thread, but only
            // once another chunk such as a heartbeat arrives.
            return !stop_;
          });
      std::lock_guard lk(mu_);
      // This falls back to the final response's status only if the header callback never set one,
      // so a request that failed outright leaves status_ at 0. Setting ended_ then releases every
      // waiter early.
      if (res && status_ == 0) status_ = res->status;
      ended_ = true;
      cv_.notify_all();
    });
  }
  ~StreamReader() { close(); }

  // Sets stop_ under the lock and joins. The join completes after the next received chunk makes
  // the content receiver return false, or when the request ends. A second call finds the thread
  // unjoinable and returns at once.
  void close() {
    {
      std::lock_guard lk(mu_);
      stop_ = true;
    }
    if (thread_.joinable()) thread_.join();
  }
  int status() {
    std::unique_lock lk(mu_);
    // Waits at most 20 seconds, and returns 0 if neither a status nor the end arrived.
    cv_.wait_for(lk, std::chrono::seconds(20), [&] { return status_ != 0 || ended_; });
    return status_;
  }
  // Waits until n frames or n heartbeats (comments) have arrived in all.
  std::vector<Frame> wait_frames(std::size_t n) {
    std::unique_lock lk(mu_);
    // This waits only on the frame count or the end of the stream and gives up after 20 seconds.
    // Callers assert on the size, so a timeout shows up as a short vector rather than a hang.
    cv_.wait_for(lk, std::chrono::seconds(20), [&] { return frames_.size() >= n || ended_; });
    return frames_;
  }
  // Waits for the next heartbeat: everything published before it has been delivered.
  void wait_heartbeat() {
    std::unique_lock lk(mu_);
    // Snapshots the count so that only a heartbeat arriving after this call satisfies the wait.
    // Tests use this as a barrier: frames sent before that heartbeat have been cut by the time it
    // returns, so exact frame counts can be asserted afterwards.
    auto seen = heartbeats_;
    cv_.wait_for(lk, std::chrono::seconds(20), [&] { return heartbeats_ > seen || ended_; });
  }
  std::vector<Frame> frames() {
    std::lock_guard lk(mu_);
    return frames_;
  }
  // Whether the server ended the stream within the wait.
  bool ended_within(std::chrono::seconds wait) {
    std::unique_lock lk(mu_);
    // With a predicate, wait_for returns the predicate's value, so this is true only if the stream
    // really ended.
    return cv_.wait_for(lk, wait, [&] { return ended_; });
  }
  std::string error_body() {
    std::unique_lock lk(mu_);
    // Waits for the end because an error body may arrive over several chunks.
    cv_.wait_for(lk, std::chrono::seconds(20), [&] { return ended_; });
    return error_body_;
  }

 private:
  // Splits the buffer on blank lines, leaving any incomplete tail for the next chunk. In each
  // block, lines starting with ':' are comments, and other lines split at the first colon, with
  // one leading space dropped from the value. For example, "id: 7\nevent: x\ndata: a\ndata: b"
  // gives Frame{"7", "x", "a\nb"}. Unknown fields are ignored but still make the block count as a
  // frame.
  void cut() {
    for (;;) {
      auto end = buffer_.find("\n\n");
      if (end == std::string::npos) return;
      std::string block = buffer_.substr(0, end);
      buffer_.erase(0, end + 2);
      Frame f{"", "message", ""};
      bool any = false;
      std::size_t pos = 0;
      // Using <= lets the segment after the last newline be read. Setting pos past the end then
      // stops the loop.
      while (pos <= block.size()) {
        auto nl = block.find('\n', pos);
        std::string line = block.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? block.size() + 1 : nl + 1;
        if (line.empty()) continue;
        if (line[0] == ':') {
          if (line.find("heartbeat") != std::string::npos) ++heartbeats_;
          continue;
        }
        auto colon = line.find(':');
        std::string field = line.substr(0, colon), value = colon == std::string::npos ? "" : line.substr(colon + 1);
        if (!value.empty() && value[0] == ' ') value.erase(0, 1);
        any = true;
        if (field == "id") f.id = value;
        if (field == "event") f.event = value;
        if (field == "data") f.data += (f.data.empty() ? "" : "\n") + value;
      }
      // A block holding only comments, such as a heartbeat, adds no frame, so heartbeats never
      // count toward wait_frames.
      if (any) frames_.push_back(f);
    }
  }

  std::thread thread_;
  std::mutex mu_;
  std::condition_variable cv_;
  std::string buffer_;
  std::vector<Frame> frames_;
  int heartbeats_ = 0;
  int status_ = 0;
  bool stop_ = false;
  bool ended_ = false;
  std::string error_body_;
};

class StreamTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A heartbeat every second keeps the wait_heartbeat barriers short. The buffer of 16 is the
    // bound the buffer-overflow test goes past.
    svc = new ServiceProcess({.flags = {"--heartbeat", "1", "--event-buffer", "16"}});
    owner = svc->login("owner@demo.velmora.local");
    for (auto& b : svc->get_json("/api/branches", svc->auth(owner))) {
      if (b["name"] == "Zamalek") zamalek = b["id"];
      if (b["name"] == "Maadi") maadi = b["id"];
    }
    org = svc->get_json("/api/auth/me", svc->auth(owner))["org_id"];
  }
  static void TearDownTestSuite() { delete svc; }

  static std::string stream_path(const std::string& branch) {
    return "/api/realtime/stream?branch_id=" + branch + "&topics=floor,tickets,bookings,delivery,tills,kitchen";
  }
  // Each successful edit is expected to publish one branch.settings_changed to that branch's
  // streams. An ASSERT inside this void helper returns only from the helper, not from the calling
  // test.
  static void edit(const std::string& branch, const std::string& phone) {
    auto res = svc->client().Patch(("/api/branches/" + branch).c_str(), svc->auth(owner),
                                   json{{"phone", phone}}.dump(), "application/json");
    ASSERT_EQ(res->status, 200) << res->body;
  }
  static httplib::Headers stream_headers(const std::string& token, const std::optional<std::string>& last = {}) {
    httplib::Headers h = {{"Authorization", "Bearer " + token}, {"Accept", "text/event-stream"}};
    // Last-Event-ID is sent only when a resume point is given.
    if (last) h.emplace("Last-Event-ID", *last);
    return h;
  }

  static inline ServiceProcess* svc = nullptr;
  static inline std::string owner, zamalek, maadi, org;
};

TEST_F(StreamTest, AWriteReachesItsBranchStreamOnceAndNoOtherBranch) {
  StreamReader a(*svc, stream_path(zamalek), stream_headers(owner));
  StreamReader b(*svc, stream_path(maadi), stream_headers(owner));
  ASSERT_EQ(a.status(), 200);
  ASSERT_EQ(b.status(), 200);
  // A heartbeat on each stream shows both are live before the write, so the event cannot be
  // published ahead of the subscription.
  a.wait_heartbeat();
  b.wait_heartbeat();
  edit(zamalek, "0227350099");
  auto frames = a.wait_frames(1);
  // A further heartbeat on both streams means any duplicate or stray frame would already have
  // arrived, so the exact counts below are meaningful.
  a.wait_heartbeat();
  b.wait_heartbeat();
  frames = a.frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].event, "branch.settings_changed");
  EXPECT_EQ(json::parse(frames[0].data)["branch_id"], zamalek);
  EXPECT_FALSE(frames[0].id.empty());
  EXPECT_TRUE(b.frames().empty());
}

TEST_F(StreamTest, TopicsFilterEventsOfOtherKinds) {
  StreamReader floor_only(*svc, "/api/realtime/stream?branch_id=" + zamalek + "&topics=floor", stream_headers(owner));
  ASSERT_EQ(floor_only.status(), 200);
  floor_only.wait_heartbeat();
  auto c = svc->client();
  // The unit tests map kitchen.* to the kitchen topic and table.* to floor, so only the second of
  // these passes a floor-only filter.
  for (const char* name : {"kitchen.ticket_bumped", "table.status_changed"})
    ASSERT_EQ(c.Post("/__test/events", json{{"org_id", org}, {"branch_id", zamalek}, {"name", name}}.dump(),
                     "application/json")
                  ->status,
              200);
  floor_only.wait_frames(1);
  floor_only.wait_heartbeat();
  auto frames = floor_only.frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].event, "table.status_changed");
}

TEST_F(StreamTest, AReconnectWithLastEventIdGetsWhatItMissed) {
  std::string last;
  {
    // The reader is destroyed at the end of this block, so the three edits below happen with no
    // stream open and can reach the next reader only through replay.
    StreamReader a(*svc, stream_path(zamalek), stream_headers(owner));
    ASSERT_EQ(a.status(), 200);
    a.wait_heartbeat();
    edit(zamalek, "1");
    auto frames = a.wait_frames(1);
    ASSERT_EQ(frames.size(), 1u);
    last = frames[0].id;
  }
  edit(zamalek, "2");
  edit(maadi, "3");  // another branch: not replayed here
  edit(zamalek, "4");
  StreamReader again(*svc, stream_path(zamalek), stream_headers(owner, last));
  ASSERT_EQ(again.status(), 200);
  again.wait_frames(2);
  again.wait_heartbeat();
  auto frames = again.frames();
  // Exactly the two zamalek edits are replayed; the maadi edit in between is not.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_NE(frames[0].id, last);
  EXPECT_NE(frames[0].id, frames[1].id);
  for (const auto& f : frames) EXPECT_EQ(json::parse(f.data)["branch_id"], zamalek);

  // Reconnecting from the newest id replays nothing.
  StreamReader current(*svc, stream_path(zamalek), stream_headers(owner, frames[1].id));
  // No status check here. Two heartbeats give any replay time to arrive before the empty check.
  current.wait_heartbeat();
  current.wait_heartbeat();
  EXPECT_TRUE(current.frames().empty());
}

TEST_F(StreamTest, AnIdTheBufferNoLongerHoldsAsksForAFullReload) {
  StreamReader a(*svc, stream_path(maadi), stream_headers(owner));
  ASSERT_EQ(a.status(), 200);
  a.wait_heartbeat();
  edit(maadi, "5");
  auto first = a.wait_frames(1);
  ASSERT_EQ(first.size(), 1u);
  a.close();
  // These events go to another branch, yet the test expects maadi's earlier id to be gone. That
  // means the buffer's 16 slots are shared across branches.
  for (int i = 0; i < 20; ++i)  // more than the 16 the buffer holds
    svc->client().Post("/__test/events", json{{"org_id", org}, {"branch_id", zamalek}, {"name", "floor.changed"}}.dump(),
                       "application/json");
  // An evicted id, an id of the wrong form and an id the buffer never issued must each produce a
  // single resync frame.
  for (const std::string& last : {first[0].id, std::string("garbage"), std::string("ffffffff-1")}) {
    StreamReader again(*svc, stream_path(maadi), stream_headers(owner, last));
    auto frames = again.wait_frames(1);
    ASSERT_EQ(frames.size(), 1u) << last;
    EXPECT_EQ(frames[0].event, "resync") << last;
  }
}

TEST_F(StreamTest, StreamsAreScopedToTheCallersBranches) {
  struct Case {
    std::string who, branch;
    int status;
  } cases[] = {
      {"teller@demo.velmora.local", maadi, 403},  // not their branch
      {"teller@demo.velmora.local", zamalek, 200},
      {"owner@demo.velmora.local", "no-such-branch", 404},
  };
  for (const auto& tc : cases) {
    // The test logs in again for each case, so each stream uses that user's own token.
    StreamReader s(*svc, stream_path(tc.branch), stream_headers(svc->login(tc.who)));
    EXPECT_EQ(s.status(), tc.status) << tc.who << " " << tc.branch;
  }
  // With no Authorization header at all, the stream must be refused with 401.
  StreamReader anonymous(*svc, stream_path(zamalek), {});
  EXPECT_EQ(anonymous.status(), 401);
}

TEST(StreamSessions, AStreamEndsWithItsAccountOrItsToken) {
  // This test has its own process because it deactivates an account and moves the clock, which
  // would disturb the shared suite.
  ServiceProcess svc({.flags = {"--heartbeat", "1", "--token-ttl", "120"}});
  auto owner = svc.login("owner@demo.velmora.local");
  auto waiter = svc.login("waiter@demo.velmora.local");
  auto teller = svc.login("teller@demo.velmora.local");
  std::string zamalek, waiter_id;
  for (auto& b : svc.get_json("/api/branches", svc.auth(owner)))
    if (b["name"] == "Zamalek") zamalek = b["id"];
  for (auto& u : svc.get_json("/api/users", svc.auth(owner)))
    if (u["email"] == "waiter@demo.velmora.local") waiter_id = u["id"];
  auto path = "/api/realtime/stream?branch_id=" + zamalek;
  StreamReader waiters(svc, path, {{"Authorization", "Bearer " + waiter}});
  StreamReader tellers(svc, path, {{"Authorization", "Bearer " + teller}});
  ASSERT_EQ(waiters.status(), 200);
  ASSERT_EQ(tellers.status(), 200);

  // Deactivating the waiter must end only the waiter's stream. The teller's stream staying open
  // for 2 seconds shows the other stream is unaffected.
  auto off = svc.client().Patch(("/api/users/" + waiter_id).c_str(), svc.auth(owner), R"({"is_active":false})",
                                "application/json");
  ASSERT_EQ(off->status, 200) << off->body;
  EXPECT_TRUE(waiters.ended_within(std::chrono::seconds(20)));
  EXPECT_FALSE(tellers.ended_within(std::chrono::seconds(2)));

  // Past the token's lifetime the stream ends at its next heartbeat.
  auto moved = svc.client().Post("/__test/clock", R"({"advance_ms":121000})", "application/json");
  ASSERT_EQ(moved->status, 200);
  EXPECT_TRUE(tellers.ended_within(std::chrono::seconds(20)));
}

TEST(StreamCapacity, OpenStreamsLeaveOrdinaryRequestsServedAndExtraStreamsAreRefused) {
  // Only 4 worker threads but 24 allowed streams. This shows open streams do not hold the workers
  // that answer ordinary requests.
  ServiceProcess svc({.flags = {"--heartbeat", "1", "--threads", "4", "--max-streams", "24"}});
  auto owner = svc.login("owner@demo.velmora.local");
  auto branch = svc.get_json("/api/branches", svc.auth(owner))[0]["id"].get<std::string>();
  std::vector<std::unique_ptr<StreamReader>> streams;
  for (int i = 0; i < 24; ++i) {
    streams.push_back(std::make_unique<StreamReader>(
        svc, "/api/realtime/stream?branch_id=" + branch, httplib::Headers{{"Authorization", "Bearer " + owner}}));
    ASSERT_EQ(streams.back()->status(), 200) << i;
  }
  // Every worker meant for streams is busy, yet ordinary requests still get answers.
  for (int i = 0; i < 20; ++i) svc.get_json("/api/auth/me", svc.auth(owner));
  StreamReader extra(svc, "/api/realtime/stream?branch_id=" + branch, {{"Authorization", "Bearer " + owner}});
  // The 25th stream goes past --max-streams and must get 503 with the STREAMS_FULL code in its
  // JSON body.
  EXPECT_EQ(extra.status(), 503);
  EXPECT_EQ(json::parse(extra.error_body())["code"], "STREAMS_FULL");
  // Closing one frees its place.
  streams.front()->close();
  streams.erase(streams.begin());
  int status = 0;
  // The freed slot may not be released the moment close() returns. So this retries up to 10 times,
  // 500 ms apart, before expecting 200.
  for (int attempt = 0; attempt < 10 && status != 200; ++attempt) {
    StreamReader again(svc, "/api/realtime/stream?branch_id=" + branch, {{"Authorization", "Bearer " + owner}});
    status = again.status();
    if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  EXPECT_EQ(status, 200);
}

}  // namespace
