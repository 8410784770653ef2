#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "common/base64.hpp"
#include "common/http_bridge.hpp"

namespace velmora::host {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Stands in for the UI thread: tasks posted by workers run when the test pumps.
class UiQueue {
 public:
  void post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    ready_.notify_all();
  }
  // Runs queued tasks until `done` holds; gives up after a generous wait.
  bool pump_until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
      std::unique_lock lock(mutex_);
      if (!ready_.wait_until(lock, deadline, [&] { return !tasks_.empty(); })) return false;
      auto task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> tasks_;
};

// Answers from a script; can hold a transfer open until the bridge cancels it.
class FakeTransport : public Transport {
 public:
  TransportResult perform(const BridgeRequest& request, const std::atomic<bool>& cancelled) override {
    {
      std::lock_guard lock(mutex_);
      seen.push_back(request);
    }
    if (hold) {
      while (!cancelled.load()) std::this_thread::sleep_for(1ms);
      saw_cancel = true;
      TransportResult r;
      r.cancelled = true;
      return r;
    }
    return answer;
  }
  std::mutex mutex_;
  std::vector<BridgeRequest> seen;
  TransportResult answer;
  std::atomic<bool> hold{false};
  std::atomic<bool> saw_cancel{false};
};

class HttpBridgeTest : public ::testing::Test {
 protected:
  HttpBridgeTest() {
    transport_->answer.ok = true;
    transport_->answer.status = 201;
    transport_->answer.url = "https://api.velmora.example/orders";
    transport_->answer.headers = {{"Content-Type", "application/json"}};
    transport_->answer.body = std::string("{\"id\":7}\0tail", 13);
  }

  std::unique_ptr<HttpBridge> make_bridge(BridgeLimits limits = {}) {
    return std::make_unique<HttpBridge>(BridgeScope("api.velmora.example"), transport_,
                                        [this](std::function<void()> t) { ui_.post(std::move(t)); },
                                        limits);
  }

  CommandResult call(HttpBridge& bridge, std::string_view command, const json& args) {
    std::optional<CommandResult> result;
    bridge.invoke(command, args, [&](CommandResult r) { result = std::move(r); });
    EXPECT_TRUE(ui_.pump_until([&] { return result.has_value(); })) << command << " never answered";
    return result.value_or(CommandResult::refusal("no answer"));
  }

  std::uint32_t open(HttpBridge& bridge, json args) {
    const auto result = call(bridge, "fetch", args);
    EXPECT_TRUE(result.ok) << result.error;
    return result.ok ? result.value["rid"].get<std::uint32_t>() : 0;
  }

  UiQueue ui_;
  std::shared_ptr<FakeTransport> transport_ = std::make_shared<FakeTransport>();
};

TEST_F(HttpBridgeTest, SendsThenReadsTheBodyInChunks) {
  BridgeLimits limits;
  limits.read_chunk = 5;
  auto bridge = make_bridge(limits);
  const auto rid = open(*bridge, {{"method", "post"},
                                  {"url", "https://api.velmora.example/orders#x"},
                                  {"headers", {{"Authorization", "Bearer t"}}},
                                  {"body_base64", base64_encode("{\"qty\":2}")}});
  const auto sent = call(*bridge, "fetch_send", {{"rid", rid}});
  ASSERT_TRUE(sent.ok) << sent.error;
  EXPECT_EQ(sent.value["status"], 201);
  EXPECT_EQ(sent.value["headers"], json::parse(R"([["Content-Type","application/json"]])"));

  ASSERT_EQ(transport_->seen.size(), 1u);
  const auto& request = transport_->seen[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, "https://api.velmora.example/orders");
  EXPECT_EQ(request.body, "{\"qty\":2}");
  EXPECT_EQ(request.headers, (HeaderList{{"Authorization", "Bearer t"}}));

  std::string body;
  int reads = 0;
  while (true) {
    const auto chunk = call(*bridge, "fetch_read_body", {{"rid", rid}});
    ASSERT_TRUE(chunk.ok) << chunk.error;
    body += base64_decode(chunk.value["data"].get<std::string>()).value();
    ++reads;
    if (chunk.value["done"].get<bool>()) break;
  }
  EXPECT_EQ(body, transport_->answer.body) << "binary-safe, NUL included";
  EXPECT_EQ(reads, 3);
  EXPECT_EQ(bridge->open_requests(), 0u);
  EXPECT_FALSE(call(*bridge, "fetch_read_body", {{"rid", rid}}).ok);
}

