/*
 * Serves the employee register: listing people, listing dashboard accounts not yet linked to an
 * employee, adding, editing, ending employment and signing a phone out, plus lookups other staff
 * code calls. Reads go through kEmployees, and answer_of fills each row from a Register loaded
 * once per request with branches, department names and account roles. Access works per branch:
 * beyond the route's permission, each handler checks the key at the person's branches, and pay
 * fields also need hr.payroll.edit at every branch involved. Writes merge the body into the full
 * row as it would be stored, run check_record on it, then write the row, branch links and device
 * token in one transaction.
 */
#include "staff/employees.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/crypto.h"
#include "common/rows.h"
#include "staff/reach.h"

namespace velmora::staff {

namespace {

using namespace fields;

// 2^53 − 1, the largest integer a double holds exactly, so a salary up to this survives being read
// as a JSON number.
constexpr double kMaxMoney = 9007199254740991.0;

// The register's own columns; the phone's token hash is left out on purpose, so
// no answer can carry it.
const Table kEmployees("employees", {{"id", Col::Text},
                                     {"org_id", Col::Text},
                                     {"kind", Col::Text},
                                     {"user_id", Col::Text},
                                     {"name", Col::Text},
                                     {"phone", Col::Text},
                                     {"app_access", Col::Bool},
                                     {"department_id", Col::Text},
                                     {"employee_code", Col::Text},
                                     {"job_title", Col::Text},
                                     {"hire_date", Col::Text},
                                     {"termination_date", Col::Text},
                                     {"employment_status", Col::Text},
                                     {"base_salary_piastres", Col::Int},
                                     {"on_payroll", Col::Bool},
                                     {"gender", Col::Text},
                                     {"pay_method", Col::Text},
                                     {"pay_account", Col::Text},
                                     {"national_id", Col::Text},
                                     {"emergency_contact_name", Col::Text},
                                     {"emergency_contact_phone", Col::Text},
                                     {"notes", Col::Text},
                                     {"device_model", Col::Text},
                                     {"device_since", Col::Instant},
                                     {"created_at", Col::Instant},
                                     {"updated_at", Col::Instant}});

// Binds the employee id first, then the organisation.
const store::Sql kById = kEmployees.select("WHERE id = ? AND org_id = ?").sql();

// The fields both the add and the edit dialogs send.
Fields common_fields() {
  // Built fresh on each call so kCreate and kUpdate can each adjust their own copy. The salary
  // range starts at 1, so a zero salary is refused.
  return {
      phone("phone").nullable(),
      boolean("app_access"),
      list("branch_ids", id("branch_id")).min(1).max(64),
      id("department_id").nullable(),
      text("employee_code").max(64).nullable(),
      text("job_title").max(120).nullable(),
      date("hire_date").nullable(),
      one_of("gender", {"m", "f"}).nullable(),
      piastres("base_salary_piastres").range(1, kMaxMoney),
      boolean("on_payroll"),
      one_of("pay_method", {"cash", "bank", "wallet"}),
      text("pay_account").max(64).nullable(),
      text("national_id").max(64).nullable(),
      text("emergency_contact_name").max(120).nullable(),
      text("emergency_contact_phone").max(40).nullable(),
      text("notes").max(2000).nullable(),
  };
}

// On an add, branch_ids must be present and the salary may be null (not set yet). The add takes
// either a user_id or a name; post_employee enforces that.
const Fields kCreate = [] {
  Fields f = common_fields();
  f.push_back(id("user_id").nullable());
  f.push_back(text("name").max(120).nullable());
  for (auto& r : f) {
    if (r.name() == "branch_ids") r.required();
    if (r.name() == "base_salary_piastres") r.nullable();
  }
  return f;
}();

// Unlike kCreate, branch_ids stays optional so an edit can leave branches as they are, and user_id
// is absent, so a link can't be changed by an edit.
const Fields kUpdate = [] {
  Fields f = common_fields();
  f.push_back(text("name").max(120));
  f.push_back(one_of("employment_status", {"active", "suspended", "terminated"}));
  f.push_back(date("termination_date").nullable());
  return f;
}();

// What an answer adds to a row: branches, department, the linked account's role.
struct Register {
  std::map<std::string, std::vector<std::string>> branches;  // employee -> branch ids
  std::map<std::string, std::string> departments;            // id -> name
  std::map<std::string, std::string> roles;                  // user id -> role
};

// Three queries for the whole organisation, so a list of many people costs the same as one. Branch
// lists come out sorted by branch id, the same order as employee_branch_ids.
Register load_register(store::Tx& tx, const std::string& org) {
  Register reg;
  for (const auto& r : tx.query("SELECT employee_id, branch_id FROM employee_branches WHERE org_id = ? ORDER BY branch_id",
                                {org}))
    reg.branches[r.text(0)].push_back(r.text(1));
  for (const auto& r : tx.query("SELECT id, name FROM departments WHERE org_id = ?", {org}))
    reg.departments[r.text(0)] = r.text(1);
  for (const auto& r : tx.query("SELECT id, role FROM users WHERE org_id = ?", {org})) reg.roles[r.text(0)] = r.text(1);
  return reg;
}

// One employee as the dashboard reads it. The salary is answered only to those
// who may read pay at one of the person's branches; `salary_set` and
// `on_payroll` are answered to everyone.
json answer_of(const Call& call, json row, const Register& reg) {
  const std::string id = row["id"];
  auto found = reg.branches.find(id);
  // A person with no branch links gets an empty list.
  std::vector<std::string> branches = found == reg.branches.end() ? std::vector<std::string>{} : found->second;
  row.erase("org_id");
  row["branch_ids"] = branches;
  // Worked out before the salary may be blanked below, so it reflects the stored value even when
  // the amount is hidden.
  row["salary_set"] = !row["base_salary_piastres"].is_null();
  if (!holds_for_any(call, "hr.payroll.read", branches)) row["base_salary_piastres"] = nullptr;
  json dept = nullptr;
  // A department or account missing from the maps gives null rather than an error.
  if (row["department_id"].is_string())
    if (auto d = reg.departments.find(row["department_id"]); d != reg.departments.end()) dept = d->second;
  row["department_name"] = dept;
  json role = nullptr;
  if (row["user_id"].is_string())
    if (auto u = reg.roles.find(row["user_id"]); u != reg.roles.end()) role = u->second;
  row["role"] = role;
  return row;
}

json answer_by_id(const Call& call, store::Tx& tx, const std::string& id) {
  const std::string& org = call.scope.org();
  return answer_of(call, kEmployees.json_of(call.scope.load(tx, kById, id, kNoEmployee)), load_register(tx, org));
}

// A 422-style field problem with a reason code and both languages, carrying no extra detail.
ApiError problem(const std::string& field, const char* reason, const std::string& en, const std::string& ar) {
  return invalid(field, {reason, en, ar, {}});
}

// Another employee here already has this number.
void refuse_taken_phone(store::Tx& tx, const std::string& org, const json& phone, const std::string& self) {
  // A null phone is never a clash, so any number of people may have none. Excluding `self` lets an
  // edit keep the person's own number; on an add `self` is the fresh id, which matches no one.
  if (!phone.is_string()) return;
  if (tx.one("SELECT id FROM employees WHERE org_id = ? AND phone = ? AND id <> ?", {org, phone.get<std::string>(), self})) {
    std::string shown = phone_display(phone);
    throw ApiError(409, "PHONE_TAKEN", "Conflict: someone here already signs in with " + shown,
                   "يوجد شخص هنا يسجّل الدخول بالرقم " + shown, {{"phone", shown}, {"field", "phone"}});
  }
}

// Checks every rule that spans several fields, on the record as it would be stored.
void check_record(const json& row) {
  // value() with an empty json default makes a missing key read as null.
  auto field = [&](const char* k) { return row.value(k, json()); };
  if (field("app_access") == true && field("phone").is_null())
    throw problem("phone", "required", "is needed for the staff app", "مطلوب لتطبيق الموظفين");
  if (field("employment_status") == "terminated" && field("termination_date").is_null())
    throw problem("termination_date", "required", "is needed for a terminated employee", "مطلوب للموظف المنتهية خدمته");
  // Compared as text, which is calendar order for dates written YYYY-MM-DD, e.g. "2024-01-31" <
  // "2024-02-01".
  if (field("termination_date").is_string() && field("hire_date").is_string() &&
      field("termination_date").get<std::string>() < field("hire_date").get<std::string>())
    throw problem("termination_date", "before_hire", "can't be before the hire date", "لا يمكن أن يسبق تاريخ التعيين");
}

// The branches a body names, each checked: a branch of this organisation (else
// 422 naming it) where the caller holds `key` (else 403).
std::vector<std::string> named_branches(const Call& call, store::Tx& tx, const json& ids, const std::string& key) {
  std::vector<std::string> out;
  // A repeated id is skipped before checking, so an error path names the position of its first
  // appearance in the body.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    std::string b = ids[i];
    if (std::find(out.begin(), out.end(), b) != out.end()) continue;
    out.push_back(branch_for(call, tx, b, "branch_ids[" + std::to_string(i) + "]", key));
  }
  // Sorted so the result compares with the stored list, which is ordered by branch id, and so
  // put_employee can binary-search it.
  std::sort(out.begin(), out.end());
  return out;
}

// Replaces the whole set: every link is deleted, then each given branch is inserted.
void set_branches(store::Tx& tx, const std::string& org, const std::string& employee, const std::vector<std::string>& ids) {
  tx.exec("DELETE FROM employee_branches WHERE employee_id = ? AND org_id = ?", {employee, org});
  for (const auto& b : ids)
    tx.exec("INSERT INTO employee_branches (employee_id, branch_id, org_id) VALUES (?, ?, ?)", {employee, b, org});
}

// Clears only the visible device columns in the row; the token hash isn't a kEmployees column, so
// clear_device_token must also run for the phone to lose access.
void sign_phone_out(json& row) {
  row["device_model"] = nullptr;
  row["device_since"] = nullptr;
}

void clear_device_token(store::Tx& tx, const std::string& org, const std::string& employee) {
  tx.exec("UPDATE employees SET device_model = NULL, device_since = NULL, device_token_hash = NULL "
          "WHERE id = ? AND org_id = ?",
          {employee, org});
}

// True whenever the body names either field, even with the value unchanged.
bool touches_pay(const json& f) { return f.contains("base_salary_piastres") || f.contains("on_payroll"); }

void list_employees(Call& call) {
  auto status = call.query("employment_status");
  // Checked by hand because it arrives in the query string; an empty value means no filter.
  if (status && !status->empty() && *status != "active" && *status != "suspended" && *status != "terminated")
    throw invalid("employment_status", {"one_of", "must be one of: active, suspended, terminated",
                                        "يجب أن يكون أحد: active, suspended, terminated",
                                        {{"allowed", {"active", "suspended", "terminated"}}}});
  auto dept = call.query("department_id");
  const std::string& org = call.scope.org();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    auto reg = load_register(tx, org);
    auto q = kEmployees.select("WHERE org_id = ?", {org});
    q.add_if(status && !status->empty(), " AND employment_status = ?", {status.value_or("")});
    q.add_if(dept && !dept->empty(), " AND department_id = ?", {dept.value_or("")});
    q.add(" ORDER BY name, id");
    // Rows are filtered after the query: a person is listed only when the caller holds
    // hr.staff.read at one of their branches.
    for (const auto& r : tx.query(q)) {
      auto it = reg.branches.find(r.text(0));
      if (!holds_for_any(call, "hr.staff.read", it == reg.branches.end() ? std::vector<std::string>{} : it->second))
        continue;
      out.push_back(answer_of(call, kEmployees.json_of(r), reg));
    }
  });
  call.reply(out);
}

