#pragma once
// The query parameters of paged lists, read and checked in one place:
// `page` (from 1) and `per_page`, or `limit` and `offset`. A value that is not
// a whole number in range answers 422 naming the parameter.
#include <cstdint>

#include "common/api.h"

namespace velmora {

struct PageRequest {
  std::int64_t page = 1;
  std::int64_t per_page = 50;
  std::int64_t offset() const { return (page - 1) * per_page; }
};
PageRequest read_page(const Call& call, std::int64_t default_per_page, std::int64_t max_per_page);

struct Window {
  std::int64_t limit = 50;
  std::int64_t offset = 0;
};
Window read_window(const Call& call, std::int64_t default_limit, std::int64_t max_limit);

// A whole-number query parameter within [lo, hi]; `fallback` when absent.
std::int64_t query_whole(const Call& call, const char* name, std::int64_t fallback, std::int64_t lo, std::int64_t hi);

// The answer of a paged list: `data`, `total`, `total_pages`, `page`, `per_page`.
json paged(json data, std::int64_t total, const PageRequest& page);

}  // namespace velmora
