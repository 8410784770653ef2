/*
 * Runs the HTTP front end. HttpServer replaces the library's per-connection loop with a keep-alive
 * loop over ConnectionStream, which buffers reads and sends each answer's head together with its
 * body. Server sets up the library, refuses requests in a pre-routing guard before their bodies
 * are read, and routes the API prefix to handle_api. handle_api checks the rate limit, the route
 * and the body, then runs authentication, scope, access, fields and the handler in that order; the
 * test switches, media, files and the site take other paths. bind() must come before run(),
 * because it fills origins_, hosts_ and loopback_socket_, which the guard and the router read.
 */
#include "common/server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>

#include "common/media.h"

namespace velmora {

namespace {

// Drops parameters after ';' and trailing blanks, then lowercases: "Application/JSON;
// charset=utf-8" passes as "application/json".
bool is_json_type(const std::string& content_type) {
  std::string t = content_type.substr(0, content_type.find(';'));
  t.erase(t.find_last_not_of(" \t") + 1);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  return t == "application/json";
}

// A database rule that refused a write, as the field a person can fix.
ApiError constraint_error(const store::ConstraintError& e) {
  using K = store::ConstraintError::Kind;
  // The column is empty when the database names none; the answer then carries no field variable
  // and says "this record" or "a value" instead.
  std::string field = e.column();
  json vars = json::object();
  if (!field.empty()) vars["field"] = field;
  // A duplicate value is a 409; every other kind of refused write is a 422.
  switch (e.kind()) {
    case K::Unique:
      return ApiError(409, "ALREADY_EXISTS", "Conflict: " + (field.empty() ? std::string("this record") : field) +
                                                 " is already used by another record",
                      "القيمة مستخدمة في سجل آخر", vars);
    case K::ForeignKey:
      return ApiError(422, "VALIDATION_FAILED", "Bad request: a record this names does not exist",
                      "يشير الطلب إلى سجل غير موجود", vars);
    case K::NotNull:
    case K::Check:
    case K::Other:
      return ApiError(422, "VALIDATION_FAILED",
                      "Bad request: " + (field.empty() ? std::string("a value") : field) + " is missing or not allowed",
                      "قيمة ناقصة أو غير مسموح بها", vars);
  }
  // Reached only for a kind outside those listed above.
  return errors::internal();
}

void write_error(httplib::Response& res, const ApiError& e) {
  res.status = e.status();
  res.set_content(e.envelope().dump(), "application/json");
}

// The request headers a browser may send, returned on each allowed preflight.
const char* kAllowHeaders = "Authorization, Content-Type, X-Org-Id, X-Branch-Id, Last-Event-ID, Accept, Accept-Language";

}  // namespace

// Calls listen again on the already bound server socket with the given queue length; bind() passes
// 1024.
void HttpServer::widen_backlog(int backlog) { ::listen(svr_sock_, backlog); }

bool HttpServer::bound_to_loopback() const {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  if (::getsockname(svr_sock_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return false;
  if (addr.ss_family == AF_INET)
    return (ntohl(reinterpret_cast<const sockaddr_in*>(&addr)->sin_addr.s_addr) >> 24) == 127;
  if (addr.ss_family == AF_INET6) {
    const auto& a6 = reinterpret_cast<const sockaddr_in6*>(&addr)->sin6_addr;
    if (IN6_IS_ADDR_LOOPBACK(&a6)) return true;
    return IN6_IS_ADDR_V4MAPPED(&a6) && a6.s6_addr[12] == 127;
  }
  return false;
}

namespace {

// Writes the port through `port`; for any other address family the text stays empty and the port
// is left untouched.
std::string address_text(const sockaddr_storage& addr, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (addr.ss_family == AF_INET) {
    const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
    port = ntohs(a->sin_port);
    inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
  } else if (addr.ss_family == AF_INET6) {
    const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
    port = ntohs(a->sin6_port);
    inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
  }
  return text;
}

// One kept-alive connection. Reads come from a buffer that one recv fills;
// the head of each answer is held back and sent with the first write of its
// body (or on its own when the answer ends, or before the next read, so an
// interim "100 Continue" is never held while the client waits for it).
class ConnectionStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  // Reads both addresses once, when the stream is made. len is reset before the second call
  // because getpeername overwrote it.
  ConnectionStream(int sock, std::chrono::milliseconds read_timeout, std::chrono::milliseconds write_timeout)
      : sock_(sock), read_timeout_(read_timeout), write_timeout_(write_timeout) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0) remote_ip_ = address_text(addr, remote_port_);
    len = sizeof addr;
    if (::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0) local_ip_ = address_text(addr, local_port_);
  }

  // Waits for the first bytes of the next request, at most `idle`. The socket's
  // receive timeout is the shorter of the idle and read timeouts, so a wait
  // longer than it is made of several.
  bool wait_for_request(std::chrono::milliseconds idle, const std::function<bool()>& running) {
    // Bytes left over from the previous read, such as a pipelined request, count as an arrival
    // already.
    if (off_ < len_) return true;
    auto deadline = Clock::now() + idle;
    for (;;) {
      // Each recv blocks for at most the socket's receive timeout and then fails with EAGAIN. The
      // loop keeps trying until the idle deadline passes or the server stops: with a 1 s receive
      // timeout and 5 s idle, that is up to five waits.
      ssize_t n = ::recv(sock_, buf_, sizeof buf_, 0);
      if (n > 0) {
        off_ = 0;
        len_ = static_cast<std::size_t>(n);
        return true;
      }
      // Zero bytes means the peer closed the connection.
      if (n == 0) return false;
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || Clock::now() >= deadline || !running()) return false;
    }
  }

