/*
 * Converts between instants in milliseconds since 1970 and local dates and times in named time
 * zones, using compact zone and rule tables built into the module. A zone name is binary-searched
 * to a zone index, span_at walks that zone's eras to the one in force at a UTC second, and for an
 * era governed by a rule set span_in_rule_era replays the rules of the surrounding years to find
 * the offset and when it took effect. local_time_of adds that offset to an instant, while
 * resolve_local goes the other way by collecting the spans around a local time and picking the one
 * whose offset shows it. The public operations on top format dates, find day bounds and week
 * starts, and report failures through Result.
 */
#include <velmora/core/business_time.hpp>

#include <algorithm>
#include <array>
#include <limits>

#include <velmora/core/numbers.hpp>

#include "src/tz_tables.hpp"

// Not on any hot path: compiled for size, which keeps the WebAssembly module small.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((minsize)), apply_to = function)
#endif

namespace velmora::core {

// ---- Calendar --------------------------------------------------------------------------

namespace {

// Rounds the quotient toward negative infinity rather than zero, so negative millisecond and day
// counts land on the earlier day: floor_div(-1, 86400) is -1 where -1 / 86400 is 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool is_leap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The calendar's range: an instant or local time outside it has no date.
constexpr std::int64_t kMinYear = -262143, kMaxYear = 262142;
constexpr std::int64_t kMsPerDay = 86'400'000;

// The first and last day numbers the calendar admits; ms_in_calendar accepts milliseconds from the
// start of the first day up to, but not including, the end of the last.
std::int64_t min_day() { return days_from_civil({kMinYear, 1, 1}); }
std::int64_t max_day() { return days_from_civil({kMaxYear, 12, 31}); }
bool ms_in_calendar(std::int64_t ms) {
  return ms >= min_day() * kMsPerDay && ms < (max_day() + 1) * kMsPerDay;
}

}  // namespace

// Counts years from March so the leap day ends a year, splits them into 400-year eras of 146097
// days, and shifts the result so 1970-01-01 is day 0: there y is 1969, era 4, yoe 369, doy 306 and
// doe 135080, and 4 x 146097 + 135080 is exactly 719468.
std::int64_t days_from_civil(const CivilDate& date) {
  std::int64_t y = date.year - (date.month <= 2);
  const std::int64_t era = floor_div(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of days_from_civil on the same March-based years; the month <= 2 term moves January
// and February into the calendar year after the March-based one.
CivilDate civil_from_days(std::int64_t days) {
  days += 719468;
  const std::int64_t era = floor_div(days, 146097);
  const std::int64_t doe = days - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2), month, day};
}

// month must be 1 to 12; other values index outside the table.
int days_in_month(std::int64_t year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// Accepts only year-month-day with a four-digit year and a one- or two-digit month and day filling
// the whole text, then checks the month and the day against that month's length, so 2024-2-29
// parses and 2023-02-29 does not.
std::optional<CivilDate> parse_date(std::string_view text) {
  // Reads 1 to `max` digits starting at `i`.
  auto digits = [&](std::size_t& i, std::size_t min, std::size_t max) -> std::optional<int> {
    const std::size_t begin = i;
    int v = 0;
    while (i < text.size() && i - begin < max && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0');
    // Fewer than `min` digits is a refusal; a longer year stops after four digits and then fails
    // on the missing dash.
    if (i - begin < min) return std::nullopt;
    return v;
  };
  std::size_t i = 0;
  const auto year = digits(i, 4, 4);
  if (!year || i >= text.size() || text[i++] != '-') return std::nullopt;
  const auto month = digits(i, 1, 2);
  if (!month || i >= text.size() || text[i++] != '-') return std::nullopt;
  const auto day = digits(i, 1, 2);
  if (!day || i != text.size()) return std::nullopt;
  if (*month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month)) return std::nullopt;
  return CivilDate{*year, *month, *day};
}

// Fills the buffer backwards from its end, day first, zero-padding each field to its width: {2024,
// 3, 5} gives "2024-03-05" and year 0 gives "0000".
std::string date_text(const CivilDate& date) {
  // Written by hand: the library's integer-to-text is several times this size in the module.
  char buffer[32];
  char* end = buffer + sizeof buffer;
  char* p = end;
  auto put = [&p](std::uint64_t v, int width) {
    for (int i = 0; v != 0 || i < width; ++i, v /= 10) *--p = static_cast<char>('0' + v % 10);
  };
  put(static_cast<std::uint64_t>(date.day), 2);
  *--p = '-';
  put(static_cast<std::uint64_t>(date.month), 2);
  *--p = '-';
  const std::int64_t y = date.year;
  // Negating in unsigned arithmetic keeps the magnitude exact even for the most negative year.
  put(y < 0 ? 0 - static_cast<std::uint64_t>(y) : static_cast<std::uint64_t>(y), 4);
  if (y < 0) *--p = '-';
  return std::string(p, end);
}

// ---- Zone tables -----------------------------------------------------------------------

namespace {

constexpr std::int64_t kBeginning = std::numeric_limits<std::int64_t>::min();

class Reader {
 public:
  explicit Reader(const unsigned char* p) : p_(p) {}
  // Base-128, lowest seven bits first; a byte with its top bit clear ends the number.
  std::uint64_t varint() {
    std::uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned char b = *p_++;
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
  }
  std::int64_t signed_varint() {
    // Undoes the zigzag mapping of signed to unsigned values: 3 gives -2 and 4 gives 2.
    const std::uint64_t z = varint();
    return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
  }
  // Seconds in the unit named by the two low bits: second, minute, quarter hour, hour.
  std::int64_t seconds() {
    static constexpr std::int64_t kUnits[] = {1, 60, 900, 3600};
    // The two low bits pick the unit and the rest is zigzag-coded: 19 has unit bits 3, hours, and
    // 4 above them, which is +2, giving 7200 seconds.
    const std::uint64_t v = varint();
    const std::uint64_t z = v >> 2;
    return (static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1)) * kUnits[v & 3];
  }
  unsigned byte() { return *p_++; }

 private:
  const unsigned char* p_;
};

// How a rule's `at` is read: wall time includes the save in force, standard time excludes it,
// universal time is UTC.
enum Clock { kWall = 0, kStandard = 1, kUniversal = 2 };
enum DayKind { kDayOfMonth = 0, kLastWeekday = 1, kWeekdayOnOrAfter = 2, kWeekdayOnOrBefore = 3 };
// An open-ended last year for a rule.
constexpr int kForever = std::numeric_limits<int>::max();

// One recurring transition of a rule set: in each year from `from` to `to` it happens on a day
// chosen by `kind` in `month`, at `at` on `clock`, and sets the save to `save`.
struct Rule {
  std::int64_t from = 0, to = 0;
  int month = 1, kind = 0, clock = 0, weekday = 0, day = 1;
  std::int64_t at = 0;    // seconds after local midnight of the rule's day (may pass 24:00)
  std::int64_t save = 0;  // seconds

  bool active(std::int64_t year) const { return year >= from && year <= to; }
  // Local seconds (wall, standard or universal clock as `clock` says) of the rule in `year`.
  std::int64_t local_time(std::int64_t year) const {
    std::int64_t d = 0;
    const int weekday_shift = 4;  // 1970-01-01 was a Thursday
    // Maps day numbers to 0 for Sunday through 6 for Saturday; the + 7 corrects the negative
    // remainder C++ gives for days before 1970.
    auto weekday_of = [&](std::int64_t days) { return static_cast<int>(((days % 7) + 7 + weekday_shift) % 7); };
    switch (kind) {
      case kDayOfMonth: d = days_from_civil({year, month, day}); break;
      case kLastWeekday: {
        const std::int64_t last = days_from_civil({year, month, days_in_month(year, month)});
        // Steps back 0 to 6 days from the month's last day to the latest day with the wanted
        // weekday.
        d = last - ((weekday_of(last) - weekday + 7) % 7);
        break;
      }
      case kWeekdayOnOrAfter: {
        const std::int64_t base = days_from_civil({year, month, day});
        d = base + ((weekday - weekday_of(base) + 7) % 7);
        break;
      }
      // kWeekdayOnOrBefore: steps back from `day` to the nearest day with the wanted weekday.
      default: {
        const std::int64_t base = days_from_civil({year, month, day});
        d = base - ((weekday_of(base) - weekday + 7) % 7);
      }
    }
    // `at` may be negative or beyond a day, so the result can fall on a neighbouring date.
    return d * 86400 + at;
  }
  // The UTC instant of the rule in `year` for a standard offset and the save before it.
  std::int64_t utc_time(std::int64_t year, std::int64_t stdoff, std::int64_t save_before) const {
    // A standard-clock time lacks only the standard offset; a wall-clock time also carries the
    // save in force before this transition.
    std::int64_t t = local_time(year);
    if (clock != kUniversal) t -= stdoff;
    if (clock == kWall) t -= save_before;
    return t;
  }
};

// Start years are stored as deltas from the previous rule's, so rules must be read in table order
// with prev_from carried between calls; a span of 0 means the rule never ends. The three bytes
// hold, from the low bit up, month minus one, day kind, weekday, day of month, an index into the
// rule-time table and an index into the save table.
Rule read_rule(Reader& r, std::int64_t& prev_from) {
  Rule rule;
  rule.from = prev_from + r.signed_varint();
  prev_from = rule.from;
  const std::uint64_t span = r.varint();
  rule.to = span == 0 ? kForever : rule.from + static_cast<std::int64_t>(span) - 1;
  const std::uint32_t b0 = r.byte(), b1 = r.byte(), b2 = r.byte();
  const std::uint32_t packed = b0 | (b1 << 8) | (b2 << 16);
  rule.month = static_cast<int>(packed & 0xF) + 1;
  rule.kind = static_cast<int>((packed >> 4) & 3);
  rule.weekday = static_cast<int>((packed >> 6) & 7);
  rule.day = static_cast<int>((packed >> 9) & 31);
  const std::int32_t at = tzdata::kRuleTimes[(packed >> 14) & 63];
  rule.at = at >> 2;  // arithmetic shift: times before midnight stay negative
  // Each rule-time entry keeps the clock in its two low bits and the time above them.
  rule.clock = at & 3;
  rule.save = tzdata::kSaves[(packed >> 20) & 7];
  return rule;
}

// A stretch of a zone's history with one standard offset from `start`; start_save is the save
// shown from that start, and run_save is the save assumed before the first rule transition when
// the rules are replayed.
struct Era {
  std::int64_t start = kBeginning;  // UTC seconds
  std::int64_t stdoff = 0;
  // Otherwise a 1-based index into the rule-set table.
  unsigned rule_set = 0;  // 0: a fixed save
  std::int64_t start_save = 0;
  std::int64_t run_save = 0;
};

// The offset in force and since when (UTC seconds; kBeginning for the zone's first era).
struct Span {
  std::int64_t offset = 0;
  std::int64_t since = kBeginning;
};

// No rule set has more rules active in the few years one lookup replays (checked when the
// tables are generated).
constexpr std::size_t kMaxWindowRules = 64;

// The rules active in t's year and the years either side are replayed in order, and the last
// transition at or before t, not before the era's start, gives the offset. To know the save
// entering that window, a second pass also collects the rules of the latest earlier year that had
// any, and that year is replayed first.
Span span_in_rule_era(const Era& era, std::int64_t t) {
  const std::int64_t year = civil_from_days(floor_div(t, 86400)).year;
  const std::int64_t first = year - 1, last = year + 1;

  const unsigned char* set = tzdata::kRules + tzdata::kRuleSetAt[era.rule_set - 1];
  Reader r(set);
  const auto count = r.varint();
  std::array<Rule, kMaxWindowRules> window;
  std::size_t n = 0;
  std::int64_t prev_from = 0;
  constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
  std::int64_t before = kNone;  // the last year with rules before the window
  for (std::uint64_t i = 0; i < count; ++i) {
    const Rule rule = read_rule(r, prev_from);
    if (rule.from <= last && rule.to >= first && n < window.size()) window[n++] = rule;
    // The latest year before the window in which some rule still applied, clipped to first - 1.
    if (rule.from < first) before = std::max(before, std::min(rule.to, first - 1));
  }
  std::array<Rule, kMaxWindowRules> before_rules;
  std::size_t nb = 0;
  if (before != kNone) {
    // The rule stream reads only forwards, so the set is read again from its start, skipping the
    // count.
    Reader again(set);
    again.varint();
    prev_from = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
      const Rule rule = read_rule(again, prev_from);
      if (rule.active(before) && nb < before_rules.size()) before_rules[nb++] = rule;
    }
  }

  // Replays one year's rules in time order, as each is read against the save before it.
  std::int64_t save = era.run_save;
  // Each pass takes the earliest remaining rule active in year y, timed with the save left by the
  // transition before it, so a wall-clock rule shifts with an earlier save change. `save` is
  // shared across calls, so the earlier year's replay carries its last save into the window;
  // on_transition returning false stops the replay.
  auto replay_year = [&](std::int64_t y, const Rule* rules, std::size_t m, auto&& on_transition) {
    std::array<bool, kMaxWindowRules> done{};
    while (true) {
      int k = -1;
      std::int64_t kt = 0;
      for (std::size_t j = 0; j < m; ++j) {
        if (done[j] || !rules[j].active(y)) continue;
        const std::int64_t jt = rules[j].utc_time(y, era.stdoff, save);
        if (k < 0 || jt < kt) k = static_cast<int>(j), kt = jt;
      }
      if (k < 0) return true;
      done[static_cast<std::size_t>(k)] = true;
      save = rules[k].save;
      if (!on_transition(kt, rules[k].save)) return false;
    }
  };

  // Until a transition is found, the era's own starting offset applies from its start.
  Span span{era.stdoff + era.start_save, era.start};
  if (nb > 0) {
    std::int64_t last_time = kBeginning, last_save = 0;
    replay_year(before, before_rules.data(), nb, [&](std::int64_t kt, std::int64_t s) {
      last_time = kt, last_save = s;
      return true;
    });
    // Only that year's final transition matters; if it came before the era began, the era's
    // starting save stands.
    if (last_time >= era.start && last_time <= t) span = {era.stdoff + last_save, last_time};
  }
  for (std::int64_t y = first; y <= last; ++y) {
    const bool more = replay_year(y, window.data(), n, [&](std::int64_t kt, std::int64_t s) {
      // The first transition after t ends the search; those before the era's start still update
      // `save` but not the span.
      if (kt > t) return false;
      if (kt >= era.start) span = {era.stdoff + s, kt};
      return true;
    });
    if (!more) break;
  }
  return span;
}

// Eras are stored in time order: the first runs from the beginning, the second's start is absolute
// and each later start is a delta from the one before. Each era gives its standard offset, its
// rule set and a byte whose low and high four bits index start_save and run_save. Reading stops at
// the first era starting after t, leaving `era` as the one in force; a zone with no eras gives
// offset 0.
Span span_at(unsigned zone, std::int64_t t) {
  Reader r(tzdata::kZones + tzdata::kZoneAt[zone]);
  const auto count = r.varint();
  Era era, next;
  for (std::uint64_t i = 0; i < count; ++i) {
    next = Era{};
    if (i == 1) next.start = r.seconds();
    else if (i > 1) next.start = era.start + r.seconds();
    next.stdoff = r.seconds();
    next.rule_set = r.byte();
    const unsigned saves = r.byte();
    next.start_save = tzdata::kSaves[saves & 15];
    next.run_save = tzdata::kSaves[saves >> 4];
    if (i > 0 && next.start > t) break;
    era = next;
  }
  // A fixed save: the offset holds for the whole era.
  if (era.rule_set == 0) return {era.stdoff + era.start_save, era.start};
  return span_in_rule_era(era, t);
}

// Names are stored as a shared area prefix plus a rest; each offset table has one more entry than
// it indexes, so entry i + 1 marks where entry i ends.
std::string_view area_of(std::size_t i) {
  const unsigned a = tzdata::kNameArea[i];
  return {tzdata::kAreas + tzdata::kAreaAt[a], static_cast<std::size_t>(tzdata::kAreaAt[a + 1] - tzdata::kAreaAt[a])};
}

std::string_view rest_of(std::size_t i) {
  return {tzdata::kNames + tzdata::kNameAt[i], static_cast<std::size_t>(tzdata::kNameAt[i + 1] - tzdata::kNameAt[i])};
}

// Sign of (name i) - `name`, bytewise, without joining the name's two parts.
int compare_name(std::size_t i, std::string_view name) {
  const std::string_view area = area_of(i);
  const std::string_view head = name.substr(0, area.size());
  if (const int c = area.compare(head); c != 0) return c;
  return rest_of(i).compare(name.substr(head.size()));
}

// Exact, case-sensitive.
std::optional<unsigned> find_zone(std::string_view name) {
  std::size_t lo = 0, hi = tzdata::kNameCount;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const int c = compare_name(mid, name);
    if (c == 0) return tzdata::kNameZone[mid];
    if (c < 0) lo = mid + 1;
    else hi = mid;
  }
  return std::nullopt;
}

