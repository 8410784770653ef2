// Build-time compiler of the vendored time-zone database (compact text form, tzdata.zi)
// into read-only tables for the core.
//
// What is kept: the rule sets (every rule line, as written) and, per zone, its eras. The
// subtle parts of reading a zone (an era's end written in wall or standard time, the offset
// in force when an era begins, the daylight saving carried from one era into the next) are
// settled here once, the way the reference compiler does, so the run-time side only has to
// replay a rule set's transitions inside one era. Transitions are never listed: a zone that
// follows its rules forever costs the same bytes as one that followed them for a year.
//
// Usage: tzgen <tzdata.zi> <output.cpp>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../src/tz_tables.hpp"

namespace {

using i64 = std::int64_t;

[[noreturn]] void die(const std::string& why, int line = 0) {
  std::cerr << "tzgen: " << (line ? "line " + std::to_string(line) + ": " : "") << why << "\n";
  std::exit(1);
}

bool lower_prefix(const std::string& word, const char* full, std::size_t min_len = 1) {
  if (word.size() < min_len || word.size() > std::char_traits<char>::length(full)) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(word[i])) != full[i]) return false;
  return true;
}

constexpr const char* kMonths[] = {"january", "february", "march",     "april",   "may",      "june",
                                   "july",    "august",   "september", "october", "november", "december"};
constexpr const char* kWeekdays[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

int month_of(const std::string& w, int line) {
  int found = -1;
  for (int m = 0; m < 12; ++m)
    if (lower_prefix(w, kMonths[m])) {
      if (found >= 0) die("ambiguous month " + w, line);
      found = m;
    }
  if (found < 0) die("bad month " + w, line);
  return found + 1;
}

int weekday_of(const std::string& w, int line) {
  int found = -1;
  for (int d = 0; d < 7; ++d)
    if (lower_prefix(w, kWeekdays[d])) {
      if (found >= 0) die("ambiguous weekday " + w, line);
      found = d;
    }
  if (found < 0) die("bad weekday " + w, line);
  return found;
}

// [-]h[:m[:s]] in seconds; "-" alone is zero.
i64 hms(const std::string& s, int line) {
  if (s == "-") return 0;
  std::size_t i = 0;
  bool neg = false;
  if (i < s.size() && s[i] == '-') neg = true, ++i;
  i64 parts[3] = {0, 0, 0};
  int n = 0;
  while (true) {
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) die("bad time " + s, line);
    i64 v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
    if (n >= 3) die("bad time " + s, line);
    parts[n++] = v;
    if (i == s.size()) break;
    if (s[i] == '.') {  // fractional seconds are rounded away by the reference compiler too
      while (i < s.size()) ++i;
      break;
    }
    if (s[i] != ':') die("bad time " + s, line);
    ++i;
  }
  const i64 v = parts[0] * 3600 + parts[1] * 60 + parts[2];
  return neg ? -v : v;
}

enum class Clock { wall, standard, universal };

// A time of day with its clock suffix.
struct At {
  i64 seconds = 0;
  Clock clock = Clock::wall;
};

At at_of(std::string s, int line) {
  At at;
  if (!s.empty()) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s.back())));
    if (c == 'w' || c == 's' || c == 'u' || c == 'g' || c == 'z') {
      at.clock = c == 'w' ? Clock::wall : c == 's' ? Clock::standard : Clock::universal;
      s.pop_back();
    }
  }
  at.seconds = s.empty() ? 0 : hms(s, line);
  return at;
}

// Day rules: a fixed day of month, the last given weekday, the first weekday on or after a
// day, the last weekday on or before a day.
enum DayKind { kDayOfMonth = 0, kLastWeekday = 1, kWeekdayOnOrAfter = 2, kWeekdayOnOrBefore = 3 };

struct DayRule {
  int kind = kDayOfMonth;
  int weekday = 0;
  int day = 1;
};