TEST_F(HttpBridgeTest, RefusesBadRequestsClearly) {
  BridgeLimits limits;
  limits.max_request_body = 16;
  auto bridge = make_bridge(limits);
  const std::string service = "https://api.velmora.example/x";
  struct Case {
    json args;
    std::string reason_part;
  };
  const Case cases[] = {
      {{{"url", "http://api.velmora.example/x"}}, "only https"},
      {{{"url", "https://evil.example/"}}, "outside the allowed scope"},
      {{{"url", "https://api.velmora.example.evil.example/"}}, "outside the allowed scope"},
      {{{"url", "https://api.velmora.example@evil.example/"}}, "user information"},
      {{{"url", "not a url"}}, "malformed URL"},
      {{{"url", 42}}, "needs a url"},
      {json::array(), "expects an object"},
      {{{"url", service}, {"method", "TRACE"}}, "not allowed"},
      {{{"url", service}, {"headers", {{"X-Bad", "a\r\nHost: evil"}}}}, "line breaks"},
      {{{"url", service}, {"headers", {{"Bad Name", "v"}}}}, "line breaks"},
      {{{"url", service}, {"headers", "Accept: */*"}}, "line breaks"},
      {{{"url", service}, {"body", "a"}, {"body_base64", "YQ=="}}, "either body"},
      {{{"url", service}, {"body_base64", "not base64!"}}, "not valid base64"},
      {{{"url", service}, {"body", std::string(17, 'x')}}, "larger than the bridge allows"},
      {{{"url", service}, {"body_base64", base64_encode(std::string(17, 'x'))}}, "larger"},
      {{{"url", service}, {"body_base64", std::string(4000, 'A')}}, "larger"},
      {{{"url", service}, {"timeout_ms", -5}}, "timeout_ms"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.dump().substr(0, 120));
    const auto result = call(*bridge, "fetch", c.args);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(c.reason_part), std::string::npos) << result.error;
  }
  EXPECT_EQ(bridge->open_requests(), 0u);
  EXPECT_TRUE(call(*bridge, "fetch", {{"url", service}, {"body", std::string(16, 'x')}}).ok);

  for (const char* op : {"fetch_send", "fetch_read_body", "fetch_cancel", "fetch_cancel_body"}) {
    SCOPED_TRACE(op);
    EXPECT_FALSE(call(*bridge, op, {{"rid", 999}}).ok);
    EXPECT_FALSE(call(*bridge, op, {{"rid", "1"}}).ok);
    EXPECT_FALSE(call(*bridge, op, json::object()).ok);
  }
  EXPECT_TRUE(transport_->seen.empty());
}

TEST_F(HttpBridgeTest, StepsOutOfOrderAreRefused) {
  auto bridge = make_bridge();
  const auto rid = open(*bridge, {{"url", "https://api.velmora.example/"}});
  EXPECT_FALSE(call(*bridge, "fetch_read_body", {{"rid", rid}}).ok) << "nothing sent yet";
  EXPECT_FALSE(call(*bridge, "fetch_cancel_body", {{"rid", rid}}).ok);
  ASSERT_TRUE(call(*bridge, "fetch_send", {{"rid", rid}}).ok);
  EXPECT_FALSE(call(*bridge, "fetch_send", {{"rid", rid}}).ok) << "sent twice";
  EXPECT_TRUE(call(*bridge, "fetch_cancel_body", {{"rid", rid}}).ok);
  EXPECT_EQ(bridge->open_requests(), 0u);
}

TEST_F(HttpBridgeTest, CancelStopsATransferInFlight) {
  transport_->hold = true;
  auto bridge = make_bridge();
  const auto rid = open(*bridge, {{"url", "https://api.velmora.example/slow"}});
  std::optional<CommandResult> sent;
  bridge->invoke("fetch_send", {{"rid", rid}}, [&](CommandResult r) { sent = std::move(r); });
  EXPECT_TRUE(call(*bridge, "fetch_cancel", {{"rid", rid}}).ok);
  ASSERT_TRUE(sent.has_value()) << "the pending send is answered at once";
  EXPECT_FALSE(sent->ok);
  EXPECT_EQ(sent->error, "request cancelled");
  bridge.reset();  // joins the worker
  EXPECT_TRUE(transport_->saw_cancel);
}

