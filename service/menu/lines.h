#pragma once
// Writing recipe lines: a size's own lines, a base's lines, an option's lines and
// a packaging rule's lines are each replaced whole, in the order given.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/errors.h"
#include "store/database.h"

namespace velmora::menu {

struct LineInput {
  std::string ingredient_id;
  std::int64_t quantity_milli = 0;
  std::string unit;
  std::optional<std::string> size_label;  // bases and options: null for every size
};

void replace_own_lines(store::Tx& tx, const std::string& org, const std::string& size_id,
                       const std::vector<LineInput>& lines);
void replace_base_lines(store::Tx& tx, const std::string& org, const std::string& base_id,
                        const std::vector<LineInput>& lines);
void replace_option_lines(store::Tx& tx, const std::string& org, const std::string& option_id,
                          const std::vector<LineInput>& lines);
void replace_rule_lines(store::Tx& tx, const std::string& org, const std::string& rule_id,
                        const std::vector<LineInput>& lines);

// The lower-cased names an item is found by.
std::string search_text(const std::string& name, const json& translations);

}  // namespace velmora::menu