// Answers active accounts of the organisation that no employee links to yet.
void list_linkable(Call& call) {
  const std::string& org = call.scope.org();
  const Caller& me = call.who();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    std::map<std::string, std::vector<std::string>> branches;
    for (const auto& r : tx.query("SELECT user_id, branch_id FROM user_branches WHERE org_id = ?", {org}))
      branches[r.text(0)].push_back(r.text(1));
    for (const auto& r : tx.query(
             "SELECT u.id, u.name, u.role, u.phone FROM users u WHERE u.org_id = ? AND u.is_active = TRUE "
             "AND NOT EXISTS (SELECT 1 FROM employees e WHERE e.org_id = u.org_id AND e.user_id = u.id) "
             "ORDER BY u.name, u.id",
             {org})) {
      // A branch manager makes employees of the accounts of their own branches only.
      if (me.branch_bound()) {
        const auto& theirs = branches[r.text(0)];
        // Skips admin accounts, accounts with no branches, and accounts with any branch the caller
        // doesn't work at.
        if (r.text(2) == "org_admin" || theirs.empty() ||
            !std::all_of(theirs.begin(), theirs.end(), [&](const std::string& b) { return me.works_at(b); }))
          continue;
      }
      out.push_back({{"user_id", r.text(0)}, {"name", r.text(1)}, {"role", r.text(2)}, {"phone", r.opt_text(3) ? json(*r.opt_text(3)) : json(nullptr)}});
    }
  });
  call.reply(out);
}

