#pragma once
// The employee register: people who work for the organisation, at one or more of
// its branches, on the staff app, on the records only, or linked to a dashboard
// account.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::staff {

inline constexpr NotFound kNoEmployee{"EMPLOYEE_NOT_FOUND", "that person isn't in this business any more",
                                      "هذا الشخص لم يعد في هذه المنشأة"};

struct Person {
  std::string id;
  std::string name;
  std::string employment_status;  // active, suspended, terminated
  std::vector<std::string> branch_ids;
};

// An employee of `org_id`, or nullopt (another organisation's id finds nothing).
std::optional<Person> find_person(store::Tx& tx, const std::string& org_id, const std::string& employee_id);
std::vector<std::string> employee_branch_ids(store::Tx& tx, const std::string& org_id, const std::string& employee_id);

// Display form of a canonical number: an Egyptian mobile as "+20 101 234 5678",
// anything else as "+" and its digits.
std::string phone_display(const std::string& canonical);

void install_employees(Api& api, Services& svc);

}  // namespace velmora::staff
