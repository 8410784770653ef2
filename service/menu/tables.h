#pragma once
// The menu tables' columns, declared once for every handler that reads or writes them.
#include "common/rows.h"

namespace velmora::menu {

extern const Table kCategories;
extern const Table kItems;
extern const Table kSizes;
extern const Table kBases;
extern const Table kGroups;
extern const Table kOptions;
extern const Table kOverrides;
extern const Table kPackagingRules;
extern const Table kStepPresets;

// One row of a table by (id, organisation), every column.
extern const store::Sql kCategoryRow;
extern const store::Sql kItemRow;  // items and combos that are not deleted
extern const store::Sql kBaseRow;
extern const store::Sql kOptionRow;  // options that are not deleted

}  // namespace velmora::menu
