#pragma once
// Item and option pricing as the tills ring it up: the unit price of a size (with branch
// overrides), the charge of each picked option (swap families, swaps priced over the
// recipe's base), and the optional extras. Combos price their picks with the same rules.
//
// Record contract (what the menu editor and the tills call with). A field marked
// "required" must be present and not null; "optional" may be absent or null; a list
// marked "[]" may be absent or null and then means empty. Money and whole numbers are
// whole numbers of magnitude at most 2^53 - 1; fractional values fail the call.
//
//   CatalogView     item: ItemView required; options: [OptionView] []
//   ItemView        id: text required; branch_price: money optional; sizes: [SizeView]
//                   required; default_recipe_size: text optional; recipe: [RecipeLine] [];
//                   bases: [BaseCandidates] []; optionals: [OptionalView] [];
//                   groups: [GroupView] []
//   SizeView        label: text required; price: money optional; is_active: boolean
//                   optional (absent is false); branch_price: money optional
//   RecipeLine      size_label: text required; category, ingredient_id: text optional
//   BaseCandidates  ingredient_id: text required; candidates: [BaseCandidate] []
//   BaseCandidate   option_id, name, kind: text required; price: money required;
//                   group_id, swap_category_id: text optional
//   OptionalView    id: text required; price: money required; size_label: text optional
//   GroupView       id: text required; min: whole optional (0); is_required: boolean
//                   optional (false); effect, legacy_type: text optional; included:
//                   [text] []; options: [GroupOption] []   (read for shape only)
//   GroupOption     id: text required; price: money required
//   OptionView      id, name, kind: text required; price: money required; group_id,
//                   effect, swap_category_id, swap_category_slug: text optional;
//                   replaces: IngredientRef optional; ingredients: [IngredientLine] [];
//                   sized: [SizedLine] []
//   IngredientRef   id, name, unit: text required
//   IngredientLine  name, unit: text required; id: text optional
//   SizedLine       size_label, id, name, unit: text required
//   Selection       size_label: text optional; options: [Pick] []; optionals: [text] []
//   Pick            id: text required; quantity: whole optional (absent or below 1 is 1)
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <velmora/core/result.hpp>

namespace velmora::core {

struct SizeView {
  std::string label;
  std::optional<std::int64_t> price;
  bool is_active = false;
  std::optional<std::int64_t> branch_price;
};

struct RecipeLine {
  std::string size_label;
  std::optional<std::string> category;
  std::optional<std::string> ingredient_id;
};

struct BaseCandidate {
  std::string option_id;
  std::string name;
  std::string kind;
  std::int64_t price = 0;
  std::optional<std::string> group_id;
  std::optional<std::string> swap_category_id;
};

struct BaseCandidates {
  std::string ingredient_id;
  std::vector<BaseCandidate> candidates;
};

struct OptionalView {
  std::string id;
  std::int64_t price = 0;
  std::optional<std::string> size_label;
};

struct GroupOption {
  std::string id;
  std::int64_t price = 0;
};

// Travels with the item for the ordering screens; no price reads it.
struct GroupView {
  std::string id;
  std::int64_t min = 0;
  bool is_required = false;
  std::optional<std::string> effect;
  std::optional<std::string> legacy_type;
  std::vector<std::string> included;
  std::vector<GroupOption> options;
};

struct ItemView {
  std::string id;
  std::optional<std::int64_t> branch_price;
  std::vector<SizeView> sizes;
  std::optional<std::string> default_recipe_size;
  std::vector<RecipeLine> recipe;
  std::vector<BaseCandidates> bases;
  std::vector<OptionalView> optionals;
  std::vector<GroupView> groups;
};

struct IngredientRef {
  std::string id;
  std::string name;
  std::string unit;
};

struct IngredientLine {
  std::string name;
  std::string unit;
  std::optional<std::string> id;
};

struct SizedLine {
  std::string size_label;
  std::string id;
  std::string name;
  std::string unit;
};

struct OptionView {
  std::string id;
  std::string name;
  std::string kind;
  std::int64_t price = 0;
  std::optional<std::string> group_id;
  std::optional<std::string> effect;
  std::optional<std::string> swap_category_id;
  std::optional<std::string> swap_category_slug;
  std::optional<IngredientRef> replaces;
  std::vector<IngredientLine> ingredients;
  std::vector<SizedLine> sized;
};

struct CatalogView {
  ItemView item;
  std::vector<OptionView> options;
};

struct Pick {
  std::string id;
  std::optional<std::int64_t> quantity;
};

struct Selection {
  std::optional<std::string> size_label;
  std::vector<Pick> options;
  std::vector<std::string> optionals;
};

struct SwapTarget {
  std::string slug;
  std::optional<std::string> category_id;
  std::string family;
};

struct BaseOver {
  std::string id;
  std::string name;
  std::int64_t price = 0;
};

struct PricedOption {
  std::string id;
  std::int64_t quantity = 1;
  std::int64_t unit_price = 0;
  bool is_swap = false;
  bool is_base = false;
  bool has_ingredients = false;
  std::optional<SwapTarget> target;
  std::optional<std::string> base_ingredient;
  std::optional<IngredientLine> replacement;  // `replaces`, or the first ingredient line
  std::optional<BaseOver> over;
};

struct PricedOptional {
  std::string id;
  std::int64_t price = 0;
};

enum class PriceNoteKind : std::uint8_t { collapsed_family, optional_not_found, optional_size_mismatch };

struct PriceNote {
  PriceNoteKind kind = PriceNoteKind::collapsed_family;
  std::string id;                         // the optional's id (not for collapsed_family)
  std::optional<std::string> size_label;  // the optional's own size (size mismatch only)
};

struct PricedOptions {
  std::vector<PricedOption> options;
  std::vector<PricedOptional> optionals;
  std::int64_t option_total = 0;
  std::int64_t optional_total = 0;
  std::vector<PriceNote> notes;
};

struct PricedLine {
  std::int64_t unit_price = 0;
  PricedOptions priced;
};

enum class PriceErrorKind : std::uint8_t { no_priced_size, unknown_option };

struct PriceError {
  PriceErrorKind kind = PriceErrorKind::no_priced_size;
  std::string id;  // the unknown option's id
  bool operator==(const PriceError&) const = default;
};

template <class T>
using Priced = std::variant<T, PriceError>;

// The label of the lowest-priced active size with a catalogue price (the first among
// equals); nullopt when there is none.
std::optional<std::string> default_size_label(const ItemView& item);

Priced<std::int64_t> unit_price(const ItemView& item, const std::optional<std::string>& size_label);

// Totals beyond the whole-number range fail with "expected a whole number in range".
Result<Priced<PricedOptions>> price_options(const CatalogView& catalogue, const Selection& selection);
Result<Priced<PricedLine>> price_line(const CatalogView& catalogue, const Selection& selection);

// One unit of the option as if it alone were picked; nullopt when it is not in the catalogue.
Result<std::optional<std::int64_t>> option_charge(const CatalogView& catalogue,
                                                 const std::optional<std::string>& size_label,
                                                 std::string_view option_id);

}  // namespace velmora::core
