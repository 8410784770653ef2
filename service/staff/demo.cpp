// The demo shop's team: twelve people at Zamalek and Maadi in three departments,
// two shifts, saved rules with Maadi paying covers its own way, and six weeks of
// attendance with every kind of day the screens show.
#include <velmora/core/business_time.hpp>
#include <velmora/core/payroll.hpp>

#include "common/crypto.h"
#include "staff/attendance.h"
#include "staff/rules.h"
#include "staff/staff.h"

namespace velmora::staff {

namespace {

struct DemoPerson {
  const char* name;
  const char* kind;  // app, manual, linked
  const char* department;
  const char* job_title;
  const char* phone;  // canonical digits or null
  const char* gender;
  std::optional<std::int64_t> salary;  // piastres a month; none: not set
  int branches;                        // 0 Zamalek, 1 Maadi, 2 both
  int shift;                           // 0 Morning, 1 Evening
  int rest_day;                        // weekday off, 0 Sunday
  const char* hire_date;
  const char* device = nullptr;        // the phone signed in to the staff app
  const char* email = nullptr;         // the linked dashboard account
  int terminated_days_ago = 0;
};

const DemoPerson kPeople[] = {
    {"Karim Manager", "linked", "Floor", "Branch manager", "201005550111", "m", 1800000, 0, 0, 5, "2023-03-01",
     "iPhone 13", "manager@demo.velmora.local"},
    {"Youssef Adel", "app", "Bar", "Head barista", "201001234001", "m", 1200000, 2, 0, 6, "2023-09-10",
     "Samsung Galaxy A54"},
    {"مريم حسن", "app", "Bar", "Barista", "201001234002", "f", 900000, 0, 1, 1, "2024-02-15"},
    {"Ahmed Samir", "app", "Kitchen", "Cook", "201001234003", "m", 1000000, 0, 0, 2, "2024-06-01",
     "Xiaomi Redmi Note 12"},
    {"نور الدين خالد", "app", "Floor", "Waiter", "201001234004", "m", 750000, 0, 1, 3, "2025-01-20"},
    {"Salma Fathy", "manual", "Floor", "Cashier", nullptr, "f", 800000, 0, 0, 4, "2024-11-03"},
    {"Omar Nabil", "app", "Bar", "Barista", "201001234005", "m", 900000, 1, 0, 5, "2024-04-12"},
    {"هدى إبراهيم", "app", "Kitchen", "Pastry cook", "201001234006", "f", std::nullopt, 1, 0, 6, "2025-10-01"},
    {"Tarek Mostafa", "app", "Kitchen", "Cook", "201001234007", "m", 1000000, 1, 1, 0, "2023-12-05"},
    {"فاطمة علي", "manual", "Floor", "Waiter", "201001234008", "f", 700000, 1, 1, 2, "2025-05-18"},
    {"Mahmoud Reda", "app", "Floor", "Runner", "201001234009", "m", 650000, 1, 0, 3, "2025-08-07"},
    {"Laila Sherif", "app", "Bar", "Barista", "201001234010", "f", 850000, 1, 1, 4, "2024-08-22", nullptr, nullptr, 9},
};

constexpr int kDays = 42;  // six weeks back from yesterday

// A small generator of our own: the same demo on every machine.
struct Dice {
  std::uint64_t state;
  int roll(int n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<int>(state % static_cast<std::uint64_t>(n));
  }
};

std::string day_before(const std::string& date, int days) {
  return core::date_text(core::civil_from_days(core::days_from_civil(*core::parse_date(date)) - days));
}

int weekday_of(const std::string& date) {
  return static_cast<int>(((core::days_from_civil(*core::parse_date(date)) % 7) + 7 + 4) % 7);
}

// What happens to one person on one day, beyond an ordinary day.
struct DayPlan {
  int late = 0;            // minutes past the grace
  int early = 0;           // minutes before the end
  int stay = 0;            // minutes past the end
  bool absent = false, leave = false, half_day = false, forgot_out = false, auto_closed = false;
  bool special() const { return late || half_day || stay || absent || leave || forgot_out; }
};

// Days that must be in the demo, by person and days back: a lateness on every
// rung of the ladder, a half day, overtime, absences, leaves and a forgotten clock-out.
DayPlan fixed_plan(int person, int back) {
  DayPlan p;
  if (person == 1 && back == 3) p.late = 8;
  if (person == 2 && back == 5) p.late = 22;
  if (person == 3 && back == 6) p.late = 45;
  if (person == 6 && back == 8) p.late = 90;
  if (person == 4 && back == 4) p.half_day = true;
  if (person == 0 && back == 3) p.stay = 60;
  if (person == 9 && back == 7) p.absent = true;
  if (person == 7 && back == 9) p.absent = true;
  if (person == 8 && back == 10) p.leave = true;
  if (person == 5 && back == 12) p.leave = true;
  if (person == 3 && back == 2) p.forgot_out = true;
  return p;
}

DayPlan plan_for(int person, int back, Dice& dice) {
  DayPlan p = fixed_plan(person, back);
  if (p.special()) return p;
  int r = dice.roll(100);
  if (r < 3) p.absent = true;
  else if (r < 10) p.late = 1 + dice.roll(40);
  else if (r < 14) p.stay = 30 + dice.roll(50);
  else if (r < 16) p.early = 20 + dice.roll(30);
  else if (r < 18) p.auto_closed = true;
  return p;
}

}  // namespace

void seed_demo_staff(store::Tx& tx, Services&, const seed::DemoShop& shop) {
  const std::string& org = shop.org_id;
  const std::string& now = shop.now;
  const std::string today = *core::business_date("Africa/Cairo", shop.now_ms);

  std::map<std::string, std::string> departments;
  for (const char* name : {"Bar", "Kitchen", "Floor"}) {
    departments[name] = crypto::uuid();
    tx.exec("INSERT INTO departments (id, org_id, name, created_at) VALUES (?, ?, ?, ?)", {departments[name], org, name, now});
  }

  std::string shifts[2] = {crypto::uuid(), crypto::uuid()};
  const char* shift_times[2][3] = {{"Morning", "08:00:00", "16:00:00"}, {"Evening", "16:00:00", "00:00:00"}};
  for (int s = 0; s < 2; ++s)
    tx.exec("INSERT INTO work_shifts (id, org_id, name, start_time, end_time, grace_minutes, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, 15, ?, ?)",
            {shifts[s], org, shift_times[s][0], shift_times[s][1], shift_times[s][2], now, now});

  std::vector<std::string> ids;
  for (std::size_t i = 0; i < std::size(kPeople); ++i) {
    const auto& p = kPeople[i];
    std::string id = crypto::uuid();
    ids.push_back(id);
    bool app = std::string(p.kind) != "manual";
    std::optional<std::string> terminated;
    if (p.terminated_days_ago) terminated = day_before(today, p.terminated_days_ago);
    std::optional<std::string> user = p.email ? std::optional<std::string>(shop.users.at(p.email)) : std::nullopt;
    // The phone's token is never kept, only its slow salted hash.
    std::optional<std::string> token_hash;
    if (p.device) token_hash = crypto::hash_password(crypto::base64url(crypto::random_bytes(32)));
    tx.exec("INSERT INTO employees (id, org_id, kind, user_id, name, phone, app_access, department_id, job_title, "
            "hire_date, termination_date, employment_status, base_salary_piastres, on_payroll, gender, pay_method, "
            "pay_account, employee_code, device_model, device_since, device_token_hash, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, TRUE, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, org, p.kind, store::nullable(user), p.name,
             p.phone ? store::Value(std::string(p.phone)) : store::Value(nullptr), app, departments.at(p.department),
             p.job_title, p.hire_date, store::nullable(terminated), terminated ? "terminated" : "active",
             store::nullable(p.salary), p.gender, i % 3 == 1 ? "bank" : "cash",
             i % 3 == 1 ? store::Value("EG380019000500000000263180002") : store::Value(nullptr),
             "EMP-" + std::to_string(101 + i), p.device ? store::Value(std::string(p.device)) : store::Value(nullptr),
             p.device ? store::Value(store::instant(shop.now_ms - 86400000LL * (20 + 7 * i))) : store::Value(nullptr),
             store::nullable(token_hash), now, now});
    std::vector<std::string> branches;
    if (p.branches != 1) branches.push_back(shop.zamalek);
    if (p.branches != 0) branches.push_back(shop.maadi);
    for (const auto& b : branches)
      tx.exec("INSERT INTO employee_branches (employee_id, branch_id, org_id) VALUES (?, ?, ?)", {id, b, org});
  }
  tx.exec("UPDATE departments SET manager_employee_id = ? WHERE id = ?", {ids[0], departments.at("Floor")});

