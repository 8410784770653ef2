/*
 * Keeps the attendance rules: one stored JSON object per organisation under an empty branch key,
 * plus optional per-branch objects that hold only overrides. Reading layers the defaults, then the
 * business object, then a branch's own values minus the business-only fields, and drops any stored
 * key the defaults do not know. The PUT handler either merges the body into the business object or
 * into a branch's overrides, deleting a branch row once it holds nothing; the DELETE route removes
 * a branch's row outright. Each handler works inside one transaction, and replies are rebuilt from
 * the stored state.
 */
#include "staff/rules.h"

#include <algorithm>
#include <cmath>

#include "staff/reach.h"
#include "staff/work_shifts.h"

namespace velmora::staff {

namespace {

using namespace fields;

// Rules only the business sets: a branch never overrides them.
const std::vector<std::string> kBusinessOnly = {"period_start_day", "advance_cap_percent", "gender_mode"};

bool business_only(const std::string& field) {
  return std::find(kBusinessOnly.begin(), kBusinessOnly.end(), field) != kBusinessOnly.end();
}

// A range whose lower end is excluded ("above 0, at most 168").
Check above(double lo, double hi) {
  // The value is read as a double, so whole and fractional inputs are compared alike; above(0, 31)
  // refuses 0 and 31.5 but accepts 0.5 and 31.
  return [lo, hi](const json& v) -> std::optional<Problem> {
    double d = v.get<double>();
    if (d > lo && d <= hi) return std::nullopt;
    return Problem{"range",
                   "must be above " + json(lo).dump() + " and at most " + json(hi).dump(),
                   "يجب أن يكون أكبر من " + json(lo).dump() + " وألا يزيد عن " + json(hi).dump(),
                   {{"min", lo}, {"max", hi}, {"min_inclusive", false}},
                   "SETTING_OUT_OF_RANGE"};
  };
}

// A time of day with seconds (22:00:00); the hour and minute alone are read with seconds 00.
Check clock_time() {
  return [](const json& v) -> std::optional<Problem> {
    const std::string s = v;
    // Eight characters need a colon, then two digits below 60 at positions 5 to 7, so 22:00:59
    // passes and 22:00:60 fails; five characters skip that step; any other length fails; the
    // string must also be accepted by minute_of_day.
    bool ok = (s.size() == 5 || (s.size() == 8 && s[5] == ':' && std::isdigit(static_cast<unsigned char>(s[6])) &&
                                 std::isdigit(static_cast<unsigned char>(s[7])) && (s[6] - '0') * 10 + (s[7] - '0') < 60)) &&
              minute_of_day(s).has_value();
    if (ok) return std::nullopt;
    return Problem{"format", "must be a time of day (HH:MM:SS)", "يجب أن يكون وقتًا (HH:MM:SS)", {}};
  };
}

// Called twice by kSettings: once for the fields the body may carry, and once to collect the names
// a branch may inherit.
Fields rule_fields() {
  return {
      list_of("late_deduction_tiers",
              {whole("from_minutes").range(0, 1440).setting().required(),
               whole("to_minutes").range(0, 1440).setting().nullable(),
               one_of("kind", {"minutes", "day_fraction", "piastres"}).required(),
               number("value").range(0, 9007199254740991.0).setting().required()})
          .max(20),
      number("absence_deduction_days").range(0, 31).setting(),
      number("working_days_per_month").also(above(0, 31)),
      whole("auto_checkout_buffer_minutes").range(0, 1440).setting(),
      boolean("excused_time_paid_default"),
      one_of("overtime_mode", {"off", "automatic", "approval"}),
      number("overtime_day_multiplier").range(1, 10).setting(),
      number("overtime_night_multiplier").range(1, 10).setting(),
      number("holiday_multiplier").range(1, 10).setting(),
      number("advance_cap_percent").range(0, 100).setting(),
      whole("period_start_day").range(1, 28).setting(),
      one_of("half_day_leave_counts", {"half_shift", "whole_day"}),
      text("night_start").max(8).also(clock_time()),
      text("night_end").max(8).also(clock_time()),
      number("limit_day_hours").also(above(0, 168)),
      number("limit_week_hours").also(above(0, 168)),
      number("limit_presence_hours").also(above(0, 168)),
      number("limit_rest_hours").also(above(0, 168)),
      number("limit_overtime_day_hours").also(above(0, 168)),
      whole("orders_per_staff").range(1, 10000).setting(),
      one_of("cover_pay_mode", {"minute_rate", "full_block"}),
      one_of("gender_mode", {"off", "soft", "hard"}),
  };
}

// The inherit list accepts only names of fields a branch can override, so asking to inherit a
// business-only field fails validation; it takes at most 64 entries.
const Fields kSettings = [] {
  Fields f = rule_fields();
  // Nullable: null or an absent branch_id means the business's own rules.
  f.push_back(id("branch_id").nullable());
  std::vector<std::string> overridable;
  for (const auto& r : rule_fields())
    if (!business_only(r.name())) overridable.push_back(r.name());
  f.push_back(list("inherit", one_of("field", overridable)).max(64));
  return f;
}();

// Used as the end of a rung with no to_minutes; since starts are at most 1440, any rung sorted
// after an open-ended one is refused as overlapping.
constexpr std::int64_t kLadderUpperBound = 1 << 30;

// Rungs must each end at or after their start and, taken by start, must not
// overlap; they are stored sorted. A refusal names the rung as it was sent.
json checked_ladder(const json& tiers) {
  // order holds positions into the request, so after sorting, an error can still name the rung by
  // the index it was sent with.
  std::vector<std::size_t> order(tiers.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    const json& t = tiers[i];
    // This first pass checks each rung alone, so from 30 with to 10 fails at its own index before
    // any sorting.
    if (t["to_minutes"].is_number() && t["to_minutes"].get<std::int64_t>() < t["from_minutes"].get<std::int64_t>())
      throw invalid("late_deduction_tiers[" + std::to_string(i) + "].to_minutes",
                    {"before_start", "can't end before the rung starts", "لا يمكن أن تنتهي الدرجة قبل بدايتها", {}});
  }
  // stable_sort keeps rungs with equal starts in sent order; since each end is at least its start,
  // the later of two equal starts is always reported as overlapping.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return tiers[a]["from_minutes"].get<std::int64_t>() < tiers[b]["from_minutes"].get<std::int64_t>();
  });
  json out = json::array();
  std::int64_t previous_end = -1;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const json& t = tiers[order[k]];
    std::int64_t from = t["from_minutes"];
    // Ends are inclusive: after a rung ending at 15, a rung from 15 overlaps and one from 16 does
    // not, so 1 to 15 then 16 to 30 passes.
    if (k > 0 && from <= previous_end)
      throw invalid("late_deduction_tiers[" + std::to_string(order[k]) + "].from_minutes",
                    {"overlap", "overlaps the rung before it at " + std::to_string(from) + " minutes",
                     "تتداخل مع الدرجة السابقة عند " + std::to_string(from) + " دقيقة", {{"at", from}}});
    previous_end = t["to_minutes"].is_number() ? t["to_minutes"].get<std::int64_t>() : kLadderUpperBound;
    // Only the four known keys are copied, so any extra key in a rung is dropped from what is
    // stored.
    out.push_back({{"from_minutes", from}, {"to_minutes", t["to_minutes"]}, {"kind", t["kind"]}, {"value", t["value"]}});
  }
  return out;
}

