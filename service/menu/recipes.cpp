/*
 * Resolves a size's effective recipe and costs it. Within one RecipeReader it caches stored lines
 * per size, base lines per base and ingredients by id, so many sizes read in one transaction share
 * queries. effective() layers linked lines over base lines through own_wins, then own lines over
 * both, and appends rule lines. cost() and line_cost() convert each line into its ingredient's
 * unit through base_quantity and pass the numbers to the core costing functions. preload() batches
 * ingredient loads, and ingredient() falls back to it for a single id.
 */
#include "menu/recipes.h"

#include <set>
#include <variant>

namespace velmora::menu {

namespace {

// Parses optional decimal text such as a density or yield. Missing or empty text, or text
// std::stod rejects, gives nullopt instead of throwing.
std::optional<double> decimal_of(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  try {
    return std::stod(*text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// For example, 1500 milli gives 1.5.
double to_quantity(std::int64_t milli) { return static_cast<double>(milli) / 1000.0; }

// Own lines keep their order and come first, followed by the other lines whose ingredient no own
// line names, in their order. For example, own {milk} over others {milk, syrup} gives {milk (own),
// syrup}.
std::vector<Line> own_wins(std::vector<Line> own, const std::vector<Line>& others) {
  std::set<std::string> taken;
  for (const auto& l : own) taken.insert(l.ingredient_id);
  for (const auto& l : others)
    if (!taken.count(l.ingredient_id)) own.push_back(l);
  return own;
}

std::vector<Line> RecipeReader::stored(const std::string& size_id, const char* source) {
  // The first call for a size reads its lines of every source and caches them, unless
  // remember_lines supplied them. Later calls for either source only filter that cache, so rows
  // written afterwards are not seen by this reader.
  auto it = lines_.find(size_id);
  if (it == lines_.end()) {
    std::vector<Line> all;
    for (const auto& r : tx_.query("SELECT ingredient_id, quantity_milli, unit, source FROM recipe_lines "
                                   "WHERE size_id = ? AND org_id = ? ORDER BY sort, id",
                                   {size_id, org_}))
      all.push_back({r.text(0), r.integer(1), r.text(2), r.text(3)});
    it = lines_.emplace(size_id, std::move(all)).first;
  }
  std::vector<Line> out;
  for (const auto& l : it->second)
    if (l.source == source) out.push_back(l);
  return out;
}

const std::vector<BaseLine>& RecipeReader::base_lines(const std::string& base_id) {
  auto it = bases_.find(base_id);
  if (it != bases_.end()) return it->second;
  std::vector<BaseLine> lines;
  for (const auto& r : tx_.query("SELECT size_label, ingredient_id, quantity_milli, unit FROM recipe_base_lines "
                                 "WHERE base_id = ? AND org_id = ? ORDER BY sort, id",
                                 {base_id, org_}))
    lines.push_back({r.opt_text(0), r.text(1), r.integer(2), r.text(3)});
  // A std::map keeps references valid across later inserts, so the returned reference lasts as
  // long as the reader.
  return bases_.emplace(base_id, std::move(lines)).first->second;
}

std::vector<Line> RecipeReader::base_for(const std::string& base_id, const std::string& label) {
  const auto& lines = base_lines(base_id);
  std::set<std::string> in_column;
  // First pass: collects the ingredients that have a line in this label's column.
  for (const auto& l : lines)
    if (l.size_label && *l.size_label == label) in_column.insert(l.ingredient_id);
  std::vector<Line> out;
  for (const auto& l : lines) {
    // A labelled line applies only to its label; an every-size line applies unless that column has
    // its ingredient. For example, milk(all) 200, milk(Large) 300 and sugar(all) 10 give milk 300
    // and sugar 10 for Large, and milk 200 and sugar 10 for Small.
    bool applies = l.size_label ? *l.size_label == label : !in_column.count(l.ingredient_id);
    if (applies) out.push_back({l.ingredient_id, l.quantity_milli, l.unit, "base"});
  }
  return out;
}

std::optional<SizeRef> RecipeReader::followed_size(const std::string& item_id, const std::string& label) {
  // Among the followed item's sizes with this label, it prefers an active one, then the lowest
  // sort and id; a soft-deleted item gives nothing.
  auto r = tx_.one(
      "SELECT s.id, s.item_id, s.label, s.base_id FROM menu_item_sizes s JOIN menu_items i ON i.id = s.item_id "
      "WHERE s.item_id = ? AND s.org_id = ? AND s.label = ? AND i.deleted_at IS NULL "
      "ORDER BY s.is_active DESC, s.sort, s.id LIMIT 1",
      {item_id, org_, label});
  if (!r) return std::nullopt;
  // follows is left empty, so effective() never follows a chain beyond one item.
  return SizeRef{r->text(0), r->text(1), r->text(2), r->opt_text(3), std::nullopt};
}

std::vector<Line> RecipeReader::effective(const SizeRef& size) {
  std::vector<Line> others;
  if (size.follows)
    if (auto f = followed_size(*size.follows, size.label)) {
      // Linked lines are the followed size's own lines over its base column, all relabelled
      // 'linked'.
      auto followed = stored(f->id, "own");
      if (f->base_id) followed = own_wins(std::move(followed), base_for(*f->base_id, f->label));
      for (auto& l : followed) l.source = "linked";
      others = std::move(followed);
    }
  // A linked line beats the size's own base line for the same ingredient.
  if (size.base_id) others = own_wins(std::move(others), base_for(*size.base_id, size.label));
  auto lines = own_wins(stored(size.id, "own"), others);
  // Rule lines are appended without going through own_wins.
  for (auto& l : stored(size.id, "rule")) lines.push_back(std::move(l));
  return lines;
}

void RecipeReader::preload(const std::vector<std::string>& ids) {
  std::vector<std::string> missing;
  for (const auto& id : ids)
    if (!ingredients_.count(id)) missing.push_back(id);
  // Ids already cached, including ones found absent earlier, are not queried again.
  if (missing.empty()) return;
  auto found = inventory::load_ingredients(tx_, org_, missing);
  for (const auto& id : missing) {
    auto it = found.find(id);
    // An id the load did not return is cached as nullopt, so it is not looked up again.
    ingredients_[id] = it == found.end() ? std::nullopt : std::optional<inventory::Ingredient>(it->second);
  }
}

const inventory::Ingredient* RecipeReader::ingredient(const std::string& id) {
  preload({id});
  // preload has just cached an entry for id, found or not.
  auto& found = ingredients_[id];
  return found ? &*found : nullptr;
}

std::optional<double> RecipeReader::base_quantity(const std::string& ingredient_id, std::int64_t quantity_milli,
                                                  const std::string& unit) {
  const auto* ing = ingredient(ingredient_id);
  if (!ing) return std::nullopt;
  // The density and yield texts are parsed, and unparsable ones are passed as absent. Only a
  // double result from recipe_base_qty counts; any other alternative of the variant gives nullopt.
  auto q = core::recipe_base_qty(to_quantity(quantity_milli), unit, ing->unit, decimal_of(ing->density_g_per_ml),
                                 decimal_of(ing->yield_pct));
  if (const double* v = std::get_if<double>(&q)) return *v;
  return std::nullopt;
}

core::RecipeCost RecipeReader::cost(const std::vector<Line>& lines) {
  std::vector<std::string> ids;
  for (const auto& l : lines) ids.push_back(l.ingredient_id);
  // One batched load covers all the lines' ingredients, so the per-line lookups below hit the
  // cache.
  preload(ids);
  std::vector<core::CostLine> cost_lines;
  for (const auto& l : lines) {
    auto qty = base_quantity(l.ingredient_id, l.quantity_milli, l.unit);
    const auto* ing = ingredient(l.ingredient_id);
    // Such a line is still passed on, with no unit cost and its quantity or 0.
    if (!qty || !ing || !ing->cost_per_unit)
      cost_lines.push_back({qty.value_or(0), std::nullopt});
    else
      cost_lines.push_back({*qty, static_cast<double>(*ing->cost_per_unit)});
  }
  return core::recipe_cost(cost_lines);
}

std::optional<std::int64_t> RecipeReader::line_cost(const std::string& ingredient_id, std::int64_t quantity_milli,
                                                    const std::string& unit) {
  auto qty = base_quantity(ingredient_id, quantity_milli, unit);
  const auto* ing = ingredient(ingredient_id);
  // The same conditions as in cost() make a line's cost unknown.
  if (!qty || !ing || !ing->cost_per_unit) return std::nullopt;
  return core::line_cost(*qty, static_cast<double>(*ing->cost_per_unit));
}

}  // namespace velmora::menu
