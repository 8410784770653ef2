/*
 * Each added file is compressed with brotli, or stored as given, and recorded as a PackedEntry
 * whose path and data view strings the fixture owns. site() hands out copies of the entry and
 * digest lists, which still point into the fixture, so a fixture must outlive every PackedSite
 * taken from it. Calls chain, since each adder returns the fixture.
 */
#pragma once
// Builds small packed sites in memory for the tests.
#include <brotli/encode.h>

#include <deque>
#include <string>
#include <vector>

#include "common/content_type.hpp"
#include "common/packed_site.hpp"

namespace velmora::host::testing {

inline std::string brotli(const std::string& bytes) {
  // The buffer starts at brotli's worst-case bound plus 16 spare bytes. The encoder writes the
  // real output length back into size, and the string is cut to it.
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
  std::size_t size = out.size();
  BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                        reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                        reinterpret_cast<uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

class SiteFixture {
 public:
  SiteFixture& add(std::string path, const std::string& content) {
    return add_raw(std::move(path), brotli(content), content.size());
  }
  // Stores `packed` as is, so a test can plant a damaged entry.
  SiteFixture& add_raw(std::string path, std::string packed, std::size_t original_size) {
    paths_.push_back(std::move(path));
    blobs_.push_back(std::move(packed));
    // The content type comes from the path, as the resolver would compute it. original_size is
    // stored separately, so a raw entry can claim a size its data does not decode to.
    entries_.push_back({paths_.back(), content_type_for(paths_.back()),
                        reinterpret_cast<const std::uint8_t*>(blobs_.back().data()),
                        blobs_.back().size(), original_size});
    return *this;
  }
  SiteFixture& digest(std::string d) {
    digest_texts_.push_back(std::move(d));
    // The view list is rebuilt from every stored text on each call, so it always matches
    // digest_texts_ in insertion order.
    digests_.clear();
    for (const auto& text : digest_texts_) digests_.push_back(text);
    return *this;
  }
  PackedSite site() const { return {entries_, digests_}; }

 private:
  std::deque<std::string> paths_;  // deques keep the views above valid as entries are added
  std::deque<std::string> blobs_;
  std::deque<std::string> digest_texts_;
  std::vector<PackedEntry> entries_;
  std::vector<std::string_view> digests_;
};

}  // namespace velmora::host::testing
