#pragma once
// The organisation's roles, what each grants (with limits), and the
// ask-a-manager policy. A change raises the profile epoch of everyone it
// touches: their next request is checked against the new rights.
#include "common/api.h"

namespace velmora::admin {

void install_roles(Api& api);

}  // namespace velmora::admin
