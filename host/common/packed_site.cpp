/*
 * Indexes the packed entries by path and decompresses single entries. When the table is unusable,
 * the constructor leaves the index empty and sets error_, so find returns null for every path.
 */
#include "common/packed_site.hpp"

#include <brotli/decode.h>

namespace velmora::host {

SiteTable::SiteTable(const PackedSite& site) : digests_(site.script_digests) {
  index_.reserve(site.entries.size());
  for (const auto& entry : site.entries) {
    // emplace fails on a repeated path. Clearing the index then makes the whole table invalid
    // rather than keeping the first copy.
    if (!index_.emplace(entry.path, &entry).second) {
      error_ = "site table lists `" + std::string(entry.path) + "` twice";
      index_.clear();
      return;
    }
  }
  if (!index_.contains("/index.html")) {
    error_ = "site table has no entry page /index.html";
    index_.clear();
  }
}

const PackedEntry* SiteTable::find(std::string_view path) const {
  const auto it = index_.find(path);
  return it == index_.end() ? nullptr : it->second;
}

UnpackResult SiteTable::unpack(const PackedEntry& entry) {
  UnpackResult result;
  if (entry.data == nullptr && entry.compressed_size != 0) {
    result.error = "no data";
    return result;
  }
  // The buffer is sized from the table's original_size. The decoder reports in decoded how many
  // bytes it wrote, so a stream that decodes short is caught below.
  result.bytes.resize(entry.original_size);
  std::size_t decoded = entry.original_size;
  const auto status = BrotliDecoderDecompress(
      entry.compressed_size, entry.data, &decoded,
      reinterpret_cast<std::uint8_t*>(result.bytes.data()));
  if (status != BROTLI_DECODER_RESULT_SUCCESS) {
    result.bytes.clear();
    result.error = "brotli stream is damaged";
    return result;
  }
  if (decoded != entry.original_size) {
    result.bytes.clear();
    result.error = "decoded " + std::to_string(decoded) + " bytes, table says " +
                   std::to_string(entry.original_size);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace velmora::host