// Clean rule values as stored: rungs checked and sorted, times with seconds.
json stored_form(json f) {
  if (f.contains("late_deduction_tiers")) f["late_deduction_tiers"] = checked_ladder(f["late_deduction_tiers"]);
  // Five-character times get ":00" appended, so 22:00 is stored as 22:00:00; eight-character ones
  // are kept as sent.
  for (const char* k : {"night_start", "night_end"})
    if (f.contains(k) && f[k].get<std::string>().size() == 5) f[k] = f[k].get<std::string>() + ":00";
  return f;
}

json stored_rules(store::Tx& tx, const std::string& org, const std::string& key) {
  auto r = tx.one("SELECT rules FROM attendance_settings WHERE org_id = ? AND branch_key = ?", {org, key});
  if (!r) return json::object();
  // Parsed without exceptions, so an unreadable or non-object record counts as having no rules.
  auto j = json::parse(r->text(0), nullptr, false);
  return j.is_object() ? j : json::object();
}

// Only fields the rules know: a stored record never answers anything else.
json known_only(const json& stored) {
  json out = json::object();
  for (const auto& [k, v] : stored.items())
    if (default_rules().contains(k)) out[k] = v;
  return out;
}

void upsert(store::Tx& tx, const std::string& org, const std::string& key, const json& rules,
            const std::optional<std::string>& saved_at, const std::string& by, const std::string& now) {
  // Looks the row up first, then updates or inserts it, keyed by organisation and branch key,
  // which is empty for the business.
  if (tx.one("SELECT 1 FROM attendance_settings WHERE org_id = ? AND branch_key = ?", {org, key}))
    tx.exec("UPDATE attendance_settings SET rules = ?, rules_saved_at = ?, updated_by = ?, updated_at = ? "
            "WHERE org_id = ? AND branch_key = ?",
            {rules.dump(), store::nullable(saved_at), by, now, org, key});
  else
    tx.exec("INSERT INTO attendance_settings (org_id, branch_key, rules, rules_saved_at, updated_by, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {org, key, rules.dump(), store::nullable(saved_at), by, now});
}

// The settings answer for the business (no branch) or for one branch.
json settings_answer(store::Tx& tx, const std::string& org, const std::optional<std::string>& branch) {
  json out = effective_rules(tx, org, branch);
  out["suggested_tiers"] = suggested_tiers();
  auto saved = rules_saved_at(tx, org);
  out["rules_saved_at"] = saved ? json(*saved) : json(nullptr);
  out["branch_id"] = branch ? json(*branch) : json(nullptr);
  json overridden = json::array();
  // The business answer always carries an empty overridden list; a branch lists every known key in
  // its own row.
  if (branch) {
    const json own = known_only(stored_rules(tx, org, *branch));
    for (const auto& [k, v] : own.items()) overridden.push_back(k);
  }
  out["overridden"] = overridden;
  return out;
}

void get_settings(Call& call) {
  auto q = call.query("branch_id");
  std::optional<std::string> branch;
  // A non-empty branch_id query goes through call.at_branch and its returned id is used; an empty
  // or absent one means the business.
  if (q && !q->empty()) branch = call.at_branch(*q).id;
  json out;
  call.svc.db.read([&](store::Tx& tx) { out = settings_answer(tx, call.scope.org(), branch); });
  call.reply(out);
}

void put_settings(Call& call) {
  json f = call.fields();
  const std::string& org = call.scope.org();
  std::string now = store::instant(call.svc.clock.now_millis());
  std::optional<std::string> branch;
  // Only a string counts, so a null branch_id selects the business rules.
  if (f.contains("branch_id") && f["branch_id"].is_string()) branch = f["branch_id"].get<std::string>();
  std::vector<std::string> inherit;
  if (f.contains("inherit")) inherit = f["inherit"].get<std::vector<std::string>>();
  // These two steer the save and are not rule values, so they are removed before the rest is
  // stored.
  f.erase("branch_id");
  f.erase("inherit");
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    if (branch) {
      // Branch path: the caller needs hr.rules.edit at that branch only, and business-only fields
      // are refused by name before anything is saved.
      branch_for(call, tx, *branch, "branch_id", "hr.rules.edit");
      for (const auto& k : kBusinessOnly)
        if (f.contains(k))
          throw invalid(k, {"business_only", "is set for the whole business only", "يُضبط للمنشأة كلها فقط", {}});
      save_branch_rules(tx, org, *branch, f, inherit, call.who().user_id, now);
    } else {
      // Business path: inherit is refused, hr.rules.edit is needed at every branch, and changing
      // gender_mode also needs hr.roster.settings everywhere.
      if (!inherit.empty())
        throw invalid("inherit", {"branch_only", "is only for a branch's rules", "لقواعد الفرع فقط", {}});
      require_everywhere(call, tx, "hr.rules.edit");
      if (f.contains("gender_mode")) require_everywhere(call, tx, "hr.roster.settings");
      save_business_rules(tx, org, f, call.who().user_id, now);
    }
    // The reply is read back inside the same transaction, so it shows the state just saved.
    out = settings_answer(tx, org, branch);
  });
  call.reply(out);
}

