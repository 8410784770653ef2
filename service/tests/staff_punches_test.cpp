// What a day's punches come to against its shift: status and minutes.
#include <gtest/gtest.h>

#include "staff/punches.h"

using namespace velmora::staff;

namespace {

// Milliseconds in a minute; every punch time here is in milliseconds.
constexpr std::int64_t kMin = 60000;
// A shift 08:00–16:00 (as minutes from an arbitrary origin) with 15 minutes' grace.
const ShiftDay kMorning{8 * 60 * kMin, 16 * 60 * kMin, 15, 30, true, 15, std::nullopt};

// Returns an optional so the value fits where a punch may be missing.
std::optional<std::int64_t> at(int hour, int minute, int second = 0) { return (hour * 60 + minute) * kMin + second * 1000; }

TEST(StaffPunches, FiguresFollowTheShiftGraceAndThresholds) {
  struct Case {
    const char* what;
    std::optional<std::int64_t> in, out;
    std::string status;
    std::int64_t worked, late, early, overtime;
  };
  // Lateness counts from the end of grace (9:45 − 8:15 = 90), and seconds are dropped (8:15:59
  // gives 464 worked and 0 late). Worked minutes run from the actual punches (7:55–16:05 = 490).
  // Overtime appears only at 15 extra minutes. 8:00–11:59 gives 239 worked and 241 early, which is
  // a half day.
  const Case cases[] = {
      {"on time", at(7, 55), at(16, 5), "present", 490, 0, 0, 0},
      {"inside the grace", at(8, 15), at(16, 0), "present", 465, 0, 0, 0},
      {"a part of a minute past grace is nothing", at(8, 15, 59), at(16, 0), "present", 464, 0, 0, 0},
      {"one minute past grace", at(8, 16), at(16, 0), "late", 464, 1, 0, 0},
      {"late by an hour and a half", at(9, 45), at(16, 0), "late", 375, 90, 0, 0},
      {"left early", at(8, 0), at(15, 20), "present", 440, 0, 40, 0},
      {"under the overtime threshold", at(8, 0), at(16, 14), "present", 494, 0, 0, 0},
      {"overtime at the threshold", at(8, 0), at(16, 15), "present", 495, 0, 0, 15},
      {"half day", at(8, 0), at(11, 59), "half_day", 239, 0, 241, 0},
      {"still in", at(8, 0), std::nullopt, "present", 0, 0, 0, 0},
      {"never came", std::nullopt, std::nullopt, "absent", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    auto f = figure_punches(c.in, c.out, kMorning, std::nullopt);
    EXPECT_EQ(f.status, c.status) << c.what;
    EXPECT_EQ(f.worked_minutes, c.worked) << c.what;
    EXPECT_EQ(f.late_minutes, c.late) << c.what;
    EXPECT_EQ(f.early_leave_minutes, c.early) << c.what;
    EXPECT_EQ(f.overtime_minutes, c.overtime) << c.what;
  }
}

TEST(StaffPunches, AnUnpaidBreakOwnHalfDayLineAndAGivenStatus) {
  ShiftDay unpaid = kMorning;
  unpaid.paid_break = false;
  // The unpaid break takes 30 minutes off 480, leaving 450.
  EXPECT_EQ(figure_punches(at(8, 0), at(16, 0), unpaid, std::nullopt).worked_minutes, 450);
  ShiftDay short_line = kMorning;
  short_line.half_day_threshold_minutes = 120;
  // Three hours (180) is at least the 120-minute line, so the day is not a half day.
  EXPECT_EQ(figure_punches(at(8, 0), at(11, 0), short_line, std::nullopt).status, "present");
  // A status given by a person stands; the minutes still come from the times.
  auto leave = figure_punches(at(9, 0), at(16, 0), kMorning, std::string("on_leave"));
  EXPECT_EQ(leave.status, "on_leave");
  // 9:00 − 8:15 = 45 minutes late, even though the status given is kept.
  EXPECT_EQ(leave.late_minutes, 45);
  // Without a shift nobody is late, leaves early or works overtime.
  auto free = figure_punches(at(11, 0), at(23, 0), std::nullopt, std::nullopt);
  EXPECT_EQ(free.status, "present");
  // 11:00 to 23:00 = 720 minutes.
  EXPECT_EQ(free.worked_minutes, 720);
  EXPECT_EQ(free.late_minutes + free.early_leave_minutes + free.overtime_minutes, 0);
}

}  // namespace