void post_employee(Call& call) {
  json f = call.fields();
  const std::string& org = call.scope.org();
  std::string now = store::instant(call.svc.clock.now_millis());
  json answer;
  call.svc.db.write([&](store::Tx& tx) {
    // Defaults for an add; any of them the body names is overwritten by the update below.
    json row = {{"id", crypto::uuid()}, {"org_id", org},          {"employment_status", "active"},
                {"on_payroll", true},   {"pay_method", "cash"},   {"app_access", false},
                {"created_at", now},    {"updated_at", now}};
    std::string user_id = f.value("user_id", json(nullptr)).is_string() ? f["user_id"].get<std::string>() : "";
    if (!user_id.empty()) {
      // Super-admin accounts are left out by the query, so they can't be linked; the
      // duplicate-link check then answers 409.
      auto user = call.scope.reference(
          tx, "SELECT id, name, role FROM users WHERE id = ? AND org_id = ? AND role <> 'super_admin'", user_id, "user_id");
      if (tx.one("SELECT 1 FROM employees WHERE org_id = ? AND user_id = ?", {org, user_id}))
        throw ApiError(409, "ALREADY_EMPLOYEE", "Conflict: they're already an employee here", "هذا الشخص موظف هنا بالفعل",
                       {{"field", "user_id"}});
      row["kind"] = "linked";
      row["user_id"] = user_id;
      // A linked person takes the account's name, and the body's name is dropped below.
      row["name"] = user.text(1);
    } else {
      if (!f.contains("name") || f["name"].is_null()) throw invalid("name", required_problem());
      // An unlinked person is a staff-app person exactly when the body grants app access.
      row["kind"] = f.value("app_access", false) ? "app" : "manual";
      row["name"] = f["name"];
    }
    json given = f;
    given.erase("user_id");
    given.erase("branch_ids");
    if (row["kind"] == "linked") given.erase("name");
    // Fields present in the body replace the defaults, including explicit nulls.
    row.update(given);
    // A cash-paid person keeps no pay account.
    if (row["pay_method"] == "cash") row["pay_account"] = nullptr;
    // Runs on the merged row, so app access with no phone is refused even though both fields
    // passed alone.
    check_record(row);
    auto branches = named_branches(call, tx, f["branch_ids"], "hr.staff.create");
    // Naming a salary or on_payroll needs payroll edit rights at every branch the person joins.
    if (touches_pay(f) && !holds_at_all(call, "hr.payroll.edit", branches)) throw errors::missing_permission("hr.payroll.edit");
    if (row["department_id"].is_string())
      call.scope.reference(tx, "SELECT id FROM departments WHERE id = ? AND org_id = ?", row["department_id"],
                           "department_id");
    refuse_taken_phone(tx, org, row["phone"], row["id"]);
    // The row is inserted before its branch links, and the answer is read back through the same
    // path as every other answer.
    kEmployees.insert(tx, row);
    set_branches(tx, org, row["id"], branches);
    answer = answer_by_id(call, tx, row["id"]);
  });
  call.reply(201, answer);
}