// The instant of a local time (seconds since 1970 on the local clock): the earlier one when
// it occurs twice; in a gap of up to 180 minutes, read with the offset before the change;
// in a longer gap, read as UTC.
std::int64_t resolve_local(unsigned zone, std::int64_t local) {
  // Offsets stay within 26 hours of UTC, so every instant that can show `local` lies in
  // this window; collect the spans that cover it, latest first.
  constexpr std::int64_t kReach = 26 * 3600;
  std::array<Span, 16> spans;
  std::size_t n = 0;
  // Starts a day and two hours past local and walks backwards, probing just before each span
  // began, until a span began at least that far before local or 16 spans are held.
  std::int64_t probe = local + kReach;
  while (n < spans.size()) {
    const Span s = span_at(zone, probe);
    spans[n++] = s;
    if (s.since <= local - kReach) break;
    probe = s.since - 1;
  }
  // Earliest first, so showing() prefers the earlier instant.
  std::reverse(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(n));
  // The span whose own offset shows `wall`, earliest first; n when none does.
  auto showing = [&](std::int64_t wall) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::int64_t t = wall - spans[i].offset;
      // A span counts only for instants from its own start up to the next span's start; the first
      // and last spans are open at their outer ends.
      const bool after_start = i == 0 || t >= spans[i].since;
      const bool before_end = i + 1 == n || t < spans[i + 1].since;
      if (after_start && before_end) return i;
    }
    return n;
  };
  // When two spans show the local time, as when clocks go back, the earlier one wins.
  if (const auto i = showing(local); i < n) return local - spans[i].offset;
  // In a gap, finds the first later minute some span shows and reads local with the offset of the
  // span before it: if clocks jump from 02:00 at +1 hour to 03:00 at +2 hours, 02:30 is first
  // shown 30 minutes on, so it resolves with +1 hour to 01:30 UTC, which shows as 03:30.
  for (int minutes = 1; minutes <= 180; ++minutes) {
    const auto i = showing(local + minutes * 60);
    if (i < n) return local - spans[i > 0 ? i - 1 : i].offset;
  }
  // No shown time within 180 minutes: the local reading is taken as UTC.
  return local;
}

