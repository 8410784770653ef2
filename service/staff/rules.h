#pragma once
// The attendance rules: what lateness, absence, overtime and covers cost, pay
// days and labour limits. The business keeps one record; a branch may set some
// rules of its own and follows the business for the rest.
#include <optional>
#include <string>
#include <vector>

#include <velmora/core/payroll.hpp>

#include "common/api.h"

namespace velmora::staff {

// Every rule with its value when nobody has set it. Working days default to 26,
// the same basis the salary fields use before any rules are saved, so one salary
// is never priced two ways.
const json& default_rules();
// The ladder offered before the first save: 1–15 minutes late docks 15 minutes
// of pay, 16–30 docks 30 minutes, 31–60 a quarter day, from 61 half a day.
const json& suggested_tiers();

// The rules in force for a branch (the business's where it sets none), or for the
// business (no branch): every field of default_rules(), nothing else.
json effective_rules(store::Tx& tx, const std::string& org_id, const std::optional<std::string>& branch_id);
// When the business's rules were first saved; none until then (nobody can clock in).
std::optional<std::string> rules_saved_at(store::Tx& tx, const std::string& org_id);

// The rungs of a stored ladder for the core's late-tier rules.
std::vector<core::LateTier> ladder_of(const json& tiers);

// Saves the business record as given (merged over what is stored), stamping the
// first save. For the demo shop and for the rules operation.
void save_business_rules(store::Tx& tx, const std::string& org_id, const json& fields, const std::string& by,
                         const std::string& now);
// Saves a branch's own rules (merged over what it sets), dropping `inherit`.
void save_branch_rules(store::Tx& tx, const std::string& org_id, const std::string& branch_id, const json& fields,
                       const std::vector<std::string>& inherit, const std::string& by, const std::string& now);

void install_rules(Api& api, Services& svc);

}  // namespace velmora::staff
