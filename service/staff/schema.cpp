#include "staff/staff.h"

namespace velmora::staff {

std::vector<store::Migration> staff_migrations() {
  return {
      {"0400-staff-register",
       {"CREATE TABLE departments ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " name TEXT NOT NULL,"
        // the employee who runs it, if anyone
        " manager_employee_id TEXT,"
        " created_at TEXT NOT NULL)",
        "CREATE INDEX departments_by_org ON departments (org_id, name)",
        "CREATE TABLE employees ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " kind TEXT NOT NULL CHECK (kind IN ('app', 'manual', 'linked')),"
        // the dashboard account of a linked employee; its role stays the account's own
        " user_id TEXT REFERENCES users(id) ON DELETE SET NULL,"
        " name TEXT NOT NULL,"
        // canonical digits (international form without the plus sign)
        " phone TEXT,"
        " app_access BOOLEAN NOT NULL DEFAULT FALSE,"
        " department_id TEXT REFERENCES departments(id) ON DELETE SET NULL,"
        " employee_code TEXT,"
        " job_title TEXT,"
        " hire_date TEXT,"
        " termination_date TEXT,"
        " employment_status TEXT NOT NULL CHECK (employment_status IN ('active', 'suspended', 'terminated')),"
        " base_salary_piastres BIGINT CHECK (base_salary_piastres IS NULL OR base_salary_piastres >= 0),"
        " on_payroll BOOLEAN NOT NULL DEFAULT TRUE,"
        " gender TEXT CHECK (gender IS NULL OR gender IN ('m', 'f')),"
        " pay_method TEXT NOT NULL DEFAULT 'cash' CHECK (pay_method IN ('cash', 'bank', 'wallet')),"
        " pay_account TEXT,"
        " national_id TEXT,"
        " emergency_contact_name TEXT,"
        " emergency_contact_phone TEXT,"
        " notes TEXT,"
        // The phone signed in to the staff app: its model, since when, and a slow
        // salted hash of its token (the token itself is never kept).
        " device_model TEXT,"
        " device_since TEXT,"
        " device_token_hash TEXT,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)",
        "CREATE INDEX employees_by_org ON employees (org_id, name)",
        // One person per number and per account within a business.
        "CREATE UNIQUE INDEX employees_phone_key ON employees (org_id, phone) WHERE phone IS NOT NULL",
        "CREATE UNIQUE INDEX employees_user_key ON employees (org_id, user_id) WHERE user_id IS NOT NULL",
        "CREATE TABLE employee_branches ("
        " employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,"
        " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " PRIMARY KEY (employee_id, branch_id))",
        "CREATE INDEX employee_branches_by_org ON employee_branches (org_id, branch_id)"}},
      {"0401-work-shifts",
       {"CREATE TABLE work_shifts ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        // null: offered at every branch
        " branch_id TEXT REFERENCES branches(id) ON DELETE CASCADE,"
        " name TEXT NOT NULL,"
        // HH:MM:SS; an end at or before the start runs past midnight
        " start_time TEXT NOT NULL,"
        " end_time TEXT NOT NULL,"
        // JSON: weekday numbers (0 Sunday) and per-day times
        " valid_days TEXT NOT NULL DEFAULT '[0,1,2,3,4,5,6]',"
        " day_times TEXT NOT NULL DEFAULT '[]',"
        " grace_minutes BIGINT NOT NULL DEFAULT 15 CHECK (grace_minutes >= 0),"
        " break_minutes BIGINT NOT NULL DEFAULT 0 CHECK (break_minutes >= 0),"
        " paid_break BOOLEAN NOT NULL DEFAULT TRUE,"
        " overtime_threshold_minutes BIGINT NOT NULL DEFAULT 15 CHECK (overtime_threshold_minutes >= 0),"
        " overtime_multiplier DOUBLE PRECISION NOT NULL DEFAULT 1.5,"
        " ot_day_multiplier DOUBLE PRECISION,"
        " ot_night_multiplier DOUBLE PRECISION,"
        " half_day_threshold_minutes BIGINT,"
        " checkin_window_minutes BIGINT NOT NULL DEFAULT 120,"
        " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)",
        "CREATE INDEX work_shifts_by_org ON work_shifts (org_id, branch_id)"}},
      {"0402-attendance-rules",
       // One row for the business (branch_key '') and one for each branch that sets
       // rules of its own; `rules` holds only the fields that row sets.
       {"CREATE TABLE attendance_settings ("
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " branch_key TEXT NOT NULL,"
        " rules TEXT NOT NULL,"
        " rules_saved_at TEXT,"
        " updated_by TEXT,"
        " updated_at TEXT NOT NULL,"
        " PRIMARY KEY (org_id, branch_key))"}},
      {"0403-attendance",
       {"CREATE TABLE attendance_records ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,"
        " branch_id TEXT NOT NULL REFERENCES branches(id),"
        " business_date TEXT NOT NULL,"
        " work_shift_id TEXT REFERENCES work_shifts(id) ON DELETE SET NULL,"
        // the shift, or '' for an unscheduled record: one record per person, day and shift
        " shift_key TEXT NOT NULL,"
        " status TEXT NOT NULL CHECK (status IN ('present', 'late', 'half_day', 'absent', 'on_leave')),"
        " check_in_at TEXT,"
        " check_out_at TEXT,"
        " check_in_method TEXT,"
        " check_out_method TEXT,"
        " check_in_distance_meters DOUBLE PRECISION,"
        " punch_reason TEXT,"
        " check_out_reason TEXT,"
        " worked_minutes BIGINT NOT NULL DEFAULT 0,"
        " late_minutes BIGINT NOT NULL DEFAULT 0,"
        " early_leave_minutes BIGINT NOT NULL DEFAULT 0,"
        " overtime_minutes BIGINT NOT NULL DEFAULT 0,"
        " scheduled_start_at TEXT,"
        " scheduled_end_at TEXT,"
        " covered_employee_id TEXT REFERENCES employees(id) ON DELETE SET NULL,"
        " cover_status TEXT CHECK (cover_status IS NULL OR cover_status IN ('pending', 'confirmed', 'rejected', "
        "'ended')),"
        " created_by TEXT,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)",
        "CREATE UNIQUE INDEX attendance_records_day_key ON attendance_records (org_id, employee_id, business_date, "
        "shift_key)",
        "CREATE INDEX attendance_records_by_date ON attendance_records (org_id, business_date, branch_id)",
        // Every correction: who, when, the record before and after, and why.
        "CREATE TABLE attendance_corrections ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " record_id TEXT NOT NULL REFERENCES attendance_records(id) ON DELETE CASCADE,"
        " changed_by TEXT NOT NULL,"
        " changed_at TEXT NOT NULL,"
        " before_state TEXT NOT NULL,"
        " after_state TEXT NOT NULL,"
        " reason TEXT NOT NULL)",
        "CREATE INDEX attendance_corrections_by_record ON attendance_corrections (org_id, record_id)",
        // Pay months whose payroll was approved (or paid): their attendance is frozen.
        // Payroll writes the rows; attendance only reads them.
        "CREATE TABLE payroll_closed_months ("
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " period_from TEXT NOT NULL,"
        " period_to TEXT NOT NULL,"
        " status TEXT NOT NULL CHECK (status IN ('approved', 'paid')),"
        " closed_at TEXT NOT NULL,"
        " PRIMARY KEY (org_id, period_from))"}},
  };
}

}  // namespace velmora::staff
