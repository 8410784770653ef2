#pragma once
// What a day's punches come to: the status and the worked, late, early-leave and
// overtime minutes of an attendance record, measured against the shift's times
// that day. Pure: the caller places the shift in the branch's clock.
#include <cstdint>
#include <optional>
#include <string>

namespace velmora::staff {

// The shift as it falls on one date, in epoch milliseconds.
struct ShiftDay {
  std::int64_t start_ms = 0;
  std::int64_t end_ms = 0;
  std::int64_t grace_minutes = 0;
  std::int64_t break_minutes = 0;
  bool paid_break = true;
  // Staying less than this past the end is not overtime.
  std::int64_t overtime_threshold_minutes = 0;
  // Worked less than this is a half day; none: half the shift.
  std::optional<std::int64_t> half_day_threshold_minutes;
};

struct PunchFigures {
  std::string status;  // present, late, half_day, absent (on_leave is only ever given)
  std::int64_t worked_minutes = 0;
  std::int64_t late_minutes = 0;         // counted from the end of the grace minutes
  std::int64_t early_leave_minutes = 0;  // before the shift's end
  std::int64_t overtime_minutes = 0;     // past the end, once past the threshold
};

// Whole minutes only: a part of a minute counts for nothing. Without a shift
// nobody is late, leaves early or works overtime. A given status stands; without
// one it is derived: no check-in is absent, a finished day shorter than the
// half-day line is a half day, arriving after the grace is late, else present.
PunchFigures figure_punches(std::optional<std::int64_t> check_in_ms, std::optional<std::int64_t> check_out_ms,
                            const std::optional<ShiftDay>& shift, const std::optional<std::string>& given_status);

}  // namespace velmora::staff
