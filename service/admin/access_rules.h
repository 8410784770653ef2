#pragma once
// Field rules the access screens share: a permission of the catalogue and the
// limits a grant or an override carries.
#include <string>

#include "common/api.h"

namespace velmora::admin {

// "limits": {max_amount, max_percent, max_value, max_age_minutes: whole numbers
// of 0 or more, or null; own: true or false}; null for no limits.
fields::Rule limits_field();

// The catalogue's entry for `key` (never a legacy one), else a 422 naming `capability`.
const PermissionEntry& permission_named(const Call& call, const std::string& key);

// A 422 naming `limits.<kind>` for a limit that does not apply to the permission.
void limits_apply_to(const PermissionEntry& entry, const json& limits);

}  // namespace velmora::admin