void list_branch_settings(Call& call) {
  const std::string& org = call.scope.org();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    // The join keeps only rows whose key is a branch of this organisation, ordered by branch name
    // and then id.
    for (const auto& r : tx.query("SELECT s.branch_key, b.name, s.rules FROM attendance_settings s JOIN branches b "
                                  "ON b.id = s.branch_key AND b.org_id = s.org_id WHERE s.org_id = ? ORDER BY b.name, b.id",
                                  {org})) {
      // Branches the caller does not work at are skipped quietly rather than refused.
      if (!call.who().works_at(r.text(0))) continue;
      auto rules = json::parse(r.text(2), nullptr, false);
      json overridden = json::array();
      const json own = rules.is_object() ? known_only(rules) : json::object();
      for (const auto& [k, v] : own.items()) overridden.push_back(k);
      // A row left with no known keys is not listed.
      if (overridden.empty()) continue;
      out.push_back({{"branch_id", r.text(0)}, {"branch_name", r.text(1)}, {"overridden", overridden}});
    }
  });
  call.reply(out);
}

void follow_business(Call& call) {
  const auto& b = call.scope.required_branch("branchId");
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    // Deleting the row makes the branch follow the business rules for every field, so the reply
    // has an empty overridden list.
    tx.exec("DELETE FROM attendance_settings WHERE org_id = ? AND branch_key = ?", {b.org_id, b.id});
    out = settings_answer(tx, b.org_id, b.id);
  });
  call.reply(out);
}

}  // namespace

