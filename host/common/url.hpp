#pragma once
// A strict parser for absolute http(s) URLs. It accepts less than a browser does on
// purpose: anything ambiguous (back-slashes, user info, stray spaces, odd ports) is
// refused rather than guessed at, so what we check is exactly what gets requested.
#include <optional>
#include <string>
#include <string_view>

namespace velmora::host {

struct ParsedUrl {
  std::string scheme;    // lower case
  std::string host;      // lower case, no trailing dot, IPv6 literals keep their brackets
  int port = 0;          // effective port (default filled in)
  bool explicit_port = false;
  std::string path;      // starts with '/'
  std::string query;     // without '?', may be empty
  bool has_query = false;

  std::string origin() const;    // scheme://host[:port]  (port only when not the default)
  std::string to_string() const; // normalised URL without fragment
};

struct UrlParseResult {
  std::optional<ParsedUrl> url;
  std::string error;
};

inline constexpr std::size_t kMaxUrlLength = 8192;

UrlParseResult parse_http_url(std::string_view text);

// Parses "host" or "host:port" as written in a setting.
std::optional<std::pair<std::string, int>> parse_host_setting(std::string_view text,
                                                              int default_port);

}  // namespace velmora::host
