#pragma once
// Images people upload: recognised by their bytes (never by the name or the
// type the browser claims), stored under a name the service makes, and served
// back as what they are, with sniffing turned off.
#include <httplib.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora::media {

inline constexpr std::size_t kMaxImageBytes = 5u << 20;  // 5 MiB

// "png", "jpg" or "webp" from the first bytes; nullopt for anything else.
std::optional<std::string> image_kind(const std::string& bytes);

// Writes the bytes to <data_dir>/media/<folder>/<new name>.<kind> (whole or not
// at all) and answers the path they are served at, "/media/<folder>/<name>".
std::string store_image(const std::filesystem::path& data_dir, const std::string& folder, const std::string& bytes,
                        const std::string& kind);

// Answers GET /media/<folder>/<name> from the data directory; false when the
// request names no stored image.
bool serve(const std::filesystem::path& data_dir, const httplib::Request& req, httplib::Response& res);

}  // namespace velmora::media
