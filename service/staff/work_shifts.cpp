/*
 * Reads one business's work shifts and answers the shift list. Each shift is marked when it runs
 * past midnight and when it is longer than the presence limit of the rules in force where it runs.
 * Rows come through kShifts, shift_of turns them into WorkShift values, and times_on,
 * minute_of_day and block_minutes measure them. find_work_shift gives the same conversion for a
 * single id, and nothing here writes a shift.
 */
#include "staff/work_shifts.h"

#include "common/rows.h"
#include "staff/rules.h"

namespace velmora::staff {

namespace {

// The columns read from work_shifts and the type each value is converted to; shift_of reads the
// JSON that json_of builds from these names.
const Table kShifts("work_shifts", {{"id", Col::Text},
                                    {"org_id", Col::Text},
                                    {"branch_id", Col::Text},
                                    {"name", Col::Text},
                                    {"start_time", Col::Text},
                                    {"end_time", Col::Text},
                                    {"valid_days", Col::Json},
                                    {"day_times", Col::Json},
                                    {"grace_minutes", Col::Int},
                                    {"break_minutes", Col::Int},
                                    {"paid_break", Col::Bool},
                                    {"overtime_threshold_minutes", Col::Int},
                                    {"overtime_multiplier", Col::Real},
                                    {"ot_day_multiplier", Col::Real},
                                    {"ot_night_multiplier", Col::Real},
                                    {"half_day_threshold_minutes", Col::Int},
                                    {"checkin_window_minutes", Col::Int},
                                    {"is_active", Col::Bool},
                                    {"created_at", Col::Instant},
                                    {"updated_at", Col::Instant}});

// The multipliers and check-in window are not carried into WorkShift. Non-integer valid_days are
// dropped, and a day_times entry without an integer day_of_week is skipped. An entry missing a
// time takes the shift's own: {"day_of_week":5,"end_time":"14:00:00"} on an 08:00–16:00 shift
// becomes Friday 08:00–14:00.
WorkShift shift_of(const json& j) {
  WorkShift s;
  s.id = j["id"];
  if (j["branch_id"].is_string()) s.branch_id = j["branch_id"];
  s.name = j["name"];
  s.start_time = j["start_time"];
  s.end_time = j["end_time"];
  if (j["valid_days"].is_array())
    for (const auto& d : j["valid_days"])
      if (d.is_number_integer()) s.valid_days.push_back(d.get<int>());
  if (j["day_times"].is_array())
    for (const auto& d : j["day_times"])
      if (d.is_object() && d.value("day_of_week", json()).is_number_integer())
        s.day_times.push_back({d["day_of_week"].get<int>(), d.value("start_time", s.start_time), d.value("end_time", s.end_time)});
  s.grace_minutes = j["grace_minutes"];
  s.break_minutes = j["break_minutes"];
  s.paid_break = j["paid_break"];
  s.overtime_threshold_minutes = j["overtime_threshold_minutes"];
  if (j["half_day_threshold_minutes"].is_number_integer()) s.half_day_threshold_minutes = j["half_day_threshold_minutes"];
  s.is_active = j["is_active"];
  return s;
}

// Longer than the labour presence limit on some day it runs.
bool over_presence_cap(const WorkShift& s, double limit_hours) {
  // A shift with no valid days keeps longest at 0 and is never over the cap. A 22:00–08:00 night
  // is 600 minutes, over a 9-hour limit of 540.
  int longest = 0;
  for (int d : s.valid_days) {
    auto [start, end] = times_on(s, d);
    longest = std::max(longest, block_minutes(start, end));
  }
  return longest > limit_hours * 60;
}

void list_work_shifts(Call& call) {
  const std::string& org = call.scope.org();
  const Caller& me = call.who();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    json business = effective_rules(tx, org, std::nullopt);
    for (const auto& r : tx.query(kShifts.select("WHERE org_id = ? ORDER BY start_time, name, id", {org}))) {
      json j = kShifts.json_of(r);
      // A branch's own shift is offered only there.
      if (j["branch_id"].is_string() && !me.works_at(j["branch_id"])) continue;
      WorkShift s = shift_of(j);
      // The business rules are read once before the loop; a branch's own shift looks up that
      // branch's rules, which fall back to the business where the branch sets none.
      json limits = j["branch_id"].is_string() ? effective_rules(tx, org, j["branch_id"].get<std::string>()) : business;
      j.erase("org_id");
      // block_minutes is 0 when either time is unreadable, which also guards both dereferences.
      // For 22:00 to 06:00 the block is 480 and 360 <= 1320, so the shift crosses midnight; an
      // equal start and end is a 1440-minute block and crosses too.
      j["crosses_midnight"] = block_minutes(s.start_time, s.end_time) > 0 &&
                              *minute_of_day(s.end_time) <= *minute_of_day(s.start_time);
      j["over_presence_cap"] = over_presence_cap(s, limits["limit_presence_hours"].get<double>());
      out.push_back(j);
    }
  });
  call.reply(out);
}

}  // namespace

// Only the first five characters are checked, so "08:30:45" gives 510 and its seconds are ignored.
// "8:30" and "24:00" give nullopt.
std::optional<int> minute_of_day(const std::string& t) {
  if (t.size() < 5 || t[2] != ':' || !std::isdigit(static_cast<unsigned char>(t[0])) ||
      !std::isdigit(static_cast<unsigned char>(t[1])) || !std::isdigit(static_cast<unsigned char>(t[3])) ||
      !std::isdigit(static_cast<unsigned char>(t[4])))
    return std::nullopt;
  int h = (t[0] - '0') * 10 + (t[1] - '0'), m = (t[3] - '0') * 10 + (t[4] - '0');
  if (h > 23 || m > 59) return std::nullopt;
  return h * 60 + m;
}

// The first day_times entry for the weekday wins. Any other weekday, whether or not it is in
// valid_days, gets the shift's default times.
std::pair<std::string, std::string> times_on(const WorkShift& shift, int day_of_week) {
  for (const auto& d : shift.day_times)
    if (d.day_of_week == day_of_week) return {d.start_time, d.end_time};
  return {shift.start_time, shift.end_time};
}

// 08:00–16:00 gives 480 and 16:00–16:00 gives 1440; an unreadable time gives 0.
int block_minutes(const std::string& start, const std::string& end) {
  auto s = minute_of_day(start), e = minute_of_day(end);
  if (!s || !e) return 0;
  return *e > *s ? *e - *s : *e + 1440 - *s;
}

// Matching org_id as well as id keeps a shift of another business from being found.
std::optional<WorkShift> find_work_shift(store::Tx& tx, const std::string& org_id, const std::string& id) {
  auto r = tx.one(kShifts.select("WHERE id = ? AND org_id = ?", {id, org_id}));
  if (!r) return std::nullopt;
  return shift_of(kShifts.json_of(*r));
}

void install_work_shifts(Api& api, Services&) {
  // Callers need hr.schedule.read; the listing then hides branch shifts at branches the caller
  // does not work at.
  api.on("GET /staff/work-shifts", {.access = Access::permission("hr.schedule.read"), .handle = list_work_shifts});
}

}  // namespace velmora::staff
