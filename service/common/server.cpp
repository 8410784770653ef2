#include "common/server.h"

#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <iostream>

namespace velmora {

namespace {

void write_error(httplib::Response& res, const ApiError& e) {
  res.status = e.status();
  res.set_content(e.envelope().dump(), "application/json");
}

const char* kAllowHeaders = "Authorization, Content-Type, X-Org-Id, X-Branch-Id, Last-Event-ID, Accept, Accept-Language";

}  // namespace

void HttpServer::widen_backlog(int backlog) { ::listen(svr_sock_, backlog); }

Server::Server(Services& svc, const Api& api)
    : svc_(svc), api_(api), limiter_(svc.settings.rate_per_second, svc.settings.rate_burst) {
  if (svc.settings.site_dir) site_.emplace(*svc.settings.site_dir);
  const int threads = svc.settings.worker_threads + svc.settings.max_streams;
  // Every open live stream holds a worker for its whole life; the pool is sized
  // so that the streams allowed at once still leave the ordinary workers free.
  http_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  http_.set_payload_max_length(std::max(svc.settings.max_json_body, svc.settings.max_upload_body));
  http_.set_keep_alive_max_count(100000);
  http_.set_keep_alive_timeout(5);
  http_.set_read_timeout(20);
  http_.set_write_timeout(20);
  http_.set_tcp_nodelay(true);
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
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    apply_cors(req, res);
    res.set_content(envelope_for_status(res.status).dump(), "application/json");
    log(req, res.status, 0, "-");
    return httplib::Server::HandlerResponse::Handled;
  }));
  http_.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    write_error(res, errors::internal());
  });
}

int Server::bind() {
  if (svc_.settings.port == 0)
    port_ = http_.bind_to_any_port(svc_.settings.bind);
  else
    port_ = http_.bind_to_port(svc_.settings.bind, svc_.settings.port) ? svc_.settings.port : -1;
  if (port_ > 0) http_.widen_backlog(1024);
  origins_ = svc_.settings.effective_origins(port_);
  return port_;
}

void Server::run() { http_.listen_after_bind(); }

void Server::stop() {
  svc_.bus.stop();
  http_.stop();
}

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
  const std::string& prefix = api_.catalogue().prefix();
  if (req.path == prefix || req.path.rfind(prefix + "/", 0) == 0) {
    handle_api(req, res, req.path.substr(prefix.size()));
    return;
  }
  if (svc_.settings.test_switches && req.path.rfind("/__test/", 0) == 0 && handle_test_switch(req, res)) return;
  if (site_ && site_->serve(req, res)) return;
  write_error(res, errors::unknown_endpoint());
}

void Server::handle_api(const httplib::Request& req, httplib::Response& res, const std::string& path) {
  auto started = std::chrono::steady_clock::now();
  std::string user = "-";
  bool allowed_origin = apply_cors(req, res);
  try {
    if (req.method == "OPTIONS") {
      if (!allowed_origin) throw errors::forbidden("this origin may not call the API");
      res.status = 204;
      res.set_header("Access-Control-Allow-Methods", "GET, POST, PUT, PATCH, DELETE, OPTIONS");
      res.set_header("Access-Control-Allow-Headers", kAllowHeaders);
      res.set_header("Access-Control-Max-Age", "600");
      log(req, 204, 0, user);
      return;
    }
    if (int wait = limiter_.take(req.remote_addr); wait > 0) {
      res.set_header("Retry-After", std::to_string(wait));
      throw errors::rate_limited(wait);
    }
    auto match = api_.catalogue().match(req.method, path);
    if (!match) throw errors::unknown_endpoint();
    if (svc_.settings.test_switches)
      if (auto status = svc_.faults.trip(req.method, path))
        throw ApiError(*status, "FAULT_INJECTED", "Service unavailable: a test fault was switched on for this path");
    std::size_t limit = match->op->body == BodyKind::Form ? svc_.settings.max_upload_body : svc_.settings.max_json_body;
    if (req.body.size() > limit) throw errors::too_large(limit);

    Call call(req, res, *match, svc_);
    const Endpoint* ep = api_.find(match->op);
    bool sign_in = ep ? ep->sign_in : !match->op->is_public;
    if (sign_in) {
      authenticate(call);
      user = call.caller->user_id;
    }
    if (!ep) throw errors::not_implemented();
    if (!ep->permission.empty()) call.require(ep->permission);
    ep->handle(call);
    if (res.status == -1) res.status = 200;
  } catch (const ApiError& e) {
    write_error(res, e);
  } catch (const store::ConstraintError&) {
    write_error(res, errors::conflict("RECORD_EXISTS", "a record with these details already exists"));
  } catch (const std::exception& e) {
    {
      std::lock_guard lk(log_mu_);
      std::fprintf(stderr, "error in %s %s: %s\n", req.method.c_str(), req.path.c_str(), e.what());
    }
    write_error(res, errors::internal());
  }
  log(req, res.status, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count(),
      user);
}

bool Server::handle_test_switch(const httplib::Request& req, httplib::Response& res) {
  auto reply = [&](const json& j) { res.set_content(j.dump(), "application/json"); };
  auto body = json::parse(req.body.empty() ? "{}" : req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    write_error(res, errors::invalid_json());
    return true;
  }
  try {
    if (req.path == "/__test/clock" && req.method == "GET") {
      reply({{"now", iso_utc(svc_.clock.now_millis())}, {"offset_ms", svc_.clock.offset_millis()}});
    } else if (req.path == "/__test/clock" && req.method == "POST") {
      // Either an absolute instant in epoch milliseconds or a shift of the current offset.
      if (body.contains("now_ms"))
        svc_.clock.set_offset_millis(svc_.clock.offset_millis() + body.at("now_ms").get<std::int64_t>() -
                                     svc_.clock.now_millis());
      else
        svc_.clock.set_offset_millis(svc_.clock.offset_millis() + body.value("advance_ms", std::int64_t{0}));
      reply({{"now", iso_utc(svc_.clock.now_millis())}, {"offset_ms", svc_.clock.offset_millis()}});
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
      return false;
    }
  } catch (const json::exception&) {
    write_error(res, errors::bad_request("malformed test switch"));
  }
  return true;
}

}  // namespace velmora
