#pragma once
// What the menu's handlers share: refusals for missing records, the reading of
// recipe lines from a body, translations that merge instead of replacing, and
// the paged answer.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"
#include "menu/lines.h"

namespace velmora::menu {

inline constexpr NotFound kNoItem{"MENU_ITEM_NOT_FOUND", "no such menu item", "الصنف غير موجود"};
inline constexpr NotFound kNoCategory{"CATEGORY_NOT_FOUND", "no such category", "الفئة غير موجودة"};
inline constexpr NotFound kNoSize{"SIZE_NOT_FOUND", "no such size", "الحجم غير موجود"};
inline constexpr NotFound kNoBase{"RECIPE_BASE_NOT_FOUND", "no such recipe base", "القاعدة غير موجودة"};
inline constexpr NotFound kNoGroup{"MODIFIER_GROUP_NOT_FOUND", "no such choice group", "المجموعة غير موجودة"};
inline constexpr NotFound kNoOption{"MODIFIER_OPTION_NOT_FOUND", "no such option", "الخيار غير موجود"};
inline constexpr NotFound kNoRule{"PACKAGING_RULE_NOT_FOUND", "no such packaging rule", "القاعدة غير موجودة"};
inline constexpr NotFound kNoCombo{"COMBO_NOT_FOUND", "no such combo", "الكومبو غير موجود"};

// Row look-ups by (id, organisation), for Scope::load and Scope::reference.
inline constexpr store::Sql kItemById =
    "SELECT id FROM menu_items WHERE id = ? AND org_id = ? AND deleted_at IS NULL AND kind = 'item'";
inline constexpr store::Sql kAnyItemById =
    "SELECT id FROM menu_items WHERE id = ? AND org_id = ? AND deleted_at IS NULL";
inline constexpr store::Sql kCategoryById = "SELECT id FROM menu_categories WHERE id = ? AND org_id = ?";
inline constexpr store::Sql kBaseById = "SELECT id FROM recipe_bases WHERE id = ? AND org_id = ?";
inline constexpr store::Sql kIngredientById = "SELECT id FROM ingredients WHERE id = ? AND org_id = ?";
inline constexpr store::Sql kGroupById =
    "SELECT id FROM modifier_groups WHERE id = ? AND org_id = ? AND deleted_at IS NULL";
inline constexpr store::Sql kOptionById =
    "SELECT id FROM modifier_options WHERE id = ? AND org_id = ? AND deleted_at IS NULL";

// The service clock as a stored instant.
std::string now_text(const Call& call);

// Translations as the body wrote them merged over the stored ones: a language
// the body names replaces the stored text, a blank text removes it, and a
// language the body leaves out keeps its stored text (so an empty object
// changes nothing).
json merge_translations(const json& stored, const json& sent);

// The recipe lines of a body: each names an ingredient of the organisation, a
// quantity above 0 (kept to thousandths) and a unit the ingredient's unit
// converts from. `path` names the list in refusals ("lines" gives
// "lines[2].quantity"). With `sized`, lines carry a size_label (null: every
// size). The same ingredient twice for one size is refused.
struct LineRules {
  bool sized = false;
};
std::vector<LineInput> read_lines(Call& call, store::Tx& tx, const json& lines, const std::string& path,
                                  LineRules rules = {});
// The body fields of one recipe line, for declarations.
fields::Fields line_fields(bool sized);

// The LIKE pattern that finds `search` inside an item's search text (lower-cased,
// wildcards escaped with a backslash); empty for an empty search.
std::string like_pattern(const std::string& search);

// The organisation's live items (alias i) in a category and matching a search,
// after `head` ("SELECT ... FROM menu_items i ").
store::Query items_where(store::Sql head, const std::string& org, const std::optional<std::string>& category,
                         const std::optional<std::string>& search);

// A page of rows: {data, total, page, per_page, total_pages}.
json page_of(json data, std::int64_t total, std::int64_t page, std::int64_t per_page);
// page and per_page from the query (per_page from 1 to max_per_page).
std::pair<std::int64_t, std::int64_t> paging(const Call& call, std::int64_t default_per_page,
                                             std::int64_t max_per_page);

// Each resource's operations.
void install_categories(Api& api, Services& svc);
void install_items(Api& api, Services& svc);
void install_sizes(Api& api, Services& svc);
void install_studio(Api& api, Services& svc);
void install_costing(Api& api, Services& svc);
void install_overrides(Api& api, Services& svc);
void install_options(Api& api, Services& svc);
void install_bases(Api& api, Services& svc);
void install_uploads(Api& api, Services& svc);

}  // namespace velmora::menu
