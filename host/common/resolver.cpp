/*
 * Turns web-view request targets into responses from the packed table. lookup_path normalises a
 * target into a table key, and resolve looks it up, falling back to the entry page for unknown
 * paths. answer decompresses an entry and adds its headers, while failure builds plain-text error
 * responses.
 */
#include "common/resolver.hpp"

#include <cctype>

#include "common/content_type.hpp"

namespace velmora::host {
namespace {

// Returns -1 for a non-hex character, so a malformed escape is copied through literally.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Header names compare case-insensitively, and the first matching pair wins.
const std::string* SiteResponse::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < key.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(key[i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    }
    if (same) return &value;
  }
  return nullptr;
}

SiteResolver::SiteResolver(const SiteTable& table, std::string policy, LogSink log)
    : table_(table), policy_(std::move(policy)), log_(std::move(log)) {}

std::string SiteResolver::lookup_path(std::string_view target) {
  // The query and fragment are cut before decoding, so an escaped "%3F" becomes a literal "?" in
  // the path rather than a cut.
  const auto cut = target.find_first_of("?#");
  if (cut != std::string_view::npos) target = target.substr(0, cut);
  std::string path;
  path.reserve(target.size() + 1);
  if (target.empty() || target.front() != '/') path.push_back('/');
  for (std::size_t i = 0; i < target.size(); ++i) {
    const char c = target[i];
    // An escape needs two characters after the '%'. For example, "/a%20b" decodes to "/a b", while
    // a trailing "/a%2" stays as written.
    if (c == '%' && i + 2 < target.size()) {
      const int hi = hex_value(target[i + 1]);
      const int lo = hex_value(target[i + 2]);
      if (hi >= 0 && lo >= 0) {
        path.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    path.push_back(c);
  }
  // An empty target, "/", and a bare query all reach the entry page. For example, "?month=3" is
  // cut to "", gets a leading "/", and becomes "/index.html".
  if (path == "/") path = "/index.html";
  return path;
}

SiteResponse SiteResolver::resolve(std::string_view target) const {
  const std::string path = lookup_path(target);
  if (const auto* entry = table_.find(path)) return answer(*entry);
  // An unknown path is answered with the entry page and the default status 200, since answer never
  // changes the status.
  if (log_) log_("Asset `" + path + "` not found; fallback to index.html");
  if (const auto* entry = table_.find("/index.html")) return answer(*entry);
  return failure(404, "Not Found", "The dashboard's entry page is missing from this build.");
}

SiteResponse SiteResolver::answer(const PackedEntry& entry) const {
  auto unpacked = SiteTable::unpack(entry);
  if (!unpacked.ok) {
    if (log_) log_("Packed asset `" + std::string(entry.path) + "` is corrupt: " + unpacked.error);
    return failure(500, "Internal Server Error",
                   "The packed file " + std::string(entry.path) + " is damaged in this build.");
  }
  SiteResponse response;
  response.content_type = std::string(entry.content_type);
  response.body = std::move(unpacked.bytes);
  response.headers.emplace_back("Content-Type", response.content_type);
  response.headers.emplace_back("X-Content-Type-Options", "nosniff");
  // Only HTML responses carry the content-security policy.
  if (is_html_content_type(response.content_type)) {
    response.headers.emplace_back("Content-Security-Policy", policy_);
  }
  return response;
}

SiteResponse SiteResolver::failure(int status, std::string_view reason, std::string_view text) const {
  SiteResponse response;
  response.status = status;
  response.reason = std::string(reason);
  response.content_type = "text/plain; charset=utf-8";
  response.body = std::string(text);
  response.headers.emplace_back("Content-Type", response.content_type);
  response.headers.emplace_back("X-Content-Type-Options", "nosniff");
  return response;
}

}  // namespace velmora::host