  // Marks the next write as the head of the answer, so it is held rather than sent.
  void begin_answer() { head_pending_ = true; }

  // Sends whatever is held back; false when the peer is gone.
  bool flush() const {
    if (held_.empty()) return true;
    bool ok = send_all(held_.data(), held_.size(), nullptr, 0);
    held_.clear();
    return ok;
  }

  bool is_readable() const override {
    if (off_ < len_) return true;
    // The held head, such as "100 Continue", goes out before waiting for the body, or the client
    // might wait for it forever.
    if (!flush()) return false;
    pollfd p{sock_, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(read_timeout_.count())) > 0;
  }

  bool is_writable() const override {
    if (!flush()) return false;
    pollfd p{sock_, POLLOUT, 0};
    // The socket counts as writable only if poll reports neither an error nor a hang-up.
    return ::poll(&p, 1, static_cast<int>(write_timeout_.count())) > 0 && (p.revents & (POLLERR | POLLHUP)) == 0;
  }

  ssize_t read(char* ptr, std::size_t size) override {
    if (off_ >= len_) {
      if (!flush()) return -1;
      // A large read goes straight to the caller; a small one refills the buffer.
      bool direct = size >= sizeof buf_;
      ssize_t n = recv_with_timeout(direct ? ptr : buf_, direct ? size : sizeof buf_);
      if (n <= 0 || direct) return n;
      off_ = 0;
      len_ = static_cast<std::size_t>(n);
    }
    std::size_t n = std::min(size, len_ - off_);
    std::memcpy(ptr, buf_ + off_, n);
    off_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, std::size_t size) override {
    if (head_pending_) {
      // Reports the whole size as written, so the caller carries on while the head waits for the
      // body.
      head_pending_ = false;
      held_.assign(ptr, size);
      return static_cast<ssize_t>(size);
    }
    // The held head and this body go out together, in one sendmsg where the socket allows it.
    bool ok = held_.empty() ? send_all(ptr, size, nullptr, 0) : send_all(held_.data(), held_.size(), ptr, size);
    held_.clear();
    return ok ? static_cast<ssize_t>(size) : -1;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = remote_ip_;
    port = remote_port_;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = local_ip_;
    port = local_port_;
  }
  socket_t socket() const override { return sock_; }

