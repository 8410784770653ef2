/*
 * Replaces recipe lines for four kinds of owner (a size's own lines, a base, an option and a
 * packaging rule) and builds an item's search text. Each replace deletes the owner's current rows
 * within the organisation, then inserts the given lines with fresh ids and a sort counter starting
 * at zero, so stored order follows input order. The delete and the inserts share the caller's
 * transaction.
 */
#include "menu/lines.h"

#include <algorithm>

#include "common/crypto.h"

namespace velmora::menu {

void replace_own_lines(store::Tx& tx, const std::string& org, const std::string& size_id,
                       const std::vector<LineInput>& lines) {
  // Only rows whose source is 'own' are removed, so lines the size holds from any other source
  // stay untouched.
  tx.exec("DELETE FROM recipe_lines WHERE size_id = ? AND org_id = ? AND source = 'own'", {size_id, org});
  // The counter restarts at zero on every call: three input lines get sort 0, 1 and 2, whatever
  // they had before.
  std::int64_t sort = 0;
  for (const auto& l : lines)
    tx.exec("INSERT INTO recipe_lines (id, org_id, size_id, ingredient_id, quantity_milli, unit, sort, source) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 'own')",
            {crypto::uuid(), org, size_id, l.ingredient_id, l.quantity_milli, l.unit, sort++});
}

void replace_base_lines(store::Tx& tx, const std::string& org, const std::string& base_id,
                        const std::vector<LineInput>& lines) {
  tx.exec("DELETE FROM recipe_base_lines WHERE base_id = ? AND org_id = ?", {base_id, org});
  std::int64_t sort = 0;
  // store::nullable turns an unset size_label into a null column, which stands for every size.
  for (const auto& l : lines)
    tx.exec("INSERT INTO recipe_base_lines (id, org_id, base_id, size_label, ingredient_id, quantity_milli, unit, "
            "sort) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::uuid(), org, base_id, store::nullable(l.size_label), l.ingredient_id, l.quantity_milli, l.unit,
             sort++});
}

void replace_option_lines(store::Tx& tx, const std::string& org, const std::string& option_id,
                          const std::vector<LineInput>& lines) {
  tx.exec("DELETE FROM option_recipe_lines WHERE option_id = ? AND org_id = ?", {option_id, org});
  std::int64_t sort = 0;
  for (const auto& l : lines)
    tx.exec("INSERT INTO option_recipe_lines (id, org_id, option_id, size_label, ingredient_id, quantity_milli, "
            "unit, sort) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::uuid(), org, option_id, store::nullable(l.size_label), l.ingredient_id, l.quantity_milli, l.unit,
             sort++});
}

void replace_rule_lines(store::Tx& tx, const std::string& org, const std::string& rule_id,
                        const std::vector<LineInput>& lines) {
  tx.exec("DELETE FROM packaging_rule_lines WHERE rule_id = ? AND org_id = ?", {rule_id, org});
  std::int64_t sort = 0;
  for (const auto& l : lines)
    tx.exec("INSERT INTO packaging_rule_lines (id, org_id, rule_id, ingredient_id, quantity_milli, unit, sort) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {crypto::uuid(), org, rule_id, l.ingredient_id, l.quantity_milli, l.unit, sort++});
}

// Joins the name with each string translation, one per line, skipping non-string values or a
// non-object translations value; for example "Latte" with {"fr": "Café Latte"} gives "latte\ncafé
// latte".
std::string search_text(const std::string& name, const json& translations) {
  std::string text = name;
  if (translations.is_object())
    for (const auto& [lang, value] : translations.items())
      if (value.is_string()) text += "\n" + value.get<std::string>();
  // ASCII letters only: other scripts are compared as typed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return c < 128 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c); });
  return text;
}

}  // namespace velmora::menu