// Built once on first call; each rule field has an entry here, and effective_rules starts from a
// copy of it.
const json& default_rules() {
  static const json d = {
      {"late_deduction_tiers", json::array()},
      {"absence_deduction_days", 1},
      {"working_days_per_month", 26},
      {"auto_checkout_buffer_minutes", 120},
      {"excused_time_paid_default", true},
      {"overtime_mode", "off"},
      {"overtime_day_multiplier", 1.35},
      {"overtime_night_multiplier", 1.70},
      {"holiday_multiplier", 2},
      {"advance_cap_percent", 50},
      {"period_start_day", 1},
      {"half_day_leave_counts", "half_shift"},
      {"night_start", "22:00:00"},
      {"night_end", "06:00:00"},
      {"limit_day_hours", 8},
      {"limit_week_hours", 48},
      {"limit_presence_hours", 10},
      {"limit_rest_hours", 12},
      {"limit_overtime_day_hours", 2},
      {"orders_per_staff", 12},
      {"cover_pay_mode", "minute_rate"},
      {"gender_mode", "off"},
  };
  return d;
}

// Only sent back in settings answers; stored rules keep their own tiers, which default to an empty
// list.
const json& suggested_tiers() {
  static const json t = json::array({
      {{"from_minutes", 1}, {"to_minutes", 15}, {"kind", "minutes"}, {"value", 15}},
      {{"from_minutes", 16}, {"to_minutes", 30}, {"kind", "minutes"}, {"value", 30}},
      {{"from_minutes", 31}, {"to_minutes", 60}, {"kind", "day_fraction"}, {"value", 0.25}},
      {{"from_minutes", 61}, {"to_minutes", nullptr}, {"kind", "day_fraction"}, {"value", 0.5}},
  });
  return t;
}

