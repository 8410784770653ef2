/*
 * Rewrites the packaging lines (source 'rule') of an organisation's active item sizes from its
 * active packaging rules, inside the caller's transaction. It loads every active rule and its
 * lines once. For each active size of a live 'item' it picks the matching rule with the highest
 * specificity. It skips sizes whose own lines share an ingredient with any rule, and replaces a
 * size's rule lines only when they differ from the winner's. It returns counts of sizes seen,
 * matched, skipped and rewritten.
 */
#include "menu/packaging_apply.h"

#include <map>
#include <set>
#include <tuple>

#include "common/crypto.h"

namespace velmora::menu {

int specificity(const RuleMatch& r) {
  // An item outranks a category, which outranks nothing, and naming a size label adds one within
  // each. For example, item + label gives 6, category alone gives 3 and an empty match gives 1.
  if (r.item_id) return r.size_label ? 6 : 5;
  if (r.category_id) return r.size_label ? 4 : 3;
  return r.size_label ? 2 : 1;
}

bool matches(const RuleMatch& r, const std::string& item_id, const std::optional<std::string>& category_id,
             const std::string& size_label) {
  if (r.item_id && *r.item_id != item_id) return false;
  // Both sides are optionals, so a rule that names a category never matches an item whose category
  // is null.
  if (r.category_id && category_id != r.category_id) return false;
  if (r.size_label && *r.size_label != size_label) return false;
  return true;
}

namespace {

struct Rule {
  std::string id;
  RuleMatch match;
  std::vector<std::tuple<std::string, std::int64_t, std::string>> lines;  // ingredient, milli, unit
};

}  // namespace

ApplyCounts apply_packaging_rules(store::Tx& tx, const std::string& org) {
  std::vector<Rule> rules;  // oldest first, so the first best match wins a tie
  for (const auto& r : tx.query("SELECT id, match_item_id, match_category_id, match_size_label FROM packaging_rules "
                                "WHERE org_id = ? AND is_active = TRUE ORDER BY created_at, id",
                                {org}))
    rules.push_back({r.text(0), {r.opt_text(1), r.opt_text(2), r.opt_text(3)}, {}});
  // Holds every ingredient used by any active rule, not only the winner's; the manual check below
  // tests a size's own lines against this set.
  std::set<std::string> rule_ingredients;
  for (auto& rule : rules)
    for (const auto& l : tx.query("SELECT ingredient_id, quantity_milli, unit FROM packaging_rule_lines "
                                  "WHERE rule_id = ? AND org_id = ? ORDER BY sort, id",
                                  {rule.id, org})) {
      rule.lines.emplace_back(l.text(0), l.integer(1), l.text(2));
      rule_ingredients.insert(l.text(0));
    }

  ApplyCounts counts;
  for (const auto& s : tx.query("SELECT s.id, s.item_id, i.category_id, s.label FROM menu_item_sizes s "
                                "JOIN menu_items i ON i.id = s.item_id WHERE s.org_id = ? AND s.is_active = TRUE "
                                "AND i.deleted_at IS NULL AND i.kind = 'item' ORDER BY s.item_id, s.sort",
                                {org})) {
    std::string size_id = s.text(0), item_id = s.text(1), label = s.text(3);
    auto category = s.opt_text(2);
    ++counts.sizes_seen;
    // The strict > keeps the earlier rule on a tie, so with rules loaded oldest first the oldest
    // of the most specific matches wins.
    const Rule* winner = nullptr;
    for (const auto& rule : rules)
      if (matches(rule.match, item_id, category, label) &&
          (!winner || specificity(rule.match) > specificity(winner->match)))
        winner = &rule;
    // Counted even when the size is skipped below as manual.
    if (winner) ++counts.sizes_with_rule;

    bool manual = false;
    for (const auto& l : tx.query("SELECT ingredient_id FROM recipe_lines WHERE size_id = ? AND org_id = ? AND "
                                  "source = 'own'",
                                  {size_id, org}))
      manual = manual || rule_ingredients.count(l.text(0)) != 0;
    if (manual) {
      ++counts.sizes_with_manual_packaging;
      continue;
    }

    // Tuples compare field by field and in order, so current equals wanted only when ingredient,
    // quantity, unit, rule id and line order all match. A switch to another rule with identical
    // lines still counts as a change.
    std::vector<std::tuple<std::string, std::int64_t, std::string, std::string>> current, wanted;
    // COALESCE turns a null rule_id into '' so it can be read as text.
    for (const auto& l : tx.query("SELECT ingredient_id, quantity_milli, unit, COALESCE(rule_id, '') FROM recipe_lines "
                                  "WHERE size_id = ? AND org_id = ? AND source = 'rule' ORDER BY sort, id",
                                  {size_id, org}))
      current.emplace_back(l.text(0), l.integer(1), l.text(2), l.text(3));
    if (winner)
      for (const auto& [ingredient, milli, unit] : winner->lines) wanted.emplace_back(ingredient, milli, unit, winner->id);
    // With no winner and no rule lines, both lists are empty and the size is skipped. With no
    // winner but leftover rule lines, the size falls through and those lines are deleted.
    if (current == wanted) continue;
    ++counts.sizes_changed;
    tx.exec("DELETE FROM recipe_lines WHERE size_id = ? AND org_id = ? AND source = 'rule'", {size_id, org});
    // Rule lines are numbered 1000, 1001, … in the winner's line order, and each insert gets a
    // fresh id because the old rows are gone.
    std::int64_t sort = 1000;  // after the own lines
    for (const auto& [ingredient, milli, unit, rule_id] : wanted)
      tx.exec("INSERT INTO recipe_lines (id, org_id, size_id, ingredient_id, quantity_milli, unit, sort, source, "
              "rule_id) VALUES (?, ?, ?, ?, ?, ?, ?, 'rule', ?)",
              {crypto::uuid(), org, size_id, ingredient, milli, unit, sort++, rule_id});
  }
  return counts;
}

}  // namespace velmora::menu
