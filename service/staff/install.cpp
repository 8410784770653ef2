/*
 * Registers the staff area's routes by calling each sub-area's installer in turn: employees,
 * departments, work shifts, rules, then attendance.
 */
#include "staff/attendance.h"
#include "staff/departments.h"
#include "staff/employees.h"
#include "staff/rules.h"
#include "staff/staff.h"
#include "staff/work_shifts.h"

namespace velmora::staff {

void install_staff(Api& api, Services& svc) {
  install_employees(api, svc);
  install_departments(api, svc);
  install_work_shifts(api, svc);
  install_rules(api, svc);
  install_attendance(api, svc);
}

}  // namespace velmora::staff
