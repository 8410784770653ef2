/*
 * Serves the attendance-record endpoints: listing and summarising records through one shared
 * filter, adding a record by hand, and correcting one. Each write runs in one transaction and
 * refuses a closed payroll month, future punches, a check-out that isn't after the check-in, a
 * check-in far from its business day, a colleague's cover and a duplicate record. Only then do
 * insert_record or apply_correction compute the minutes and status with figure_punches, against
 * the shift placed on that day in the branch's zone. Every correction stores the record's before
 * and after views in attendance_corrections. shift_key holds the shift id, or empty text when
 * there is no shift, and the per-employee, per-day duplicate check keys on it.
 */
#include "staff/attendance.h"

#include <algorithm>
#include <map>

#include <velmora/core/business_time.hpp>

#include "common/crypto.h"
#include "common/rows.h"
#include "staff/employees.h"
#include "staff/reach.h"

namespace velmora::staff {

namespace {

using namespace fields;

constexpr NotFound kNoRecord{"RECORD_NOT_FOUND", "that attendance record isn't there any more",
                             "سجل الحضور هذا لم يعد موجودًا"};

// Every column of attendance_records, in this order. json_of, select, insert and update all work
// from this list, so select's column 3 is branch_id.
const Table kRecords("attendance_records", {{"id", Col::Text},
                                            {"org_id", Col::Text},
                                            {"employee_id", Col::Text},
                                            {"branch_id", Col::Text},
                                            {"business_date", Col::Text},
                                            {"work_shift_id", Col::Text},
                                            {"shift_key", Col::Text},
                                            {"status", Col::Text},
                                            {"check_in_at", Col::Instant},
                                            {"check_out_at", Col::Instant},
                                            {"check_in_method", Col::Text},
                                            {"check_out_method", Col::Text},
                                            {"check_in_distance_meters", Col::Real},
                                            {"punch_reason", Col::Text},
                                            {"check_out_reason", Col::Text},
                                            {"worked_minutes", Col::Int},
                                            {"late_minutes", Col::Int},
                                            {"early_leave_minutes", Col::Int},
                                            {"overtime_minutes", Col::Int},
                                            {"scheduled_start_at", Col::Instant},
                                            {"scheduled_end_at", Col::Instant},
                                            {"covered_employee_id", Col::Text},
                                            {"cover_status", Col::Text},
                                            {"created_by", Col::Text},
                                            {"created_at", Col::Instant},
                                            {"updated_at", Col::Instant}});

// Records are always looked up together with the organisation, so an id from another organisation
// finds nothing.
const store::Sql kById = kRecords.select("WHERE id = ? AND org_id = ?").sql();

// These statuses are accepted from request bodies and from the list filter, and summary counts
// each one.
const std::vector<std::string> kStatuses = {"present", "late", "half_day", "absent", "on_leave"};

// reason is required even for a hand-made record, and it is stored as punch_reason.
const Fields kAdd = {
    id("employee_id").required(),
    id("branch_id").required(),
    date("business_date").required(),
    id("work_shift_id").nullable(),
    instant("check_in_at").nullable(),
    instant("check_out_at").nullable(),
    one_of("status", kStatuses).nullable(),
    text("reason").max(500).required(),
};

// A correction can change only the punches and the status, never the employee, branch, day or
// shift. Its reason goes to the correction log.
const Fields kCorrect = {
    instant("check_in_at").nullable(),
    instant("check_out_at").nullable(),
    one_of("status", kStatuses).nullable(),
    text("reason").max(500).required(),
};

// A missing, null or non-text value gives no instant, so f.value(name, json()) of an absent field
// gives nullopt. Text goes through store::parse_instant.
std::optional<std::int64_t> ms_of(const json& v) {
  if (!v.is_string()) return std::nullopt;
  return store::parse_instant(v.get<std::string>());
}

// The reverse of ms_of for storing and answering: no instant becomes JSON null.
json instant_or_null(std::optional<std::int64_t> ms) { return ms ? json(store::instant(*ms)) : json(nullptr); }

// One closed payroll period, with its from and to dates as stored text.
struct ClosedMonth {
  std::string from, to, status;
};

// Every closed period of the organisation, loaded once per request so each record's month_closed
// flag needs no query of its own.
std::vector<ClosedMonth> closed_months(store::Tx& tx, const std::string& org) {
  std::vector<ClosedMonth> out;
  for (const auto& r : tx.query("SELECT period_from, period_to, status FROM payroll_closed_months WHERE org_id = ?", {org}))
    out.push_back({r.text(0), r.text(1), r.text(2)});
  return out;
}

// The date is inside a period when from ≤ date ≤ to as text, inclusive at both ends. This holds
// only for zero-padded YYYY-MM-DD dates.
bool in_closed(const std::vector<ClosedMonth>& months, const std::string& date) {
  return std::any_of(months.begin(), months.end(), [&](const ClosedMonth& m) { return m.from <= date && date <= m.to; });
}

// A month marked paid gets its own message and paid: true. Any other status of a closed month is
// still refused with 409.
void refuse_closed(store::Tx& tx, const std::string& org, const std::string& date) {
  if (auto status = closed_month(tx, org, date))
    throw ApiError(409, "PERIOD_CLOSED",
                   *status == "paid" ? "Conflict: that month is paid, so it can't change"
                                     : "Conflict: that payroll month is closed",
                   *status == "paid" ? "هذا الشهر مدفوع، فلا يمكن تغييره" : "شهر الرواتب هذا مغلق",
                   {{"paid", *status == "paid"}, {"status", *status}, {"field", "business_date"}});
}

// Only a given instant later than now is refused. now is the service clock, read once before the
// transaction.
void refuse_future(std::optional<std::int64_t> ms, std::int64_t now, const char* field) {
  if (ms && *ms > now)
    throw ApiError(422, "PUNCH_IN_FUTURE", "Bad request: " + store::instant(*ms) + " hasn't come yet",
                   "لم يحن هذا الوقت بعد", {{"at", store::instant(*ms)}, {"field", field}});
}

// Equal times are refused too, because a check-out must be strictly later. A check-out without a
// check-in is refused, while a check-in alone passes.
void refuse_out_before_in(std::optional<std::int64_t> in, std::optional<std::int64_t> out) {
  if (in && out && *out <= *in)
    throw ApiError(422, "CHECK_OUT_BEFORE_CHECK_IN", "Bad request: the check-out must be after the check-in",
                   "يجب أن يكون الانصراف بعد الحضور", {{"field", "check_out_at"}});
  if (out && !in) throw invalid("check_in_at", {"required", "is needed with a check-out", "مطلوب مع الانصراف", {}});
}

// A colleague covering this person's shift that day keeps the shift theirs:
// nobody can clock its owner in.
void refuse_covered(store::Tx& tx, const std::string& org, const std::string& employee, const std::string& date,
                    const std::string& shift_key) {
  // Looks for another employee's record on the same day and shift key that names this employee as
  // covered, with a pending or confirmed cover. Any other cover status doesn't block.
  auto r = tx.one(
      "SELECT e.name FROM attendance_records a JOIN employees e ON e.id = a.employee_id AND e.org_id = a.org_id "
      "WHERE a.org_id = ? AND a.covered_employee_id = ? AND a.business_date = ? AND a.shift_key = ? "
      "AND a.employee_id <> ? AND a.cover_status IN ('pending', 'confirmed')",
      {org, employee, date, shift_key, employee});
  if (r)
    throw ApiError(409, "SHIFT_COVERED", "Conflict: " + r->text(0) + " is covering this shift",
                   r->text(0) + " يغطي هذه الوردية", {{"coverer_name", r->text(0)}});
}

// A punch belongs near its business day: from the day before to the day after.
void refuse_off_day(std::optional<std::int64_t> ms, const std::string& zone, const std::string& date, const char* field) {
  // With no punch, or a date or zone the core helpers can't read, the punch passes unchecked.
  if (!ms) return;
  auto day = core::parse_date(date);
  auto local = core::business_date(zone, *ms);
  auto punched = local ? core::parse_date(*local) : std::nullopt;
  if (!day || !punched) return;
  // gap is the punch's local date in the branch zone minus the business date, in whole days. A
  // check-in after midnight on the next day gives 1 and passes, while one two days later gives 2
  // and is refused.
  auto gap = core::days_from_civil(*punched) - core::days_from_civil(*day);
  if (gap < -1 || gap > 1)
    throw invalid(field, {"off_day", "is not on that business day", "ليس في يوم العمل هذا", {}});
}

// Id-to-name maps used to give listed records their employee and shift names.
struct Names {
  std::map<std::string, std::string> employees, shifts;
};

// Every employee and shift name of the organisation, loaded once so each record finds its names by
// map lookup.
Names load_names(store::Tx& tx, const std::string& org) {
  Names n;
  for (const auto& r : tx.query("SELECT id, name FROM employees WHERE org_id = ?", {org})) n.employees[r.text(0)] = r.text(1);
  for (const auto& r : tx.query("SELECT id, name FROM work_shifts WHERE org_id = ?", {org})) n.shifts[r.text(0)] = r.text(1);
  return n;
}

// Turns a stored row into the answer shape. Internal columns are removed, names are looked up, and
// an id missing from the maps gives a null name rather than an error.
json record_of(json row, const Names& names, const std::vector<ClosedMonth>& closed) {
  row.erase("org_id");
  row.erase("shift_key");
  row.erase("created_by");
  auto e = names.employees.find(row["employee_id"]);
  row["employee_name"] = e == names.employees.end() ? json(nullptr) : json(e->second);
  json shift_name = nullptr;
  if (row["work_shift_id"].is_string())
    if (auto s = names.shifts.find(row["work_shift_id"]); s != names.shifts.end()) shift_name = s->second;
  row["work_shift_name"] = shift_name;
  row["month_closed"] = in_closed(closed, row["business_date"]);
  return row;
}

// Answers one record in the same shape the list uses, or throws RECORD_NOT_FOUND when the id isn't
// in this organisation.
json record_by_id(store::Tx& tx, const std::string& org, const std::string& id) {
  auto r = tx.one(kById, {id, org});
  if (!r) throw kNoRecord.error();
  return record_of(kRecords.json_of(*r), load_names(tx, org), closed_months(tx, org));
}

// The list's filters, shared by the records and their summary so the cards add
// up exactly the rows of the table. Answers the records the caller may read.
std::vector<json> filtered_records(Call& call, store::Tx& tx) {
  // Every filter is optional, and an empty query value counts as absent.
  const std::string& org = call.scope.org();
  auto from = call.query("from"), to = call.query("to");
  // A non-empty from or to that isn't a date is refused before any query runs.
  for (auto [name, value] : {std::pair{"from", from}, std::pair{"to", to}})
    if (value && !value->empty() && !core::parse_date(*value))
      throw invalid(name, {"format", "must be a date (YYYY-MM-DD)", "يجب أن يكون تاريخًا (YYYY-MM-DD)", {}});
  // The dates are compared as day numbers, so from equal to to is allowed and selects that single
  // day.
  if (from && to && !from->empty() && !to->empty() &&
      core::days_from_civil(*core::parse_date(*to)) < core::days_from_civil(*core::parse_date(*from)))
    throw invalid("to", {"before_from", "can't be before from", "لا يمكن أن يسبق تاريخ البداية", {}});
  auto status = call.query("status");
  if (status && !status->empty() && std::find(kStatuses.begin(), kStatuses.end(), *status) == kStatuses.end())
    throw invalid("status", {"one_of", "is not a status", "ليست حالة معروفة", {{"allowed", kStatuses}}});
  auto employee = call.query("employee_id");
  auto cover = call.query("cover_status");
  // Dates are compared as zero-padded text.
  auto padded = [](const std::optional<std::string>& d) { return d && !d->empty() ? core::date_text(*core::parse_date(*d)) : std::string(); };

  // Each clause is added only when its filter is given. The branch comes from call.scope, which
  // for these routes is taken from the branch_id query with every branch allowed.
  auto q = kRecords.select("WHERE org_id = ?", {org});
  q.add_if(!padded(from).empty(), " AND business_date >= ?", {padded(from)});
  q.add_if(!padded(to).empty(), " AND business_date <= ?", {padded(to)});
  // The empty text only fills the argument list when there is no scoped branch and the clause is
  // skipped.
  q.add_if(call.scope.branch().has_value(), " AND branch_id = ?", {call.scope.branch() ? call.scope.branch()->id : ""});
  q.add_if(status && !status->empty(), " AND status = ?", {status.value_or("")});
  q.add_if(employee && !employee->empty(), " AND employee_id = ?", {employee.value_or("")});
  q.add_if(cover && !cover->empty(), " AND cover_status = ?", {cover.value_or("")});
  // created_at and then id break ties within a day, so repeated calls answer the rows in the same
  // order.
  q.add(" ORDER BY business_date DESC, created_at, id");
  // Names and closed months are loaded once for all rows rather than per row.
  auto names = load_names(tx, org);
  auto closed = closed_months(tx, org);
  std::vector<json> out;
  for (const auto& r : tx.query(q)) {
    // Permission is checked per row at that row's branch (column 3). Rows of branches where the
    // caller lacks hr.attendance.read are dropped rather than refused.
    if (!holds_at(call, "hr.attendance.read", r.text(3))) continue;
    out.push_back(record_of(kRecords.json_of(r), names, closed));
  }
  return out;
}

void list_records(Call& call) {
  // The export header asks for the same: every row the filters match, never a page of them.
  std::vector<json> rows;
  // The read transaction only fills rows; the JSON array is built after it ends.
  call.svc.db.read([&](store::Tx& tx) { rows = filtered_records(call, tx); });
  json out = json::array();
  for (auto& r : rows) out.push_back(std::move(r));
  call.reply(out);
}

// Groups the same filtered rows per employee, counting days by status and adding up the four
// minute totals. The employee's name is taken from their first row.
void summary(Call& call) {
  std::vector<json> rows;
  call.svc.db.read([&](store::Tx& tx) { rows = filtered_records(call, tx); });
  std::map<std::string, json> by_employee;
  std::vector<std::string> order;
  for (const auto& r : rows) {
    const std::string id = r["employee_id"];
    auto [it, fresh] = by_employee.try_emplace(id, json{{"employee_id", id},
                                                        {"employee_name", r["employee_name"]},
                                                        {"present_days", 0},
                                                        {"late_days", 0},
                                                        {"half_days", 0},
                                                        {"absent_days", 0},
                                                        {"leave_days", 0},
                                                        {"total_worked_minutes", 0},
                                                        {"total_late_minutes", 0},
                                                        {"total_early_leave_minutes", 0},
                                                        {"total_overtime_minutes", 0}});
    // order lists each employee once, whatever number of rows they have; the sort below sets the
    // final order.
    if (fresh) order.push_back(id);
    json& s = it->second;
    const std::string status = r["status"];
    // Present days are the days they came in: on time, late or for half the day.
    if (status == "present" || status == "late" || status == "half_day") s["present_days"] = s["present_days"].get<std::int64_t>() + 1;
    // A late row therefore counts once in present_days and once in late_days.
    if (status == "late") s["late_days"] = s["late_days"].get<std::int64_t>() + 1;
    if (status == "half_day") s["half_days"] = s["half_days"].get<std::int64_t>() + 1;
    if (status == "absent") s["absent_days"] = s["absent_days"].get<std::int64_t>() + 1;
    if (status == "on_leave") s["leave_days"] = s["leave_days"].get<std::int64_t>() + 1;
    // Each row's minute figures are added to the totals, so rows with 480 and 240 worked minutes
    // give total_worked_minutes 720.
    for (auto [total, field] : {std::pair{"total_worked_minutes", "worked_minutes"}, std::pair{"total_late_minutes", "late_minutes"},
                                std::pair{"total_early_leave_minutes", "early_leave_minutes"},
                                std::pair{"total_overtime_minutes", "overtime_minutes"}})
      s[total] = s[total].get<std::int64_t>() + r[field].get<std::int64_t>();
  }
  json out = json::array();
  for (const auto& id : order) out.push_back(by_employee[id]);
  // When both employees have a name they sort by name; when either has none, the two are compared
  // by id.
  std::sort(out.begin(), out.end(), [](const json& a, const json& b) {
    return a["employee_name"].is_string() && b["employee_name"].is_string()
               ? a["employee_name"].get<std::string>() < b["employee_name"].get<std::string>()
               : a["employee_id"].get<std::string>() < b["employee_id"].get<std::string>();
  });
  call.reply(out);
}

// The shift of a record placed on its day in the branch's clock.
std::optional<ShiftDay> placed(store::Tx& tx, const std::string& org, const json& row) {
  // With no shift id, or a shift that can no longer be found, there is no schedule, and the
  // figures are computed without one.
  if (!row["work_shift_id"].is_string()) return std::nullopt;
  auto shift = find_work_shift(tx, org, row["work_shift_id"]);
  if (!shift) return std::nullopt;
  return shift_day(*shift, branch_zone(tx, org, row["branch_id"]), row["business_date"]);
}

// Builds a NewRecord from the checked body and runs every refusal before inserting. The insert and
// the reread for the answer share one write transaction.
void add_record(Call& call) {
  json f = call.fields();
  const std::string& org = call.scope.org();
  std::int64_t now_ms = call.svc.clock.now_millis();
  std::string now = store::instant(now_ms);
  json answer;
  call.svc.db.write([&](store::Tx& tx) {
    NewRecord r;
    r.employee_id = f["employee_id"];
    // The employee must exist in this organisation, and the branch must be one of their branches.
    auto person = find_person(tx, org, r.employee_id);
    if (!person) throw invalid("employee_id", not_found_problem());
    // The branch is resolved through branch_for with the create permission and reported against
    // the branch_id field.
    r.branch_id = branch_for(call, tx, f["branch_id"], "branch_id", "hr.attendance.create");
    if (std::find(person->branch_ids.begin(), person->branch_ids.end(), r.branch_id) == person->branch_ids.end())
      throw ApiError(422, "NOT_YOUR_BRANCH", "Bad request: that branch isn't one of theirs", "هذا الفرع ليس من فروعه",
                     {{"field", "branch_id"}});
    r.business_date = f["business_date"];
    std::string zone = branch_zone(tx, org, r.branch_id);
    if (f.contains("work_shift_id") && f["work_shift_id"].is_string()) {
      auto shift = find_work_shift(tx, org, f["work_shift_id"]);
      if (!shift) throw invalid("work_shift_id", not_found_problem());
      // A shift with no branch of its own may be used at any branch.
      if (shift->branch_id && *shift->branch_id != r.branch_id)
        throw ApiError(422, "SHIFT_OTHER_BRANCH", "Bad request: that shift belongs to another branch",
                       "هذه الوردية تابعة لفرع آخر", {{"field", "work_shift_id"}});
      r.work_shift_id = shift->id;
    }
    r.check_in_ms = ms_of(f.value("check_in_at", json()));
    r.check_out_ms = ms_of(f.value("check_out_at", json()));
    if (f.contains("status") && f["status"].is_string()) r.status = f["status"].get<std::string>();
    // Every refusal below runs before the duplicate check, so a closed month or a bad time is
    // reported even when a record already exists.
    refuse_closed(tx, org, r.business_date);
    refuse_future(r.check_in_ms, now_ms, "check_in_at");
    refuse_future(r.check_out_ms, now_ms, "check_out_at");
    refuse_out_before_in(r.check_in_ms, r.check_out_ms);
    // Only the check-in is tested against the business day.
    refuse_off_day(r.check_in_ms, zone, r.business_date, "check_in_at");
    // shift_key is the shift id, or empty text without a shift. So an employee can have one record
    // per day without a shift, plus one per shift.
    std::string shift_key = r.work_shift_id.value_or("");
    // A cover blocks only a record that clocks the person in; an absence or leave without a
    // check-in passes.
    if (r.check_in_ms) refuse_covered(tx, org, r.employee_id, r.business_date, shift_key);
    if (tx.one("SELECT 1 FROM attendance_records WHERE org_id = ? AND employee_id = ? AND business_date = ? AND shift_key = ?",
               {org, r.employee_id, r.business_date, shift_key}))
      throw ApiError(409, "RECORD_EXISTS", "Conflict: they already have a record for that day and shift",
                     "لديهم سجل لهذا اليوم وهذه الوردية بالفعل");
    r.reason = f["reason"].get<std::string>();
    r.created_by = call.who().user_id;
    // insert_record answers the new id, which is reread here to get the answer with its names and
    // month flag.
    answer = record_by_id(tx, org, insert_record(tx, org, r, now));
  });
  call.reply(201, answer);
}

// The record is loaded through the scope, and the edit permission is then checked at the record's
// own branch rather than at any branch the request names.
void correct_record(Call& call) {
  json f = call.fields();
  const std::string& org = call.scope.org();
  const std::string id = call.param("recordId");
  std::int64_t now_ms = call.svc.clock.now_millis();
  json answer;
  call.svc.db.write([&](store::Tx& tx) {
    json row = kRecords.json_of(call.scope.load(tx, kById, id, kNoRecord));
    if (!holds_at(call, "hr.attendance.edit", row["branch_id"]))
      throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: you don't work at that branch", "أنت لا تعمل في هذا الفرع");
    // The month checked is the record's stored business date, since a correction cannot move a
    // record to another day.
    refuse_closed(tx, org, row["business_date"]);
    Correction c;
    c.check_in_ms = ms_of(f.value("check_in_at", json()));
    c.check_out_ms = ms_of(f.value("check_out_at", json()));
    if (f.value("status", json()).is_string()) c.status = f["status"].get<std::string>();
    c.reason = f["reason"];
    c.by = call.who().user_id;
    refuse_future(c.check_in_ms, now_ms, "check_in_at");
    refuse_future(c.check_out_ms, now_ms, "check_out_at");
    // A time left out keeps the stored one, so a new check-out is checked against the stored
    // check-in and the other way round.
    refuse_out_before_in(c.check_in_ms ? c.check_in_ms : ms_of(row["check_in_at"]),
                         c.check_out_ms ? c.check_out_ms : ms_of(row["check_out_at"]));
    // The day check uses the record's own branch zone and business date, and it runs only when a
    // check-in is sent.
    refuse_off_day(c.check_in_ms, branch_zone(tx, org, row["branch_id"]), row["business_date"], "check_in_at");
    // Cover is checked again only when the check-in actually changes; sending back the same time
    // passes.
    if (c.check_in_ms && c.check_in_ms != ms_of(row["check_in_at"]))
      refuse_covered(tx, org, row["employee_id"], row["business_date"], row["shift_key"]);
    answer = apply_correction(tx, org, id, c, store::instant(now_ms));
  });
  call.reply(answer);
}

}  // namespace

// Places a weekly shift on a calendar day in a zone. It takes that weekday's start and end times,
// and an end at or before the start falls on the next day. A 22:00 to 06:00 shift gives start 1320
// and end 360, so the end lands on the following date.
std::optional<ShiftDay> shift_day(const WorkShift& shift, const std::string& zone, const std::string& business_date) {
  auto day = core::parse_date(business_date);
  if (!day) return std::nullopt;
  // 1970-01-01 was a Thursday (4).
  int weekday = static_cast<int>(((core::days_from_civil(*day) % 7) + 7 + 4) % 7);
  auto [start, end] = times_on(shift, weekday);
  auto s = minute_of_day(start), e = minute_of_day(end);
  // An unreadable start or end time on that weekday means no schedule for the day.
  if (!s || !e) return std::nullopt;
  // Equal start and end times also move the end to the next day, giving a 24-hour shift.
  std::string end_date = *e <= *s ? core::date_text(core::civil_from_days(core::days_from_civil(*day) + 1)) : business_date;
  auto start_ms = core::local_instant(zone, business_date, *s / 60, *s % 60);
  auto end_ms = core::local_instant(zone, end_date, *e / 60, *e % 60);
  // A local time the zone can't give also means no schedule.
  if (!start_ms || !end_ms) return std::nullopt;
  return ShiftDay{*start_ms,
                  *end_ms,
                  shift.grace_minutes,
                  shift.break_minutes,
                  shift.paid_break,
                  shift.overtime_threshold_minutes,
                  shift.half_day_threshold_minutes};
}

// Answers the status of the closed payroll period that holds the date, inclusive at both ends, or
// nothing when no period holds it. Dates are compared as text.
std::optional<std::string> closed_month(store::Tx& tx, const std::string& org_id, const std::string& date) {
  auto r = tx.one("SELECT status FROM payroll_closed_months WHERE org_id = ? AND period_from <= ? AND period_to >= ?",
                  {org_id, date, date});
  return r ? std::optional<std::string>(r->text(0)) : std::nullopt;
}

// Rewrites a record from a correction, recomputes its figures and logs its before and after views.
// The record must exist, because the lookup is dereferenced unchecked; correct_record has loaded
// it in the same transaction. Both views are read through record_by_id, so they carry names and
// month_closed.
json apply_correction(store::Tx& tx, const std::string& org, const std::string& id, const Correction& c,
                      const std::string& now) {
  json row = kRecords.json_of(*tx.one(kById, {id, org}));
  json before = record_by_id(tx, org, id);
  // A time sent equal to the stored one doesn't count as changed, so its method stays as it was.
  bool in_changed = c.check_in_ms && c.check_in_ms != ms_of(row["check_in_at"]);
  bool out_changed = c.check_out_ms && c.check_out_ms != ms_of(row["check_out_at"]);
  auto in = c.check_in_ms ? c.check_in_ms : ms_of(row["check_in_at"]);
  auto out = c.check_out_ms ? c.check_out_ms : ms_of(row["check_out_at"]);
  // Times corrected without a status: the status follows the new times.
  std::optional<std::string> status = c.status;
  // With no status and no real time change, the stored status is handed on, so figure_punches
  // keeps it.
  if (!status && !in_changed && !out_changed) status = row["status"].get<std::string>();
  // placed looks up the shift as it stands now, in the record's own branch zone.
  auto figures = figure_punches(in, out, placed(tx, org, row), status);
  row["check_in_at"] = instant_or_null(in);
  row["check_out_at"] = instant_or_null(out);
  if (in_changed) row["check_in_method"] = "correction";
  if (out_changed) row["check_out_method"] = "correction";
  row["status"] = figures.status;
  row["worked_minutes"] = figures.worked_minutes;
  row["late_minutes"] = figures.late_minutes;
  row["early_leave_minutes"] = figures.early_leave_minutes;
  row["overtime_minutes"] = figures.overtime_minutes;
  row["updated_at"] = now;
  // Every column of row is written back, including the unchanged ones read above.
  kRecords.update(tx, row, "WHERE id = ? AND org_id = ?", {id, org});
  json after = record_by_id(tx, org, id);
  // The log keeps the full answer views as JSON text, together with who made the change, when and
  // why.
  tx.exec("INSERT INTO attendance_corrections (id, org_id, record_id, changed_by, changed_at, before_state, "
          "after_state, reason) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          {crypto::uuid(), org, id, c.by, now, before.dump(), after.dump(), c.reason});
  return after;
}

// Computes the figures against the shift placed on the record's day when that shift still exists,
// stores the placement as the scheduled start and end, and answers the new record's id.
std::string insert_record(store::Tx& tx, const std::string& org, const NewRecord& r, const std::string& now) {
  std::optional<ShiftDay> shift;
  if (r.work_shift_id)
    if (auto s = find_work_shift(tx, org, *r.work_shift_id)) shift = shift_day(*s, branch_zone(tx, org, r.branch_id), r.business_date);
  auto figures = figure_punches(r.check_in_ms, r.check_out_ms, shift, r.status);
  std::string id = crypto::uuid();
  kRecords.insert(tx, {{"id", id},
                       {"org_id", org},
                       {"employee_id", r.employee_id},
                       {"branch_id", r.branch_id},
                       {"business_date", r.business_date},
                       {"work_shift_id", r.work_shift_id ? json(*r.work_shift_id) : json(nullptr)},
                       {"shift_key", r.work_shift_id.value_or("")},
                       {"status", figures.status},
                       {"check_in_at", instant_or_null(r.check_in_ms)},
                       {"check_out_at", instant_or_null(r.check_out_ms)},
                       {"check_in_method", r.check_in_ms && r.check_in_method ? json(*r.check_in_method) : json(nullptr)},
                       {"check_out_method", r.check_out_ms && r.check_out_method ? json(*r.check_out_method) : json(nullptr)},
                       {"check_in_distance_meters", r.check_in_distance_meters ? json(*r.check_in_distance_meters) : json(nullptr)},
                       {"punch_reason", r.reason ? json(*r.reason) : json(nullptr)},
                       {"worked_minutes", figures.worked_minutes},
                       {"late_minutes", figures.late_minutes},
                       {"early_leave_minutes", figures.early_leave_minutes},
                       {"overtime_minutes", figures.overtime_minutes},
                       {"scheduled_start_at", shift ? json(store::instant(shift->start_ms)) : json(nullptr)},
                       {"scheduled_end_at", shift ? json(store::instant(shift->end_ms)) : json(nullptr)},
                       {"covered_employee_id", r.covered_employee_id ? json(*r.covered_employee_id) : json(nullptr)},
                       {"cover_status", r.cover_status ? json(*r.cover_status) : json(nullptr)},
                       {"created_by", r.created_by},
                       {"created_at", now},
                       {"updated_at", now}});
  return id;
}

// Both reads take a branch_id query and allow every branch, and the per-row check in
// filtered_records then narrows the rows. Both writes have their bodies checked against kAdd and
// kCorrect first.
void install_attendance(Api& api, Services&) {
  api.on("GET /staff/attendance", {.access = Access::permission("hr.attendance.read"),
                                   .scope = From::query_branch("branch_id").every_branch_allowed(),
                                   .handle = list_records});
  api.on("GET /staff/attendance/summary", {.access = Access::permission("hr.attendance.read"),
                                           .scope = From::query_branch("branch_id").every_branch_allowed(),
                                           .handle = summary});
  api.on("POST /staff/attendance",
         {.access = Access::permission("hr.attendance.create"), .body = &kAdd, .handle = add_record});
  api.on("PATCH /staff/attendance/{recordId}",
         {.access = Access::permission("hr.attendance.edit"), .body = &kCorrect, .handle = correct_record});
}

}  // namespace velmora::staff
