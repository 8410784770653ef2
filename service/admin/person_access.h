#pragma once
// One person's access: the roles they hold and where, their per-person
// overrides and limits, and the explanation of any one answer. Every read and
// write here goes through the one rule (common/rights.h).
#include "common/api.h"

namespace velmora::admin {

void install_person_access(Api& api);

}  // namespace velmora::admin
