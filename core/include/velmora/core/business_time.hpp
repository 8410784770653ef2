#pragma once
// Business time: instants against the local calendar of an IANA time zone, the bounds of a
// local day and the Saturday a week starts on. Zones come from the built-in tables only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <velmora/core/result.hpp>

namespace velmora::core {

// A proleptic Gregorian calendar date.
struct CivilDate {
  std::int64_t year = 1970;
  int month = 1;
  int day = 1;

  bool operator==(const CivilDate&) const = default;
};

std::int64_t days_from_civil(const CivilDate& date);  // days since 1970-01-01
CivilDate civil_from_days(std::int64_t days);
int days_in_month(std::int64_t year, int month);
// YYYY-MM-DD with month and day of one or two digits; the date must exist.
std::optional<CivilDate> parse_date(std::string_view text);
// Zero-padded YYYY-MM-DD (years outside 0..9999 keep their sign and digits).
std::string date_text(const CivilDate& date);

struct LocalParts {
  std::string date;
  int hour = 0;
  int minute = 0;

  bool operator==(const LocalParts&) const = default;
};

using DayBounds = std::pair<std::int64_t, std::int64_t>;

Result<std::string> business_date(std::string_view zone, std::int64_t instant);
Result<LocalParts> local_parts(std::string_view zone, std::int64_t instant);
Result<DayBounds> day_bounds(std::string_view zone, std::string_view date);
// `hour` and `minute` must not be negative; 24:00 is the next midnight, 10:60 is 11:00.
Result<std::int64_t> local_instant(std::string_view zone, std::string_view date, std::int64_t hour,
                                   std::int64_t minute);
Result<std::string> week_start(std::string_view date);

// The built-in zone set: every zone and link name, sorted, and the database version.
std::vector<std::string> time_zone_names();
std::string_view time_zone_version();
// UTC offset in seconds in force at `utc_seconds`; nullopt for an unknown zone.
std::optional<std::int64_t> utc_offset(std::string_view zone, std::int64_t utc_seconds);

}  // namespace velmora::core