json effective_rules(store::Tx& tx, const std::string& org_id, const std::optional<std::string>& branch_id) {
  // Later layers win key by key: the default working_days_per_month of 26 is replaced by a
  // business value of 22 and that by a branch's 24, while a branch's period_start_day is erased so
  // the business value stays.
  json out = default_rules();
  out.update(known_only(stored_rules(tx, org_id, "")));
  if (branch_id) {
    json own = known_only(stored_rules(tx, org_id, *branch_id));
    for (const auto& k : kBusinessOnly) own.erase(k);
    out.update(own);
  }
  return out;
}

std::optional<std::string> rules_saved_at(store::Tx& tx, const std::string& org_id) {
  // Only the business row's time counts; branch rows are written without one.
  auto r = tx.one("SELECT rules_saved_at FROM attendance_settings WHERE org_id = ? AND branch_key = ''", {org_id});
  return r ? r->opt_text(0) : std::nullopt;
}

std::vector<core::LateTier> ladder_of(const json& tiers) {
  std::vector<core::LateTier> out;
  if (!tiers.is_array()) return out;
  for (const auto& t : tiers) {
    core::LateTier tier;
    // Missing keys take fallbacks: from 0, an open end, kind minutes and value 0; an unknown kind
    // is also read as minutes.
    tier.from_minutes = static_cast<std::int32_t>(t.value("from_minutes", 0));
    if (t.value("to_minutes", json()).is_number()) tier.to_minutes = static_cast<std::int32_t>(t["to_minutes"].get<std::int64_t>());
    std::string kind = t.value("kind", "minutes");
    tier.kind = kind == "piastres"       ? core::LateDeductionKind::piastres
                : kind == "day_fraction" ? core::LateDeductionKind::day_fraction
                                         : core::LateDeductionKind::minutes;
    tier.value = t.value("value", 0.0);
    out.push_back(tier);
  }
  return out;
}

void save_business_rules(store::Tx& tx, const std::string& org_id, const json& fields, const std::string& by,
                         const std::string& now) {
  // Merges into the stored business object, so fields absent from the body keep their saved
  // values.
  json rules = known_only(stored_rules(tx, org_id, ""));
  rules.update(stored_form(fields));
  auto saved = rules_saved_at(tx, org_id);
  // rules_saved_at is set to now on the first save and kept unchanged on later ones.
  upsert(tx, org_id, "", rules, saved ? saved : std::optional<std::string>(now), by, now);
}

void save_branch_rules(store::Tx& tx, const std::string& org_id, const std::string& branch_id, const json& fields,
                       const std::vector<std::string>& inherit, const std::string& by, const std::string& now) {
  json own = known_only(stored_rules(tx, org_id, branch_id));
  // Inherited keys are removed before the body is merged, so a field both inherited and sent ends
  // up with the sent value.
  for (const auto& k : inherit) own.erase(k);
  own.update(stored_form(fields));
  // A branch left with no overrides has its row deleted, the same state follow_business leaves
  // behind.
  if (own.empty())
    tx.exec("DELETE FROM attendance_settings WHERE org_id = ? AND branch_key = ?", {org_id, branch_id});
  else
    upsert(tx, org_id, branch_id, own, std::nullopt, by, now);
}

void install_rules(Api& api, Services&) {
  // The PUT route names kSettings as its body, and the DELETE route takes its branch from the
  // branchId path segment, which follow_business reads through call.scope.required_branch.
  api.on("GET /staff/attendance/settings", {.access = Access::permission("hr.rules.view"), .handle = get_settings});
  api.on("PUT /staff/attendance/settings",
         {.access = Access::permission("hr.rules.edit"), .body = &kSettings, .handle = put_settings});
  api.on("GET /staff/attendance/settings/branches",
         {.access = Access::permission("hr.rules.view"), .handle = list_branch_settings});
  api.on("DELETE /staff/attendance/settings/branches/{branchId}",
         {.access = Access::permission("hr.rules.edit"),
          .scope = From::path_branch("branchId"),
          .handle = follow_business});
}

}  // namespace velmora::staff
