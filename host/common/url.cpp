/*
 * Parses absolute http and https URLs and "host[:port]" settings into lowercased, checked parts,
 * with split_authority as the shared host and port check. ParsedUrl rebuilds an origin or full URL
 * that omits default ports and fragments.
 */
#include "common/url.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace velmora::host {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool is_host_label_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// A host name is at most 253 letters, digits, '-' and '.' characters, with labels of 1 to 63
// characters and no leading dot or dash.
bool valid_hostname(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  if (host.front() == '.' || host.front() == '-') return false;
  std::size_t label = 0;
  for (std::size_t i = 0; i < host.size(); ++i) {
    const char c = host[i];
    if (!is_host_label_char(c)) return false;
    if (c == '.') {
      if (label == 0) return false;  // empty label ("a..b")
      label = 0;
    } else if (++label > 63) {
      return false;
    }
  }
  return true;
}

bool valid_ipv6_literal(std::string_view host) {
  // "[...]" with hex digits, colons and dots (for an embedded IPv4) only; no zone ids.
  if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
  const auto inner = host.substr(1, host.size() - 2);
  return std::all_of(inner.begin(), inner.end(), [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
         }) &&
         inner.find(':') != std::string_view::npos;
}

std::optional<int> parse_port(std::string_view text) {
  // More than five characters is refused before conversion. from_chars must consume the whole
  // text, so "80a" or "+80" fail, and 0 is out of range.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int port = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (ec != std::errc{} || ptr != text.data() + text.size() || port < 1 || port > 65535) {
    return std::nullopt;
  }
  return port;
}

int default_port_for(std::string_view scheme) { return scheme == "https" ? 443 : 80; }

// Splits "host[:port]" into its parts; the host keeps IPv6 brackets.
std::optional<std::pair<std::string, std::optional<int>>> split_authority(std::string_view text) {
  std::string_view host = text;
  std::optional<int> port;
  std::size_t colon = std::string_view::npos;
  // For a bracketed host, the port colon may only follow the closing bracket. Otherwise the first
  // colon splits, so "a:b:c" gives port text "b:c" and fails.
  if (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    if (close + 1 < text.size()) {
      if (text[close + 1] != ':') return std::nullopt;
      colon = close + 1;
    }
  } else {
    colon = text.find(':');
  }
  if (colon != std::string_view::npos) {
    host = text.substr(0, colon);
    port = parse_port(text.substr(colon + 1));
    if (!port) return std::nullopt;
  }
  std::string h = lower(host);
  // One trailing dot is dropped, so "h." and "h" give the same host, while "." alone becomes empty
  // and fails.
  if (!h.empty() && h.back() == '.') h.pop_back();
  if (h.empty()) return std::nullopt;
  const bool ok = h.front() == '[' ? valid_ipv6_literal(h) : valid_hostname(h);
  if (!ok) return std::nullopt;
  return std::make_pair(h, port);
}

}  // namespace

std::string ParsedUrl::origin() const {
  std::string out = scheme + "://" + host;
  if (port != default_port_for(scheme)) out += ":" + std::to_string(port);
  return out;
}

std::string ParsedUrl::to_string() const {
  std::string out = origin() + path;
  if (has_query) out += "?" + query;
  return out;
}

UrlParseResult parse_http_url(std::string_view text) {
  UrlParseResult result;
  auto fail = [&](std::string why) {
    result.error = std::move(why);
    return result;
  };
  if (text.empty()) return fail("the URL is empty");
  if (text.size() > kMaxUrlLength) return fail("the URL is longer than 8192 characters");
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // These checks run on the raw text before any split, so they cover host, path and query alike.
    if (u <= 0x20 || u == 0x7f) return fail("the URL contains spaces or control characters");
    if (c == '\\') return fail("the URL contains a back-slash");
    if (u >= 0x80) return fail("the URL contains characters that are not percent-encoded");
  }

  const auto scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos || scheme_end == 0) {
    return fail("the URL is not absolute");
  }
  ParsedUrl url;
  url.scheme = lower(text.substr(0, scheme_end));
  if (url.scheme != "http" && url.scheme != "https") {
    return fail("the scheme `" + url.scheme + "` is not http or https");
  }

  auto rest = text.substr(scheme_end + 3);
  const auto fragment = rest.find('#');
  if (fragment != std::string_view::npos) rest = rest.substr(0, fragment);
  const auto authority_end = rest.find_first_of("/?");
  const auto authority = rest.substr(0, authority_end);
  rest = authority_end == std::string_view::npos ? std::string_view{} : rest.substr(authority_end);

  if (authority.find('@') != std::string_view::npos) {
    return fail("the URL carries user information");
  }
  if (authority.find('%') != std::string_view::npos) {
    return fail("the host name is percent-encoded");
  }
  const auto parts = split_authority(authority);
  if (!parts) return fail("the host or port is malformed");
  url.host = parts->first;
  url.explicit_port = parts->second.has_value();
  url.port = parts->second.value_or(default_port_for(url.scheme));

  const auto query = rest.find('?');
  url.path = std::string(rest.substr(0, query));
  if (url.path.empty()) url.path = "/";
  if (query != std::string_view::npos) {
    url.has_query = true;
    url.query = std::string(rest.substr(query + 1));
  }
  result.url = std::move(url);
  return result;
}

std::optional<std::pair<std::string, int>> parse_host_setting(std::string_view text,
                                                              int default_port) {
  // Characters that would make this a URL rather than a bare authority are refused before
  // splitting. A missing port takes default_port, so ("h", 443) yields 443.
  if (text.empty() || text.find_first_of("/@?#%\\ ") != std::string_view::npos) {
    return std::nullopt;
  }
  const auto parts = split_authority(text);
  if (!parts) return std::nullopt;
  return std::make_pair(parts->first, parts->second.value_or(default_port));
}

}  // namespace velmora::host
