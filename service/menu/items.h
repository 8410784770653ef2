#pragma once
// Reading and writing menu items where more than one operation needs it.
#include <string>

#include "common/errors.h"
#include "store/database.h"

namespace velmora::menu {

// The item record: its columns, `sizes` (active, in order), `all_sizes`,
// `allowed_addon_ids` (the add-ons it offers), `meal` and `linked_copy_ids`.
json item_record(store::Tx& tx, const std::string& org, const std::string& item_id);

// Stops following another item's recipe: each size takes the lines it followed
// (the followed size's own and base lines) as its own, beside lines of its own.
// Answers whether every size found a size to follow.
bool unlink_recipe(store::Tx& tx, const std::string& org, const std::string& item_id, const std::string& now);

// Keeps an item's base_price at its cheapest active size.
void refresh_base_price(store::Tx& tx, const std::string& org, const std::string& item_id);

}  // namespace velmora::menu
