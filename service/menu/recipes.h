#pragma once
// What a sale of one size uses: the resolver every reader of recipes shares
// (costing, the studio, the dry run, other areas through catalog.h), and the
// cost of a set of lines by the core's rules.
//
// A size's effective recipe, in this order:
//   own     the size's own lines;
//   linked  when the item follows another item's recipe, that item's own and base
//           lines for the size with the same label;
//   base    the lines of the size's recipe base: the base's column for the size's
//           label replaces its All-sizes line of the same ingredient;
//   rule    the lines packaging rules put into the size.
// An own line replaces a linked or base line of the same ingredient.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velmora/core/costing.hpp>

#include "inventory/ingredients.h"
#include "store/database.h"

namespace velmora::menu {

struct Line {
  std::string ingredient_id;
  std::int64_t quantity_milli = 0;  // thousandths of `unit`
  std::string unit;
  std::string source;  // own, linked, base, rule
};

// The parts of a size the resolver needs.
struct SizeRef {
  std::string id;
  std::string item_id;
  std::string label;
  std::optional<std::string> base_id;
  std::optional<std::string> follows;  // the item's recipe_source_item_id
};

struct BaseLine {
  std::optional<std::string> size_label;  // null: every size
  std::string ingredient_id;
  std::int64_t quantity_milli = 0;
  std::string unit;
};

// Reads recipes within one transaction, keeping what several sizes share
// (bases, followed items, ingredients) for the life of the reader.
class RecipeReader {
 public:
  RecipeReader(store::Tx& tx, std::string org_id) : tx_(tx), org_(std::move(org_id)) {}

  std::vector<Line> effective(const SizeRef& size);
  // Takes a size's stored lines (every source) read in bulk, so stored() need not read them.
  void remember_lines(const std::string& size_id, std::vector<Line> lines) { lines_[size_id] = std::move(lines); }
  // The size's stored lines of one source ("own" or "rule").
  std::vector<Line> stored(const std::string& size_id, const char* source);
  const std::vector<BaseLine>& base_lines(const std::string& base_id);
  // A base's lines as they apply to a size with this label.
  std::vector<Line> base_for(const std::string& base_id, const std::string& label);
  // The followed item's size with this label, if it has one.
  std::optional<SizeRef> followed_size(const std::string& item_id, const std::string& label);

  // The ingredient (loaded once), or null when it is not in the organisation's catalogue.
  const inventory::Ingredient* ingredient(const std::string& id);
  // Loads these ingredients in one go (for a page of sizes).
  void preload(const std::vector<std::string>& ingredient_ids);

  // The line in its ingredient's unit (core recipe_base_qty); nullopt when the
  // units do not convert or the ingredient is unknown.
  std::optional<double> base_quantity(const std::string& ingredient_id, std::int64_t quantity_milli,
                                      const std::string& unit);
  // The core's recipe_cost of the lines; a line that does not convert, or whose
  // ingredient has no cost, leaves the cost incomplete.
  core::RecipeCost cost(const std::vector<Line>& lines);
  // One line's cost in piastres (core line_cost), when it can be known.
  std::optional<std::int64_t> line_cost(const std::string& ingredient_id, std::int64_t quantity_milli,
                                        const std::string& unit);

  store::Tx& tx() { return tx_; }
  const std::string& org() const { return org_; }

 private:
  store::Tx& tx_;
  std::string org_;
  std::map<std::string, std::vector<BaseLine>> bases_;
  std::map<std::string, std::vector<Line>> lines_;  // a size's stored lines, every source
  std::map<std::string, std::optional<inventory::Ingredient>> ingredients_;
};

// Merges own lines over other lines: a line of another source whose ingredient an
// own line names is dropped.
std::vector<Line> own_wins(std::vector<Line> own, const std::vector<Line>& others);

// Quantities on the wire: thousandths to a decimal number and back.
double to_quantity(std::int64_t milli);

}  // namespace velmora::menu
