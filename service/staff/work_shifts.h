#pragma once
// Work shifts: named blocks of working time (Morning 08:00–16:00) that people are
// rostered on and that attendance is measured against. The schedule writes them;
// this area reads them.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::staff {

struct DayTimes {
  int day_of_week = 0;  // 0 Sunday … 6 Saturday
  std::string start_time, end_time;  // HH:MM:SS
};

struct WorkShift {
  std::string id;
  std::optional<std::string> branch_id;  // none: every branch
  std::string name;
  std::string start_time, end_time;  // HH:MM:SS; an end at or before the start is the next day
  std::vector<int> valid_days;
  std::vector<DayTimes> day_times;
  std::int64_t grace_minutes = 15;
  std::int64_t break_minutes = 0;
  bool paid_break = true;
  std::int64_t overtime_threshold_minutes = 15;
  std::optional<std::int64_t> half_day_threshold_minutes;  // none: half the shift
  bool is_active = true;
};

// A shift of `org_id`, or nullopt.
std::optional<WorkShift> find_work_shift(store::Tx& tx, const std::string& org_id, const std::string& id);

// Minutes after midnight of "HH:MM" or "HH:MM:SS"; nullopt when unreadable.
std::optional<int> minute_of_day(const std::string& time);
// The shift's start and end on a weekday, its own times for that day where it has them.
std::pair<std::string, std::string> times_on(const WorkShift& shift, int day_of_week);
// Length in minutes of a block from start to end, an end at or before the start running past midnight.
int block_minutes(const std::string& start, const std::string& end);

void install_work_shifts(Api& api, Services& svc);

}  // namespace velmora::staff
