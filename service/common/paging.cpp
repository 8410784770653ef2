/*
 * Reads paging parameters through query_whole. It returns the fallback when a parameter is missing
 * or empty; otherwise the whole text must parse as an integer within the bounds, or it throws a
 * field error with English and Arabic messages and the min and max. paged() wraps a list with its
 * counts.
 */
#include "common/paging.h"

#include <charconv>
#include <string>

namespace velmora {

std::int64_t query_whole(const Call& call, const char* name, std::int64_t fallback, std::int64_t lo, std::int64_t hi) {
  auto text = call.query(name);
  if (!text || text->empty()) return fallback;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  // end must reach the end of the text, so "12abc" and "1.5" are rejected even though from_chars
  // reads their leading digits; a number too large for int64 sets ec.
  if (ec != std::errc() || end != text->data() + text->size() || v < lo || v > hi)
    throw fields::invalid(name, {"range", "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi),
                                 "يجب أن يكون عددًا صحيحًا من " + std::to_string(lo) + " إلى " + std::to_string(hi),
                                 {{"min", lo}, {"max", hi}}});
  return v;
}

PageRequest read_page(const Call& call, std::int64_t default_per_page, std::int64_t max_per_page) {
  PageRequest p;
  p.per_page = query_whole(call, "per_page", default_per_page, 1, max_per_page);
  // Far enough for any list, small enough that page × per_page never overflows.
  p.page = query_whole(call, "page", 1, 1, 1000000000);
  return p;
}

Window read_window(const Call& call, std::int64_t default_limit, std::int64_t max_limit) {
  Window w;
  w.limit = query_whole(call, "limit", default_limit, 1, max_limit);
  w.offset = query_whole(call, "offset", 0, 0, 1000000000);
  return w;
}

json paged(json data, std::int64_t total, const PageRequest& page) {
  return {{"data", std::move(data)},
          {"total", total},
          {"total_pages", (total + page.per_page - 1) / page.per_page},
          {"page", page.page},
          {"per_page", page.per_page}};
}

}  // namespace velmora
