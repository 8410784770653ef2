/*
 * Runs page scripts' HTTP requests in steps keyed by a rid. fetch checks the options and registers
 * the request, and fetch_send starts a worker that calls the transport and posts the result to the
 * UI loop. There, on_transfer_done answers the waiting send with status, URL and headers, and
 * fetch_read_body then hands out the body in base64 chunks. Entries leave requests_ when the last
 * chunk is read, on failure, or on either cancel. Worker threads never touch requests_ or
 * workers_, which mutex_ guards.
 */
#include "common/http_bridge.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "common/base64.hpp"

namespace velmora::host {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 7> kMethods{"GET",    "POST", "PUT",    "PATCH",
                                                   "DELETE", "HEAD", "OPTIONS"};

// Allows only HTTP token characters, 1 to 256 of them, so a header name cannot carry separators,
// spaces or line breaks.
bool is_token(std::string_view text) {
  if (text.empty() || text.size() > 256) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

// Refuses CR, LF, NUL, DEL and every other control byte except tab, which keeps a value from
// starting a new header line.
bool is_header_value(std::string_view text) {
  if (text.size() > 16384) return false;
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == '\r' || u == '\n' || u == 0 || (u < 0x20 && u != '\t') || u == 0x7f;
  });
}

// Accepts only an unsigned rid from 1 to 0xffffffff; anything else, including a non-object args,
// yields nullopt.
std::optional<std::uint32_t> request_id(const json& args) {
  if (!args.is_object()) return std::nullopt;
  const auto it = args.find("rid");
  if (it == args.end() || !it->is_number_unsigned()) return std::nullopt;
  const auto rid = it->get<std::uint64_t>();
  if (rid == 0 || rid > 0xffffffffu) return std::nullopt;
  return static_cast<std::uint32_t>(rid);
}

json headers_to_json(const HeaderList& headers) {
  json out = json::array();
  for (const auto& [name, value] : headers) out.push_back(json::array({name, value}));
  return out;
}

CommandResult refuse(std::string why) { return CommandResult::refusal(std::move(why)); }

}  // namespace

// Must name the same five commands that invoke dispatches on.
bool HttpBridge::handles(std::string_view command) {
  return command == "fetch" || command == "fetch_send" || command == "fetch_read_body" ||
         command == "fetch_cancel" || command == "fetch_cancel_body";
}

HttpBridge::HttpBridge(BridgeScope scope, std::shared_ptr<Transport> transport,
                       UiPoster post_to_ui, BridgeLimits limits)
    : scope_(std::move(scope)),
      transport_(std::move(transport)),
      post_to_ui_(std::move(post_to_ui)),
      limits_(limits) {}

// Marks the bridge dead and cancels every transfer under the lock, then joins the workers after
// releasing it; any result posted later sees alive_ false and is dropped.
HttpBridge::~HttpBridge() {
  std::vector<Worker> workers;
  {
    std::lock_guard lock(mutex_);
    alive_->store(false);
    for (auto& [rid, request] : requests_) request.cancelled->store(true);
    workers.swap(workers_);
  }
  for (auto& worker : workers) worker.thread.join();
}

std::size_t HttpBridge::open_requests() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void HttpBridge::invoke(std::string_view command, const json& args, CommandReply reply) {
  if (command == "fetch") return fetch(args, reply);
  if (command == "fetch_send") return fetch_send(args, std::move(reply));
  if (command == "fetch_read_body") return fetch_read_body(args, reply);
  if (command == "fetch_cancel") return fetch_cancel(args, reply);
  if (command == "fetch_cancel_body") return fetch_cancel_body(args, reply);
  reply(refuse("unknown command `" + std::string(command) + "`"));
}

