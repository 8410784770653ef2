#pragma once
// Attendance records: one per person, business day and shift, made by the staff
// app's punches or added by hand, corrected with an audit trail, and frozen once
// their payroll month is approved.
#include <optional>
#include <string>

#include "common/api.h"
#include "staff/punches.h"
#include "staff/work_shifts.h"

namespace velmora::staff {

// The shift placed on a business date in a zone: its start from `local_instant`,
// its end the same day, or the next when it runs past midnight.
std::optional<ShiftDay> shift_day(const WorkShift& shift, const std::string& zone, const std::string& business_date);

// The status of the closed pay month holding `date` (approved or paid), if any.
std::optional<std::string> closed_month(store::Tx& tx, const std::string& org_id, const std::string& date);

// A record as the demo shop and the add operation write it.
struct NewRecord {
  std::string employee_id, branch_id, business_date;
  std::optional<std::string> work_shift_id;
  std::optional<std::int64_t> check_in_ms, check_out_ms;
  std::optional<std::string> status;  // none: derived from the times
  // How each punch was made (none: the staff app itself).
  std::optional<std::string> check_in_method = "manual", check_out_method = "manual";
  std::optional<std::string> reason;
  std::optional<double> check_in_distance_meters;
  std::optional<std::string> covered_employee_id, cover_status;
  std::string created_by;
};
// Inserts the record with its figures; answers its id. The caller has checked it.
std::string insert_record(store::Tx& tx, const std::string& org_id, const NewRecord& r, const std::string& now);

// A correction: new times or a new status (none: unchanged), and why.
struct Correction {
  std::optional<std::int64_t> check_in_ms, check_out_ms;
  std::optional<std::string> status;
  std::string reason;
  std::string by;  // the account correcting it
};
// Applies a checked correction to a record: the figures follow the new times, a
// changed punch is marked corrected, and the record before and after is kept
// with who, when and why. Answers the record as the dashboard reads it.
json apply_correction(store::Tx& tx, const std::string& org_id, const std::string& record_id, const Correction& c,
                      const std::string& now);

void install_attendance(Api& api, Services& svc);

}  // namespace velmora::staff
