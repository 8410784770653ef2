#pragma once
// Every area of the service: its schema steps and its handlers.
#include <vector>

#include "common/api.h"

namespace velmora::areas {

std::vector<store::Migration> migrations();
void install(Api& api, Services& svc);

}  // namespace velmora::areas