void HttpBridge::fetch(const json& args, const CommandReply& reply) {
  if (!args.is_object()) return reply(refuse("fetch expects an object of options"));
  const auto url_it = args.find("url");
  if (url_it == args.end() || !url_it->is_string()) return reply(refuse("fetch needs a url"));
  const auto decision = scope_.check(url_it->get_ref<const std::string&>());
  if (!decision.allowed) return reply(refuse("request refused: " + decision.reason));

  BridgeRequest request;
  request.url = decision.url;
  request.method = "GET";
  // The method is uppercased before the allow-list check, so "post" is sent as POST, while a
  // refusal quotes the text as it was given.
  if (const auto it = args.find("method"); it != args.end()) {
    if (!it->is_string()) return reply(refuse("method must be a string"));
    std::string method = it->get<std::string>();
    std::transform(method.begin(), method.end(), method.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (std::find(kMethods.begin(), kMethods.end(), method) == kMethods.end()) {
      return reply(refuse("method `" + it->get<std::string>() + "` is not allowed"));
    }
    request.method = method;
  }
  if (const auto it = args.find("headers"); it != args.end() && !it->is_null()) {
    // Returns false for a non-text name or value, or for one that fails the token or value check;
    // the short-circuiting ok stops the loops below at the first failure.
    const auto add = [&](const json& name, const json& value) {
      if (!name.is_string() || !value.is_string()) return false;
      const auto& n = name.get_ref<const std::string&>();
      const auto& v = value.get_ref<const std::string&>();
      if (!is_token(n) || !is_header_value(v)) return false;
      request.headers.emplace_back(n, v);
      return true;
    };
    bool ok = true;
    // Headers may come as an object of name to value or as an array of [name, value] pairs; only
    // the array form can repeat a name.
    if (it->is_object()) {
      for (const auto& [name, value] : it->items()) ok = ok && add(json(name), value);
    } else if (it->is_array()) {
      for (const auto& pair : *it) {
        ok = ok && pair.is_array() && pair.size() == 2 && add(pair[0], pair[1]);
      }
    } else {
      ok = false;
    }
    if (!ok) return reply(refuse("headers must be name/value texts without line breaks"));
    if (request.headers.size() > 100) return reply(refuse("too many headers"));
  }
  const auto body = args.find("body");
  const auto body64 = args.find("body_base64");
  // Giving both keys is refused even when one of them is null.
  if (body != args.end() && body64 != args.end()) {
    return reply(refuse("give either body or body_base64, not both"));
  }
  if (body != args.end() && !body->is_null()) {
    if (!body->is_string()) return reply(refuse("body must be a text"));
    request.body = body->get<std::string>();
  } else if (body64 != args.end() && !body64->is_null()) {
    if (!body64->is_string()) return reply(refuse("body_base64 must be a text"));
    // Check the encoded length first so a huge text is never decoded.
    if (body64->get_ref<const std::string&>().size() / 4 * 3 > limits_.max_request_body + 3) {
      return reply(refuse("request body is larger than the bridge allows"));
    }
    auto decoded = base64_decode(body64->get_ref<const std::string&>());
    if (!decoded) return reply(refuse("body_base64 is not valid base64"));
    request.body = std::move(*decoded);
  }
  // This check applies to both body forms, so a decoded body that lands in the +3 slack is still
  // caught here.
  if (request.body.size() > limits_.max_request_body) {
    return reply(refuse("request body is larger than the bridge allows"));
  }
  if (const auto it = args.find("timeout_ms"); it != args.end() && !it->is_null()) {
    // A value of 0 is accepted, and the curl transport then sets no overall timeout.
    if (!it->is_number_unsigned() || it->get<std::uint64_t>() > 3'600'000) {
      return reply(refuse("timeout_ms must be a whole number of milliseconds up to one hour"));
    }
    request.timeout_ms = static_cast<long>(it->get<std::uint64_t>());
  }

  std::uint32_t rid = 0;
  {
    std::lock_guard lock(mutex_);
    // Requests count as open from registration until removal, whether or not they were ever sent.
    if (requests_.size() >= limits_.max_open_requests) {
      return reply(refuse("too many open bridge requests"));
    }
    rid = next_rid_++;
    // After 0xffffffff the counter wraps to 0 and is moved on to 1, the lowest id that request_id
    // accepts.
    if (next_rid_ == 0) next_rid_ = 1;
    requests_[rid].request = std::move(request);
  }
  reply(CommandResult::success(json{{"rid", rid}}));
}

void HttpBridge::fetch_send(const json& args, CommandReply reply) {
  const auto rid = request_id(args);
  if (!rid) return reply(refuse("fetch_send needs the request's rid"));
  std::unique_lock lock(mutex_);
  const auto it = requests_.find(*rid);
  if (it == requests_.end()) {
    lock.unlock();
    return reply(refuse("no such request"));
  }
  // Only a Created request can be sent, so a second fetch_send for the same rid is refused.
  if (it->second.stage != Stage::Created) {
    lock.unlock();
    return reply(refuse("request was already sent"));
  }
  it->second.stage = Stage::Sending;
  // The reply is kept in the entry and answered later by on_transfer_done or fetch_cancel,
  // whichever comes first.
  it->second.pending_send = std::move(reply);

  // Workers that already finished are joined here so the list stays short.
  std::erase_if(workers_, [](Worker& w) {
    if (!w.done->load()) return false;
    w.thread.join();
    return true;
  });
  auto done = std::make_shared<std::atomic<bool>>(false);
  // The worker gets copies of the request and of the handles to the cancel flag, transport, alive
  // flag and poster, so it reads nothing from requests_ while the transfer runs.
  std::thread thread([this, id = *rid, request = it->second.request,
                      cancelled = it->second.cancelled, transport = transport_, alive = alive_,
                      post = post_to_ui_, done] {
    auto result = transport->perform(request, *cancelled);
    post([this, id, alive, result = std::move(result)]() mutable {
      // The result is applied on the UI loop, and only while alive_ is true; the destructor clears
      // alive_ before joining.
      if (alive->load()) on_transfer_done(id, std::move(result));
    });
    // done is set only after posting, so a worker that is joined has already handed off its
    // result.
    done->store(true);
  });
  workers_.push_back({std::move(thread), std::move(done)});
}

void HttpBridge::on_transfer_done(std::uint32_t rid, TransportResult result) {
  CommandReply reply;
  CommandResult answer;
  {
    std::lock_guard lock(mutex_);
    const auto it = requests_.find(rid);
    if (it == requests_.end()) return;  // cancelled and already answered
    auto& request = it->second;
    reply = std::move(request.pending_send);
    if (result.cancelled || request.cancelled->load()) {
      answer = refuse("request cancelled");
      requests_.erase(it);
    } else if (!result.ok) {
      answer = refuse("request failed: " + result.error);
      requests_.erase(it);
    } else {
      // Only a successful transfer keeps its entry, now Answered, which holds the body for
      // fetch_read_body.
      request.stage = Stage::Answered;
      request.body = std::move(result.body);
      answer = CommandResult::success(json{{"rid", rid},
                                           {"status", result.status},
                                           {"url", result.url},
                                           {"headers", headers_to_json(result.headers)}});
    }
  }
  // The reply runs after the lock is released, so a handler that calls back into the bridge does
  // not find mutex_ held.
  if (reply) reply(std::move(answer));
}

void HttpBridge::fetch_read_body(const json& args, const CommandReply& reply) {
  const auto rid = request_id(args);
  if (!rid) return reply(refuse("fetch_read_body needs the request's rid"));
  CommandResult answer;
  {
    std::lock_guard lock(mutex_);
    const auto it = requests_.find(*rid);
    if (it == requests_.end()) return reply(refuse("no such request"));
    auto& request = it->second;
    if (request.stage != Stage::Answered) return reply(refuse("the response has not arrived"));
    // Hands out at most read_chunk bytes per call: a 10-byte body with a read_chunk of 4 goes out
    // as 4, 4 and 2 bytes, the last marked done, and an empty body is a single empty chunk marked
    // done.
    const auto take = std::min(limits_.read_chunk, request.body.size() - request.body_offset);
    const auto chunk = std::string_view(request.body).substr(request.body_offset, take);
    request.body_offset += take;
    const bool done = request.body_offset >= request.body.size();
    answer = CommandResult::success(json{{"data", base64_encode(chunk)}, {"done", done}});
    // The entry is removed once the last chunk is out, so any later read gets "no such request".
    if (done) requests_.erase(it);
  }
  reply(std::move(answer));
}

void HttpBridge::fetch_cancel(const json& args, const CommandReply& reply) {
  const auto rid = request_id(args);
  if (!rid) return reply(refuse("fetch_cancel needs the request's rid"));
  CommandReply pending;
  {
    std::lock_guard lock(mutex_);
    const auto it = requests_.find(*rid);
    if (it == requests_.end()) return reply(refuse("no such request"));
    // Setting the shared flag stops the worker's transfer, and erasing the entry makes the later
    // on_transfer_done return without replying, so the waiting send is answered only here.
    it->second.cancelled->store(true);
    pending = std::move(it->second.pending_send);
    requests_.erase(it);
  }
  if (pending) pending(refuse("request cancelled"));
  reply(CommandResult::success(nullptr));
}

void HttpBridge::fetch_cancel_body(const json& args, const CommandReply& reply) {
  const auto rid = request_id(args);
  if (!rid) return reply(refuse("fetch_cancel_body needs the request's rid"));
  {
    std::lock_guard lock(mutex_);
    const auto it = requests_.find(*rid);
    if (it == requests_.end()) return reply(refuse("no such request"));
    // Drops an unread body; before a request is Answered, only fetch_cancel can end it.
    if (it->second.stage != Stage::Answered) return reply(refuse("the response has not arrived"));
    requests_.erase(it);
  }
  reply(CommandResult::success(nullptr));
}

}  // namespace velmora::host
