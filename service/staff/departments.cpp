/*
 * Serves the department endpoints: a list with each department's manager name and its count of
 * non-terminated staff, an add that refuses a name already used in any letter case, and a delete
 * that is refused while current staff remain. All three read through the one SQL text kList,
 * scoped to the organisation and extended with an ORDER BY or an id filter. Each write runs in one
 * write transaction, so the name check and the insert, or the headcount check and the delete, see
 * the same state.
 */
#include "staff/departments.h"

#include "common/crypto.h"
#include "staff/reach.h"

namespace velmora::staff {

namespace {

using namespace fields;

constexpr NotFound kNoDepartment{"DEPARTMENT_NOT_FOUND", "no such department", "القسم غير موجود"};

const Fields kDepartment = {text("name").max(120).required()};

// Terminated people keep their department on their record but no longer count in it.
constexpr store::Sql kList =
    "SELECT d.id, d.name, m.name, (SELECT COUNT(*) FROM employees e WHERE e.org_id = d.org_id AND "
    "e.department_id = d.id AND e.employment_status <> 'terminated') FROM departments d "
    "LEFT JOIN employees m ON m.id = d.manager_employee_id AND m.org_id = d.org_id WHERE d.org_id = ?";

// Reads the columns in kList's order: id, name, the manager's name (null when none is set or the
// LEFT JOIN finds no such employee), and the count of non-terminated staff.
json department_of(const store::Row& r) {
  return {{"id", r.text(0)},
          {"name", r.text(1)},
          {"manager_name", r.opt_text(2) ? json(*r.opt_text(2)) : json(nullptr)},
          {"employee_count", r.integer(3)}};
}

void list_departments(Call& call) {
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    store::Query q(kList);
    // The id breaks ties between equal names, so the order is the same on every call.
    q.add(" ORDER BY d.name, d.id");
    for (const auto& r : tx.query(q.sql(), {call.scope.org()})) out.push_back(department_of(r));
  });
  call.reply(out);
}

void post_department(Call& call) {
  const std::string name = call.fields()["name"];
  const std::string& org = call.scope.org();
  std::string id = crypto::uuid();
  json answer;
  call.svc.db.write([&](store::Tx& tx) {
    require_everywhere(call, tx, "hr.staff.create");
    // Names are compared here with same_name rather than in SQL, so every department of the
    // organisation is read; adding "bar" when "Bar" exists answers 409.
    for (const auto& r : tx.query("SELECT name FROM departments WHERE org_id = ?", {org}))
      if (same_name(r.text(0), name))
        throw ApiError(409, "ALREADY_EXISTS", "Conflict: there is already a department called " + name,
                       "يوجد قسم بهذا الاسم بالفعل", {{"field", "name"}});
    tx.exec("INSERT INTO departments (id, org_id, name, created_at) VALUES (?, ?, ?, ?)",
            {id, org, name, store::instant(call.svc.clock.now_millis())});
    // Reads the new row back through kList so the answer has the list's shape, with a null manager
    // and a count of 0.
    store::Query q(kList);
    q.add(" AND d.id = ?");
    answer = department_of(*tx.one(q.sql(), {org, id}));
  });
  call.reply(201, answer);
}

void delete_department(Call& call) {
  const std::string& org = call.scope.org();
  const std::string id = call.param("departmentId");
  call.svc.db.write([&](store::Tx& tx) {
    store::Query q(kList);
    q.add(" AND d.id = ?");
    auto row = tx.one(q.sql(), {org, id});
    // A missing department answers not found before any permission check runs.
    if (!row) throw kNoDepartment.error();
    require_everywhere(call, tx, "hr.staff.delete");
    // Only non-terminated staff block the delete, since the count comes from kList.
    if (row->integer(3) > 0)
      throw ApiError(409, "DEPARTMENT_HAS_STAFF",
                     "Conflict: " + row->text(1) + " still has " + std::to_string(row->integer(3)) + " staff",
                     "ما زال في القسم موظفون", {{"name", row->text(1)}, {"count", row->integer(3)}});
    // Terminated people may still point at the department; their link is cleared first so no
    // employee keeps the id of a deleted row.
    tx.exec("UPDATE employees SET department_id = NULL WHERE org_id = ? AND department_id = ?", {org, id});
    tx.exec("DELETE FROM departments WHERE id = ? AND org_id = ?", {id, org});
  });
  call.reply(json{{"id", id}});
}

}  // namespace

// Equal only at equal byte length with each byte pair equal after std::tolower, e.g. "Bar" and
// "BAR" match; a length difference returns false at once. Bytes that tolower leaves unchanged,
// such as those of Arabic letters, must match exactly.
bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Each route names the permission its handler works under; the add validates its body against
// kDepartment first.
void install_departments(Api& api, Services&) {
  api.on("GET /staff/departments", {.access = Access::permission("hr.staff.read"), .handle = list_departments});
  api.on("POST /staff/departments",
         {.access = Access::permission("hr.staff.create"), .body = &kDepartment, .handle = post_department});
  api.on("DELETE /staff/departments/{departmentId}",
         {.access = Access::permission("hr.staff.delete"), .handle = delete_department});
}

}  // namespace velmora::staff
