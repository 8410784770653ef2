#pragma once
#include <httplib.h>

#include <memory>
#include <mutex>
#include <optional>

#include "common/api.h"
#include "common/static_site.h"

namespace velmora {

// The HTTP library's parsing and routing with a leaner connection loop: the
// library polls before every read and write, sleeps in 1 ms steps while a
// kept-alive connection is idle, sends the head and the body of an answer in
// two packets and resolves the peer's address again for every request. Here a
// connection waits in one blocking read bounded by socket timeouts, and the
// head of an answer leaves together with the first part of its body.
class HttpServer : public httplib::Server {
 public:
  // The library listens with a backlog of 5: a burst of new connections then
  // loses SYNs and waits a second for the retry. Widening it afterwards is
  // allowed on a listening socket.
  void widen_backlog(int backlog);
  // Whether the listening socket is bound to a loopback address.
  bool bound_to_loopback() const;

 private:
  bool process_and_close_socket(socket_t sock) override;
};

class Server {
 public:
  Server(Services& svc, const Api& api);
  // Binds the listening socket; returns the port (useful with port 0).
  int bind();
  void run();  // blocks until stop()
  void stop();

 private:
  // Refusals made from the head alone, before any body is read: chunked
  // bodies (their length is not known before they are read; a declared length
  // over every limit is refused by the HTTP layer itself), a Host this service
  // does not answer for, a write from a site that is not allowed.
  std::optional<ApiError> guard(const httplib::Request& req) const;
  void handle(const httplib::Request& req, httplib::Response& res);
  void route(const httplib::Request& req, httplib::Response& res);
  void handle_api(const httplib::Request& req, httplib::Response& res, const std::string& path);
  bool handle_test_switch(const httplib::Request& req, httplib::Response& res);
  bool apply_cors(const httplib::Request& req, httplib::Response& res);
  void log(const httplib::Request& req, int status, double ms, const std::string& user);

  Services& svc_;
  const Api& api_;
  RateLimiter limiter_;
  std::optional<StaticSite> site_;
  std::vector<std::string> origins_;
  std::vector<std::string> hosts_;
  bool loopback_socket_ = false;
  HttpServer http_;
  std::mutex log_mu_;
  int port_ = 0;
};

}  // namespace velmora
