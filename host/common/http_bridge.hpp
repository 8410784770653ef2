#pragma once
// Lets page scripts make HTTP requests through the host, only within the bridge scope.
// Calls arrive on the UI thread; transfers run on worker threads and their results are
// handed back through `post_to_ui` so the window never waits on the network.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/bridge_scope.hpp"
#include "common/commands.hpp"

namespace velmora::host {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct BridgeRequest {
  std::string method;
  std::string url;  // already checked against the scope
  HeaderList headers;
  std::string body;
  long timeout_ms = 0;  // 0: transport default
};

struct TransportResult {
  bool ok = false;
  bool cancelled = false;
  std::string error;
  long status = 0;
  std::string url;
  HeaderList headers;
  std::string body;
};

class Transport {
 public:
  virtual ~Transport() = default;
  // Runs on a worker thread; must return soon after `cancelled` becomes true.
  virtual TransportResult perform(const BridgeRequest& request,
                                  const std::atomic<bool>& cancelled) = 0;
};

// Plain HTTP is only for the transport's own tests against a local server; the bridge's
// scope admits HTTPS URLs alone whichever transport sits underneath.
std::shared_ptr<Transport> make_curl_transport(std::size_t max_response_bytes,
                                               bool allow_plain_http = false);

struct BridgeLimits {
  std::size_t max_request_body = 16u << 20;
  std::size_t max_response_body = 64u << 20;
  std::size_t max_open_requests = 64;
  std::size_t read_chunk = 1u << 20;
};

class HttpBridge {
 public:
  using UiPoster = std::function<void(std::function<void()>)>;

  HttpBridge(BridgeScope scope, std::shared_ptr<Transport> transport, UiPoster post_to_ui,
             BridgeLimits limits = {});
  ~HttpBridge();  // cancels what is in flight and waits for the workers
  HttpBridge(const HttpBridge&) = delete;
  HttpBridge& operator=(const HttpBridge&) = delete;

  static bool handles(std::string_view command);
  void invoke(std::string_view command, const nlohmann::json& args, CommandReply reply);

  std::size_t open_requests() const;

 private:
  enum class Stage { Created, Sending, Answered, Finished };
  struct Request {
    BridgeRequest request;
    Stage stage = Stage::Created;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    CommandReply pending_send;
    std::string body;
    std::size_t body_offset = 0;
  };

  void fetch(const nlohmann::json& args, const CommandReply& reply);
  void fetch_send(const nlohmann::json& args, CommandReply reply);
  void fetch_read_body(const nlohmann::json& args, const CommandReply& reply);
  void fetch_cancel(const nlohmann::json& args, const CommandReply& reply);
  void fetch_cancel_body(const nlohmann::json& args, const CommandReply& reply);
  void on_transfer_done(std::uint32_t rid, TransportResult result);

  BridgeScope scope_;
  std::shared_ptr<Transport> transport_;
  UiPoster post_to_ui_;
  BridgeLimits limits_;

  mutable std::mutex mutex_;
  std::uint32_t next_rid_ = 1;
  std::map<std::uint32_t, Request> requests_;
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Worker> workers_;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace velmora::host