void put_employee(Call& call) {
  json f = call.fields();
  const std::string& org = call.scope.org();
  const std::string id = call.param("employeeId");
  std::string now = store::instant(call.svc.clock.now_millis());
  json answer;
  call.svc.db.write([&](store::Tx& tx) {
    json before = kEmployees.json_of(call.scope.load(tx, kById, id, kNoEmployee));
    auto old_branches = employee_branch_ids(tx, org, id);
    // The caller needs edit rights at one of the person's current branches to touch them at all.
    if (!holds_for_any(call, "hr.staff.edit", old_branches))
      throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: that person works beyond your branches",
                     "هذا الشخص يعمل خارج فروعك");
    auto branches = old_branches;
    if (f.contains("branch_ids")) {
      branches = named_branches(call, tx, f["branch_ids"], "hr.staff.edit");
      // Taking a person off a branch is also a change at that branch.
      for (const auto& b : old_branches)
        if (!std::binary_search(branches.begin(), branches.end(), b) && !holds_at(call, "hr.staff.edit", b))
          throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: you don't work at that branch", "أنت لا تعمل في هذا الفرع");
    }
    // Pay changes need payroll edit rights across old and new branches together, e.g. a move from
    // Zamalek to Maadi with a new salary needs them at both.
    if (touches_pay(f)) {
      std::set<std::string> all(old_branches.begin(), old_branches.end());
      all.insert(branches.begin(), branches.end());
      if (!holds_at_all(call, "hr.payroll.edit", {all.begin(), all.end()}))
        throw errors::missing_permission("hr.payroll.edit");
    }
    json row = before;
    json given = f;
    given.erase("branch_ids");
    row.update(given);
    // Any status other than terminated drops the termination date, so reactivating a person clears
    // it.
    if (row["employment_status"] != "terminated") row["termination_date"] = nullptr;
    if (row["pay_method"] == "cash") row["pay_account"] = nullptr;
    // A linked person stays linked; anyone else is a staff-app person exactly while they have app access.
    if (row["kind"] != "linked") row["kind"] = row["app_access"].get<bool>() ? "app" : "manual";
    check_record(row);
    // Only a changed department is checked again; an unchanged one is kept as stored.
    if (row["department_id"].is_string() && row["department_id"] != before["department_id"])
      call.scope.reference(tx, "SELECT id FROM departments WHERE id = ? AND org_id = ?", row["department_id"],
                           "department_id");
    refuse_taken_phone(tx, org, row["phone"], id);
    // A new number, or no app access, signs the phone out: it is refused on its next request.
    bool sign_out = row["phone"] != before["phone"] || !row["app_access"].get<bool>();
    // The row is cleared before the update writes it, then clear_device_token removes the hash the
    // row can't carry.
    if (sign_out) sign_phone_out(row);
    row["updated_at"] = now;
    kEmployees.update(tx, row, "WHERE id = ? AND org_id = ?", {id, org});
    if (sign_out) clear_device_token(tx, org, id);
    // Both lists are sorted, so plain vector equality tells whether the links changed.
    if (branches != old_branches) set_branches(tx, org, id, branches);
    answer = answer_by_id(call, tx, id);
  });
  call.reply(answer);
}

