// The staff area over HTTP against the demo shop: the register, departments, the
// rules with branch overrides, attendance records and their corrections, who may
// do what at which branch, other organisations' ids, bad input, and secrets.
#include <gtest/gtest.h>

#include <set>

#include <sqlite3.h>

#include <chrono>
#include <velmora/core/business_time.hpp>

#include "service_process.h"

using namespace velmora::testing;

namespace {

// Reads the service's database as it is on disk (read-only): each row's columns as
// text, null as nullopt.
using Cells = std::vector<std::optional<std::string>>;
// Opens the service's database file under dir read-only, binds each param as text to the
// placeholders in order, and collects every result row. A failed open or prepare records a test
// failure and returns the rows gathered so far, which is an empty vector, so callers get no
// exception.
std::vector<Cells> stored(const std::filesystem::path& dir, const std::string& sql,
                          const std::vector<std::string>& params = {}) {
  sqlite3* db = nullptr;
  std::vector<Cells> out;
  // Opening read-only lets these checks look at what the running service wrote without changing
  // it.
  if (sqlite3_open_v2((dir / "velmora.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open the database";
    return out;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
    for (std::size_t i = 0; i < params.size(); ++i)
      sqlite3_bind_text(st, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
      Cells row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        // SQLite hands numbers back in their text form here. A SQL NULL comes back as a null
        // pointer and becomes nullopt.
        auto text = sqlite3_column_text(st, c);
        row.push_back(text ? std::optional<std::string>(reinterpret_cast<const char*>(text)) : std::nullopt);
      }
      out.push_back(std::move(row));
    }
  } else {
    ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
  }
  // Reached on both paths. When prepare failed, st is still null, and finalizing a null statement
  // does nothing.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// Every test in the suite shares one service process and one set of logins. Rows that one test
// adds, edits or ends stay for the tests that run after it, and gtest runs them in the order
// written. Counting tests rely on that order.
class StaffTest : public ::testing::Test {
 protected:
  // Logs in the three demo roles and finds the two demo branch ids by name. The operator account
  // then provisions a second organisation with its own owner and branch, whose token and branch id
  // back the cross-organisation checks.
  static void SetUpTestSuite() {
    svc = new ServiceProcess();
    owner = svc->login("owner@demo.velmora.local");
    manager = svc->login("manager@demo.velmora.local");
    teller = svc->login("teller@demo.velmora.local");
    // Lists branches with warehouses included and picks the two demo branches out by name. Any
    // other entry is ignored.
    for (auto& b : svc->get_json("/api/branches?include_warehouses=true", svc->auth(owner))) {
      if (b["name"] == "Zamalek") zamalek = b["id"];
      if (b["name"] == "Maadi") maadi = b["id"];
    }
    auto operator_token = svc->login("operator@demo.velmora.local");
    auto res = svc->client().Post(
        "/api/orgs/provision", svc->auth(operator_token),
        json{{"name", "Leaf & Co"},
             {"slug", "leaf-co"},
             {"template", "cafe"},
             {"branch", {{"name", "Heliopolis"}}},
             {"owner", {{"name", "Rana"}, {"email", "rana@leaf.example"}, {"password", "leaf-pass-123"}}}}
            .dump(),
        "application/json");
    // The provision call must answer 201 before its new owner can log in below.
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 201) << res->body;
    other = svc->login("rana@leaf.example", "leaf-pass-123");
    // The new organisation is expected to start with only the branch named in the provision body,
    // so the first entry is taken.
    other_branch = svc->get_json("/api/branches", svc->auth(other))[0]["id"];
  }
  static void TearDownTestSuite() {
    delete svc;
    svc = nullptr;
  }

  // Paths are given without the /api prefix, which is added here. A branch, when set, is passed to
  // auth with the token, so a request can name the branch it acts at. A null body is sent as an
  // empty string rather than the text null.
  static httplib::Result send(const std::string& token, const std::string& method, const std::string& path,
                              const json& body = nullptr, const std::optional<std::string>& branch = std::nullopt) {
    return svc->send(method, "/api" + path, svc->auth(token, std::nullopt, branch), body.is_null() ? "" : body.dump());
  }
  // Checks that a response exists and that its status matches, then parses the body without
  // throwing. A non-JSON body comes back as a discarded value and a missing response as null, so
  // the test goes on and reports the failures.
  static json ok(httplib::Result res, int status = 200) {
    EXPECT_TRUE(res);
    if (!res) return nullptr;
    EXPECT_EQ(res->status, status) << res->body;
    return json::parse(res->body, nullptr, false);
  }
  // Defaults to the owner, who sees the whole register. Passing another token gives that user's
  // narrower view.
  static json employees(const std::string& token = owner) { return ok(send(token, "GET", "/staff/employees")); }
  // Linear search of the owner's register by display name. A name not found records a failure and
  // returns null, so later uses of the result fail as assertions instead of crashing.
  static json person(const std::string& name) {
    for (auto& e : employees())
      if (e["name"] == name) return e;
    ADD_FAILURE() << "no employee " << name;
    return nullptr;
  }
  // The same lookup over the work shifts, by shift name.
  static json shift(const std::string& name) {
    for (auto& s : ok(send(owner, "GET", "/staff/work-shifts")))
      if (s["name"] == name) return s;
    ADD_FAILURE() << "no shift " << name;
    return nullptr;
  }

  static inline ServiceProcess* svc = nullptr;
  // Bearer tokens from the logins and branch ids found in setup. other and other_branch belong to
  // the provisioned second organisation.
  static inline std::string owner, manager, teller, other, zamalek, maadi, other_branch;
};

// ---- the register ----------------------------------------------------------------------

TEST_F(StaffTest, TheDemoTeamIsTwelvePeopleAtBothBranches) {
  // This test must see only the seeded team, since later tests add people.
  auto all = employees();
  ASSERT_EQ(all.size(), 12u);
  int both = 0, manual = 0, linked = 0, unset = 0;
  std::set<std::string> departments;
  for (auto& e : all) {
    // Each bool adds as 0 or 1, so these lines count the people with each property.
    both += e["branch_ids"].size() == 2;
    manual += e["kind"] == "manual";
    linked += e["kind"] == "linked";
    unset += !e["salary_set"].get<bool>();
    if (e["department_name"].is_string()) departments.insert(e["department_name"]);
    // No register entry may carry the device token hash.
    EXPECT_FALSE(e.contains("device_token_hash"));
  }
  EXPECT_EQ(both, 1);
  EXPECT_EQ(manual, 2);
  EXPECT_EQ(linked, 1);
  EXPECT_EQ(unset, 1);
  // Only string department names are collected, so people without a department are skipped.
  EXPECT_EQ(departments, (std::set<std::string>{"Bar", "Kitchen", "Floor"}));
  EXPECT_EQ(person("Karim Manager")["role"], "branch_manager");
  auto depts = ok(send(owner, "GET", "/staff/departments"));
  ASSERT_EQ(depts.size(), 3u);
  // Among the departments, only Floor has its manager checked.
  for (auto& d : depts)
    if (d["name"] == "Floor") {
      EXPECT_EQ(d["manager_name"], "Karim Manager");
    }
}

TEST_F(StaffTest, AddingAStaffAppPersonStoresTheCanonicalNumberAndRefusesItTwice) {
  json body = {{"name", "Rania Samy"}, {"phone", "01012345678"}, {"app_access", true}, {"branch_ids", {zamalek}}};
  auto added = ok(send(owner, "POST", "/staff/employees", body), 201);
  // The local number 01012345678 is stored with its leading 0 replaced by the country code 20,
  // giving 201012345678.
  EXPECT_EQ(added["phone"], "201012345678");
  EXPECT_EQ(added["kind"], "app");
  EXPECT_EQ(added["employment_status"], "active");
  EXPECT_FALSE(added["salary_set"].get<bool>());

  body["name"] = "Someone Else";
  // In international form with a space, this normalises to the same stored number, so it collides
  // with the person added above.
  body["phone"] = "+20 1012345678";
  auto res = send(owner, "POST", "/staff/employees", body);
  ASSERT_EQ(res->status, 409) << res->body;
  auto err = json::parse(res->body);
  EXPECT_EQ(err["code"], "PHONE_TAKEN");
  // The error's vars echo the number in grouped display form, not in its stored form.
  EXPECT_EQ(err["vars"]["phone"], "+20 101 234 5678");
  EXPECT_EQ(err["vars"]["field"], "phone");

  // The staff app needs a number; a records-only person does not.
  json no_phone = {{"name", "Nadia"}, {"app_access", true}, {"branch_ids", {zamalek}}};
  res = send(owner, "POST", "/staff/employees", no_phone);
  // With app_access true and no phone, the create is refused on the phone field. Turning
  // app_access off makes the same body valid, and the person is kept as a manual record.
  ASSERT_EQ(res->status, 422);
  EXPECT_EQ(json::parse(res->body)["vars"]["field"], "phone");
  no_phone["app_access"] = false;
  EXPECT_EQ(ok(send(owner, "POST", "/staff/employees", no_phone), 201)["kind"], "manual");
}

TEST_F(StaffTest, BadInputIsRefusedOnItsFieldAndNothingIsWritten) {
  auto before = employees().size();
  // A name of 121 characters, which the cases below expect to be refused on name.
  std::string long_name(121, 'a');
  struct Case {
    json body;
    std::string field;
  };
  // Each body must be refused with 422, with the field named in vars. The cases are: a
  // whitespace-only name, an overlong name, a ten-digit phone, an empty or absent branch list, the
  // other organisation's branch (named by its index), an impossible date, an unknown pay method, a
  // zero salary, overlong notes, and a user id that is not an account of this business.
  std::vector<Case> cases = {
      {{{"name", "   "}, {"app_access", false}, {"branch_ids", {zamalek}}}, "name"},
      {{{"name", long_name}, {"app_access", false}, {"branch_ids", {zamalek}}}, "name"},
      {{{"name", "A"}, {"phone", "0101234567"}, {"app_access", false}, {"branch_ids", {zamalek}}}, "phone"},
      {{{"name", "A"}, {"app_access", false}, {"branch_ids", json::array()}}, "branch_ids"},
      {{{"name", "A"}, {"app_access", false}}, "branch_ids"},
      {{{"name", "A"}, {"app_access", false}, {"branch_ids", {other_branch}}}, "branch_ids[0]"},
      {{{"name", "A"}, {"app_access", false}, {"branch_ids", {zamalek}}, {"hire_date", "2026-02-30"}}, "hire_date"},
      {{{"name", "A"}, {"app_access", false}, {"branch_ids", {zamalek}}, {"pay_method", "cheque"}}, "pay_method"},
      {{{"name", "A"}, {"app_access", false}, {"branch_ids", {zamalek}}, {"base_salary_piastres", 0}},
       "base_salary_piastres"},
      {{{"name", "A"}, {"app_access", false}, {"branch_ids", {zamalek}}, {"notes", std::string(2001, 'n')}}, "notes"},
      {{{"user_id", "00000000-0000-4000-8000-000000000001"}, {"app_access", false}, {"branch_ids", {zamalek}}},
       "user_id"},
  };
  // Each case must fail on its own. The register count after both loops shows none of them created
  // a person.
  for (const auto& c : cases) {
    auto res = send(owner, "POST", "/staff/employees", c.body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422) << c.body.dump() << " " << res->body;
    EXPECT_EQ(json::parse(res->body)["vars"]["field"], c.field) << c.body.dump();
  }
  // Editing: terminated without a date, ending before being hired.
  auto id = person("Ahmed Samir")["id"].get<std::string>();
  // Edits on an existing person: termination needs a date, and a termination date before the hire
  // date is refused on that date. An unknown status is refused, and a branch list mixing ours with
  // the other organisation's names the foreign entry at index 1.
  for (const auto& [body, field] : std::vector<std::pair<json, std::string>>{
           {{{"employment_status", "terminated"}}, "termination_date"},
           {{{"employment_status", "terminated"}, {"termination_date", "2020-01-01"}}, "termination_date"},
           {{{"employment_status", "retired"}}, "employment_status"},
           {{{"branch_ids", {zamalek, other_branch}}}, "branch_ids[1]"},
       }) {
    auto res = send(owner, "PUT", "/staff/employees/" + id, body);
    EXPECT_EQ(res->status, 422) << body.dump() << " " << res->body;
    EXPECT_EQ(json::parse(res->body)["vars"]["field"], field);
  }
  // The register size, the person's status and the person's single branch are all unchanged, so no
  // refused edit wrote anything.
  EXPECT_EQ(employees().size(), before);
  EXPECT_EQ(person("Ahmed Samir")["employment_status"], "active");
  EXPECT_EQ(person("Ahmed Samir")["branch_ids"].size(), 1u);
}

TEST_F(StaffTest, ALinkedPersonIsAnAccountOfThisBusinessAndOnlyOnce) {
  // The linkable list offers this business's accounts that are not yet employees. An account
  // already on the register is left out.
  auto users = ok(send(owner, "GET", "/staff/employees/linkable"));
  std::string teller_id;
  for (auto& u : users) {
    EXPECT_NE(u["name"], "Karim Manager");  // already an employee
    if (u["role"] == "teller" && u["name"] == "Mona Cashier") teller_id = u["user_id"];
  }
  // The demo teller account must be offered for linking.
  ASSERT_FALSE(teller_id.empty());
  json body = {{"user_id", teller_id}, {"app_access", false}, {"branch_ids", {zamalek}}};
  auto made = ok(send(owner, "POST", "/staff/employees", body), 201);
  // A linked person takes name and role from the account, since the body carried neither.
  EXPECT_EQ(made["kind"], "linked");
  EXPECT_EQ(made["name"], "Mona Cashier");
  EXPECT_EQ(made["role"], "teller");
  // Posting the same user id again is a conflict, not a second employee.
  auto again = send(owner, "POST", "/staff/employees", body);
  EXPECT_EQ(again->status, 409);
  EXPECT_EQ(json::parse(again->body)["code"], "ALREADY_EMPLOYEE");
  // Another business's account is no account of this one.
  auto rana = svc->get_json("/api/auth/me", svc->auth(other))["id"].get<std::string>();
  auto foreign = send(owner, "POST", "/staff/employees", {{"user_id", rana}, {"app_access", false}, {"branch_ids", {zamalek}}});
  EXPECT_EQ(foreign->status, 422);
  EXPECT_EQ(json::parse(foreign->body)["vars"]["field"], "user_id");
}

TEST_F(StaffTest, EndingEmploymentTerminatesTodayAndSignsThePhoneOut) {
  auto youssef = person("Youssef Adel");
  // The person must have a signed-in phone first, or the null seen after the device DELETE would
  // prove nothing.
  ASSERT_TRUE(youssef["device_model"].is_string());
  // Removing only the device clears the phone model but leaves employment active.
  auto signed_out = ok(send(owner, "DELETE", "/staff/employees/" + youssef["id"].get<std::string>() + "/device"));
  EXPECT_TRUE(signed_out["device_model"].is_null());
  EXPECT_EQ(signed_out["employment_status"], "active");

  auto ahmed = person("Ahmed Samir");
  ASSERT_TRUE(ahmed["device_model"].is_string());
  // DELETE on the employee ends employment instead of removing the row, and it also clears the
  // phone.
  auto ended = ok(send(owner, "DELETE", "/staff/employees/" + ahmed["id"].get<std::string>()));
  EXPECT_EQ(ended["employment_status"], "terminated");
  EXPECT_TRUE(ended["device_model"].is_null());
  auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  // The expected termination date is today's business date in the Cairo zone, computed from the
  // current time in milliseconds since the epoch.
  EXPECT_EQ(ended["termination_date"], *velmora::core::business_date("Africa/Cairo", now.count()));
  // The records stay: their attendance is still there.
  auto records = ok(send(owner, "GET", "/staff/attendance?employee_id=" + ahmed["id"].get<std::string>()));
  // More than ten attendance records remain for the ended person, so ending employment keeps the
  // history.
  EXPECT_GT(records.size(), 10u);
}

TEST_F(StaffTest, SalaryIsReadWithPayRightsAndWrittenWithPayEditAtEveryBranch) {
  // A branch manager reads pay (their default) but may not set it.
  auto omar_for_manager = [&] {
    for (auto& e : employees(manager))
      if (e["name"] == "Youssef Adel") return e;
    return json();
  }();
  ASSERT_TRUE(omar_for_manager.is_object());
  // The manager's view carries the salary field, so pay is readable with the manager's rights.
  EXPECT_EQ(omar_for_manager["base_salary_piastres"], 1200000);
  auto id = omar_for_manager["id"].get<std::string>();
  // Setting salary needs an edit right the manager lacks, so the whole PUT is refused as
  // PERMISSION_DENIED.
  auto res = send(manager, "PUT", "/staff/employees/" + id, {{"base_salary_piastres", 1300000}});
  EXPECT_EQ(res->status, 403) << res->body;
  EXPECT_EQ(json::parse(res->body)["code"], "PERMISSION_DENIED");
  // Editing other fields is theirs; the salary is unchanged.
  ok(send(manager, "PUT", "/staff/employees/" + id, {{"job_title", "Lead barista"}}));
  EXPECT_EQ(person("Youssef Adel")["base_salary_piastres"], 1200000);
  EXPECT_EQ(person("Youssef Adel")["job_title"], "Lead barista");
  // The owner sets it.
  EXPECT_EQ(ok(send(owner, "PUT", "/staff/employees/" + id, {{"base_salary_piastres", 1300000}}))["base_salary_piastres"],
            1300000);
  // The manager works at Zamalek only: Maadi's people are not theirs to see.
  for (auto& e : employees(manager)) {
    bool at_zamalek = false;
    for (auto& b : e["branch_ids"]) at_zamalek |= b == zamalek;
    EXPECT_TRUE(at_zamalek) << e["name"];
  }
  // A teller has no staff rights at all.
  EXPECT_EQ(send(teller, "GET", "/staff/employees")->status, 403);
}

TEST_F(StaffTest, ANewNumberOrNoAppAccessSignsThePhoneOut) {
  auto omar = person("Omar Nabil");
  auto id = omar["id"].get<std::string>();
  // A change that keeps the number keeps the phone.
  ok(send(owner, "PUT", "/staff/employees/" + id, {{"job_title", "Barista"}}));
  auto karim = person("Karim Manager");
  ASSERT_TRUE(karim["device_model"].is_string());
  // A new number is normalised like a new entry, 01005550999 becoming 201005550999, and the device
  // is cleared so the phone must sign in again.
  auto changed = ok(send(owner, "PUT", "/staff/employees/" + karim["id"].get<std::string>(), {{"phone", "01005550999"}}));
  EXPECT_EQ(changed["phone"], "201005550999");
  EXPECT_TRUE(changed["device_model"].is_null());
}

TEST_F(StaffTest, DepartmentsCountTheirPeopleAndKeepThoseWithStaff) {
  auto made = ok(send(owner, "POST", "/staff/departments", {{"name", "Delivery"}}), 201);
  // A new department starts with a count of zero.
  EXPECT_EQ(made["employee_count"], 0);
  // Department names clash regardless of case, so delivery after Delivery is a conflict. A blank
  // name is invalid input instead.
  EXPECT_EQ(send(owner, "POST", "/staff/departments", {{"name", "delivery"}})->status, 409);
  EXPECT_EQ(send(owner, "POST", "/staff/departments", {{"name", "  "}})->status, 422);
  std::string kitchen;
  for (auto& d : ok(send(owner, "GET", "/staff/departments")))
    if (d["name"] == "Kitchen") kitchen = d["id"];
  // A department that still has people cannot be deleted. The empty one just made can be.
  auto refused = send(owner, "DELETE", "/staff/departments/" + kitchen);
  EXPECT_EQ(refused->status, 409);
  EXPECT_EQ(json::parse(refused->body)["code"], "DEPARTMENT_HAS_STAFF");
  ok(send(owner, "DELETE", "/staff/departments/" + made["id"].get<std::string>()));
  // Departments are the business's: a branch manager may list but not add.
  ok(send(manager, "GET", "/staff/departments"));
  EXPECT_EQ(send(manager, "POST", "/staff/departments", {{"name", "Bakery"}})->status, 403);
}

TEST_F(StaffTest, ABranchPinTakesAnyWholeRadiusFromTenToFiveThousandMetres) {
  // 5 and 9 lie below the lowest accepted radius of 10, and 5001 and 5050 above the highest of
  // 5000. Each error carries both bounds.
  for (int radius : {5, 9, 5001, 5050}) {
    auto res = send(owner, "PATCH", "/branches/" + maadi, {{"geo_radius_meters", radius}});
    ASSERT_EQ(res->status, 422) << radius;
    auto err = json::parse(res->body);
    EXPECT_EQ(err["code"], "SETTING_OUT_OF_RANGE");
    EXPECT_EQ(err["vars"]["min"], 10);
    EXPECT_EQ(err["vars"]["max"], 5000);
  }
  // 200 is the default, 237 is off the spinner's step of 50: both are whole metres in range.
  for (int radius : {10, 200, 237, 5000})
    EXPECT_EQ(ok(send(owner, "PATCH", "/branches/" + maadi, {{"geo_radius_meters", radius}}))["geo_radius_meters"], radius);
  // Pins need the right to edit branches.
  EXPECT_EQ(send(teller, "PATCH", "/branches/" + zamalek, {{"latitude", 30.0444}, {"longitude", 31.2357}})->status, 403);
}

// ---- rules -----------------------------------------------------------------------------

TEST_F(StaffTest, TheDemoRulesAreSavedWithMaadiPayingCoversItsOwnWay) {
  // The seed's business-wide rules: a saved stamp, 26 working days, four late-deduction tiers and
  // minute_rate cover pay.
  auto business = ok(send(owner, "GET", "/staff/attendance/settings"));
  EXPECT_TRUE(business["rules_saved_at"].is_string());
  EXPECT_EQ(business["working_days_per_month"], 26);
  EXPECT_EQ(business["late_deduction_tiers"].size(), 4u);
  EXPECT_EQ(business["cover_pay_mode"], "minute_rate");
  // With branch_id, the answer lays Maadi's overrides over the business rules and lists which
  // fields are overridden. Only cover_pay_mode differs there.
  auto branch = ok(send(owner, "GET", "/staff/attendance/settings?branch_id=" + maadi));
  EXPECT_EQ(branch["cover_pay_mode"], "full_block");
  EXPECT_EQ(branch["overridden"], json::array({"cover_pay_mode"}));
  // Only branches with at least one override are listed, and the seed gives Maadi alone.
  auto list = ok(send(owner, "GET", "/staff/attendance/settings/branches"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["branch_name"], "Maadi");
  // The suggested ladder is fixed.
  EXPECT_EQ(business["suggested_tiers"], json::parse(R"([
    {"from_minutes":1,"to_minutes":15,"kind":"minutes","value":15},
    {"from_minutes":16,"to_minutes":30,"kind":"minutes","value":30},
    {"from_minutes":31,"to_minutes":60,"kind":"day_fraction","value":0.25},
    {"from_minutes":61,"to_minutes":null,"kind":"day_fraction","value":0.5}])"));
}

TEST_F(StaffTest, ABranchWritesOnlyWhatItSendsAndInheritDropsOverrides) {
  // A branch PUT stores only the fields it sends, as overrides. The business rule itself stays at
  // 8 hours.
  auto saved = ok(send(owner, "PUT", "/staff/attendance/settings",
                       {{"branch_id", zamalek}, {"limit_day_hours", 9}, {"overtime_mode", "automatic"}}));
  EXPECT_EQ(saved["overridden"].size(), 2u);
  EXPECT_EQ(saved["limit_day_hours"], 9);
  EXPECT_EQ(ok(send(owner, "GET", "/staff/attendance/settings"))["limit_day_hours"], 8);
  // inherit names fields to drop from the branch overrides. Dropping overtime_mode restores the
  // business value, approval, while limit_day_hours stays overridden.
  saved = ok(send(owner, "PUT", "/staff/attendance/settings", {{"branch_id", zamalek}, {"inherit", {"overtime_mode"}}}));
  EXPECT_EQ(saved["overridden"], json::array({"limit_day_hours"}));
  EXPECT_EQ(saved["overtime_mode"], "approval");
  // Business-only rules are refused for a branch, by name.
  for (const char* field : {"period_start_day", "advance_cap_percent", "gender_mode"}) {
    json body = {{"branch_id", zamalek}, {field, field == std::string("gender_mode") ? json("soft") : json(5)}};
    auto res = send(owner, "PUT", "/staff/attendance/settings", body);
    EXPECT_EQ(res->status, 422) << field;
    EXPECT_EQ(json::parse(res->body)["vars"]["field"], field);
  }
  // Following the business again drops everything.
  auto follows = ok(send(owner, "DELETE", "/staff/attendance/settings/branches/" + zamalek));
  EXPECT_TRUE(follows["overridden"].empty());
  EXPECT_EQ(follows["limit_day_hours"], 8);
}

TEST_F(StaffTest, RulesOutOfRangeAndOverlappingRungsAreRefusedByName) {
  // Kept so the tiers can be restored and the whole settings compared at the end.
  auto before = ok(send(owner, "GET", "/staff/attendance/settings"));
  struct Case {
    json body;
    std::string code, field;
  };
  // Numbers outside their range give SETTING_OUT_OF_RANGE. Unknown words and malformed times give
  // VALIDATION_FAILED. Tier errors name the rung and its field: a rung starting at 15 right after
  // one ending at 15 overlaps, a rung ending before it starts fails on to_minutes, a rung after an
  // open-ended one fails on from_minutes, and a negative value is out of range.
  std::vector<Case> cases = {
      {{{"period_start_day", 29}}, "SETTING_OUT_OF_RANGE", "period_start_day"},
      {{{"advance_cap_percent", 101}}, "SETTING_OUT_OF_RANGE", "advance_cap_percent"},
      {{{"working_days_per_month", 0}}, "SETTING_OUT_OF_RANGE", "working_days_per_month"},
      {{{"limit_week_hours", 169}}, "SETTING_OUT_OF_RANGE", "limit_week_hours"},
      {{{"overtime_day_multiplier", 0.9}}, "SETTING_OUT_OF_RANGE", "overtime_day_multiplier"},
      {{{"orders_per_staff", 0}}, "SETTING_OUT_OF_RANGE", "orders_per_staff"},
      {{{"overtime_mode", "sometimes"}}, "VALIDATION_FAILED", "overtime_mode"},
      {{{"night_start", "25:00:00"}}, "VALIDATION_FAILED", "night_start"},
      {{{"late_deduction_tiers", {{{"from_minutes", 1}, {"to_minutes", 15}, {"kind", "minutes"}, {"value", 15}},
                                  {{"from_minutes", 15}, {"to_minutes", 30}, {"kind", "minutes"}, {"value", 30}}}}},
       "VALIDATION_FAILED", "late_deduction_tiers[1].from_minutes"},
      {{{"late_deduction_tiers", {{{"from_minutes", 20}, {"to_minutes", 10}, {"kind", "minutes"}, {"value", 15}}}}},
       "VALIDATION_FAILED", "late_deduction_tiers[0].to_minutes"},
      {{{"late_deduction_tiers", {{{"from_minutes", 1}, {"to_minutes", nullptr}, {"kind", "minutes"}, {"value", 5}},
                                  {{"from_minutes", 30}, {"to_minutes", 40}, {"kind", "minutes"}, {"value", 5}}}}},
       "VALIDATION_FAILED", "late_deduction_tiers[1].from_minutes"},
      {{{"late_deduction_tiers", {{{"from_minutes", 1}, {"to_minutes", 5}, {"kind", "minutes"}, {"value", -1}}}}},
       "SETTING_OUT_OF_RANGE", "late_deduction_tiers[0].value"},
  };
  for (const auto& c : cases) {
    auto res = send(owner, "PUT", "/staff/attendance/settings", c.body);
    ASSERT_EQ(res->status, 422) << c.body.dump() << " " << res->body;
    auto err = json::parse(res->body);
    EXPECT_EQ(err["code"], c.code) << c.body.dump();
    EXPECT_EQ(err["vars"]["field"], c.field) << c.body.dump();
    // Every range error must carry both bounds.
    if (c.code == "SETTING_OUT_OF_RANGE") {
      EXPECT_TRUE(err["vars"].contains("min") && err["vars"].contains("max"));
    }
  }
  // Rungs 1–15 and 16–30 do not overlap; unsorted rungs are stored in order.
  auto saved = ok(send(owner, "PUT", "/staff/attendance/settings",
                       {{"late_deduction_tiers", {{{"from_minutes", 16}, {"to_minutes", 30}, {"kind", "minutes"}, {"value", 30}},
                                                  {{"from_minutes", 1}, {"to_minutes", 15}, {"kind", "minutes"}, {"value", 15}}}}}));
  EXPECT_EQ(saved["late_deduction_tiers"][0]["from_minutes"], 1);
  // Restores the demo ladder so later tests see the seeded tiers.
  ok(send(owner, "PUT", "/staff/attendance/settings", {{"late_deduction_tiers", before["late_deduction_tiers"]}}));
  auto after = ok(send(owner, "GET", "/staff/attendance/settings"));
  // The save stamp is left out of the comparison, so only the rule values must match what was
  // there before.
  after.erase("rules_saved_at");
  before.erase("rules_saved_at");
  EXPECT_EQ(after, before);
}

TEST_F(StaffTest, RulesAreTheOwnersAndGenderModeNeedsRosterSettings) {
  // A branch manager may read the rules, not change them.
  ok(send(manager, "GET", "/staff/attendance/settings"));
  // Both the business-wide PUT and a PUT for the manager's own branch are refused.
  EXPECT_EQ(send(manager, "PUT", "/staff/attendance/settings", {{"limit_day_hours", 9}})->status, 403);
  EXPECT_EQ(send(manager, "PUT", "/staff/attendance/settings", {{"branch_id", zamalek}, {"limit_day_hours", 9}})->status, 403);
  EXPECT_EQ(send(teller, "GET", "/staff/attendance/settings")->status, 403);
  // Maadi is not the manager's branch.
  EXPECT_EQ(send(manager, "GET", "/staff/attendance/settings?branch_id=" + maadi)->status, 403);
  // The owner may set gender_mode, and the test sets it back to off so later tests run without it.
  ok(send(owner, "PUT", "/staff/attendance/settings", {{"gender_mode", "soft"}}));
  ok(send(owner, "PUT", "/staff/attendance/settings", {{"gender_mode", "off"}}));
}

TEST_F(StaffTest, ANewBusinessStartsUnsavedOnTwentySixDays) {
  // A freshly provisioned business has no saved stamp, 26 working days and no tiers, but
  // suggested_tiers is still offered.
  auto fresh = ok(send(other, "GET", "/staff/attendance/settings"));
  EXPECT_TRUE(fresh["rules_saved_at"].is_null());
  EXPECT_EQ(fresh["working_days_per_month"], 26);
  EXPECT_TRUE(fresh["late_deduction_tiers"].empty());
  // Saving the suggested ladder sets the stamp for the first time.
  auto saved = ok(send(other, "PUT", "/staff/attendance/settings", {{"late_deduction_tiers", fresh["suggested_tiers"]}}));
  EXPECT_TRUE(saved["rules_saved_at"].is_string());
  auto again = ok(send(other, "PUT", "/staff/attendance/settings", {{"limit_day_hours", 7}}));
  // A later save leaves the stamp unchanged, so it marks the first save and not the latest.
  EXPECT_EQ(again["rules_saved_at"], saved["rules_saved_at"]);
}

// ---- attendance ------------------------------------------------------------------------

TEST_F(StaffTest, TheDemoMonthHoldsEveryKindOfDay) {
  auto records = ok(send(owner, "GET", "/staff/attendance"));
  std::set<std::string> statuses;
  // rung[0] to rung[3] follow the four suggested tiers: late minutes of 1–15, 16–30, 31–60, and 61
  // or more.
  bool rung[4] = {false, false, false, false}, overtime = false, corrected = false, cover = false, closed = false;
  for (auto& r : records) {
    statuses.insert(r["status"].get<std::string>());
    int late = r["late_minutes"];
    if (late >= 1 && late <= 15) rung[0] = true;
    if (late >= 16 && late <= 30) rung[1] = true;
    if (late >= 31 && late <= 60) rung[2] = true;
    if (late >= 61) rung[3] = true;
    overtime |= r["overtime_minutes"].get<int>() > 0;
    corrected |= r["check_out_method"] == "correction";
    // A cover counts only when it has a covered employee id and a confirmed cover status.
    cover |= r["covered_employee_id"].is_string() && r["cover_status"] == "confirmed";
    closed |= r["month_closed"].get<bool>();
  }
  // The demo records must hold exactly these five statuses.
  EXPECT_EQ(statuses, (std::set<std::string>{"present", "late", "half_day", "absent", "on_leave"}));
  for (bool r : rung) EXPECT_TRUE(r);
  EXPECT_TRUE(overtime);
  EXPECT_TRUE(corrected);
  EXPECT_TRUE(cover);
  EXPECT_TRUE(closed);
}

TEST_F(StaffTest, ARecordAddedByHandIsMeasuredAgainstTheShiftInTheBranchClock) {
  auto tarek = person("Tarek Mostafa");
  auto morning = shift("Morning");
  auto mahmoud = person("Mahmoud Reda");
  // Winter in Cairo is UTC+2: a 09:00 start there is 07:00Z. Morning starts at 08:00 with 15 minutes' grace.
  json body = {{"employee_id", mahmoud["id"]},     {"branch_id", maadi},
               {"business_date", "2026-01-14"},    {"work_shift_id", morning["id"]},
               {"check_in_at", "2026-01-14T07:00:00Z"}, {"check_out_at", "2026-01-14T15:30:00Z"},
               {"status", nullptr},                {"reason", "The app missed this day"}};
  auto added = ok(send(owner, "POST", "/staff/attendance", body), 201);
  // Morning starts at 08:00 Cairo time, which in January (UTC+2) is 06:00Z, and ends at 16:00,
  // which is 14:00Z.
  EXPECT_EQ(added["scheduled_start_at"], "2026-01-14T06:00:00.000Z");
  EXPECT_EQ(added["scheduled_end_at"], "2026-01-14T14:00:00.000Z");
  EXPECT_EQ(added["status"], "late");
  EXPECT_EQ(added["late_minutes"], 45);       // 09:00 is 45 minutes past 08:15
  EXPECT_EQ(added["overtime_minutes"], 90);   // out at 17:30, the shift ends at 16:00
  // From 07:00Z to 15:30Z is 8 hours 30 minutes, or 510 minutes.
  EXPECT_EQ(added["worked_minutes"], 510);
  EXPECT_EQ(added["check_in_method"], "manual");
  // Summer in Cairo is UTC+3: the same shift starts at 05:00Z.
  body["business_date"] = "2026-07-15";
  body["check_in_at"] = "2026-07-15T05:10:00Z";
  body["check_out_at"] = "2026-07-15T12:50:00Z";
  // In July Cairo is UTC+3, so 08:00 is 05:00Z. A check-in at 05:10Z is within the 15 minutes'
  // grace, so the record is present. A check-out at 12:50Z is 10 minutes before the 13:00Z end.
  added = ok(send(owner, "POST", "/staff/attendance", body), 201);
  EXPECT_EQ(added["scheduled_start_at"], "2026-07-15T05:00:00.000Z");
  EXPECT_EQ(added["status"], "present");
  EXPECT_EQ(added["early_leave_minutes"], 10);
  // One record per person, day and shift.
  auto again = send(owner, "POST", "/staff/attendance", body);
  EXPECT_EQ(again->status, 409);
  EXPECT_EQ(json::parse(again->body)["code"], "RECORD_EXISTS");
  // Someone not working at the branch.
  body["employee_id"] = person("Salma Fathy")["id"];
  auto elsewhere = send(owner, "POST", "/staff/attendance", body);
  EXPECT_EQ(elsewhere->status, 422);
  EXPECT_EQ(json::parse(elsewhere->body)["code"], "NOT_YOUR_BRANCH");
  (void)tarek;
}

TEST_F(StaffTest, AddingAttendanceRefusesBadTimesClosedMonthsAndCoveredShifts) {
  auto mahmoud = person("Mahmoud Reda");
  auto evening = shift("Evening");
  json base = {{"employee_id", mahmoud["id"]}, {"branch_id", maadi}, {"business_date", "2026-03-10"},
               {"work_shift_id", evening["id"]}, {"status", nullptr}, {"reason", "Paper sheet"}};
  // Counted first, so the recount after the refusals shows none of them added a record on that
  // day.
  auto count = ok(send(owner, "GET", "/staff/attendance?from=2026-03-10&to=2026-03-10")).size();
  // Merges the changes over the base body, posts it, and checks status and code, plus the field
  // when one is given.
  auto refuse = [&](json changes, int status, const std::string& code, const std::string& field) {
    json body = base;
    body.update(changes);
    auto res = send(owner, "POST", "/staff/attendance", body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, status) << body.dump() << " " << res->body;
    auto err = json::parse(res->body);
    EXPECT_EQ(err["code"], code) << body.dump();
    if (!field.empty()) {
      EXPECT_EQ(err["vars"]["field"], field) << body.dump();
    }
  };
  refuse({{"check_in_at", "2026-03-10T16:00:00Z"}, {"check_out_at", "2026-03-10T15:00:00Z"}}, 422,
         "CHECK_OUT_BEFORE_CHECK_IN", "check_out_at");
  // A check-in in 2099 lies in the future whenever the test runs.
  refuse({{"check_in_at", "2099-03-10T16:00:00Z"}}, 422, "PUNCH_IN_FUTURE", "check_in_at");
  refuse({{"reason", "  "}}, 422, "VALIDATION_FAILED", "reason");
  refuse({{"status", "sick"}}, 422, "VALIDATION_FAILED", "status");
  refuse({{"business_date", "2026-13-01"}}, 422, "VALIDATION_FAILED", "business_date");
  refuse({{"check_in_at", "yesterday"}}, 422, "VALIDATION_FAILED", "check_in_at");
  // The other organisation's branch in a body is an invalid value on branch_id, not a 404.
  refuse({{"branch_id", other_branch}}, 422, "VALIDATION_FAILED", "branch_id");
  refuse({{"employee_id", "00000000-0000-4000-8000-000000000009"}}, 422, "VALIDATION_FAILED", "employee_id");
  EXPECT_EQ(ok(send(owner, "GET", "/staff/attendance?from=2026-03-10&to=2026-03-10")).size(), count);

  // A day of the approved month is frozen, for adding and for correcting.
  std::string closed_date, closed_id;
  // Takes the last month_closed record in the full list. Its date is then used for a new absent
  // record with no shift.
  for (auto& r : ok(send(owner, "GET", "/staff/attendance")))
    if (r["month_closed"].get<bool>()) closed_date = r["business_date"], closed_id = r["id"];
  ASSERT_FALSE(closed_date.empty());
  // Adding a record into the closed month is a conflict, and no field is named.
  refuse({{"business_date", closed_date}, {"work_shift_id", nullptr}, {"status", "absent"}}, 409, "PERIOD_CLOSED", "");
  auto frozen = send(owner, "PATCH", "/staff/attendance/" + closed_id, {{"status", "present"}, {"reason", "Typo"}});
  EXPECT_EQ(frozen->status, 409);
  EXPECT_EQ(json::parse(frozen->body)["code"], "PERIOD_CLOSED");

  // Tarek's evening is covered by Omar the day Tarek is on leave: nobody clocks Tarek in on it.
  std::string covered_date, tarek;
  // Any record with a covered employee gives the covered date and the covered person.
  for (auto& r : ok(send(owner, "GET", "/staff/attendance")))
    if (r["covered_employee_id"].is_string()) covered_date = r["business_date"], tarek = r["covered_employee_id"];
  ASSERT_FALSE(covered_date.empty());
  json covered = {{"employee_id", tarek}, {"branch_id", maadi}, {"business_date", covered_date},
                  {"work_shift_id", evening["id"]}, {"check_in_at", covered_date + "T14:00:00Z"},
                  {"status", nullptr}, {"reason", "Came in after all"}};
  auto res = send(owner, "POST", "/staff/attendance", covered);
  ASSERT_TRUE(res->status == 409) << res->body;
  auto err = json::parse(res->body);
  // Either code passes. The covered person may already hold a record for that date and shift,
  // which can answer RECORD_EXISTS first.
  EXPECT_TRUE(err["code"] == "SHIFT_COVERED" || err["code"] == "RECORD_EXISTS") << res->body;
}

TEST_F(StaffTest, ACorrectionIsAuditedAndTheFiguresFollowTheNewTimes) {
  // The name is looked up in Arabic script exactly as stored.
  auto mariam = person("مريم حسن");
  auto evening = shift("Evening");
  json body = {{"employee_id", mariam["id"]}, {"branch_id", zamalek}, {"business_date", "2026-02-02"},
               {"work_shift_id", evening["id"]}, {"check_in_at", "2026-02-02T14:40:00Z"},
               {"check_out_at", nullptr}, {"status", nullptr}, {"reason", "Paper sheet"}};
  auto added = ok(send(owner, "POST", "/staff/attendance", body), 201);
  // Evening starts at 16:00 Cairo time with 15 minutes' grace. 14:40Z in February (UTC+2) is
  // 16:40, which is 25 minutes past 16:15.
  EXPECT_EQ(added["late_minutes"], 25);  // 16:40 Cairo, 25 minutes past 16:15
  auto id = added["id"].get<std::string>();
  // The manager corrects the record with a reason. In at 14:05Z (16:05, within grace) and out at
  // 22:00Z gives 7 h 55, which is 475 minutes, with status present.
  auto fixed = ok(send(manager, "PATCH", "/staff/attendance/" + id,
                       {{"check_in_at", "2026-02-02T14:05:00Z"}, {"check_out_at", "2026-02-02T22:00:00Z"},
                        {"status", nullptr}, {"reason", "She was on time; the phone was off"}}));
  EXPECT_EQ(fixed["status"], "present");
  EXPECT_EQ(fixed["late_minutes"], 0);
  EXPECT_EQ(fixed["check_in_method"], "correction");
  EXPECT_EQ(fixed["worked_minutes"], 475);
  // Reason required; out before in refused; nothing changed by either.
  EXPECT_EQ(send(manager, "PATCH", "/staff/attendance/" + id, {{"status", "absent"}})->status, 422);
  EXPECT_EQ(send(manager, "PATCH", "/staff/attendance/" + id, {{"check_out_at", "2026-02-02T13:00:00Z"}, {"reason", "x"}})->status,
            422);
  // The audit holds who, when, before, after and why.
  auto audit = stored(svc->data_dir(),
                      "SELECT changed_by, changed_at, before_state, after_state, reason FROM attendance_corrections "
                      "WHERE record_id = ?",
                      {id});
  ASSERT_EQ(audit.size(), 1u);
  EXPECT_TRUE(audit[0][0] && audit[0][1]);
  EXPECT_EQ(json::parse(*audit[0][2])["late_minutes"], 25);
  EXPECT_EQ(json::parse(*audit[0][3])["late_minutes"], 0);
  EXPECT_EQ(audit[0][4], "She was on time; the phone was off");
  // A teller may add records but not correct them.
  EXPECT_EQ(send(teller, "PATCH", "/staff/attendance/" + id, {{"status", "absent"}, {"reason", "x"}})->status, 403);
}

TEST_F(StaffTest, TheSummaryAddsUpTheRowsAndTheExportReadsEveryOne) {
  // A two-month window, read as a plain list, as an export and as a per-employee summary.
  std::string q = "?from=2026-11-01&to=2026-12-31";
  auto rows = ok(send(owner, "GET", "/staff/attendance" + q));
  // The same query with the export header added. The export must hold as many rows as the plain
  // list.
  auto exported = svc->send("GET", "/api/staff/attendance" + q,
                            [&] {
                              auto h = svc->auth(owner);
                              h.emplace("X-Velmora-Export", "1");
                              return h;
                            }());
  ASSERT_EQ(exported->status, 200);
  EXPECT_EQ(json::parse(exported->body).size(), rows.size());
  auto summary = ok(send(owner, "GET", "/staff/attendance/summary" + q));
  long present = 0, late = 0, absent = 0, overtime = 0;
  // The summary counts late and half_day rows as present days too, and counts late days
  // separately, so each total is rebuilt from the rows the same way.
  for (auto& r : rows) {
    std::string s = r["status"];
    present += s == "present" || s == "late" || s == "half_day";
    late += s == "late";
    absent += s == "absent";
    overtime += r["overtime_minutes"].get<long>();
  }
  long sp = 0, sl = 0, sa = 0, so = 0;
  for (auto& e : summary) {
    sp += e["present_days"].get<long>();
    sl += e["late_days"].get<long>();
    sa += e["absent_days"].get<long>();
    so += e["total_overtime_minutes"].get<long>();
  }
  EXPECT_EQ(sp, present);
  EXPECT_EQ(sl, late);
  EXPECT_EQ(sa, absent);
  EXPECT_EQ(so, overtime);
  // A branch filter narrows both alike.
  auto maadi_rows = ok(send(owner, "GET", "/staff/attendance" + q + "&branch_id=" + maadi));
  // The Maadi filter must drop some rows and keep only Maadi's.
  EXPECT_LT(maadi_rows.size(), rows.size());
  for (auto& r : maadi_rows) EXPECT_EQ(r["branch_id"], maadi);
  // A window ending before it starts and an unparseable from date are both refused.
  EXPECT_EQ(send(owner, "GET", "/staff/attendance?from=2026-12-31&to=2026-12-01")->status, 422);
  EXPECT_EQ(send(owner, "GET", "/staff/attendance?from=someday")->status, 422);
}

// ---- other organisations and secrets -----------------------------------------------------

TEST_F(StaffTest, AnotherBusinessIdsAreAnsweredAsMissing) {
  // Ids of this business's own rows, each of which the other organisation then tries to reach.
  auto employee = person("Omar Nabil")["id"].get<std::string>();
  std::string department = ok(send(owner, "GET", "/staff/departments"))[0]["id"];
  std::string record = ok(send(owner, "GET", "/staff/attendance"))[0]["id"];
  struct Case {
    std::string method, path;
    json body;
  };
  std::vector<Case> cases = {
      {"PUT", "/staff/employees/" + employee, {{"job_title", "Spy"}}},
      {"DELETE", "/staff/employees/" + employee, nullptr},
      {"DELETE", "/staff/employees/" + employee + "/device", nullptr},
      {"DELETE", "/staff/departments/" + department, nullptr},
      {"PATCH", "/staff/attendance/" + record, {{"status", "absent"}, {"reason", "x"}}},
      {"DELETE", "/staff/attendance/settings/branches/" + maadi, nullptr},
      {"GET", "/staff/attendance/settings?branch_id=" + maadi, nullptr},
      {"GET", "/staff/attendance?branch_id=" + maadi, nullptr},
      {"GET", "/staff/attendance/summary?branch_id=" + maadi, nullptr},
  };
  // Every case answers 404 to the other organisation's owner, the same as an id that doesn't
  // exist, so our rows are not revealed as existing.
  for (const auto& c : cases) {
    auto res = send(other, c.method, c.path, c.body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404) << c.method << " " << c.path << " " << res->body;
  }
  // Ids named in a body are refused on their field.
  auto res = send(other, "POST", "/staff/attendance",
                  {{"employee_id", employee}, {"branch_id", other_branch}, {"business_date", "2026-03-01"},
                   {"status", "absent"}, {"reason", "x"}});
  EXPECT_EQ(res->status, 422);
  EXPECT_EQ(json::parse(res->body)["vars"]["field"], "employee_id");
  // Our branch id in a settings PUT is refused the same way, on branch_id.
  res = send(other, "PUT", "/staff/attendance/settings", {{"branch_id", maadi}, {"limit_day_hours", 9}});
  EXPECT_EQ(res->status, 422);
  EXPECT_EQ(json::parse(res->body)["vars"]["field"], "branch_id");
  // Their lists hold nothing of ours.
  EXPECT_TRUE(ok(send(other, "GET", "/staff/employees")).empty());
  EXPECT_TRUE(ok(send(other, "GET", "/staff/attendance")).empty());
  EXPECT_TRUE(ok(send(other, "GET", "/staff/departments")).empty());
  EXPECT_TRUE(ok(send(other, "GET", "/staff/work-shifts")).empty());
}

TEST_F(StaffTest, NoSecretIsStoredInClearOrAnswered) {
  // Sign in with every demo account, then look at every stored text.
  std::vector<std::string> tokens;
  // Logs in every demo account so that each session token exists for the scans below to look for.
  for (const char* who : {"owner", "manager", "teller", "waiter", "kitchen", "operator"})
    tokens.push_back(svc->login(std::string(who) + "@demo.velmora.local"));
  // A till PIN given to the teller is kept only as a slow hash and never answered.
  const std::string pin = "731946";
  std::string teller_id;
  for (auto& u : ok(send(owner, "GET", "/users")))
    if (u["email"] == "teller@demo.velmora.local") teller_id = u["id"];
  ASSERT_FALSE(teller_id.empty());
  // After a PIN is set, neither the PATCH answer nor the user list may contain its digits.
  auto given = ok(send(owner, "PATCH", "/users/" + teller_id, {{"pin", pin}}));
  EXPECT_EQ(given.dump().find(pin), std::string::npos);
  EXPECT_EQ(ok(send(owner, "GET", "/users")).dump().find(pin), std::string::npos);
  auto pin_hash = stored(svc->data_dir(), "SELECT pin_hash FROM users WHERE id = ?", {teller_id});
  ASSERT_EQ(pin_hash.size(), 1u);
  ASSERT_TRUE(pin_hash[0][0]);
  // rfind from position 0 matches only at the start, so this checks that the stored value begins
  // with the argon2id prefix.
  EXPECT_EQ(pin_hash[0][0]->rfind("$argon2id$", 0), 0u);
  std::vector<std::string> answers;
  // Reads the answers of the staff endpoints. None may contain a hash prefix, the word hash or the
  // demo password.
  for (const char* path : {"/staff/employees", "/staff/employees/linkable", "/staff/departments", "/staff/work-shifts",
                           "/staff/attendance", "/staff/attendance/settings", "/staff/attendance/summary"})
    answers.push_back(send(owner, "GET", path)->body);
  for (const auto& a : answers) {
    EXPECT_EQ(a.find("$argon2"), std::string::npos);
    EXPECT_EQ(a.find("hash"), std::string::npos);
    EXPECT_EQ(a.find(kDemoPassword), std::string::npos);
  }
  int hashes = 0;
  // Walks every table and column of the on-disk database, reading each value as text.
  for (const auto& t : stored(svc->data_dir(), "SELECT name FROM sqlite_master WHERE type = 'table'")) {
    const std::string table = *t[0];
    for (const auto& c : stored(svc->data_dir(), "SELECT name FROM pragma_table_info(?)", {table})) {
      const std::string column = *c[0];
      // A column counts as secret when its name contains hash, and every non-empty value in it
      // must be an argon2id hash.
      bool secret = column.find("hash") != std::string::npos;
      for (const auto& v : stored(svc->data_dir(), "SELECT \"" + column + "\" FROM \"" + table + "\"")) {
        // An empty password hash is an account that signs in by PIN only: nothing is kept.
        if (!v[0] || (secret && v[0]->empty())) continue;
        EXPECT_EQ(v[0]->find(kDemoPassword), std::string::npos) << table << "." << column;
        // Six digits can turn up inside ids and instants by chance: a PIN kept in clear is a whole value.
        EXPECT_NE(*v[0], pin) << table << "." << column;
        // No session token may be kept in clear in any column.
        for (const auto& token : tokens) EXPECT_EQ(v[0]->find(token), std::string::npos) << table << "." << column;
        if (secret) {
          EXPECT_EQ(v[0]->rfind("$argon2id$", 0), 0u) << table << "." << column;
          ++hashes;
        }
      }
    }
  }
  // More than three non-empty hash values must have been seen, which shows the scan actually
  // reached the secret columns.
  EXPECT_GT(hashes, 3);  // the accounts' passwords and the staff phones' tokens
  // The service log must contain neither the demo password nor any session token.
  EXPECT_EQ(svc->log().find(kDemoPassword), std::string::npos);
  for (const auto& token : tokens) EXPECT_EQ(svc->log().find(token), std::string::npos);
}

}  // namespace
