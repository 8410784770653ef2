#pragma once
// Serves the built site: brotli twins when the browser takes them, the entry
// page for any route that is not a file, long caching for hashed assets.
#include <httplib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

class StaticSite {
 public:
  explicit StaticSite(std::filesystem::path root);
  // False when the request is not for the site (wrong method, missing asset).
  bool serve(const httplib::Request& req, httplib::Response& res) const;

 private:
  // The canonical file a request path names, when it lies inside the site folder.
  std::optional<std::filesystem::path> inside(const std::string& request_path) const;
  std::filesystem::path root_;
};

}  // namespace velmora