// Ends employment rather than deleting the row; the caller needs delete rights at every one of the
// person's branches.
void end_employment(Call& call) {
  const std::string& org = call.scope.org();
  const std::string id = call.param("employeeId");
  std::string now = store::instant(call.svc.clock.now_millis());
  json answer;
  call.svc.db.write([&](store::Tx& tx) {
    json row = kEmployees.json_of(call.scope.load(tx, kById, id, kNoEmployee));
    if (!holds_for_all(call, "hr.staff.delete", employee_branch_ids(tx, org, id)))
      throw errors::missing_permission("hr.staff.delete");
    // Already ended: the first date stands.
    if (row["employment_status"] != "terminated") {
      row["employment_status"] = "terminated";
      row["termination_date"] = today(call, org_zone(tx, org));
    }
    // The phone is signed out on every call, even for a person already terminated.
    sign_phone_out(row);
    row["updated_at"] = now;
    kEmployees.update(tx, row, "WHERE id = ? AND org_id = ?", {id, org});
    clear_device_token(tx, org, id);
    answer = answer_by_id(call, tx, id);
  });
  call.reply(answer);
}

void sign_out_device(Call& call) {
  const std::string& org = call.scope.org();
  const std::string id = call.param("employeeId");
  json answer;
  call.svc.db.write([&](store::Tx& tx) {
    call.scope.load(tx, kById, id, kNoEmployee);
    // Edit rights at any one of the person's branches are enough here.
    if (!holds_for_any(call, "hr.staff.edit", employee_branch_ids(tx, org, id)))
      throw ApiError(403, "NOT_YOUR_BRANCH", "Forbidden: that person works beyond your branches",
                     "هذا الشخص يعمل خارج فروعك");
    clear_device_token(tx, org, id);
    answer = answer_by_id(call, tx, id);
  });
  call.reply(answer);
}

}  // namespace