Result<std::int64_t> instant_of_local(std::string_view zone_name, const CivilDate& date, std::int64_t hour,
                                      std::int64_t minute) {
  const auto zone = find_zone(zone_name);
  if (!zone) return Failure{kUnknownTimeZone};
  // Hour and minute have no upper cap, so hour 24 names the next midnight, as day_bounds uses.
  if (hour < 0 || minute < 0) return Failure{kExpectedWholeNumber};
  // Whole numbers stay below 2^53, so these cannot overflow 128 bits.
  const int128 local_ms = static_cast<int128>(days_from_civil(date)) * kMsPerDay +
                          static_cast<int128>(hour) * 3'600'000 + static_cast<int128>(minute) * 60'000;
  // Checked before narrowing to 64 bits; the resolved instant is checked against the calendar
  // again once the offset is applied.
  if (local_ms >= static_cast<int128>(max_day() + 1) * kMsPerDay) return Failure{kEpochOutOfRange};
  // Resolves whole seconds, so the result is a multiple of 1000 milliseconds.
  const std::int64_t instant = resolve_local(*zone, static_cast<std::int64_t>(local_ms / 1000)) * 1000;
  if (!ms_in_calendar(instant)) return Failure{kEpochOutOfRange};
  return instant;
}

// Local date, hour and minute of an instant.
struct LocalTime {
  CivilDate date;
  int hour = 0, minute = 0;
};