 private:
  // Blocks in recv; each wait is bounded by the socket's receive timeout and
  // the whole read by read_timeout_ since it began.
  ssize_t recv_with_timeout(char* out, std::size_t size) {
    // The deadline runs from the start of this read, so repeated EAGAIN cannot stretch it beyond
    // read_timeout_.
    auto deadline = Clock::now() + read_timeout_;
    for (;;) {
      ssize_t n = ::recv(sock_, out, size, 0);
      // Zero, a closed peer, is passed on as it is.
      if (n >= 0) return n;
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || Clock::now() >= deadline) return -1;
    }
  }

  // Sends a then b completely, in as few calls as the socket allows.
  bool send_all(const char* a, std::size_t a_len, const char* b, std::size_t b_len) const {
    iovec parts[2] = {{const_cast<char*>(a), a_len}, {const_cast<char*>(b), b_len}};
    iovec* iov = parts;
    int count = b_len ? 2 : 1;
    while (count > 0) {
      msghdr msg{};
      msg.msg_iov = iov;
      msg.msg_iovlen = static_cast<std::size_t>(count);
      // MSG_NOSIGNAL makes a closed peer fail with an error instead of raising SIGPIPE.
      ssize_t n = ::sendmsg(sock_, &msg, MSG_NOSIGNAL);
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;  // includes the send timeout running out
      }
      // A partial send drops the parts already sent and moves into the one that was cut. With a of
      // 100 bytes, b of 50 and n = 120, a is finished and b restarts 20 bytes in, with 30 bytes
      // left.
      auto left = static_cast<std::size_t>(n);
      while (count > 0 && left >= iov->iov_len) {
        left -= iov->iov_len;
        ++iov;
        --count;
      }
      if (count > 0) {
        iov->iov_base = static_cast<char*>(iov->iov_base) + left;
        iov->iov_len -= left;
      }
    }
    return true;
  }

  int sock_;
  std::chrono::milliseconds read_timeout_;
  std::chrono::milliseconds write_timeout_;
  std::string remote_ip_, local_ip_;
  int remote_port_ = 0, local_port_ = 0;
  // The buffer's size also sets the threshold for direct reads.
  char buf_[16384];
  std::size_t off_ = 0, len_ = 0;
  bool head_pending_ = false;
  mutable std::string held_;
};

// Microseconds are cut to whole milliseconds: 1 s and 500000 µs give 1500 ms.
std::chrono::milliseconds millis(time_t sec, time_t usec) {
  return std::chrono::milliseconds(static_cast<std::int64_t>(sec) * 1000 + usec / 1000);
}

void set_timeout(int sock, int option, std::chrono::milliseconds t) {
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(t.count() / 1000);
  // 1500 ms becomes 1 s and 500000 µs.
  tv.tv_usec = static_cast<suseconds_t>((t.count() % 1000) * 1000);
  ::setsockopt(sock, SOL_SOCKET, option, &tv, sizeof tv);
}

}  // namespace

