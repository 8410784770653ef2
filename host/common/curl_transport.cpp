// The bridge's transport on libcurl. One easy handle per transfer, on the worker thread
// that the bridge gives it.
#include <curl/curl.h>

#include <mutex>

#include "common/http_bridge.hpp"

namespace velmora::host {
namespace {

// Per-transfer state that the three callbacks share through their user pointer; result points at
// the TransportResult that perform returns.
struct Transfer {
  const std::atomic<bool>* cancelled;
  std::size_t max_body;
  bool too_large = false;
  TransportResult* result;
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // The limit covers the body as it reaches this callback, which is after curl has decoded any
  // content encoding.
  if (t->result->body.size() + n > t->max_body) {
    t->too_large = true;
    return 0;  // makes curl stop with a write error
  }
  t->result->body.append(data, n);
  return n;
}

// curl calls this once per header line, including the status line and the closing blank line;
// lines without a colon, like that blank one, are skipped.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    t->result->headers.clear();  // a new response (after 100-continue) starts over
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    auto value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    t->result->headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  return n;
}

// A non-zero return makes curl abort with CURLE_ABORTED_BY_CALLBACK, which is how the bridge's
// cancel flag stops a running transfer.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

class CurlTransport final : public Transport {
 public:
  CurlTransport(std::size_t max_body, bool allow_plain_http)
      : protocols_(allow_plain_http ? "https,http" : "https"), max_body_(max_body) {
    // curl_global_init must run once before any handle is made, and call_once keeps concurrent
    // constructions from racing on it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  }

  TransportResult perform(const BridgeRequest& request,
                          const std::atomic<bool>& cancelled) override {
    TransportResult result;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
      result.error = "could not start the HTTP client";
      return result;
    }
    Transfer transfer{&cancelled, max_body_, false, &result};
    curl_slist* headers = nullptr;
    // The bridge has already refused header names and values that contain line breaks, so each
    // pair becomes a single "Name: value" line.
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // The scope was checked on this exact URL: no other protocol, no redirects elsewhere.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols_.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Stops curl from using signals for its timeouts, since transfers run on worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // CUSTOMREQUEST only changes the method word; NOBODY is what keeps curl from waiting for a
    // HEAD response body.
    if (request.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    // POST, PUT and PATCH always get a body, even an empty one. curl does not copy POSTFIELDS, so
    // request.body must stay alive until curl_easy_perform returns below.
    if (!request.body.empty() || request.method == "POST" || request.method == "PUT" ||
        request.method == "PATCH") {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // An empty string asks for every encoding curl supports and has curl decode the body before
    // on_body sees it.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // The progress callback runs only while NOPROGRESS is off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 15000L);
    // A timeout_ms of 0 sets no overall limit, so only the 15 s connect limit applies.
    if (request.timeout_ms > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeout_ms);

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
      result.ok = true;
      curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
      char* effective = nullptr;
      curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
      result.url = effective != nullptr ? effective : request.url;
    } else if (code == CURLE_ABORTED_BY_CALLBACK || cancelled.load()) {
      result.cancelled = true;
      result.error = "cancelled";
    } else if (transfer.too_large) {
      result.error = "the response body is larger than the bridge allows";
    } else {
      result.error = curl_easy_strerror(code);
    }
    // A failed transfer never returns the partial body it had gathered.
    if (!result.ok) result.body.clear();
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
  }

 private:
  std::string protocols_;
  std::size_t max_body_;
};

}  // namespace

std::shared_ptr<Transport> make_curl_transport(std::size_t max_response_bytes,
                                               bool allow_plain_http) {
  return std::make_shared<CurlTransport>(max_response_bytes, allow_plain_http);
}

}  // namespace velmora::host
