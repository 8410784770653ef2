#pragma once
// Staff accounts of an organisation: who signs in, with which role, at which branches.
#include "common/api.h"

namespace velmora::admin {

void install_users(Api& api, Services& svc);

}  // namespace velmora::admin