// None when the employee isn't in this organisation.
std::optional<Person> find_person(store::Tx& tx, const std::string& org_id, const std::string& employee_id) {
  auto r = tx.one("SELECT id, name, employment_status FROM employees WHERE id = ? AND org_id = ?", {employee_id, org_id});
  if (!r) return std::nullopt;
  return Person{r->text(0), r->text(1), r->text(2), employee_branch_ids(tx, org_id, employee_id)};
}

// Ordered by branch id, the same order load_register and named_branches give, so lists can be
// compared directly.
std::vector<std::string> employee_branch_ids(store::Tx& tx, const std::string& org_id, const std::string& employee_id) {
  std::vector<std::string> out;
  for (const auto& r : tx.query("SELECT branch_id FROM employee_branches WHERE employee_id = ? AND org_id = ? "
                                "ORDER BY branch_id",
                                {employee_id, org_id}))
    out.push_back(r.text(0));
  return out;
}

// A 12-digit number starting 201 is grouped, e.g. "201001234001" gives "+20 100 123 4001"; any
// other digits get only a leading "+".
std::string phone_display(const std::string& d) {
  bool egyptian_mobile = d.size() == 12 && d.compare(0, 3, "201") == 0;
  if (!egyptian_mobile) return "+" + d;
  return "+20 " + d.substr(2, 3) + " " + d.substr(5, 3) + " " + d.substr(8);
}

void install_employees(Api& api, Services&) {
  api.on("GET /staff/employees", {.access = Access::permission("hr.staff.read"), .handle = list_employees});
  api.on("GET /staff/employees/linkable", {.access = Access::permission("hr.staff.create"), .handle = list_linkable});
  api.on("POST /staff/employees",
         {.access = Access::permission("hr.staff.create"), .body = &kCreate, .handle = post_employee});
  api.on("PUT /staff/employees/{employeeId}",
         {.access = Access::permission("hr.staff.edit"), .body = &kUpdate, .handle = put_employee});
  // DELETE on an employee marks them terminated through end_employment; the row and its history
  // stay.
  api.on("DELETE /staff/employees/{employeeId}",
         {.access = Access::permission("hr.staff.delete"), .handle = end_employment});
  api.on("DELETE /staff/employees/{employeeId}/device",
         {.access = Access::permission("hr.staff.edit"), .handle = sign_out_device});
}

}  // namespace velmora::staff