bool HttpServer::process_and_close_socket(socket_t sock) {
  auto read_timeout = millis(read_timeout_sec_, read_timeout_usec_);
  auto write_timeout = millis(write_timeout_sec_, write_timeout_usec_);
  auto idle = std::chrono::milliseconds(static_cast<std::int64_t>(keep_alive_timeout_sec_) * 1000);
  // The floor of 1 ms matters because a zero timeval on these options means waiting with no limit.
  set_timeout(sock, SO_RCVTIMEO, std::max(std::chrono::milliseconds(1), std::min(read_timeout, idle)));
  set_timeout(sock, SO_SNDTIMEO, std::max(std::chrono::milliseconds(1), write_timeout));
  bool ok = false;
  {
    ConnectionStream strm(sock, read_timeout, write_timeout);
    // The server counts as stopped once svr_sock_ is INVALID_SOCKET.
    auto running = [this] { return svr_sock_ != INVALID_SOCKET; };
    // Serves at most keep_alive_max_count_ requests. left == 1 tells process_request that this one
    // is the last.
    for (std::size_t left = keep_alive_max_count_; left > 0 && running(); --left) {
      if (!strm.wait_for_request(idle, running)) break;
      strm.begin_answer();
      bool closed = false;
      ok = process_request(strm, left == 1, closed, nullptr);
      // Sends the head of an answer that wrote no body.
      if (!strm.flush()) ok = false;
      // Stops on a failed exchange or when the answer asked to close the connection.
      if (!ok || closed) break;
    }
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return ok;
}

namespace {

// The HTTP library compresses every text body for a client that accepts it, at
// its slowest setting and without looking at a Content-Encoding already set:
// the site's brotli twins went out compressed twice, and each JSON answer to a
// browser cost milliseconds. A body handed over with its length is sent as it
// is, so every answer to such a client takes that path.
void send_as_is(const httplib::Request& req, httplib::Response& res) {
  // Nothing changes when there is no body or the client accepts no encoding.
  if (res.body.empty() || !req.has_header("Accept-Encoding")) return;
  // The shared pointer keeps the body alive inside the provider for as long as the response uses
  // it.
  auto body = std::make_shared<std::string>(std::move(res.body));
  res.body.clear();
  std::string type = res.get_header_value("Content-Type");
  // The type is removed and given back through set_content_provider, so the answer does not carry
  // it twice.
  res.headers.erase("Content-Type");
  res.set_content_provider(body->size(), type.c_str(),
                           [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                             return sink.write(body->data() + offset, length);
                           });
}

}  // namespace

Server::Server(Services& svc, const Api& api)
    : svc_(svc), api_(api), limiter_(svc.settings.rate_per_second, svc.settings.rate_burst) {
  if (svc.settings.site_dir) site_.emplace(*svc.settings.site_dir);
  // Sized for the ordinary workers plus the most live streams allowed at once.
  const int threads = svc.settings.worker_threads + svc.settings.max_streams;
  // Every open live stream holds a worker for its whole life; the pool is sized
  // so that the streams allowed at once still leave the ordinary workers free.
  http_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  // The library is given the larger of the two limits; handle_api applies each operation's own
  // limit.
  http_.set_payload_max_length(std::max(svc.settings.max_json_body, svc.settings.max_upload_body));
  http_.set_keep_alive_max_count(100000);
  // Keep-alive idle time and read and write timeouts, in seconds, as process_and_close_socket
  // reads them back.
  http_.set_keep_alive_timeout(5);
  http_.set_read_timeout(20);
  http_.set_write_timeout(20);
  http_.set_tcp_nodelay(true);
  // Runs before the HTTP layer reads a body: a request refused here is never held in memory.
  http_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (auto refusal = guard(req)) {
      apply_cors(req, res);
      write_error(res, *refusal);
      // What is left of the request on the wire is not read: the connection ends with this answer.
      res.set_header("Connection", "close");
      send_as_is(req, res);
      log(req, res.status, 0, "-");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // One catch-all per method: the catalogue does the routing, after the HTTP layer has read the body.
  auto all = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
  http_.Get(".*", all);
  http_.Post(".*", all);
  http_.Put(".*", all);
  http_.Patch(".*", all);
  http_.Delete(".*", all);
  http_.Options(".*", all);
  // Failures the HTTP layer answers itself (oversized or unreadable requests) get the envelope too.
  http_.set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request& req,
                                                                       httplib::Response& res) {
    // Answers that already carry a body or a provider are left as they are; any other failure gets
    // the envelope for its status.
    if (!res.body.empty() || res.content_provider_) return httplib::Server::HandlerResponse::Unhandled;
    apply_cors(req, res);
    res.set_content(envelope_for_status(res.status).dump(), "application/json");
    send_as_is(req, res);
    log(req, res.status, 0, "-");
    return httplib::Server::HandlerResponse::Handled;
  }));
  http_.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    // Any uncaught exception becomes the generic internal error.
    write_error(res, errors::internal());
  });
}