Result<LocalTime> local_time_of(std::string_view zone_name, std::int64_t instant) {
  const auto zone = find_zone(zone_name);
  if (!zone) return Failure{kUnknownTimeZone};
  if (!ms_in_calendar(instant)) return Failure{kEpochOutOfRange};
  // Floor division keeps instants before 1970 on the right second: -1 ms is second -1.
  const std::int64_t t = floor_div(instant, 1000);
  const std::int64_t local = t + span_at(*zone, t).offset;
  const std::int64_t day = floor_div(local, 86400);
  // The offset can carry the local day past the calendar's ends even when the instant lies inside
  // them.
  if (day < min_day() || day > max_day()) return Failure{kEpochOutOfRange};
  const std::int64_t second_of_day = local - day * 86400;
  return LocalTime{civil_from_days(day), static_cast<int>(second_of_day / 3600),
                   static_cast<int>(second_of_day / 60 % 60)};
}

}  // namespace

// ---- Operations ------------------------------------------------------------------------

Result<std::string> business_date(std::string_view zone, std::int64_t instant) {
  auto local = local_time_of(zone, instant);
  if (!local) return local.failure();
  return date_text(local->date);
}

Result<LocalParts> local_parts(std::string_view zone, std::int64_t instant) {
  auto local = local_time_of(zone, instant);
  if (!local) return local.failure();
  return LocalParts{date_text(local->date), local->hour, local->minute};
}