TEST_F(HttpBridgeTest, TransportFailureIsAFailedRequest) {
  transport_->answer = {};
  transport_->answer.error = "Could not resolve host";
  auto bridge = make_bridge();
  const auto rid = open(*bridge, {{"url", "https://api.velmora.example/"}});
  const auto sent = call(*bridge, "fetch_send", {{"rid", rid}});
  EXPECT_FALSE(sent.ok);
  EXPECT_EQ(sent.error, "request failed: Could not resolve host");
  EXPECT_EQ(bridge->open_requests(), 0u);
}

TEST_F(HttpBridgeTest, LimitsHowManyRequestsStayOpen) {
  BridgeLimits limits;
  limits.max_open_requests = 2;
  auto bridge = make_bridge(limits);
  open(*bridge, {{"url", "https://api.velmora.example/1"}});
  open(*bridge, {{"url", "https://api.velmora.example/2"}});
  const auto third = call(*bridge, "fetch", {{"url", "https://api.velmora.example/3"}});
  EXPECT_FALSE(third.ok);
  EXPECT_EQ(third.error, "too many open bridge requests");
}

TEST_F(HttpBridgeTest, DestroyingTheBridgeCancelsWhatIsInFlight) {
  transport_->hold = true;
  auto bridge = make_bridge();
  const auto rid = open(*bridge, {{"url", "https://api.velmora.example/slow"}});
  bridge->invoke("fetch_send", {{"rid", rid}}, [](CommandResult) {});
  bridge.reset();
  EXPECT_TRUE(transport_->saw_cancel);
}

// A one-connection-at-a-time HTTP/1.1 server on a loopback port.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string response) : response_(std::move(response)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 4);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] {
      const int client = accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096];
      std::string request;
      while (request.find("\r\n\r\n") == std::string::npos) {
        const auto n = read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      received = request;
      (void)!write(client, response_.data(), response_.size());
      close(client);
    });
  }
  ~LoopbackServer() {
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  int port() const { return port_; }
  std::string received;

 private:
  std::string response_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

TEST(CurlTransport, PerformsARequestAndKeepsStatusHeadersAndBody) {
  LoopbackServer server(
      "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nX-Shop: 9\r\nContent-Length: 5\r\n"
      "Connection: close\r\n\r\nhello");
  auto transport = make_curl_transport(1024, true);
  BridgeRequest request;
  request.method = "GET";
  request.url = "http://127.0.0.1:" + std::to_string(server.port()) + "/menu?x=1";
  request.headers = {{"X-Org", "3"}};
  std::atomic<bool> cancelled{false};
  const auto result = transport->perform(request, cancelled);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, "hello");
  EXPECT_NE(std::find(result.headers.begin(), result.headers.end(),
                      std::pair<std::string, std::string>{"X-Shop", "9"}),
            result.headers.end());
  EXPECT_NE(server.received.find("GET /menu?x=1 HTTP/1.1"), std::string::npos);
  EXPECT_NE(server.received.find("X-Org: 3"), std::string::npos);
}

TEST(CurlTransport, StopsAResponseLargerThanTheLimit) {
  LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 64\r\nConnection: close\r\n\r\n" +
                        std::string(64, 'z'));
  auto transport = make_curl_transport(16, true);
  BridgeRequest request{"GET", "http://127.0.0.1:" + std::to_string(server.port()) + "/", {}, {}, 0};
  std::atomic<bool> cancelled{false};
  const auto result = transport->perform(request, cancelled);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("larger than the bridge allows"), std::string::npos) << result.error;
  EXPECT_TRUE(result.body.empty());
}

TEST(CurlTransport, ProductionTransportRefusesPlainHttp) {
  LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  auto transport = make_curl_transport(16);
  BridgeRequest request{"GET", "http://127.0.0.1:" + std::to_string(server.port()) + "/", {}, {}, 0};
  std::atomic<bool> cancelled{false};
  EXPECT_FALSE(transport->perform(request, cancelled).ok);
  EXPECT_TRUE(server.received.empty());
}

}  // namespace
}  // namespace velmora::host