int Server::bind() {
  // Port 0 binds any free port and records it; a failed bind leaves -1.
  if (svc_.settings.port == 0)
    port_ = http_.bind_to_any_port(svc_.settings.bind);
  else
    port_ = http_.bind_to_port(svc_.settings.bind, svc_.settings.port) ? svc_.settings.port : -1;
  // On failure the method returns before the origins and hosts are set.
  if (port_ <= 0) return port_;
  http_.widen_backlog(1024);
  // Both lists depend on the port actually bound, which matters when it was chosen by the system.
  origins_ = svc_.settings.effective_origins(port_);
  hosts_ = svc_.settings.effective_hosts(port_);
  // The address the socket is bound to, not the text that named it: "localhost" may resolve anywhere.
  loopback_socket_ = http_.bound_to_loopback();
  if (svc_.settings.test_switches && !loopback_socket_)
    throw std::runtime_error("test switches need a loopback address, and the service is bound to another");
  return port_;
}

std::optional<ApiError> Server::guard(const httplib::Request& req) const {
  // A chunked body is refused before it is read.
  if (req.has_header("Transfer-Encoding"))
    return ApiError(411, "LENGTH_REQUIRED", "Bad request: send the body with a Content-Length, not in chunks",
                    "يجب إرسال الطلب مع طوله (Content-Length)");
  // The host is lowercased and must match an entry exactly, port included: "LocalHost:8080" is
  // checked as "localhost:8080".
  std::string host = req.get_header_value("Host");
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  if (std::find(hosts_.begin(), hosts_.end(), host) == hosts_.end())
    return ApiError(421, "HOST_NOT_ALLOWED", "Bad request: this service does not answer for that host name",
                    "هذه الخدمة لا تجيب على اسم المضيف هذا", {{"host", host}});
  // Only writing methods are checked against the origin list, and only when they carry an Origin
  // header.
  bool writes = req.method != "GET" && req.method != "HEAD" && req.method != "OPTIONS";
  if (writes && req.has_header("Origin") &&
      std::find(origins_.begin(), origins_.end(), req.get_header_value("Origin")) == origins_.end())
    return ApiError(403, "ORIGIN_NOT_ALLOWED", "Forbidden: requests from that site are not accepted",
                    "لا تُقبل الطلبات القادمة من هذا الموقع");
  return std::nullopt;
}

void Server::run() { http_.listen_after_bind(); }

void Server::stop() {
  svc_.bus.stop();
  http_.stop();
}

// Sets the headers only for an exact match with a listed origin. Vary tells caches that the answer
// depends on the origin, and exposing Retry-After lets a page read the wait. Returns whether the
// origin was allowed.
bool Server::apply_cors(const httplib::Request& req, httplib::Response& res) {
  auto origin = req.get_header_value("Origin");
  if (origin.empty()) return false;
  for (const auto& o : origins_)
    if (o == origin) {
      res.set_header("Access-Control-Allow-Origin", origin);
      res.set_header("Vary", "Origin");
      res.set_header("Access-Control-Expose-Headers", "Retry-After");
      return true;
    }
  return false;
}

void Server::log(const httplib::Request& req, int status, double ms, const std::string& user) {
  if (!svc_.settings.log_requests) return;
  // Only the method and the path: query strings, headers and bodies can hold secrets.
  std::lock_guard lk(log_mu_);
  std::fprintf(stderr, "%s %s %s %d %.1fms user=%s\n", iso_utc(svc_.clock.now_millis()).c_str(), req.method.c_str(),
               req.path.c_str(), status, ms, user.c_str());
}

void Server::handle(const httplib::Request& req, httplib::Response& res) {
  route(req, res);
  send_as_is(req, res);
}

