/*
 * Validates the limits that grants and overrides carry. limits_field checks the shape and value of
 * each limit kind. permission_named turns a catalogue key into its entry. limits_apply_to then
 * rejects any kind that this entry does not list.
 */
#include "admin/access_rules.h"

#include <algorithm>

namespace velmora::admin {

namespace {

using namespace fields;

std::optional<Problem> limit_values(const json& v) {
  // Every key other than own counts as a number. Null passes, and so does an integer of 0 or more.
  // Values such as 2.5, -1 or a string fail with a range problem naming that kind.
  for (const auto& [kind, value] : v.items()) {
    if (kind == "own") {
      if (!value.is_boolean()) return Problem{"type", "own must be true or false", "own يجب أن يكون صحيحًا أو خطأ", {}};
    } else if (!value.is_null() && (!value.is_number_integer() || value.get<std::int64_t>() < 0)) {
      return Problem{"range", kind + " must be a whole number, 0 or more", kind + " يجب أن يكون عددًا صحيحًا غير سالب",
                     {{"limit", kind}, {"min", 0}}};
    }
  }
  return std::nullopt;
}

}  // namespace

Rule limits_field() {
  return object("limits", {any("max_amount"), any("max_percent"), any("max_value"), any("max_age_minutes"), any("own")})
      .nullable()
      .also(limit_values);
}

const PermissionEntry& permission_named(const Call& call, const std::string& key) {
  const PermissionEntry* entry = call.svc.permissions.entry(key);
  // A legacy entry gets the same 422 on capability as a key that is not in the catalogue.
  if (!entry || entry->legacy())
    throw invalid("capability", {"unknown", "is not a permission of the catalogue", "ليست صلاحية معروفة", {}});
  return *entry;
}

void limits_apply_to(const PermissionEntry& entry, const json& limits) {
  // Null or any other non-object value has no kinds to check.
  if (!limits.is_object()) return;
  // Only the keys are checked, and the first kind absent from entry.limits throws. For example,
  // max_age_minutes on an entry that lists only max_amount throws.
  for (const auto& [kind, _] : limits.items())
    if (std::find(entry.limits.begin(), entry.limits.end(), kind) == entry.limits.end())
      throw invalid("limits." + kind, {"unknown", "does not apply to this permission", "لا ينطبق على هذه الصلاحية", {}});
}

}  // namespace velmora::admin
