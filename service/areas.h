#pragma once
// Every area of the service: its schema steps and its handlers.
#include <vector>

#include "common/api.h"

namespace velmora::areas {

std::vector<store::Migration> migrations();
// Steps recorded under another id by earlier versions.
std::vector<store::RenamedMigration> renamed_migrations();
void install(Api& api, Services& svc);

}  // namespace velmora::areas
