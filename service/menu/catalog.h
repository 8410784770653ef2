#pragma once
// The menu as other areas read it (sales, stock, reports, seeders), without
// knowing how the menu stores it. Every function reads within the caller's
// transaction and sees only the organisation it is given; ids of another
// organisation are treated as missing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velmora/core/combos.hpp>
#include <velmora/core/pricing.hpp>

#include "store/database.h"

namespace velmora::menu {

struct SizeInfo {
  std::string id;
  std::string label;  // "one_size" for an item without named sizes
  std::int64_t price = 0;  // piastres, the catalogue price
  std::int64_t sort = 0;
  bool is_active = true;
};

struct ItemInfo {
  std::string id;
  std::string kind;  // "item" or "combo"
  std::string name;
  std::string name_ar;  // empty when there is no Arabic name
  std::optional<std::string> category_id;
  std::int64_t base_price = 0;  // piastres; a combo's price
  bool is_active = true;
  std::optional<std::string> recipe_source_item_id;
  std::vector<SizeInfo> sizes;  // every size, in order (combos have none)
};

// One line of what a sale uses, in the line's own unit.
struct UsedLine {
  std::string ingredient_id;
  double quantity = 0;  // to thousandths
  std::string unit;     // g, kg, ml, l, pcs
  std::string source;   // own, linked, base, rule (sizes); option (options)
};

struct OptionInfo {
  std::string id;
  std::string group_id;
  std::string name;
  std::string name_ar;
  std::optional<std::string> legacy_addon_type;  // the add-on type of its group
  std::int64_t price = 0;
  bool is_active = true;
  bool is_default = false;
  std::optional<std::string> replaces_ingredient_id;  // swap options
  bool private_to_item = false;  // one of the item's own options
};

// A group an item offers, with the item's rules and the options it includes.
struct OfferedGroup {
  std::string group_id;
  std::string name;
  std::optional<std::string> legacy_addon_type;
  std::string selection_type;  // single | multi
  std::int64_t min = 0;
  std::optional<std::int64_t> max;  // null: no limit
  bool is_required = false;
  std::string effect;  // none | adds | swaps
  std::vector<OptionInfo> options;  // the active options the item includes, in order
};

struct ComboChoiceInfo {
  std::string id;
  std::optional<std::string> menu_item_id;
  std::optional<std::string> category_id;
  std::int64_t surcharge = 0;
  std::optional<std::string> included_size_label;
  std::vector<std::pair<std::string, std::int64_t>> size_surcharges;  // label, piastres
};

struct ComboSlotInfo {
  std::string id;
  std::string name;
  std::int64_t min = 0, max = 1;
  std::optional<std::string> default_item_id;
  std::optional<std::string> default_size_label;
  std::vector<ComboChoiceInfo> choices;
};

struct ComboInfo {
  std::string id;
  std::string name;
  std::string name_ar;
  std::optional<std::string> category_id;
  std::int64_t price = 0;
  bool is_active = true;
  std::vector<ComboSlotInfo> slots;
};

// Items and combos that are not deleted, by name.
std::vector<ItemInfo> list_items(store::Tx& tx, const std::string& org_id);
std::optional<ItemInfo> find_item(store::Tx& tx, const std::string& org_id, const std::string& item_id);

struct PriceAtBranch {
  std::int64_t price = 0;  // the branch's in-store price, else the catalogue price
  bool available = true;   // false when the branch hides the size
};
// A size as sold at a branch; nullopt when the size is not the organisation's.
std::optional<PriceAtBranch> size_price_at(store::Tx& tx, const std::string& org_id, const std::string& branch_id,
                                           const std::string& size_id);

// What one sale of the size uses: its own lines, the lines of the item it
// follows, its base's lines and its packaging lines (see menu/recipes.h).
std::vector<UsedLine> size_recipe(store::Tx& tx, const std::string& org_id, const std::string& size_id);
// What choosing the option adds for a size with this label (its lines for that
// size, else its All-sizes lines). Swap options answer their one line.
std::vector<UsedLine> option_recipe(store::Tx& tx, const std::string& org_id, const std::string& option_id,
                                    const std::optional<std::string>& size_label);

// The groups the item offers, in the item's order, then its private options as one group.
std::vector<OfferedGroup> offered_groups(store::Tx& tx, const std::string& org_id, const std::string& item_id);

std::vector<ComboInfo> list_combos(store::Tx& tx, const std::string& org_id);
std::optional<ComboInfo> find_combo(store::Tx& tx, const std::string& org_id, const std::string& combo_id);

// The core's pricing view of one item (sizes, recipe with swap categories,
// base candidates, groups, options with their lines, private options as
// optionals), with the branch's prices when a branch is given. Feed it to
// core::price_line; nullopt for a missing item.
std::optional<core::CatalogView> catalog_view(store::Tx& tx, const std::string& org_id, const std::string& item_id,
                                              const std::optional<std::string>& branch_id = std::nullopt);
// The core's view of a combo, for core::combo_quote.
core::ComboView combo_view(const ComboInfo& combo);

// After an ingredient's unit changes from `from` to `to`: every recipe line of
// it written in `from` (sizes, bases, options, packaging rules) is rewritten in
// `to` when the converted quantity is exact to thousandths; a line that would
// lose precision keeps its unit (costing converts it either way). Answers the
// lines rewritten.
std::int64_t convert_recipe_units(store::Tx& tx, const std::string& org_id, const std::string& ingredient_id,
                                  const std::string& from, const std::string& to);

// The demo shop's records by English name (throw std::logic_error when missing).
std::string demo_item(store::Tx& tx, const std::string& org_id, const std::string& name);
std::string demo_size(store::Tx& tx, const std::string& org_id, const std::string& item_name,
                      const std::string& label);
std::string demo_option(store::Tx& tx, const std::string& org_id, const std::string& name);

}  // namespace velmora::menu
