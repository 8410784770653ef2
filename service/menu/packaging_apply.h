#pragma once
// Packaging rules put cups, lids and straws into sizes. A rule matches sizes by
// item, category and size label (each empty = any); the most specific matching
// rule wins, in this order: item + size, item, category + size, category, size,
// every size; between equally specific rules the older one wins.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.h"

namespace velmora::menu {

struct RuleMatch {
  std::optional<std::string> item_id;
  std::optional<std::string> category_id;
  std::optional<std::string> size_label;
};

// 6 for item + size down to 1 for every size.
int specificity(const RuleMatch& rule);
bool matches(const RuleMatch& rule, const std::string& item_id, const std::optional<std::string>& category_id,
             const std::string& size_label);

struct ApplyCounts {
  std::int64_t sizes_seen = 0;
  std::int64_t sizes_with_rule = 0;
  std::int64_t sizes_changed = 0;
  std::int64_t sizes_with_manual_packaging = 0;
};

// Writes the winning rule's lines (source 'rule') into every active size of the
// organisation's items and removes rule lines no rule gives any more. A size
// whose own lines use an ingredient that an active rule uses has hand-entered
// packaging and is left alone.
ApplyCounts apply_packaging_rules(store::Tx& tx, const std::string& org_id);

}  // namespace velmora::menu
