/*
 * Reads the menu tables into plain structs and core views for callers elsewhere, always filtered
 * by the given organisation. Items and sizes come from list_items or find_item; size_recipe and
 * catalog_view use size_ref and RecipeReader::effective to resolve what a size actually uses.
 * Branch prices come from override_at, which reads only the row whose channel is empty.
 * catalog_view combines items, sizes, offered_groups, option lines and ingredient categories into
 * the structure core::price_line needs. convert_recipe_units rewrites stored quantities in four
 * line tables, but only where the conversion round-trips exactly.
 */
#include "menu/catalog.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include <velmora/core/units.hpp>

#include "common/errors.h"
#include "menu/recipes.h"

namespace velmora::menu {

namespace {

// Returns the "ar" entry of the translations JSON. It gives "" for null, unparsable or non-object
// JSON, and also when "ar" is missing or not a string, so {"ar":5} yields "".
std::string arabic_of(const std::optional<std::string>& translations) {
  if (!translations) return "";
  auto j = json::parse(*translations, nullptr, false);
  if (!j.is_object()) return "";
  auto it = j.find("ar");
  return it != j.end() && it->is_string() ? it->get<std::string>() : "";
}

// The column order here must match the indexes item_of reads.
constexpr store::Sql kItemColumns =
    "SELECT id, kind, name, name_translations, category_id, base_price, is_active, recipe_source_item_id "
    "FROM menu_items ";

// sizes is left empty; list_items and find_item fill it afterwards.
ItemInfo item_of(const store::Row& r) {
  return ItemInfo{r.text(0),        r.text(1), r.text(2),        arabic_of(r.opt_text(3)), r.opt_text(4),
                  r.integer(5),     r.flag(6), r.opt_text(7), {}};
}

SizeInfo size_of(const store::Row& r) {  // id, label, price, sort, is_active
  return SizeInfo{r.text(0), r.text(1), r.integer(2), r.integer(3), r.flag(4)};
}

// Converts stored thousandths to a quantity, e.g. 2500 becomes 2.5, keeping the line's unit and
// source.
UsedLine used(const Line& l) { return UsedLine{l.ingredient_id, to_quantity(l.quantity_milli), l.unit, l.source}; }

// Size and item are joined without checking deleted_at, so a size of a deleted item still
// resolves.
std::optional<SizeRef> size_ref(store::Tx& tx, const std::string& org, const std::string& size_id) {
  auto r = tx.one(
      "SELECT s.id, s.item_id, s.label, s.base_id, i.recipe_source_item_id FROM menu_item_sizes s "
      "JOIN menu_items i ON i.id = s.item_id WHERE s.id = ? AND s.org_id = ?",
      {size_id, org});
  if (!r) return std::nullopt;
  return SizeRef{r->text(0), r->text(1), r->text(2), r->opt_text(3), r->opt_text(4)};
}

// The outer nullopt means there is no override row. Inside it, a null price or availability means
// that part keeps the catalogue value.
std::optional<std::pair<std::optional<std::int64_t>, std::optional<bool>>> override_at(
    store::Tx& tx, const std::string& org, const std::string& branch, const char* target_type,
    const std::string& target_id) {
  auto r = tx.one(
      "SELECT price, is_available FROM menu_price_overrides WHERE org_id = ? AND branch_id = ? AND channel = '' "
      "AND target_type = ? AND target_id = ?",
      {org, branch, std::string(target_type), target_id});
  if (!r) return std::nullopt;
  return std::make_pair(r->opt_integer(0), r->opt_flag(1));
}

// Runs one choices query per slot. Malformed or non-array size_surcharges give no surcharges, and
// a missing key in an entry defaults to "" or 0.
std::vector<ComboSlotInfo> combo_slots(store::Tx& tx, const std::string& org, const std::string& combo_id) {
  std::vector<ComboSlotInfo> slots;
  for (const auto& r : tx.query("SELECT id, name, min_picks, max_picks, default_item_id, default_size_label "
                                "FROM combo_slots WHERE combo_id = ? AND org_id = ? ORDER BY sort, id",
                                {combo_id, org})) {
    ComboSlotInfo slot{r.text(0), r.text(1), r.integer(2), r.integer(3), r.opt_text(4), r.opt_text(5), {}};
    for (const auto& c : tx.query("SELECT id, menu_item_id, category_id, surcharge, included_size_label, "
                                  "size_surcharges FROM combo_choices WHERE slot_id = ? AND org_id = ? "
                                  "ORDER BY sort, id",
                                  {slot.id, org})) {
      ComboChoiceInfo choice{c.text(0), c.opt_text(1), c.opt_text(2), c.integer(3), c.opt_text(4), {}};
      auto extra = json::parse(c.text(5), nullptr, false);
      if (extra.is_array())
        for (const auto& e : extra)
          choice.size_surcharges.emplace_back(e.value("size_label", ""), e.value("surcharge", std::int64_t{0}));
      slot.choices.push_back(std::move(choice));
    }
    slots.push_back(std::move(slot));
  }
  return slots;
}

ComboInfo combo_of(store::Tx& tx, const std::string& org, const ItemInfo& item) {
  return ComboInfo{item.id, item.name, item.name_ar, item.category_id, item.base_price, item.is_active,
                   combo_slots(tx, org, item.id)};
}

}  // namespace

// Sizes come first in one query and are grouped by item_id. The map lookup creates an empty list
// for an item with no sizes. There is no kind filter, so combos are listed too.
std::vector<ItemInfo> list_items(store::Tx& tx, const std::string& org) {
  std::map<std::string, std::vector<SizeInfo>> sizes;
  for (const auto& r : tx.query("SELECT id, label, price, sort, is_active, item_id FROM menu_item_sizes "
                                "WHERE org_id = ? ORDER BY item_id, sort, id",
                                {org}))
    sizes[r.text(5)].push_back(size_of(r));
  std::vector<ItemInfo> out;
  for (const auto& r :
       tx.query(store::Query(kItemColumns).add("WHERE org_id = ? AND deleted_at IS NULL ORDER BY name, id", {org}))) {
    auto item = item_of(r);
    item.sizes = std::move(sizes[item.id]);
    out.push_back(std::move(item));
  }
  return out;
}

std::optional<ItemInfo> find_item(store::Tx& tx, const std::string& org, const std::string& item_id) {
  auto r = tx.one(store::Query(kItemColumns).add("WHERE id = ? AND org_id = ? AND deleted_at IS NULL", {item_id, org}));
  if (!r) return std::nullopt;
  auto item = item_of(*r);
  for (const auto& s : tx.query("SELECT id, label, price, sort, is_active FROM menu_item_sizes "
                                "WHERE item_id = ? AND org_id = ? ORDER BY sort, id",
                                {item_id, org}))
    item.sizes.push_back(size_of(s));
  return item;
}

// Starts from the catalogue price and marks the size available, then applies the branch override's
// price and availability separately when each is set.
std::optional<PriceAtBranch> size_price_at(store::Tx& tx, const std::string& org, const std::string& branch,
                                           const std::string& size_id) {
  auto r = tx.one("SELECT price FROM menu_item_sizes WHERE id = ? AND org_id = ?", {size_id, org});
  if (!r) return std::nullopt;
  PriceAtBranch out{r->integer(0), true};
  if (auto o = override_at(tx, org, branch, "menu_item_size", size_id)) {
    if (o->first) out.price = *o->first;
    if (o->second) out.available = *o->second;
  }
  return out;
}

// Gives an empty result when the size is not in this organisation.
std::vector<UsedLine> size_recipe(store::Tx& tx, const std::string& org, const std::string& size_id) {
  std::vector<UsedLine> out;
  auto ref = size_ref(tx, org, size_id);
  if (!ref) return out;
  RecipeReader reader(tx, org);
  for (const auto& l : reader.effective(*ref)) out.push_back(used(l));
  return out;
}

// Example: the lines are milk 200 for All sizes, milk 300 for Large and syrup 10 for Large. Asking
// for Large gives milk 300 and syrup 10. Asking for Small gives milk 200. With no label, only the
// All-sizes lines apply.
std::vector<UsedLine> option_recipe(store::Tx& tx, const std::string& org, const std::string& option_id,
                                    const std::optional<std::string>& size_label) {
  std::vector<BaseLine> lines;
  for (const auto& r : tx.query("SELECT size_label, ingredient_id, quantity_milli, unit FROM option_recipe_lines "
                                "WHERE option_id = ? AND org_id = ? ORDER BY sort, id",
                                {option_id, org}))
    lines.push_back({r.opt_text(0), r.text(1), r.integer(2), r.text(3)});
  // A size's column replaces the All-sizes amount of the same ingredient, as in bases.
  std::set<std::string> in_column;
  for (const auto& l : lines)
    if (size_label && l.size_label == size_label) in_column.insert(l.ingredient_id);
  std::vector<UsedLine> out;
  for (const auto& l : lines) {
    bool applies = l.size_label ? (size_label && *l.size_label == *size_label) : !in_column.count(l.ingredient_id);
    if (applies) out.push_back({l.ingredient_id, to_quantity(l.quantity_milli), l.unit, "option"});
  }
  return out;
}

// Linked groups take the link's min and required overrides, falling back to the group's own
// values; max comes only from the link. Options are active, not deleted, and ordered by sort, then
// name, then id.
std::vector<OfferedGroup> offered_groups(store::Tx& tx, const std::string& org, const std::string& item_id) {
  std::vector<OfferedGroup> out;
  auto options_of = [&](const std::string& group_id, const std::optional<std::string>& legacy,
                        const std::optional<std::set<std::string>>& included, bool private_to_item) {
    std::vector<OptionInfo> options;
    for (const auto& r : tx.query("SELECT id, name, name_translations, price, is_default, replaces_ingredient_id "
                                  "FROM modifier_options WHERE group_id = ? AND org_id = ? AND deleted_at IS NULL "
                                  "AND is_active = TRUE ORDER BY sort, name, id",
                                  {group_id, org})) {
      if (included && !included->count(r.text(0))) continue;
      options.push_back(OptionInfo{r.text(0), group_id, r.text(1), arabic_of(r.opt_text(2)), legacy, r.integer(3),
                                   true, r.flag(4), r.opt_text(5), private_to_item});
    }
    return options;
  };
  for (const auto& r : tx.query(
           "SELECT g.id, g.name, g.legacy_addon_type, g.selection_type, COALESCE(l.min_override, g.min_selections), "
           "l.max_override, COALESCE(l.is_required_override, g.is_required), COALESCE(g.effect, 'none'), "
           "l.included_option_ids FROM item_modifier_groups l JOIN modifier_groups g ON g.id = l.group_id "
           "WHERE l.item_id = ? AND l.org_id = ? AND g.deleted_at IS NULL AND g.is_active = TRUE "
           "ORDER BY l.sort, g.name",
           {item_id, org})) {
    std::optional<std::set<std::string>> included;
    // A null or non-array included_option_ids offers all options. An array restricts them to the
    // listed string ids, so an empty array leaves the group with no options.
    if (auto ids = r.opt_text(8)) {
      auto j = json::parse(*ids, nullptr, false);
      if (j.is_array()) {
        included.emplace();
        for (const auto& id : j)
          if (id.is_string()) included->insert(id.get<std::string>());
      }
    }
    OfferedGroup g{r.text(0), r.text(1), r.opt_text(2), r.text(3), r.integer(4), r.opt_integer(5), r.flag(6),
                   r.text(7), {}};
    g.options = options_of(g.group_id, g.legacy_addon_type, included, false);
    out.push_back(std::move(g));
  }
  if (auto own = tx.one("SELECT id, name FROM modifier_groups WHERE item_id = ? AND org_id = ? AND deleted_at IS NULL",
                        {item_id, org})) {
    // The item's private group always has fixed rules: multi, min 0, no max, not required, effect
    // adds. It is returned only when it has options.
    OfferedGroup g{own->text(0), own->text(1), std::nullopt, "multi", 0, std::nullopt, false, "adds", {}};
    g.options = options_of(g.group_id, std::nullopt, std::nullopt, true);
    if (!g.options.empty()) out.push_back(std::move(g));
  }
  return out;
}

std::vector<ComboInfo> list_combos(store::Tx& tx, const std::string& org) {
  std::vector<ComboInfo> out;
  for (const auto& r : tx.query(
           store::Query(kItemColumns).add("WHERE org_id = ? AND kind = 'combo' AND deleted_at IS NULL ORDER BY name, id",
                                          {org})))
    out.push_back(combo_of(tx, org, item_of(r)));
  return out;
}

std::optional<ComboInfo> find_combo(store::Tx& tx, const std::string& org, const std::string& combo_id) {
  auto r = tx.one(store::Query(kItemColumns)
                      .add("WHERE id = ? AND org_id = ? AND kind = 'combo' AND deleted_at IS NULL", {combo_id, org}));
  if (!r) return std::nullopt;
  return combo_of(tx, org, item_of(*r));
}

// Sizes, recipe lines and default_recipe_size are built first. Then groups and options follow, and
// last the base candidates, which need both the recipe ingredients and the swap options.
std::optional<core::CatalogView> catalog_view(store::Tx& tx, const std::string& org, const std::string& item_id,
                                              const std::optional<std::string>& branch) {
  auto item = find_item(tx, org, item_id);
  if (!item) return std::nullopt;
  RecipeReader reader(tx, org);
  std::map<std::string, std::string> slugs;  // ingredient category id -> slug
  for (const auto& r : tx.query("SELECT id, slug FROM ingredient_categories WHERE org_id = ?", {org}))
    slugs[r.text(0)] = r.text(1);
  auto slug_of_ingredient = [&](const std::string& id) -> std::optional<std::string> {
    const auto* ing = reader.ingredient(id);
    if (!ing) return std::nullopt;
    auto it = slugs.find(ing->category_id);
    return it == slugs.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
  // A branch override applies only to the price and only when it sets one; otherwise the option's
  // own price is used.
  auto option_price = [&](const OptionInfo& o) {
    if (branch)
      if (auto ov = override_at(tx, org, *branch, "modifier_option", o.id); ov && ov->first) return *ov->first;
    return o.price;
  };

  core::CatalogView view;
  view.item.id = item->id;
  std::vector<std::string> recipe_ingredients;
  for (const auto& s : item->sizes) {
    core::SizeView sv{s.label, s.price, s.is_active, std::nullopt};
    if (branch)
      if (auto ov = override_at(tx, org, *branch, "menu_item_size", s.id); ov && ov->first) sv.branch_price = ov->first;
    view.item.sizes.push_back(sv);
    // Inactive sizes stay in the sizes list but add nothing to the recipe or to base candidates.
    if (!s.is_active) continue;
    auto ref = size_ref(tx, org, s.id);
    for (const auto& l : reader.effective(*ref)) {
      view.item.recipe.push_back({s.label, slug_of_ingredient(l.ingredient_id), l.ingredient_id});
      recipe_ingredients.push_back(l.ingredient_id);
    }
  }
  // Computed from the sizes and recipe already placed in view.item, so it must come after the loop
  // above.
  view.item.default_recipe_size = core::default_size_label(view.item);

  std::map<std::string, std::optional<std::string>> swap_category;  // group id -> its swap category id
  for (const auto& r : tx.query("SELECT id, swap_category_id FROM modifier_groups WHERE org_id = ? AND "
                                "swap_category_id IS NOT NULL",
                                {org}))
    swap_category[r.text(0)] = r.opt_text(1);
  auto ingredient_ref = [&](const std::string& id) -> std::optional<core::IngredientRef> {
    const auto* ing = reader.ingredient(id);
    if (!ing) return std::nullopt;
    return core::IngredientRef{ing->id, ing->name, ing->unit};
  };

  std::map<std::string, std::vector<core::BaseCandidate>> candidates;  // recipe ingredient -> options pouring it
  for (const auto& g : offered_groups(tx, org, item_id)) {
    if (g.options.empty()) continue;
    // options_of gives every option in a group the same private flag, so the first option decides
    // for the whole group. Private options become optionals and not groups.
    if (g.options.front().private_to_item) {
      for (const auto& o : g.options) view.item.optionals.push_back({o.id, option_price(o), std::nullopt});
      continue;
    }
    core::GroupView gv{g.group_id, g.min, g.is_required, g.effect, g.legacy_addon_type, {}, {}};
    std::optional<std::string> category = swap_category.count(g.group_id) ? swap_category[g.group_id] : std::nullopt;
    std::optional<std::string> category_slug;
    if (category)
      if (auto it = slugs.find(*category); it != slugs.end()) category_slug = it->second;
    for (const auto& o : g.options) {
      std::int64_t price = option_price(o);
      gv.included.push_back(o.id);
      gv.options.push_back({o.id, price});
      core::OptionView ov;
      ov.id = o.id;
      ov.name = o.name;
      ov.kind = g.legacy_addon_type.value_or("option");
      ov.price = price;
      ov.group_id = g.group_id;
      ov.effect = g.effect;
      ov.swap_category_id = category;
      ov.swap_category_slug = category_slug;
      if (o.replaces_ingredient_id) ov.replaces = ingredient_ref(*o.replaces_ingredient_id);
      for (const auto& r : tx.query("SELECT size_label, ingredient_id FROM option_recipe_lines WHERE option_id = ? "
                                    "AND org_id = ? ORDER BY sort, id",
                                    {o.id, org})) {
        auto ref = ingredient_ref(r.text(1));
        if (!ref) continue;
        // Labelled lines go to sized and unlabelled ones to ingredients. Lines whose ingredient
        // the reader cannot find are skipped.
        if (auto label = r.opt_text(0))
          ov.sized.push_back({*label, ref->id, ref->name, ref->unit});
        else
          ov.ingredients.push_back({ref->name, ref->unit, ref->id});
      }
      // The ingredient an option pours is the one it replaces, otherwise its first All-sizes
      // ingredient. Only options of swaps groups become candidates.
      std::optional<std::string> pours = o.replaces_ingredient_id;
      if (!pours && !ov.ingredients.empty()) pours = ov.ingredients.front().id;
      if (g.effect == "swaps" && pours)
        candidates[*pours].push_back({o.id, o.name, ov.kind, price, g.group_id, category});
      view.options.push_back(std::move(ov));
    }
    view.item.groups.push_back(std::move(gv));
  }
  // Bases follow the order in which each recipe ingredient first appears across active sizes, one
  // entry per ingredient that has candidates.
  std::set<std::string> seen;
  for (const auto& id : recipe_ingredients)
    if (seen.insert(id).second && candidates.count(id)) view.item.bases.push_back({id, candidates[id]});
  return view;
}

// Slot and choice sort values are their positions counted from 0, not the stored sort columns.
core::ComboView combo_view(const ComboInfo& combo) {
  core::ComboView v{combo.id, combo.price, combo.is_active, {}};
  std::int64_t slot_sort = 0;
  for (const auto& s : combo.slots) {
    core::SlotView sv{s.id, s.name, slot_sort++, s.min, s.max, s.default_item_id, s.default_size_label, {}};
    std::int64_t choice_sort = 0;
    for (const auto& c : s.choices) {
      core::ChoiceView cv{c.id, c.menu_item_id, c.category_id, c.surcharge, c.included_size_label, {}, choice_sort++};
      for (const auto& [label, amount] : c.size_surcharges) cv.size_surcharges.push_back({label, amount});
      sv.choices.push_back(std::move(cv));
    }
    v.slots.push_back(std::move(sv));
  }
  return v;
}

// Example with 1000 g per kg: 250 g, stored as 250000, becomes 0.25 kg, stored as 250, and
// converting back gives 250000, so the line is rewritten. 1.5 g becomes 0.0015 kg, which rounds to
// 1 or 2 thousandths, and neither converts back to 1500, so the line keeps g.
std::int64_t convert_recipe_units(store::Tx& tx, const std::string& org, const std::string& ingredient_id,
                                  const std::string& from, const std::string& to) {
  // The quantity in `to`, when it is exact in thousandths (converting back gives the same amount).
  auto exact = [&](std::int64_t milli) -> std::optional<std::int64_t> {
    auto there = core::convert(to_quantity(milli), from, to);
    const double* q = std::get_if<double>(&there);
    // A result that is not a double means the units do not convert. A result that rounds to zero
    // or below is also refused.
    if (!q) return std::nullopt;
    auto converted = static_cast<std::int64_t>(std::llround(*q * 1000.0));
    if (converted <= 0) return std::nullopt;
    auto back = core::convert(to_quantity(converted), to, from);
    const double* b = std::get_if<double>(&back);
    if (!b || std::llround(*b * 1000.0) != milli) return std::nullopt;
    return converted;
  };
  std::int64_t changed = 0;
  // The select binds org, ingredient and from; the update binds quantity, to, row id and org.
  // changed adds up what each update's exec returns.
  auto rewrite = [&](store::Sql select, store::Sql update) {
    for (const auto& r : tx.query(select, {org, ingredient_id, from}))
      if (auto q = exact(r.integer(1))) changed += tx.exec(update, {*q, to, r.text(0), org});
  };
  rewrite("SELECT id, quantity_milli FROM recipe_lines WHERE org_id = ? AND ingredient_id = ? AND unit = ?",
          "UPDATE recipe_lines SET quantity_milli = ?, unit = ? WHERE id = ? AND org_id = ?");
  rewrite("SELECT id, quantity_milli FROM recipe_base_lines WHERE org_id = ? AND ingredient_id = ? AND unit = ?",
          "UPDATE recipe_base_lines SET quantity_milli = ?, unit = ? WHERE id = ? AND org_id = ?");
  rewrite("SELECT id, quantity_milli FROM option_recipe_lines WHERE org_id = ? AND ingredient_id = ? AND unit = ?",
          "UPDATE option_recipe_lines SET quantity_milli = ?, unit = ? WHERE id = ? AND org_id = ?");
  rewrite("SELECT id, quantity_milli FROM packaging_rule_lines WHERE org_id = ? AND ingredient_id = ? AND unit = ?",
          "UPDATE packaging_rule_lines SET quantity_milli = ?, unit = ? WHERE id = ? AND org_id = ?");
  return changed;
}

// These look up by exact English name among records that are not deleted. demo_option considers
// only shared options, not any item's private ones.
std::string demo_item(store::Tx& tx, const std::string& org, const std::string& name) {
  auto r = tx.one("SELECT id FROM menu_items WHERE org_id = ? AND name = ? AND deleted_at IS NULL", {org, name});
  if (!r) throw std::logic_error("the demo menu has no item " + name);
  return r->text(0);
}

std::string demo_size(store::Tx& tx, const std::string& org, const std::string& item_name, const std::string& label) {
  auto r = tx.one("SELECT s.id FROM menu_item_sizes s JOIN menu_items i ON i.id = s.item_id "
                  "WHERE i.org_id = ? AND i.name = ? AND i.deleted_at IS NULL AND s.label = ?",
                  {org, item_name, label});
  if (!r) throw std::logic_error("the demo menu has no size " + label + " of " + item_name);
  return r->text(0);
}

std::string demo_option(store::Tx& tx, const std::string& org, const std::string& name) {
  auto r = tx.one("SELECT o.id FROM modifier_options o JOIN modifier_groups g ON g.id = o.group_id "
                  "WHERE o.org_id = ? AND o.name = ? AND o.deleted_at IS NULL AND g.item_id IS NULL",
                  {org, name});
  if (!r) throw std::logic_error("the demo menu has no option " + name);
  return r->text(0);
}

}  // namespace velmora::menu
