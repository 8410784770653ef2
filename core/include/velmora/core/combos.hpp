#pragma once
// Combos: one fixed price for a set of slots. A quote checks the picks, prices them with the
// item rules, and splits the combo price over the picked items so that sales per item can
// be reported; the shares always add up to the combo price exactly.
//
// Record contract (as in pricing.hpp: "required", "optional" may be absent or null, "[]" a
// list that may be absent or null and then is empty):
//
//   ComboView     id: text required; price: money required; is_active: boolean optional
//                 (false); slots: [SlotView] []; windows: [Window] []   (carried, not checked)
//   SlotView      id: text required; name: text optional; sort: whole optional (0);
//                 min, max: whole required; default_item_id, default_size_label: text
//                 optional; choices: [ChoiceView] []
//   ChoiceView    id, menu_item_id, category_id: text optional; surcharge: money optional (0);
//                 included_size_label: text optional; size_surcharges: [SizeSurcharge] [];
//                 sort: whole optional (0)
//   SizeSurcharge size_label: text required; surcharge: money required
//   Window        branch_id: text optional; weekdays: 32-bit whole optional; starts_at,
//                 ends_at, valid_from, valid_to: text optional
//   PickIn        slot_id: text required; view: CatalogView required; category_id: text
//                 optional; selection: Selection optional; quantity: whole optional (1)
//   MenuChoice    surcharge: money optional (0); sizes: [MenuSize] []
//   MenuSize      label: text required; extra: money required
//   PickShape     quantity, surcharge_unit, extras_unit: whole required
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <velmora/core/cart.hpp>
#include <velmora/core/pricing.hpp>
#include <velmora/core/result.hpp>

namespace velmora::core {

struct SizeSurcharge {
  std::string size_label;
  std::int64_t surcharge = 0;
};

struct ChoiceView {
  std::optional<std::string> id;
  std::optional<std::string> menu_item_id;
  std::optional<std::string> category_id;
  std::int64_t surcharge = 0;
  std::optional<std::string> included_size_label;
  std::vector<SizeSurcharge> size_surcharges;
  std::int64_t sort = 0;
};

struct SlotView {
  std::string id;
  std::optional<std::string> name;
  std::int64_t sort = 0;
  std::int64_t min = 0;
  std::int64_t max = 0;
  std::optional<std::string> default_item_id;
  std::optional<std::string> default_size_label;
  std::vector<ChoiceView> choices;
};

struct ComboView {
  std::string id;
  std::int64_t price = 0;
  bool is_active = false;
  std::vector<SlotView> slots;
};

struct PickIn {
  std::string slot_id;
  CatalogView view;
  std::optional<std::string> category_id;
  Selection selection;
  std::int64_t quantity = 1;
};

struct PartQuote {
  std::int64_t pick_index = 0;
  std::string slot_id;
  std::string menu_item_id;
  std::optional<std::string> size_label;
  std::optional<std::string> included_size_label;
  std::int64_t pick_quantity = 0;
  std::int64_t quantity = 0;
  std::int64_t unit_price = 0;
  std::int64_t share_unit = 0;
  std::int64_t surcharge_unit = 0;
  std::int64_t combo_share = 0;
  std::int64_t combo_surcharge = 0;
  std::int64_t line_total = 0;
  PricedOptions options;
  std::int64_t extras_unit = 0;
  std::int64_t addons_total = 0;
};

struct ComboQuote {
  std::int64_t price = 0;
  std::int64_t quantity = 1;
  std::int64_t unit_total = 0;
  std::int64_t list_unit = 0;
  std::int64_t saving_unit = 0;
  std::vector<PartQuote> parts;
};

enum class ComboRefusalKind : std::uint8_t { unknown_slot, bad_quantity, not_allowed, too_few, too_many, price };

struct ComboRefusal {
  ComboRefusalKind kind = ComboRefusalKind::unknown_slot;
  std::string slot_id;       // all but `price`
  std::string menu_item_id;  // not_allowed, price
  std::int64_t bound = 0;    // min (too_few) or max (too_many)
  std::int64_t got = 0;      // too_few, too_many
  PriceError error;          // price
};

using ComboOutcome = std::variant<ComboQuote, ComboRefusal>;

// The first refusal found, in the order: picks (slot, quantity, acceptance), slot counts,
// pricing. Figures beyond the whole-number range fail with "expected a whole number in range".
Result<ComboOutcome> combo_quote(const ComboView& combo, const std::vector<PickIn>& picks, std::int64_t quantity);

// An item-specific choice wins over a category choice wherever it stands.
const ChoiceView* combo_choice_for(const SlotView& slot, std::string_view menu_item_id,
                                   const std::optional<std::string>& category_id);

struct MenuSize {
  std::string label;
  std::int64_t extra = 0;
};

struct MenuChoice {
  std::int64_t surcharge = 0;
  std::vector<MenuSize> sizes;
};

Result<std::int64_t> combo_choice_extra(const MenuChoice& choice, const std::optional<std::string>& size_label);
Result<std::int64_t> combo_extras(const std::vector<PickShape>& picks);

}  // namespace velmora::core