void Server::route(const httplib::Request& req, httplib::Response& res) {
  const std::string& prefix = api_.catalogue().prefix();
  // The prefix matches only at a segment boundary: "/api" matches "/api" and "/api/x" but not
  // "/apix", and the rest is passed on without it.
  if (req.path.compare(0, prefix.size(), prefix) == 0 &&
      (req.path.size() == prefix.size() || req.path[prefix.size()] == '/')) {
    handle_api(req, res, req.path.substr(prefix.size()));
    return;
  }
  auto raw = [&](const std::vector<RawRoute>& routes) {
    for (const auto& r : routes)
      if (r.method == req.method && req.path.compare(0, r.prefix.size(), r.prefix) == 0) {
        try {
          if (r.handle(req, res)) return true;
        } catch (const ApiError& e) {
          write_error(res, e);
          return true;
        } catch (const std::exception& e) {
          std::lock_guard lk(log_mu_);
          std::fprintf(stderr, "error in %s %s: %s\n", req.method.c_str(), req.path.c_str(), e.what());
          write_error(res, errors::internal());
          return true;
        }
      }
    return false;
  };
  // Test switches are served only when enabled and the socket is on loopback. The built-in
  // switches come first, then the registered ones.
  if (svc_.settings.test_switches && loopback_socket_ && req.path.rfind("/__test/", 0) == 0 &&
      (handle_test_switch(req, res) || raw(svc_.test_switches)))
    return;
  // From here the order is media, files, then the site, and the unknown-endpoint error comes last.
  if (req.path.rfind("/media/", 0) == 0 && media::serve(svc_.settings.data_dir, req, res)) return;
  if (raw(svc_.files)) return;
  if (site_ && site_->serve(req, res)) return;
  write_error(res, errors::unknown_endpoint());
}

void Server::handle_api(const httplib::Request& req, httplib::Response& res, const std::string& path) {
  auto started = std::chrono::steady_clock::now();
  std::string user = "-";
  // CORS headers go on first, so error answers carry them too.
  bool allowed_origin = apply_cors(req, res);
  try {
    if (req.method == "OPTIONS") {
      if (!allowed_origin) throw errors::forbidden("this origin may not call the API");
      res.status = 204;
      res.set_header("Access-Control-Allow-Methods", "GET, POST, PUT, PATCH, DELETE, OPTIONS");
      res.set_header("Access-Control-Allow-Headers", kAllowHeaders);
      // Browsers may reuse this preflight for 600 seconds.
      res.set_header("Access-Control-Max-Age", "600");
      log(req, 204, 0, user);
      return;
    }
    // The limiter counts per remote address; a positive result is the wait in seconds, which is
    // also sent as Retry-After.
    if (int wait = limiter_.take(req.remote_addr); wait > 0) {
      res.set_header("Retry-After", std::to_string(wait));
      throw errors::rate_limited(wait);
    }
    auto match = api_.catalogue().match(req.method, path);
    if (!match) throw errors::unknown_endpoint();
    if (svc_.settings.test_switches)
      if (auto status = svc_.faults.trip(req.method, path))
        throw ApiError(*status, "FAULT_INJECTED", "Service unavailable: a test fault was switched on for this path");
    // Forms get the upload limit and every other operation the JSON limit.
    std::size_t limit = match->op->body == BodyKind::Form ? svc_.settings.max_upload_body : svc_.settings.max_json_body;
    if (req.body.size() > limit) throw errors::too_large(limit);
    // A JSON operation reads only JSON: a form or plain-text post from another site is not one.
    if (match->op->body == BodyKind::Json && !req.body.empty() && !is_json_type(req.get_header_value("Content-Type")))
      throw ApiError(415, "UNSUPPORTED_MEDIA_TYPE", "Bad request: send the body as application/json",
                     "يجب إرسال المحتوى بصيغة application/json");

    Call call(req, res, *match, svc_);
    const Endpoint* ep = api_.find(match->op);
    // Without an endpoint, the catalogue's public flag decides. Authentication runs before the
    // not-implemented check, so a caller who is not signed in gets the sign-in refusal first.
    bool sign_in = ep ? ep->access.needs_sign_in() : !match->op->is_public;
    if (sign_in) {
      authenticate(call);
      user = call.caller->user_id;
    }
    if (!ep) throw errors::not_implemented();
    // Scope, access, fields and the handler run in this order, each only if the one before did not
    // throw.
    resolve_scope(call, *ep);
    check_access(call, *ep);
    read_fields(call, *ep);
    ep->handle(call);
    // A status of -1 means the handler set none.
    if (res.status == -1) res.status = 200;
  } catch (const ApiError& e) {
    write_error(res, e);
  } catch (const store::ConstraintError& e) {
    // A refused database write becomes a 409 or 422 naming the column.
    write_error(res, constraint_error(e));
  } catch (const store::UnavailableError& e) {
    {
      std::lock_guard lk(log_mu_);
      std::fprintf(stderr, "database unavailable in %s %s: %s\n", req.method.c_str(), req.path.c_str(), e.what());
    }
    write_error(res, errors::unavailable());
  } catch (const std::exception& e) {
    {
      std::lock_guard lk(log_mu_);
      std::fprintf(stderr, "error in %s %s: %s\n", req.method.c_str(), req.path.c_str(), e.what());
    }
    write_error(res, errors::internal());
  }
  // The duration covers everything since entry, and errors are included.
  log(req, res.status, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count(),
      user);
}