  // Saved rules on the suggested ladder; Maadi pays a covered block as a full day.
  save_business_rules(tx, org,
                      {{"late_deduction_tiers", suggested_tiers()}, {"overtime_mode", "approval"}},
                      shop.users.at("owner@demo.velmora.local"), now);
  save_branch_rules(tx, org, shop.maadi, {{"cover_pay_mode", "full_block"}}, {}, shop.users.at("owner@demo.velmora.local"),
                    now);

  // Last month's payroll is approved: its attendance is frozen.
  auto [this_from, this_to] = *core::pay_period(today, 1);
  auto [last_from, last_to] = *core::pay_period(day_before(this_from, 1), 1);
  tx.exec("INSERT INTO payroll_closed_months (org_id, period_from, period_to, status, closed_at) VALUES (?, ?, ?, 'approved', ?)",
          {org, last_from, last_to, now});

  const std::string by = shop.users.at("manager@demo.velmora.local");
  Dice dice{0x5eed5eedULL};
  std::string corrected_id, corrected_date;
  for (int back = kDays; back >= 1; --back) {
    const std::string date = day_before(today, back);
    for (std::size_t i = 0; i < std::size(kPeople); ++i) {
      const auto& p = kPeople[i];
      if (date < p.hire_date || (p.terminated_days_ago && back <= p.terminated_days_ago)) continue;
      DayPlan plan = plan_for(static_cast<int>(i), back, dice);
      // The days the demo must show happen even on a rest day.
      if (weekday_of(date) == p.rest_day && !fixed_plan(static_cast<int>(i), back).special()) continue;
      NewRecord r;
      r.employee_id = ids[i];
      r.branch_id = p.branches == 1 || (p.branches == 2 && back % 2) ? shop.maadi : shop.zamalek;
      r.business_date = date;
      r.work_shift_id = shifts[p.shift];
      r.created_by = by;
      bool manual = std::string(p.kind) == "manual";
      if (manual) r.reason = "From the paper sheet";
      else r.check_in_method = r.check_out_method = std::nullopt;
      if (plan.absent) {
        r.status = "absent";
        r.reason = "No show, no call";
      } else if (plan.leave) {
        r.status = "on_leave";
        r.reason = "Approved annual leave";
      } else {
        int start = p.shift == 0 ? 8 * 60 : 16 * 60;
        // On time is anywhere up to the 15 minutes of grace; late is counted after them.
        int in = plan.late ? start + 15 + plan.late : start - 10 + dice.roll(22);
        int out = start + 8 * 60 - 5 + dice.roll(12) + plan.stay - plan.early;
        if (plan.half_day) out = in + 3 * 60;
        r.check_in_ms = *core::local_instant("Africa/Cairo", date, in / 60, in % 60) + dice.roll(50) * 1000;
        if (!plan.forgot_out)
          r.check_out_ms = *core::local_instant("Africa/Cairo", date, out / 60, out % 60) + dice.roll(50) * 1000;
        // Closed by the service after a forgotten clock-out: out at the shift's end, no overtime.
        if (plan.auto_closed) {
          r.check_out_method = "auto";
          r.check_out_ms = *core::local_instant("Africa/Cairo", date, (start + 8 * 60) / 60, 0);
        }
        if (!manual) r.check_in_distance_meters = 4 + dice.roll(70);
      }
      std::string id = insert_record(tx, org, r, now);
      if (plan.forgot_out) corrected_id = id, corrected_date = date;
    }
  }

  // A forgotten clock-out, corrected by the manager: the record and its audit trail.
  if (!corrected_id.empty())
    apply_correction(tx, org, corrected_id,
                     {.check_out_ms = *core::local_instant("Africa/Cairo", corrected_date, 16, 4),
                      .reason = "Forgot to clock out; left at 16:04 by the camera",
                      .by = by},
                     now);

  // Omar covers Tarek's evening at Maadi while Tarek is on leave.
  NewRecord cover;
  cover.employee_id = ids[6];
  cover.branch_id = shop.maadi;
  cover.business_date = day_before(today, 10);
  cover.work_shift_id = shifts[1];
  cover.check_in_ms = *core::local_instant("Africa/Cairo", cover.business_date, 15, 58);
  cover.check_out_ms = *core::local_instant("Africa/Cairo", cover.business_date, 24, 3);
  cover.check_in_method = cover.check_out_method = "cover";
  cover.covered_employee_id = ids[8];
  cover.cover_status = "confirmed";
  cover.created_by = by;
  insert_record(tx, org, cover, now);
}

}  // namespace velmora::staff
