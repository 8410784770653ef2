#pragma once
// The organisation's inventory settings: the stock-count variance tolerance.
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::inventory {

std::vector<store::Migration> settings_migrations();
void install_settings(Api& api);

// The tolerance in percent as exact decimal text: the stored one, else "10".
std::string variance_threshold(store::Tx& tx, const std::string& org_id);

}  // namespace velmora::inventory
