#pragma once
// Tills, kitchen screens and waiter tablets bound to a branch, the one-time
// codes that bind a new tablet, and the app versions that called the service.
#include "common/api.h"

namespace velmora::admin {

std::vector<store::Migration> device_migrations();
void install_devices(Api& api, Services& svc);

}  // namespace velmora::admin
