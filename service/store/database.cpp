/*
 * Converts instants between epoch milliseconds and the single stored text form, and hands column
 * values to callers in the type they ask for. Row values may arrive from either backend as text,
 * integer, real or bool. Query joins literal fragments into interned statement text, and
 * check_migration_ids validates schema step ids. Row accessors fall back to 0 or empty text for
 * values they cannot read; only an out-of-range index throws.
 */
#include "store/database.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <unordered_set>

namespace velmora::store {

std::string instant(std::int64_t ms) {
  // Floors negative values so millis stays within 0–999. For -1 ms, secs is -1 and millis is 999,
  // giving 23:59:59.999 on the day before the epoch.
  std::int64_t secs = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
  int millis = static_cast<int>(ms - secs * 1000);
  std::time_t s = static_cast<std::time_t>(secs);
  std::tm tm{};
  // gmtime_r breaks the seconds down in UTC, matching the trailing Z.
  gmtime_r(&s, &tm);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
  return buf;
}

namespace {

// The n characters from `at` must parse completely as one integer; text too short to hold them
// gives false.
bool digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
  if (at + n > s.size()) return false;
  auto r = std::from_chars(s.data() + at, s.data() + at + n, out);
  return r.ec == std::errc() && r.ptr == s.data() + at + n;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

// Only the exact 24-character form is accepted; the same text without milliseconds is 20
// characters and gives nullopt.
std::optional<std::int64_t> parse_instant(std::string_view s) {
  if (s.size() != 24 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' || s[19] != '.' ||
      s[23] != 'Z')
    return std::nullopt;
  int y, mo, d, h, mi, se, ms;
  if (!digits(s, 0, 4, y) || !digits(s, 5, 2, mo) || !digits(s, 8, 2, d) || !digits(s, 11, 2, h) ||
      !digits(s, 14, 2, mi) || !digits(s, 17, 2, se) || !digits(s, 20, 3, ms))
    return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59) return std::nullopt;
  // Days become hours, then minutes, then milliseconds (60000 per minute) before the seconds and
  // milliseconds are added.
  return ((days_from_civil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 24 + h) * 60 + mi) * 60000 +
         se * 1000 + ms;
}

// A double comes back through std::to_string with six decimals, and null comes back as empty text.
std::string Row::text(std::size_t i) const {
  const auto& v = cols_.at(i);
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
  if (auto d = std::get_if<double>(&v)) return std::to_string(*d);
  if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  return {};
}
std::optional<std::string> Row::opt_text(std::size_t i) const {
  if (is_null(i)) return std::nullopt;
  return text(i);
}
// A double is truncated toward zero. Text that does not start with digits leaves n at 0.
std::int64_t Row::integer(std::size_t i) const {
  const auto& v = cols_.at(i);
  if (auto n = std::get_if<std::int64_t>(&v)) return *n;
  if (auto d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
  if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto s = std::get_if<std::string>(&v)) {
    std::int64_t n = 0;
    std::from_chars(s->data(), s->data() + s->size(), n);
    return n;
  }
  return 0;
}
std::optional<std::int64_t> Row::opt_integer(std::size_t i) const {
  if (is_null(i)) return std::nullopt;
  return integer(i);
}
double Row::real(std::size_t i) const {
  const auto& v = cols_.at(i);
  if (auto d = std::get_if<double>(&v)) return *d;
  if (auto n = std::get_if<std::int64_t>(&v)) return static_cast<double>(*n);
  if (auto s = std::get_if<std::string>(&v)) return std::strtod(s->c_str(), nullptr);
  return 0;
}
std::optional<double> Row::opt_real(std::size_t i) const {
  if (is_null(i)) return std::nullopt;
  return real(i);
}
bool Row::flag(std::size_t i) const {
  const auto& v = cols_.at(i);
  if (auto b = std::get_if<bool>(&v)) return *b;
  // Any other text, such as "f", is false.
  if (auto s = std::get_if<std::string>(&v)) return *s == "t" || *s == "true" || *s == "1";
  return integer(i) != 0;
}
std::optional<bool> Row::opt_flag(std::size_t i) const {
  if (is_null(i)) return std::nullopt;
  return flag(i);
}
// Text not in the stored form gives 0, the same as the epoch itself; numeric values are taken as
// milliseconds already.
std::int64_t Row::millis(std::size_t i) const {
  const auto& v = cols_.at(i);
  if (auto s = std::get_if<std::string>(&v)) return parse_instant(*s).value_or(0);
  return integer(i);
}

// A space goes in only when the text so far does not end in one. Values are appended in fragment
// order, matching the order of their placeholders.
Query& Query::add(Sql fragment, Params values) {
  if (!text_.empty() && text_.back() != ' ') text_ += ' ';
  text_ += fragment.text();
  for (auto& v : values) params_.push_back(std::move(v));
  return *this;
}

Sql Query::sql() const {
  // Interned: the same joined text always has the same address.
  static std::mutex mu;
  static std::unordered_set<std::string> texts;
  std::lock_guard lk(mu);
  // Elements of an unordered_set keep their address across rehashing, so the returned pointer
  // stays valid; the mutex covers requests building queries at once.
  return Sql(Sql::Composed{}, texts.insert(text_).first->c_str());
}

void check_migration_ids(const std::vector<Migration>& steps) {
  std::set<int> numbers;
  for (const auto& m : steps) {
    int n = 0;
    // "0400-staff-register" yields 400; a second step numbered 400 throws, whatever its name.
    if (m.id.size() < 6 || m.id[4] != '-' || !digits(m.id, 0, 4, n))
      throw std::logic_error("schema step id must be NNNN-name: " + m.id);
    if (!numbers.insert(n).second) throw std::logic_error("two schema steps share the number of " + m.id);
  }
}

}  // namespace velmora::store
