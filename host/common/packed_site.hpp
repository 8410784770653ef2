#pragma once
// The site as packed into the executable: every file brotli-compressed, plus the
// digests of every script taken at pack time.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora::host {

struct PackedEntry {
  std::string_view path;          // absolute, e.g. "/assets/index-1a2b.js"
  std::string_view content_type;
  const std::uint8_t* data;       // brotli stream
  std::size_t compressed_size;
  std::size_t original_size;
};

struct PackedSite {
  std::span<const PackedEntry> entries;
  std::span<const std::string_view> script_digests;  // "sha256-<base64>"
};

// Supplied by the generated table that the pack step compiles into each executable.
const PackedSite& embedded_site();

struct UnpackResult {
  bool ok = false;
  std::string bytes;
  std::string error;
};

class SiteTable {
 public:
  // Fails (returns an empty error-carrying table) when paths repeat or the entry page is absent.
  explicit SiteTable(const PackedSite& site);

  const std::string& error() const { return error_; }
  bool valid() const { return error_.empty(); }

  const PackedEntry* find(std::string_view path) const;
  std::size_t size() const { return index_.size(); }
  std::span<const std::string_view> script_digests() const { return digests_; }

  // Decompresses one entry; a damaged stream or a size that disagrees with the table is an error.
  static UnpackResult unpack(const PackedEntry& entry);

 private:
  std::unordered_map<std::string_view, const PackedEntry*> index_;
  std::span<const std::string_view> digests_;
  std::string error_;
};

}  // namespace velmora::host
