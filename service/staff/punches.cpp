/*
 * Turns a day's check-in and check-out instants and an optional shift into attendance figures,
 * working in epoch milliseconds and cutting each span down to whole minutes with one helper.
 */
#include "staff/punches.h"

#include <algorithm>

namespace velmora::staff {

namespace {
constexpr std::int64_t kMinute = 60000;

// A zero or negative span gives 0, so arriving early never counts as negative lateness; 119999 ms
// gives 1 minute.
std::int64_t whole_minutes(std::int64_t ms) { return ms > 0 ? ms / kMinute : 0; }
}  // namespace

PunchFigures figure_punches(std::optional<std::int64_t> in, std::optional<std::int64_t> out,
                            const std::optional<ShiftDay>& shift, const std::optional<std::string>& given_status) {
  PunchFigures f;
  if (in && out) {
    f.worked_minutes = whole_minutes(*out - *in);
    if (shift && !shift->paid_break) f.worked_minutes = std::max<std::int64_t>(0, f.worked_minutes - shift->break_minutes);
  }
  bool half_day = false;
  if (shift) {
    if (in) f.late_minutes = whole_minutes(*in - (shift->start_ms + shift->grace_minutes * kMinute));
    if (out) {
      f.early_leave_minutes = whole_minutes(shift->end_ms - *out);
      std::int64_t past_end = whole_minutes(*out - shift->end_ms);
      // A threshold of 0 still needs one whole minute past the end; with a threshold of 30,
      // leaving 29 minutes late gives 0 and 30 gives 30.
      f.overtime_minutes = past_end >= std::max<std::int64_t>(1, shift->overtime_threshold_minutes) ? past_end : 0;
    }
    // Without a set threshold the line is half the shift's whole minutes, so a 9:00 to 17:00 shift
    // gives 240; a half day needs both punches.
    std::int64_t line = shift->half_day_threshold_minutes.value_or(whole_minutes(shift->end_ms - shift->start_ms) / 2);
    half_day = in && out && f.worked_minutes < line;
  }
  if (given_status) f.status = *given_status;
  else if (!in) f.status = "absent";
  else if (half_day) f.status = "half_day";
  else if (f.late_minutes > 0) f.status = "late";
  else f.status = "present";
  return f;
}

}  // namespace velmora::staff