// The zone is checked before the date, so an unknown zone is reported even when the date is
// malformed too. The day runs from local 00:00 to 24:00, the next local midnight, so it can be
// shorter or longer than 24 hours around a clock change.
Result<DayBounds> day_bounds(std::string_view zone, std::string_view date) {
  if (!find_zone(zone)) return Failure{kUnknownTimeZone};
  const auto day = parse_date(date);
  if (!day) return Failure{kExpectedDate};
  auto start = instant_of_local(zone, *day, 0, 0);
  if (!start) return start.failure();
  auto end = instant_of_local(zone, *day, 24, 0);
  if (!end) return end.failure();
  return DayBounds{*start, *end};
}

Result<std::int64_t> local_instant(std::string_view zone, std::string_view date, std::int64_t hour,
                                   std::int64_t minute) {
  if (!find_zone(zone)) return Failure{kUnknownTimeZone};
  const auto day = parse_date(date);
  if (!day) return Failure{kExpectedDate};
  return instant_of_local(zone, *day, hour, minute);
}

// Weeks start on Saturday: since_saturday counts back to the latest Saturday on or before the
// date, so Wednesday 2024-03-06 gives 2024-03-02 and a Saturday gives itself.
Result<std::string> week_start(std::string_view date) {
  const auto day = parse_date(date);
  if (!day) return Failure{kExpectedDate};
  const std::int64_t days = days_from_civil(*day);
  const std::int64_t since_saturday = ((days % 7) + 7 + 5) % 7;  // 1970-01-01 was a Thursday
  return date_text(civil_from_days(days - since_saturday));
}

// Joined names in table order, the same bytewise order find_zone searches.
std::vector<std::string> time_zone_names() {
  std::vector<std::string> names;
  names.reserve(tzdata::kNameCount);
  for (std::size_t i = 0; i < tzdata::kNameCount; ++i) names.push_back(std::string(area_of(i)).append(rest_of(i)));
  return names;
}

std::string_view time_zone_version() { return tzdata::kVersion; }

// Offset in seconds at a UTC second; unlike the other operations this does not check the calendar
// range.
std::optional<std::int64_t> utc_offset(std::string_view zone, std::int64_t utc_seconds) {
  const auto z = find_zone(zone);
  if (!z) return std::nullopt;
  return span_at(*z, utc_seconds).offset;
}

}  // namespace velmora::core

#if defined(__clang__)
#pragma clang attribute pop
#endif
