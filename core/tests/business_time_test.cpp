/*
 * Tests the calendar arithmetic and time-zone functions of business_time against fixed cases, the
 * vendored tz database file and, when python3 runs, an external oracle script. Dates round-trip
 * between day counts and dashed text, and zone names must match the database's zone and link lines
 * exactly. Day bounds and local instants are checked across offset changes, gaps and repeated
 * hours. Instants past either end of the supported calendar must fail with kEpochOutOfRange. Every
 * instant is in milliseconds since the Unix epoch and is built by the utc helper.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <velmora/core/business_time.hpp>

namespace velmora::core {
namespace {

// The tzdata file and the oracle script are both found relative to this directory, one level above
// the build-time vectors directory.
const std::string kCoreDir = std::string(VELMORA_CORE_VECTORS_DIR) + "/..";

// Milliseconds of a UTC date and time.
std::int64_t utc(std::int64_t y, int mo, int d, int h = 0, int mi = 0) {
  // Days since 1970-01-01 times 86400, plus hours and minutes, scaled to milliseconds; e.g.
  // utc(1970, 1, 2) is 86400000. There are no seconds, so every result falls on a whole minute.
  return (days_from_civil({y, mo, d}) * 86400 + h * 3600 + mi * 60) * 1000;
}

TEST(Calendar, DaysAndDatesRoundTrip) {
  // Steps of 997 days reach about 2738 years either side of 1970.
  for (std::int64_t days = -1'000'000; days <= 1'000'000; days += 997) {
    const CivilDate date = civil_from_days(days);
    EXPECT_EQ(days_from_civil(date), days);
    // Text round-trips only for four-digit years, the only width parse_date accepts.
    if (date.year >= 0 && date.year <= 9999) {
      // value_or turns a failed parse into an unequal date instead of dereferencing an empty
      // optional.
      EXPECT_EQ(parse_date(date_text(date)).value_or(CivilDate{0, 0, 0}), date) << date_text(date);
    }
  }
  EXPECT_EQ(days_from_civil({1970, 1, 1}), 0);
  EXPECT_EQ(date_text(civil_from_days(-1)), "1969-12-31");
  EXPECT_EQ(date_text({5, 3, 9}), "0005-03-09");
}

TEST(Calendar, ReadsOnlyExistingDatesInTheDashedForm) {
  // Single-digit months and days are read; leap days follow the Gregorian rule (2000 has one, 1900
  // and 2026 do not).
  for (const char* good : {"2026-12-14", "2026-2-3", "2028-02-29", "2000-02-29", "0000-01-01", "9999-12-31"})
    EXPECT_TRUE(parse_date(good).has_value()) << good;
  // Impossible dates, other digit counts, spaces, a time part, other separators, signs and
  // non-ASCII digits are all refused.
  for (const char* bad : {"2026-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-01-00", "2026-04-31",
                          "26-01-01", "02026-01-01", "2026-001-01", "2026-01-001", " 2026-01-01",
                          "2026-01-01 ", "2026-01-01T00:00", "2026/01/01", "2026-01", "", "+2026-01-01",
                          "-2026-01-01", "٢٠٢٦-01-01"})
    EXPECT_FALSE(parse_date(bad).has_value()) << bad;
}

// Names are matched as written in the database, nothing looser.
TEST(ZoneSet, EqualsTheVendoredZonesAndLinks) {
  std::ifstream in(kCoreDir + "/tzdata/tzdata.zi");
  ASSERT_TRUE(in) << "vendored database not found";
  std::set<std::string> expected;
  std::string line, version;
  while (std::getline(in, line)) {
    // The file's version line gives the text time_zone_version must report; substr(10) drops the
    // prefix.
    if (line.rfind("# version ", 0) == 0) version = line.substr(10);
    std::istringstream words(line);
    std::string kind, a, b;
    // Zone lines contribute their first word; link lines contribute their second, the link's own
    // name.
    words >> kind >> a >> b;
    if (kind == "Z") expected.insert(a);
    if (kind == "L") expected.insert(b);
  }
  const auto names = time_zone_names();
  const std::set<std::string> built(names.begin(), names.end());
  EXPECT_EQ(built, expected);
  // Equal sizes show that time_zone_names lists no name twice.
  EXPECT_EQ(built.size(), names.size());
  EXPECT_EQ(time_zone_version(), version);
  for (const char* name : {"America/Coyhaique", "US/Eastern", "GMT", "Etc/GMT+3", "EST5EDT", "UTC", "Africa/Cairo"})
    EXPECT_TRUE(built.contains(name)) << name;
  // A near miss in case, spacing or path is an unknown zone; instant 0 only probes the lookup.
  for (const char* name : {"africa/cairo", "Africa/Cairo ", "Africa/", "", "Cairo", "AFRICA/CAIRO", "Local"})
    EXPECT_EQ(business_date(name, 0).message(), kUnknownTimeZone) << name;
}

// Day bounds across changes of offset: midnight that does not exist, days of 23 and 25
// hours, and a skipped calendar day.
TEST(DayBounds, AcrossChangesOfOffset) {
  struct Case {
    const char* zone;
    const char* date;
    std::int64_t start, end;
  };
  // start is the UTC instant of the local day's first millisecond and end that of the next day's;
  // e.g. New York 2026-03-08 runs from 05:00 UTC (offset −5) to 04:00 UTC (offset −4), 23 hours.
  const Case cases[] = {
      {"Africa/Cairo", "2026-04-24", utc(2026, 4, 23, 22), utc(2026, 4, 24, 21)},  // 24:00 on Thursday: 23 h
      {"Africa/Cairo", "2026-10-29", utc(2026, 10, 28, 21), utc(2026, 10, 29, 22)},  // back at 24:00: 25 h
      {"Africa/Cairo", "2026-04-23", utc(2026, 4, 22, 22), utc(2026, 4, 23, 22)},
      {"Africa/Cairo", "2026-10-30", utc(2026, 10, 29, 22), utc(2026, 10, 30, 22)},
      {"Africa/Cairo", "2014-05-16", utc(2014, 5, 15, 22), utc(2014, 5, 16, 21)},
      {"America/New_York", "2026-03-08", utc(2026, 3, 8, 5), utc(2026, 3, 9, 4)},
      {"America/New_York", "2026-11-01", utc(2026, 11, 1, 4), utc(2026, 11, 2, 5)},
      // Apia skipped 2011-12-30 entirely: the gap is 24 hours, so its midnights read as UTC.
      {"Pacific/Apia", "2011-12-29", utc(2011, 12, 29, 10), utc(2011, 12, 30, 0)},
      {"Pacific/Apia", "2011-12-30", utc(2011, 12, 30, 0), utc(2011, 12, 30, 10)},
      {"Pacific/Apia", "2011-12-31", utc(2011, 12, 30, 10), utc(2011, 12, 31, 10)},
      // Havana springs forward at midnight: the day starts an hour late, at 01:00.
      {"America/Havana", "2026-03-08", utc(2026, 3, 8, 5), utc(2026, 3, 9, 4)},
  };
  for (const auto& c : cases) {
    const auto bounds = day_bounds(c.zone, c.date);
    ASSERT_TRUE(bounds) << c.zone << ' ' << c.date << ": " << bounds.message();
    EXPECT_EQ(bounds->first, c.start) << c.zone << ' ' << c.date;
    EXPECT_EQ(bounds->second, c.end) << c.zone << ' ' << c.date;
    // Every day begins where the one before it ends.
    const auto previous = day_bounds(c.zone, date_text(civil_from_days(days_from_civil(*parse_date(c.date)) - 1)));
    EXPECT_EQ(previous->second, bounds->first) << c.zone << ' ' << c.date;
  }
}

TEST(LocalInstant, GapsAndRepeats) {
  // 02:30 on the day New York springs forward does not exist: read with the offset before.
  EXPECT_EQ(*local_instant("America/New_York", "2026-03-08", 2, 30), utc(2026, 3, 8, 7, 30));
  // 02:00 lies in the gap and is read at −5; 03:00 is the first valid minute, at −4; both give
  // 07:00 UTC.
  EXPECT_EQ(*local_instant("America/New_York", "2026-03-08", 2, 0), utc(2026, 3, 8, 7));
  EXPECT_EQ(*local_instant("America/New_York", "2026-03-08", 3, 0), utc(2026, 3, 8, 7));
  // 01:30 on the day it falls back happens twice: the first one.
  EXPECT_EQ(*local_instant("America/New_York", "2026-11-01", 1, 30), utc(2026, 11, 1, 5, 30));
  // 02:00 on the fall-back day happens once, after the repeat, at −5: 07:00 UTC.
  EXPECT_EQ(*local_instant("America/New_York", "2026-11-01", 2, 0), utc(2026, 11, 1, 7));
  // Hour 24 and minute 60 roll over.
  EXPECT_EQ(*local_instant("UTC", "2026-12-31", 24, 60), utc(2027, 1, 1, 1));
  EXPECT_EQ(*local_instant("UTC", "2026-12-31", 0, 1440), utc(2027, 1, 1));
  // Negative parts are refused, not rolled back into the previous day.
  EXPECT_EQ(local_instant("UTC", "2026-12-31", -1, 0).message(), kExpectedWholeNumber);
  EXPECT_EQ(local_instant("UTC", "2026-12-31", 0, -1).message(), kExpectedWholeNumber);
  // An hour count this large leaves the supported instants and fails rather than wrapping.
  EXPECT_EQ(local_instant("UTC", "2026-12-31", 9007199254740991, 0).message(), kEpochOutOfRange);
  // Lord Howe moves by half an hour.
  EXPECT_EQ(*local_instant("Australia/Lord_Howe", "2026-10-04", 2, 15), utc(2026, 10, 3, 15, 45));
}

TEST(Instants, OutsideTheCalendarFail) {
  // The last supported millisecond is 23:59:59.999 on the final day.
  const std::int64_t last = utc(262142, 12, 31, 23, 59) + 59'999;
  EXPECT_EQ(*business_date("UTC", last), "262142-12-31");
  EXPECT_EQ(business_date("UTC", last + 1).message(), kEpochOutOfRange);
  EXPECT_EQ(business_date("Asia/Tokyo", last).message(), kEpochOutOfRange);  // local date past the end
  const std::int64_t first = utc(-262143, 1, 1);
  // Negative years are written with a leading minus.
  EXPECT_EQ(*business_date("UTC", first), "-262143-01-01");
  EXPECT_EQ(business_date("UTC", first - 1).message(), kEpochOutOfRange);
  EXPECT_EQ(business_date("UTC", -9007199254740991).message(), kEpochOutOfRange);
  EXPECT_EQ(business_date("UTC", 9007199254740991).message(), kEpochOutOfRange);
  // Far from the data's years the rules still apply.
  EXPECT_EQ(*local_parts("America/New_York", utc(100000, 7, 1, 12)), (LocalParts{"100000-07-01", 8, 0}));
  EXPECT_EQ(*local_parts("America/New_York", utc(1000, 7, 1, 12)), (LocalParts{"1000-07-01", 7, 3}));
}

// Reading an instant's local minute back gives an instant that shows the same minute, and
// never a later one (a repeated minute reads as its first occurrence).
TEST(LocalInstant, ReadsBackWhatLocalPartsShows) {
  const auto names = time_zone_names();
  std::uint64_t state = 88172645463325252u;
  // A xorshift generator with a fixed seed gives the same instants on every run.
  auto next = [&] { return state ^= state << 13, state ^= state >> 7, state ^= state << 17; };
  const std::int64_t lo = utc(1900, 1, 1), span = utc(2100, 1, 1) - lo;
  // Every third zone is taken, to keep the run short.
  for (std::size_t z = 0; z < names.size(); z += 3) {
    for (int i = 0; i < 200; ++i) {
      // The modulo keeps each instant between 1900 and 2100.
      const std::int64_t t = lo + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(span));
      const auto parts = local_parts(names[z], t);
      ASSERT_TRUE(parts);
      const auto back = local_instant(names[z], parts->date, parts->hour, parts->minute);
      ASSERT_TRUE(back);
      EXPECT_LE(*back, t) << names[z] << ' ' << t;
      // back can be earlier by the seconds within the minute plus a repeated stretch of up to
      // three hours.
      EXPECT_GT(*back, t - 60'000 - 3'600'000 * 3) << names[z] << ' ' << t;
      EXPECT_EQ(*local_parts(names[z], *back), *parts) << names[z] << ' ' << t;
    }
  }
}

// ---- Oracle ------------------------------------------------------------------------------
// Compares every zone's local dates and times with Python's zoneinfo on the same database
// version. Sampled by default; VELMORA_TZ_ORACLE_FULL=1 checks every name.
TEST(ZoneOracle, AgreesWithAnIndependentImplementation) {
  // Only the presence of the variable counts, not its value.
  const bool full = std::getenv("VELMORA_TZ_ORACLE_FULL") != nullptr;
  const std::string names_path = ::testing::TempDir() + "velmora_tz_names.txt";
  {
    // The stream is scoped so the file is flushed and closed before the script reads it.
    std::ofstream names(names_path);
    for (const auto& name : time_zone_names()) names << name << '\n';
  }
  // Paths are single-quoted for the shell; the vendored version is passed so the script can refuse
  // a mismatched zoneinfo.
  const std::string command = "python3 '" + kCoreDir + "/tests/tz_oracle.py' " + std::string(time_zone_version()) +
                              (full ? " --random 1000" : " --sample 5 --random 100") + " < '" + names_path + "'";
  FILE* pipe = popen(command.c_str(), "r");
  // popen fails only when no process can be started; a missing python3 shows up later as exit
  // status 127.
  if (pipe == nullptr) GTEST_SKIP() << "cannot run python3";
  std::int64_t checked = 0, mismatches = 0;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    std::istringstream line(buffer);
    std::string zone, date;
    std::int64_t instant = 0;
    int hour = 0, minute = 0;
    // Each line must hold zone, instant, date, hour and minute; the first unreadable line ends the
    // loop.
    if (!(line >> zone >> instant >> date >> hour >> minute)) {
      ADD_FAILURE() << "unreadable oracle line: " << buffer;
      break;
    }
    ++checked;
    const auto parts = local_parts(zone, instant);
    const auto day = business_date(zone, instant);
    const bool same = parts && day && *parts == LocalParts{date, hour, minute} && *day == date;
    // Every mismatch is counted, but only the first 20 are reported.
    if (!same && ++mismatches <= 20)
      ADD_FAILURE() << zone << " at " << instant << ": expected " << date << ' ' << hour << ':' << minute << ", got "
                    << (parts ? parts->date + ' ' + std::to_string(parts->hour) + ':' + std::to_string(parts->minute)
                              : parts.message());
  }
  const int status = pclose(pipe);
  // The status is read after the pipe is drained; the script's exit code 3 and the shell's 127
  // skip the test instead of failing it.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "no zoneinfo with the vendored version";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) GTEST_SKIP() << "no python3";
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "oracle failed: " << status;
  EXPECT_EQ(mismatches, 0) << "of " << checked;
  // The minimum counts guard against an oracle that prints too little.
  EXPECT_GT(checked, full ? 200000 : 10000);
  std::printf("oracle: %lld instants checked, %lld mismatches\n", static_cast<long long>(checked),
              static_cast<long long>(mismatches));
}

}  // namespace
}  // namespace velmora::core