DayRule day_of(const std::string& s, int line) {
  DayRule d;
  if (lower_prefix(s.substr(0, 4), "last", 4)) {
    d.kind = kLastWeekday;
    d.weekday = weekday_of(s.substr(4), line);
    return d;
  }
  const auto ge = s.find(">="), le = s.find("<=");
  if (ge != std::string::npos || le != std::string::npos) {
    const auto at = ge != std::string::npos ? ge : le;
    d.kind = ge != std::string::npos ? kWeekdayOnOrAfter : kWeekdayOnOrBefore;
    d.weekday = weekday_of(s.substr(0, at), line);
    d.day = std::atoi(s.c_str() + at + 2);
  } else {
    d.day = std::atoi(s.c_str());
  }
  if (d.day < 1 || d.day > 31) die("bad day " + s, line);
  return d;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
i64 days_from_civil(i64 y, i64 m, i64 d) {
  y -= m <= 2;
  const i64 era = (y >= 0 ? y : y - 399) / 400;
  const i64 yoe = y - era * 400;
  const i64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const i64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int days_in_month(i64 y, int m) {
  static const int k[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : k[m - 1];
}

int weekday_of_days(i64 days) { return static_cast<int>(((days % 7) + 11) % 7); }  // 0 = Sunday

i64 day_number(i64 year, int month, const DayRule& d) {
  switch (d.kind) {
    case kDayOfMonth: return days_from_civil(year, month, d.day);
    case kLastWeekday: {
      const i64 last = days_from_civil(year, month, days_in_month(year, month));
      return last - ((weekday_of_days(last) - d.weekday + 7) % 7);
    }
    case kWeekdayOnOrAfter: {
      const i64 base = days_from_civil(year, month, d.day);
      return base + ((d.weekday - weekday_of_days(base) + 7) % 7);
    }
    default: {
      const i64 base = days_from_civil(year, month, d.day);
      return base - ((weekday_of_days(base) - d.weekday + 7) % 7);
    }
  }
}

constexpr int kMaxYear = 32767;  // "max"

struct Rule {
  int from = 0, to = 0;
  int month = 1;
  DayRule day;
  At at;
  i64 save = 0;
};

struct Era {
  i64 stdoff = 0;
  std::string rules;  // rule set name; empty for a fixed save
  i64 fixed_save = 0;
  bool has_until = false;
  int until_year = 0, until_month = 1;
  DayRule until_day;
  At until_at;
  // Settled by the compiler pass below.
  i64 start = std::numeric_limits<i64>::min();
  i64 start_save = 0;  // save in force when the era begins
  i64 run_save = 0;    // save the first rule transition of the era is read against
};

struct Zone {
  std::string name;
  std::vector<Era> eras;
};

int year_of(const std::string& w, int line) {
  if (lower_prefix(w, "maximum", 2)) return kMaxYear;
  if (lower_prefix(w, "minimum", 2)) return -kMaxYear;
  char* end = nullptr;
  const long v = std::strtol(w.c_str(), &end, 10);
  if (*end != '\0' || v < -kMaxYear || v > kMaxYear) die("bad year " + w, line);
  return static_cast<int>(v);
}

i64 rule_local_time(const Rule& r, int year) { return day_number(year, r.month, r.day) * 86400 + r.at.seconds; }

// The reference compiler's reading of one zone: walks every era and its rule set in time
// order, carrying the daylight saving in force, and records where each era starts in UTC,
// the offset it starts with, and the saving its first transition is read against.
void settle(Zone& z, const std::map<std::string, std::vector<Rule>>& rule_sets) {
  i64 save = 0;
  i64 end_offset = 0;  // the offset in force when the previous era ended
  i64 starttime = 0;
  bool has_start = false;
  for (std::size_t i = 0; i < z.eras.size(); ++i) {
    Era& e = z.eras[i];
    const bool useuntil = i + 1 < z.eras.size();
    if (useuntil && !e.has_until) die("era without an end in " + z.name);
    const i64 stdoff = e.stdoff;
    i64 untiltime = 0;
    const i64 until_local =
        useuntil ? day_number(e.until_year, e.until_month, e.until_day) * 86400 + e.until_at.seconds : 0;
    e.start = has_start ? starttime : std::numeric_limits<i64>::min();
    bool usestart = has_start;
    i64 startoff = stdoff;
    bool applied = false;    // a rule took effect inside the era
    bool has_first = false;  // the era's first transition after its start
    i64 first_time = 0, first_offset = 0;
    if (e.rules.empty()) {
      save = e.fixed_save;
      startoff = stdoff + save;
      e.run_save = save;
    } else {
      // The saving is not carried into a rule era: until one of its rules takes effect
      // (before or after the era starts) its rules are read against standard time.
      save = 0;
      auto it = rule_sets.find(e.rules);
      if (it == rule_sets.end()) die("unknown rule set " + e.rules + " in " + z.name);
      const auto& rules = it->second;
      bool run_save_set = false;
      int lo = kMaxYear, hi = -kMaxYear;
      for (const auto& r : rules) lo = std::min(lo, r.from), hi = std::max(hi, r.to);
      // Years past the last explicit year repeat; a few are enough to settle the start.
      const int last_year = useuntil ? std::min(e.until_year, hi) : std::min(hi, std::max(lo, 2100));
      bool done = false;
      for (int year = lo; year <= last_year && !done; ++year) {
        std::vector<char> todo(rules.size());
        for (std::size_t j = 0; j < rules.size(); ++j) todo[j] = year >= rules[j].from && year <= rules[j].to;
        while (true) {
          if (useuntil) {
            untiltime = until_local;
            if (e.until_at.clock != Clock::universal) untiltime -= stdoff;
            if (e.until_at.clock == Clock::wall) untiltime -= save;
          }
          int k = -1;
          i64 ktime = 0;
          for (std::size_t j = 0; j < rules.size(); ++j) {
            if (!todo[j]) continue;
            const Rule& r = rules[j];
            i64 offset = r.at.clock == Clock::universal ? 0 : stdoff;
            if (r.at.clock == Clock::wall) offset += save;
            const i64 jtime = rule_local_time(r, year) - offset;
            if (k < 0 || jtime < ktime) k = static_cast<int>(j), ktime = jtime;
          }
          if (k < 0) break;
          todo[k] = 0;
          const Rule& r = rules[k];
          if (useuntil && ktime >= untiltime) {
            done = true;
            break;
          }
          if (!run_save_set && (!usestart || ktime >= starttime)) {
            e.run_save = save;
            run_save_set = true;
          }
          save = r.save;
          if (usestart && ktime == starttime) usestart = false;
          if (usestart && ktime < starttime) {
            startoff = stdoff + save;
            continue;
          }
          applied = true;
          if (!has_first && has_start && ktime > starttime) {
            has_first = true;
            first_time = ktime;
            first_offset = stdoff + save;
          }
          if (!useuntil && (!has_start || ktime > starttime)) {
            done = true;  // the start is settled; later transitions are replayed at run time
            break;
          }
        }
      }
      if (!run_save_set) e.run_save = save;
    }
    // Like the reference compiler's output, an era's start takes the offset of the era's
    // first transition when that transition happens, on the clock, no later than the start:
    // the hour between them never shows.
    if (has_first && first_time + startoff <= starttime + end_offset) startoff = first_offset;
    e.start_save = startoff - stdoff;
    end_offset = e.rules.empty() || applied ? stdoff + save : startoff;
    if (useuntil) {
      starttime = until_local;
      if (e.until_at.clock == Clock::wall) starttime -= save;
      if (e.until_at.clock != Clock::universal) starttime -= stdoff;
      has_start = true;
    }
  }
}

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) {
    if (w[0] == '#') break;
    out.push_back(w);
  }
  return out;
}

void parse_until(Era& e, const std::vector<std::string>& f, std::size_t at, int line) {
  if (f.size() <= at) return;
  e.has_until = true;
  e.until_year = year_of(f[at], line);
  if (f.size() > at + 1) e.until_month = month_of(f[at + 1], line);
  if (f.size() > at + 2) e.until_day = day_of(f[at + 2], line);
  if (f.size() > at + 3) e.until_at = at_of(f[at + 3], line);
}

Era era_of(const std::vector<std::string>& f, std::size_t at, int line) {
  // STDOFF RULES FORMAT [UNTIL]
  if (f.size() < at + 3) die("short zone line", line);
  Era e;
  e.stdoff = hms(f[at], line);
  const std::string& rules = f[at + 1];
  if (rules == "-") {
    e.fixed_save = 0;
  } else if (std::isdigit(static_cast<unsigned char>(rules[0])) ||
             (rules[0] == '-' && rules.size() > 1 && std::isdigit(static_cast<unsigned char>(rules[1])))) {
    At a = at_of(rules, line);  // a save may carry an s/d suffix in newer data
    e.fixed_save = a.seconds;
  } else {
    e.rules = rules;
  }
  parse_until(e, f, at + 3, line);
  return e;
}

// ---- Encoding -------------------------------------------------------------------------

void put_varint(std::vector<unsigned char>& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<unsigned char>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<unsigned char>(v));
}

