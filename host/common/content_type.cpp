/*
 * Maps a site file's extension to the content type it is served with, and tells whether a given
 * type is HTML.
 */
#include "common/content_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace velmora::host {
namespace {

// Extensions are stored in lowercase and without the dot, and lookups lowercase their input to
// match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kTypes{{
    {"html", "text/html; charset=utf-8"},
    {"htm", "text/html; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"json", "application/json"},
    {"map", "application/json"},
    {"webmanifest", "application/manifest+json"},
    {"wasm", "application/wasm"},
    {"woff2", "font/woff2"},
    {"woff", "font/woff"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"webp", "image/webp"},
    {"avif", "image/avif"},
    {"ico", "image/x-icon"},
    {"txt", "text/plain; charset=utf-8"},
    {"md", "text/markdown; charset=utf-8"},
    {"xml", "application/xml"},
    {"lottie", "application/zip"},
    {"pdf", "application/pdf"},
    {"csv", "text/csv; charset=utf-8"},
}};

}  // namespace

std::string_view content_type_for(std::string_view path) {
  // Only the last path segment is searched for a dot, so "/v1.2/readme" has no extension rather
  // than "2/readme".
  const auto slash = path.rfind('/');
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  // Both a missing dot and a trailing dot, as in "notes.", fall back to application/octet-stream.
  if (dot == std::string_view::npos || dot + 1 == name.size()) return "application/octet-stream";
  std::string ext(name.substr(dot + 1));
  // "LOGO.PNG" becomes "png" here and maps to image/png.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [known, type] : kTypes) {
    if (known == ext) return type;
  }
  return "application/octet-stream";
}

bool is_html_content_type(std::string_view content_type) {
  // This is a prefix test, so "text/html; charset=utf-8" counts as HTML, and shorter inputs are
  // compared whole.
  return content_type.substr(0, 9) == "text/html";
}

}  // namespace velmora::host