bool Server::handle_test_switch(const httplib::Request& req, httplib::Response& res) {
  auto reply = [&](const json& j) { res.set_content(j.dump(), "application/json"); };
  // An empty body counts as an empty object; anything that is not an object is refused before any
  // switch runs.
  auto body = json::parse(req.body.empty() ? "{}" : req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    write_error(res, errors::invalid_json());
    return true;
  }
  try {
    if (req.path == "/__test/clock" && req.method == "GET") {
      reply({{"now", iso_utc(svc_.clock.now_millis())}, {"offset_ms", svc_.clock.offset_millis()}, {"frozen", svc_.clock.frozen()}});
    } else if (req.path == "/__test/clock" && req.method == "POST") {
      // An absolute instant in epoch milliseconds or a shift, and optionally stopping or
      // restarting the clock ("frozen").
      if (body.contains("frozen")) body.at("frozen").get<bool>() ? svc_.clock.freeze() : svc_.clock.thaw();
      // now_ms wins over advance_ms; with neither, the clock moves by 0 and its state is just
      // reported.
      if (body.contains("now_ms"))
        svc_.clock.set_now_millis(body.at("now_ms").get<std::int64_t>());
      else
        svc_.clock.advance_millis(body.value("advance_ms", std::int64_t{0}));
      reply({{"now", iso_utc(svc_.clock.now_millis())}, {"offset_ms", svc_.clock.offset_millis()}, {"frozen", svc_.clock.frozen()}});
    } else if (req.path == "/__test/faults" && req.method == "POST") {
      svc_.faults.arm(body.at("method").get<std::string>(), body.at("path").get<std::string>(),
                      body.value("times", 1), body.value("status", 500));
      reply({{"armed", true}});
    } else if (req.path == "/__test/faults" && req.method == "DELETE") {
      svc_.faults.clear();
      reply({{"cleared", true}});
    } else if (req.path == "/__test/outbox" && req.method == "GET") {
      reply({{"messages", svc_.outbox.all()}});
    } else if (req.path == "/__test/outbox" && req.method == "DELETE") {
      svc_.outbox.clear();
      reply({{"cleared", true}});
    } else if (req.path == "/__test/events" && req.method == "POST") {
      // Lets stream tests publish an event as a feature write would.
      auto seq = svc_.bus.publish(body.at("org_id").get<std::string>(), body.at("branch_id").get<std::string>(),
                                  body.at("name").get<std::string>(), body.value("data", json::object()));
      reply({{"id", svc_.bus.frame_id(seq)}});
    } else {
      // Unknown paths fall through to the registered test switches.
      return false;
    }
  } catch (const json::exception&) {
    write_error(res, errors::bad_request("malformed test switch"));
  }
  return true;
}

}  // namespace velmora