std::uint64_t zigzag(i64 v) { return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63); }

// Seconds in the largest unit that holds them whole (second, minute, quarter hour, hour),
// the unit in the two low bits: era starts and offsets mostly fall on whole hours.
constexpr i64 kUnits[] = {1, 60, 900, 3600};

void put_seconds(std::vector<unsigned char>& out, i64 s) {
  std::uint64_t unit = 3;
  while (s % kUnits[unit] != 0) --unit;
  put_varint(out, (zigzag(s / kUnits[unit]) << 2) | unit);
}

// Packs bytes in the form tzdata::unpack reads: greedy matches of 4 bytes or more found
// through hash chains, at most 65535 bytes back. About a third smaller on these tables.
std::vector<unsigned char> pack(const std::vector<unsigned char>& in) {
  const std::size_t n = in.size();
  std::vector<unsigned char> out;
  std::vector<long> head(std::size_t{1} << 16, -1), prev(n, -1);
  auto hash = [&](std::size_t i) {
    const std::uint32_t v = in[i] | (in[i + 1] << 8) | (in[i + 2] << 16) | (static_cast<std::uint32_t>(in[i + 3]) << 24);
    return (v * 2654435761u) >> 16;
  };
  auto remember = [&](std::size_t at) {
    if (at + 4 > n) return;
    const auto h = hash(at);
    prev[at] = head[h];
    head[h] = static_cast<long>(at);
  };
  auto put_longer = [&](std::size_t rest) {
    for (; rest >= 255; rest -= 255) out.push_back(255);
    out.push_back(static_cast<unsigned char>(rest));
  };
  auto put_sequence = [&](std::size_t from, std::size_t to, std::size_t match) {  // match 0: none
    const std::size_t count = to - from;
    const std::size_t extra = match == 0 ? 0 : match - 4;
    out.push_back(static_cast<unsigned char>((std::min<std::size_t>(count, 15) << 4) | std::min<std::size_t>(extra, 15)));
    if (count >= 15) put_longer(count - 15);
    out.insert(out.end(), in.begin() + static_cast<long>(from), in.begin() + static_cast<long>(to));
  };
  std::size_t start = 0, i = 0;
  while (i < n) {
    std::size_t best = 0, best_at = 0;
    if (i + 4 <= n) {
      for (long c = head[hash(i)]; c >= 0 && i - static_cast<std::size_t>(c) <= 65535; c = prev[static_cast<std::size_t>(c)]) {
        std::size_t l = 0;
        while (i + l < n && in[static_cast<std::size_t>(c) + l] == in[i + l]) ++l;
        if (l > best) best = l, best_at = static_cast<std::size_t>(c);
      }
    }
    if (best < 4) {
      remember(i++);
      continue;
    }
    put_sequence(start, i, best);
    const std::size_t distance = i - best_at;
    out.push_back(static_cast<unsigned char>(distance & 0xFF));
    out.push_back(static_cast<unsigned char>(distance >> 8));
    if (best - 4 >= 15) put_longer(best - 4 - 15);
    for (std::size_t k = i; k < i + best; ++k) remember(k);
    i += best;
    start = i;
  }
  if (start < n) put_sequence(start, n, 0);
  std::vector<unsigned char> check(n);
  velmora::core::tzdata::unpack(out.data(), check.data(), n);
  if (check != in) die("packing the tables does not read back");
  return out;
}

