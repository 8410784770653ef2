/*
 * Maps a request path onto a file under a canonical root and answers with a content type from the
 * extension, a brotli twin when one exists and the client accepts it, and cache headers chosen by
 * whether the path is under /assets/. serve checks method and path, falls back to index.html for
 * extensionless routes, and passes every resolved path, the twin's included, through inside, which
 * accepts only results under the root.
 */
#include "common/static_site.h"

#include <fstream>
#include <map>
#include <sstream>

namespace velmora {

namespace fs = std::filesystem;

namespace {

// Extension match is exact and case-sensitive, so "logo.PNG" gets application/octet-stream.
std::string content_type(const fs::path& p) {
  static const std::map<std::string, std::string> types = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
      {".json", "application/json"}, {".wasm", "application/wasm"}, {".svg", "image/svg+xml"},
      {".png", "image/png"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".webp", "image/webp"},
      {".ico", "image/x-icon"}, {".woff2", "font/woff2"}, {".woff", "font/woff"}, {".ttf", "font/ttf"},
      {".txt", "text/plain; charset=utf-8"}, {".webmanifest", "application/manifest+json"},
      {".map", "application/json"}, {".lottie", "application/zip"}};
  auto it = types.find(p.extension().string());
  return it == types.end() ? "application/octet-stream" : it->second;
}

bool read_file(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// Only the first entry starting with "br" as a whole coding name is considered, so "brotli" does
// not count; "br;q=0" is refused while "br;q=0.5" or "br" alone is taken.
bool accepts_br(const httplib::Request& req) {
  auto ae = req.get_header_value("Accept-Encoding");
  std::stringstream ss(ae);
  std::string item;
  while (std::getline(ss, item, ',')) {
    auto b = item.find_first_not_of(' ');
    if (b == std::string::npos) continue;
    item = item.substr(b);
    if (item.rfind("br", 0) == 0 && (item.size() == 2 || item[2] == ';' || item[2] == ' '))
      return item.find("q=0") == std::string::npos || item.find("q=0.") != std::string::npos;
  }
  return false;
}

}  // namespace

// fs::canonical throws when the root does not exist, so construction fails for a missing folder;
// containment checks compare against this resolved form.
StaticSite::StaticSite(fs::path root) : root_(fs::canonical(std::move(root))) {}

std::optional<fs::path> StaticSite::inside(const std::string& rel) const {
  // The path as the client sent it, without its leading slashes, may still be
  // absolute in spirit ("//etc/passwd"), climb ("/a/../../x") or pass through a
  // link: only the canonical result decides, and it must lie in the site folder.
  std::size_t from = rel.find_first_not_of('/');
  if (from == std::string::npos) return root_;
  std::error_code ec;
  fs::path resolved = fs::weakly_canonical(root_ / fs::path(rel.substr(from)), ec);
  if (ec) return std::nullopt;
  // Component-by-component prefix test: a plain string prefix would also accept a sibling such as
  // "/site2/x" for root "/site".
  auto r = resolved.begin();
  for (auto it = root_.begin(); it != root_.end(); ++it, ++r)
    if (r == resolved.end() || *r != *it) return std::nullopt;
  return resolved;
}

bool StaticSite::serve(const httplib::Request& req, httplib::Response& res) const {
  if (req.method != "GET" && req.method != "HEAD") return false;
  const std::string& rel = req.path;
  if (rel.empty() || rel[0] != '/') return false;
  if (rel.find('\\') != std::string::npos || rel.find('\0') != std::string::npos) return false;
  bool is_asset = rel.rfind("/assets/", 0) == 0;
  std::error_code ec;
  auto found = inside(rel);
  bool exists = found && fs::is_regular_file(*found, ec);
  fs::path file;
  if (exists) {
    file = *found;
  } else {
    // A route of the single-page app, not a file: hand it the entry page.
    if (!found || is_asset || fs::path(rel).has_extension()) return false;
    file = root_ / "index.html";
    if (!fs::is_regular_file(file, ec)) return false;
  }
  std::string body;
  fs::path br = file;
  br += ".br";
  auto twin = inside(br.lexically_relative(root_).generic_string());
  // A twin that exists but cannot be read falls back to the plain file; the content type always
  // comes from the plain file's extension, not from ".br".
  bool compressed = accepts_br(req) && twin && fs::is_regular_file(*twin, ec) && read_file(*twin, body);
  if (!compressed && !read_file(file, body)) return false;
  res.status = 200;
  if (compressed) res.set_header("Content-Encoding", "br");
  res.set_header("Vary", "Accept-Encoding");
  res.set_header("X-Content-Type-Options", "nosniff");
  if (is_asset)
    res.set_header("Cache-Control", "public, max-age=31536000, immutable");
  else
    res.set_header("Cache-Control", "no-cache");
  res.set_content(std::move(body), content_type(file));
  return true;
}

}  // namespace velmora
