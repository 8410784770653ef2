/*
 * Recognises uploaded images by their leading bytes, stores each under a generated name in a
 * folder of the data directory, and answers GET or HEAD for those names only. store_image writes
 * to a hidden ".part" file and then renames it into place, so serve() never reads a half-written
 * file. serve() sets the content type from the extension that the path pattern captured.
 */
#include "common/media.h"

#include <fstream>
#include <regex>

#include "common/crypto.h"

namespace velmora::media {

namespace fs = std::filesystem;

std::optional<std::string> image_kind(const std::string& b) {
  if (b.size() >= 8 && b.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0) return "png";
  if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
      static_cast<unsigned char>(b[2]) == 0xFF)
    return "jpg";
  // A WebP file is a RIFF container: bytes 0–3 read "RIFF", bytes 4–7 hold a size, and bytes 8–11
  // read "WEBP", so 12 bytes are needed.
  if (b.size() >= 12 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "WEBP") == 0) return "webp";
  return std::nullopt;
}

std::string store_image(const fs::path& data_dir, const std::string& folder, const std::string& bytes,
                        const std::string& kind) {
  fs::path dir = data_dir / "media" / folder;
  fs::create_directories(dir);
  std::string name = crypto::uuid() + "." + kind;
  // The leading dot and the ".part" suffix keep the temporary file outside the names that serve()
  // accepts.
  fs::path tmp = dir / ("." + name + ".part");
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      fs::remove(tmp);
      throw std::runtime_error("cannot write an uploaded image");
    }
  }
  fs::rename(tmp, dir / name);
  return "/media/" + folder + "/" + name;
}

bool serve(const fs::path& data_dir, const httplib::Request& req, httplib::Response& res) {
  if (req.method != "GET" && req.method != "HEAD") return false;
  // Only names this service made: a folder word and a generated name with a known kind.
  static const std::regex kPath("^/media/([a-z-]+)/([0-9a-f-]{36})\\.(png|jpg|webp)$");
  std::smatch m;
  // The pattern allows no dot or slash in the folder or the name, so a request path cannot reach
  // outside the media directory.
  if (!std::regex_match(req.path, m, kPath)) return false;
  fs::path file = data_dir / "media" / m[1].str() / (m[2].str() + "." + m[3].str());
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string kind = m[3].str();
  const char* type = kind == "png" ? "image/png" : kind == "jpg" ? "image/jpeg" : "image/webp";
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("Cache-Control", "public, max-age=31536000, immutable");
  res.set_header("Content-Security-Policy", "default-src 'none'; sandbox");
  res.set_content(std::move(bytes), type);
  return true;
}

}  // namespace velmora::media