template <class T>
void emit_array(std::ostream& os, const char* type, const char* name, const std::vector<T>& v) {
  os << "extern const " << type << ' ' << name << "[] = {";
  for (std::size_t i = 0; i < v.size(); ++i) os << (i % 16 == 0 ? "\n" : "") << v[i] << ',';
  os << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) die("usage: tzgen <tzdata.zi> <output.cpp>");
  std::ifstream in(argv[1]);
  if (!in) die(std::string("cannot read ") + argv[1]);

  std::string version;
  std::map<std::string, std::vector<Rule>> rule_sets;
  std::vector<Zone> zones;
  std::vector<std::pair<std::string, std::string>> links;  // name -> target
  std::string line;
  int number = 0;
  bool in_zone = false;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("# version ", 0) == 0) version = line.substr(10);
    const auto f = split(line);
    if (f.empty()) continue;
    const std::string& kind = f[0];
    if (in_zone && !lower_prefix(kind, "rule") && !lower_prefix(kind, "zone") && !lower_prefix(kind, "link")) {
      zones.back().eras.push_back(era_of(f, 0, number));
      in_zone = zones.back().eras.back().has_until;
      continue;
    }
    in_zone = false;
    if (lower_prefix(kind, "rule")) {
      if (f.size() < 10) die("short rule line", number);
      Rule r;
      r.from = year_of(f[2], number);
      r.to = lower_prefix(f[3], "only", 1) ? r.from : year_of(f[3], number);
      r.month = month_of(f[5], number);
      r.day = day_of(f[6], number);
      r.at = at_of(f[7], number);
      r.save = at_of(f[8], number).seconds;
      if (r.at.seconds % 60 != 0 || r.save % 60 != 0) die("rule times must be whole minutes", number);
      rule_sets[f[1]].push_back(r);
    } else if (lower_prefix(kind, "zone")) {
      if (f.size() < 5) die("short zone line", number);
      zones.push_back({f[1], {era_of(f, 2, number)}});
      in_zone = zones.back().eras.back().has_until;
    } else if (lower_prefix(kind, "link")) {
      if (f.size() < 3) die("short link line", number);
      links.emplace_back(f[2], f[1]);
    } else {
      die("unknown line kind " + kind, number);
    }
  }
  if (version.empty()) die("no version line");
  for (auto& z : zones) settle(z, rule_sets);

  // Palettes: the few distinct savings and rule times of day, referred to by index.
  std::vector<i64> saves{0};
  std::vector<i64> ats;  // seconds * 4 + clock
  auto index_of = [](std::vector<i64>& palette, i64 v, std::size_t limit, const char* what) {
    auto it = std::find(palette.begin(), palette.end(), v);
    if (it != palette.end()) return static_cast<unsigned>(it - palette.begin());
    palette.push_back(v);
    if (palette.size() > limit) die(std::string("too many distinct ") + what);
    return static_cast<unsigned>(palette.size() - 1);
  };

  // Rule sets, in name order: for each, its rule count and then per rule the year it
  // starts (as a delta from the rule before), its span of years (0: no end) and three
  // bytes: month, day rule, weekday, day, time-of-day index, saving index.
  std::vector<unsigned char> rule_bytes;
  std::vector<std::uint32_t> rule_set_at;
  std::map<std::string, int> rule_index;
  for (const auto& [name, rules] : rule_sets) {
    rule_index[name] = static_cast<int>(rule_set_at.size());
    rule_set_at.push_back(static_cast<std::uint32_t>(rule_bytes.size()));
    put_varint(rule_bytes, rules.size());
    int prev_from = 0;
    for (const auto& r : rules) {
      put_varint(rule_bytes, zigzag(r.from - prev_from));
      prev_from = r.from;
      put_varint(rule_bytes, r.to == kMaxYear ? 0 : static_cast<std::uint64_t>(r.to - r.from) + 1);
      const unsigned at = index_of(ats, r.at.seconds * 4 + static_cast<int>(r.at.clock), 64, "rule times");
      const unsigned save = index_of(saves, r.save, 8, "savings");
      const std::uint32_t packed = static_cast<std::uint32_t>(r.month - 1) | (r.day.kind << 4) | (r.day.weekday << 6) |
                                   (static_cast<std::uint32_t>(r.day.day) << 9) | (at << 14) | (save << 20);
      rule_bytes.push_back(static_cast<unsigned char>(packed & 0xFF));
      rule_bytes.push_back(static_cast<unsigned char>((packed >> 8) & 0xFF));
      rule_bytes.push_back(static_cast<unsigned char>(packed >> 16));
    }
  }
  // One lookup replays the rules of three years and those of the last year before them.
  for (const auto& [name, rules] : rule_sets)
    for (int y = 1800; y <= 2200; ++y) {
      int active = 0;
      for (const auto& r : rules) active += r.from <= y + 2 && r.to >= y;
      if (active > 48) die("rule set " + name + " has too many rules for one lookup");
    }

  // Zones: era count, then per era its start (after the first, as a delta from the previous
  // start), standard offset, rule set + 1 (0 for a fixed save), and one byte holding the
  // indexes of the saving the era starts with and of the saving its first transition is
  // read against.
  std::vector<unsigned char> zone_bytes;
  std::vector<std::uint32_t> zone_at;
  std::map<std::string, int> zone_index;
  std::sort(zones.begin(), zones.end(), [](const Zone& a, const Zone& b) { return a.name < b.name; });
  for (const auto& z : zones) {
    if (zone_index.count(z.name)) die("zone given twice: " + z.name);
    zone_index[z.name] = static_cast<int>(zone_at.size());
    zone_at.push_back(static_cast<std::uint32_t>(zone_bytes.size()));
    put_varint(zone_bytes, z.eras.size());
    i64 prev_start = 0;
    for (std::size_t i = 0; i < z.eras.size(); ++i) {
      const Era& e = z.eras[i];
      if (i > 0) {
        if (i > 1 && e.start < prev_start) die("eras out of order in " + z.name);
        put_seconds(zone_bytes, i == 1 ? e.start : e.start - prev_start);
        prev_start = e.start;
      }
      put_seconds(zone_bytes, e.stdoff);
      const int rules = e.rules.empty() ? 0 : rule_index.at(e.rules) + 1;
      if (rules > 255) die("too many rule sets");
      zone_bytes.push_back(static_cast<unsigned char>(rules));
      const unsigned start_save = index_of(saves, e.start_save, 8, "savings");
      const unsigned run_save = index_of(saves, rules ? e.run_save : 0, 8, "savings");
      zone_bytes.push_back(static_cast<unsigned char>(start_save | (run_save << 4)));
    }
  }
  zone_at.push_back(static_cast<std::uint32_t>(zone_bytes.size()));

  // Names of zones and links, sorted bytewise for an exact binary search; each is stored as
  // its area ("America/Argentina/", or none) and the rest.
  std::vector<std::pair<std::string, int>> names;
  for (const auto& z : zones) names.emplace_back(z.name, zone_index[z.name]);
  for (const auto& [name, target] : links) {
    auto it = zone_index.find(target);
    if (it == zone_index.end()) die("link to an unknown zone: " + name + " -> " + target);
    names.emplace_back(name, it->second);
  }
  std::sort(names.begin(), names.end());
  for (std::size_t i = 1; i < names.size(); ++i)
    if (names[i].first == names[i - 1].first) die("name given twice: " + names[i].first);
  std::vector<std::string> areas{""};
  std::string blob;
  std::vector<std::uint32_t> name_at, name_zone, name_area;
  for (const auto& [name, zone] : names) {
    const std::string area = name.substr(0, name.rfind('/') + 1);
    auto it = std::find(areas.begin(), areas.end(), area);
    if (it == areas.end()) it = areas.insert(areas.end(), area);
    name_area.push_back(static_cast<std::uint32_t>(it - areas.begin()));
    name_at.push_back(static_cast<std::uint32_t>(blob.size()));
    name_zone.push_back(static_cast<std::uint32_t>(zone));
    blob += name.substr(area.size());
  }
  name_at.push_back(static_cast<std::uint32_t>(blob.size()));
  std::string area_blob;
  std::vector<std::uint32_t> area_at;
  for (const auto& area : areas) area_at.push_back(static_cast<std::uint32_t>(area_blob.size())), area_blob += area;
  area_at.push_back(static_cast<std::uint32_t>(area_blob.size()));
  if (areas.size() > 255) die("too many areas");
  if (blob.size() > 0xFFFF || zones.size() > 0xFFFF || zone_bytes.size() > 0xFFFF || rule_bytes.size() > 0xFFFF)
    die("tables outgrew their 16-bit indexes");
  std::vector<std::int32_t> at_values(ats.begin(), ats.end()), save_values(saves.begin(), saves.end());

  std::ofstream out(argv[2]);
  if (!out) die(std::string("cannot write ") + argv[2]);
  out << "// Generated by tzgen from tzdata.zi " << version << ". Do not edit.\n";
  out << "#include \"src/tz_tables.hpp\"\n\nnamespace velmora::core::tzdata {\n\n";
  out << "extern const char kVersion[] = \"" << version << "\";\n";
  out << "extern const std::uint16_t kZoneCount = " << zones.size() << ";\n";
  out << "extern const std::uint16_t kNameCount = " << names.size() << ";\n";
  emit_array(out, "std::int32_t", "kSaves", save_values);
  emit_array(out, "std::int32_t", "kRuleTimes", at_values);
  std::vector<unsigned char> tables(rule_bytes);
  tables.insert(tables.end(), zone_bytes.begin(), zone_bytes.end());
  const std::vector<unsigned char> packed = pack(tables);
  out << "namespace {\n";
  out << "const unsigned char kPacked[] = {";
  for (std::size_t i = 0; i < packed.size(); ++i) out << (i % 24 == 0 ? "\n" : "") << static_cast<int>(packed[i]) << ',';
  out << "\n};\n";
  out << "unsigned char unpacked[" << tables.size() << "];\n";
  out << "const bool unpacked_at_start = (unpack(kPacked, unpacked, sizeof unpacked), true);\n";
  out << "}  // namespace\n";
  out << "extern const unsigned char* const kRules = unpacked;\n";
  out << "extern const unsigned char* const kZones = unpacked + " << rule_bytes.size() << ";\n";
  emit_array(out, "std::uint16_t", "kRuleSetAt", rule_set_at);
  emit_array(out, "std::uint16_t", "kZoneAt", zone_at);
  out << "extern const char kAreas[] =";
  for (const auto& area : areas) out << "\n    \"" << area << '"';
  out << ";\n";
  emit_array(out, "std::uint16_t", "kAreaAt", area_at);
  out << "extern const char kNames[] =";
  for (std::size_t i = 0; i < names.size(); ++i) out << "\n    \"" << names[i].first.substr(areas[name_area[i]].size()) << '"';
  out << ";\n";
  emit_array(out, "std::uint16_t", "kNameAt", name_at);
  emit_array(out, "std::uint16_t", "kNameZone", name_zone);
  emit_array(out, "unsigned char", "kNameArea", name_area);
  out << "\n}  // namespace velmora::core::tzdata\n";
  if (!out) die("write failed");
  std::cerr << "tzgen: " << version << ": " << zones.size() << " zones, " << links.size() << " links, "
            << rule_sets.size() << " rule sets; rules " << rule_bytes.size() << ", eras " << zone_bytes.size()
            << " (packed together " << packed.size() << ")"
            << ", names " << blob.size() + area_blob.size() << " bytes\n";
  return 0;
}
