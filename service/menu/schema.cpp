#include "menu/schema.h"

namespace velmora::menu {

// Quantities of recipe lines are kept in thousandths of their unit (quantity_milli),
// so that sums and comparisons are exact; the answers give them back as decimals.
std::vector<store::Migration> menu_migrations() {
  return {
      {"0100-menu-catalogue",
       {"CREATE TABLE menu_categories ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " name TEXT NOT NULL,"
        " name_translations TEXT NOT NULL DEFAULT '{}',"
        " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
        " image_url TEXT,"
        " image TEXT,"
        // the POS order of the categories
        " sort BIGINT NOT NULL DEFAULT 0,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)",
        "CREATE INDEX menu_categories_by_org ON menu_categories (org_id, sort)",

        "CREATE TABLE recipe_bases ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " name TEXT NOT NULL,"
        " name_ar TEXT,"
        " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)",
        "CREATE INDEX recipe_bases_by_org ON recipe_bases (org_id, name)",
        "CREATE TABLE recipe_base_lines ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " base_id TEXT NOT NULL REFERENCES recipe_bases(id) ON DELETE CASCADE,"
        // null: every size; a label: that size only, in place of the every-size line
        " size_label TEXT,"
        " ingredient_id TEXT NOT NULL REFERENCES ingredients(id),"
        " quantity_milli BIGINT NOT NULL CHECK (quantity_milli > 0),"
        " unit TEXT NOT NULL,"
        " sort BIGINT NOT NULL DEFAULT 0)",
        "CREATE INDEX recipe_base_lines_by_base ON recipe_base_lines (base_id, sort)",
        "CREATE INDEX recipe_base_lines_by_ingredient ON recipe_base_lines (org_id, ingredient_id)",

        // Items and combos (kind 'combo': a price for slots, no recipe of its own).
        "CREATE TABLE menu_items ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " kind TEXT NOT NULL DEFAULT 'item' CHECK (kind IN ('item', 'combo')),"
        " name TEXT NOT NULL,"
        " name_translations TEXT NOT NULL DEFAULT '{}',"
        " description TEXT,"
        " description_translations TEXT NOT NULL DEFAULT '{}',"
        // the names lower-cased, for searching the same way on every store
        " search_text TEXT NOT NULL,"
        " category_id TEXT REFERENCES menu_categories(id) ON DELETE SET NULL,"
        " base_price BIGINT NOT NULL DEFAULT 0 CHECK (base_price >= 0),"
        " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
        " image_url TEXT,"
        " image TEXT,"
        // the item whose recipe this one follows, size by size (same labels)
        " recipe_source_item_id TEXT REFERENCES menu_items(id) ON DELETE SET NULL,"
        // the preparation steps shown on the till, as a JSON list
        " recipe_steps TEXT NOT NULL DEFAULT '[]',"
        // "make it a meal": the combo and the slot this item fills
        " meal_combo_id TEXT REFERENCES menu_items(id) ON DELETE SET NULL,"
        " meal_slot_id TEXT,"
        // soft delete: past orders keep pointing at the item
        " deleted_at TEXT,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)",
        "CREATE INDEX menu_items_by_org ON menu_items (org_id, name, id)",
        "CREATE INDEX menu_items_by_category ON menu_items (org_id, category_id)",
        "CREATE INDEX menu_items_by_source ON menu_items (recipe_source_item_id)",

        "CREATE TABLE menu_item_sizes ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " item_id TEXT NOT NULL REFERENCES menu_items(id) ON DELETE CASCADE,"
        " label TEXT NOT NULL,"
        " price BIGINT NOT NULL CHECK (price >= 0),"
        " sort BIGINT NOT NULL DEFAULT 0,"
        " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
        " base_id TEXT REFERENCES recipe_bases(id) ON DELETE SET NULL,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)",
        "CREATE INDEX menu_item_sizes_by_item ON menu_item_sizes (item_id, sort)",
        "CREATE INDEX menu_item_sizes_by_base ON menu_item_sizes (org_id, base_id)",

        // A size's own lines, and the lines packaging rules put there (source 'rule').
        "CREATE TABLE recipe_lines ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " size_id TEXT NOT NULL REFERENCES menu_item_sizes(id) ON DELETE CASCADE,"
        " ingredient_id TEXT NOT NULL REFERENCES ingredients(id),"
        " quantity_milli BIGINT NOT NULL CHECK (quantity_milli > 0),"
        " unit TEXT NOT NULL,"
        " sort BIGINT NOT NULL DEFAULT 0,"
        " source TEXT NOT NULL DEFAULT 'own' CHECK (source IN ('own', 'rule')),"
        " rule_id TEXT)",
        "CREATE INDEX recipe_lines_by_size ON recipe_lines (size_id, sort)",
        "CREATE INDEX recipe_lines_by_ingredient ON recipe_lines (org_id, ingredient_id)",

        // Choice groups; add-ons are the options of groups with a legacy add-on type.
        "CREATE TABLE modifier_groups ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " name TEXT NOT NULL,"
        " name_translations TEXT NOT NULL DEFAULT '{}',"
        " sort BIGINT NOT NULL DEFAULT 0,"
        " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
        // the private options of one item (never listed as a group)
        " item_id TEXT REFERENCES menu_items(id) ON DELETE CASCADE,"
        " legacy_addon_type TEXT,"
        " selection_type TEXT NOT NULL DEFAULT 'multi' CHECK (selection_type IN ('single', 'multi')),"
        " min_selections BIGINT NOT NULL DEFAULT 0,"
        " max_selections BIGINT,"
        " is_required BOOLEAN NOT NULL DEFAULT FALSE,"
        " effect TEXT CHECK (effect IS NULL OR effect IN ('none', 'adds', 'swaps')),"
        " swap_category_id TEXT REFERENCES ingredient_categories(id),"
        " deleted_at TEXT,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)",
        "CREATE INDEX modifier_groups_by_org ON modifier_groups (org_id, sort)",
        "CREATE UNIQUE INDEX modifier_groups_legacy_type ON modifier_groups (org_id, legacy_addon_type)",
        "CREATE UNIQUE INDEX modifier_groups_item_options ON modifier_groups (org_id, item_id)",

        "CREATE TABLE modifier_options ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " group_id TEXT NOT NULL REFERENCES modifier_groups(id) ON DELETE CASCADE,"
        " name TEXT NOT NULL,"
        " name_translations TEXT NOT NULL DEFAULT '{}',"
        " price BIGINT NOT NULL DEFAULT 0 CHECK (price >= 0),"
        " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
        " is_default BOOLEAN NOT NULL DEFAULT FALSE,"
        " sort BIGINT NOT NULL DEFAULT 0,"
        // the ingredient a swap option pours in place of the drink's own
        " replaces_ingredient_id TEXT REFERENCES ingredients(id),"
        " deleted_at TEXT,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)",
        "CREATE INDEX modifier_options_by_group ON modifier_options (group_id, sort)",

        "CREATE TABLE option_recipe_lines ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " option_id TEXT NOT NULL REFERENCES modifier_options(id) ON DELETE CASCADE,"
        // null: every size
        " size_label TEXT,"
        " ingredient_id TEXT NOT NULL REFERENCES ingredients(id),"
        " quantity_milli BIGINT NOT NULL CHECK (quantity_milli > 0),"
        " unit TEXT NOT NULL,"
        " sort BIGINT NOT NULL DEFAULT 0)",
        "CREATE INDEX option_recipe_lines_by_option ON option_recipe_lines (option_id, sort)",
        "CREATE INDEX option_recipe_lines_by_ingredient ON option_recipe_lines (org_id, ingredient_id)",

        // The groups an item offers, with the item's own rules.
        "CREATE TABLE item_modifier_groups ("
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " item_id TEXT NOT NULL REFERENCES menu_items(id) ON DELETE CASCADE,"
        " group_id TEXT NOT NULL REFERENCES modifier_groups(id) ON DELETE CASCADE,"
        " sort BIGINT NOT NULL DEFAULT 0,"
        " min_override BIGINT,"
        // null: as many as there are
        " max_override BIGINT,"
        " is_required_override BOOLEAN,"
        // a JSON list of option ids; null: every option of the group
        " included_option_ids TEXT,"
        " PRIMARY KEY (item_id, group_id))",
        "CREATE INDEX item_modifier_groups_by_group ON item_modifier_groups (org_id, group_id)",

        // Branch prices and availability, in store ('' channel) or per delivery channel.
        "CREATE TABLE menu_price_overrides ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " scope TEXT NOT NULL CHECK (scope IN ('branch', 'branch_channel')),"
        " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
        " channel TEXT NOT NULL DEFAULT '',"
        " target_type TEXT NOT NULL CHECK (target_type IN ('menu_item_size', 'modifier_option', 'menu_item')),"
        " target_id TEXT NOT NULL,"
        " price BIGINT CHECK (price IS NULL OR price >= 0),"
        " is_available BOOLEAN,"
        " updated_at TEXT NOT NULL)",
        "CREATE UNIQUE INDEX menu_price_overrides_key ON menu_price_overrides "
        "(org_id, branch_id, channel, target_type, target_id)",
        "CREATE INDEX menu_price_overrides_by_target ON menu_price_overrides (org_id, target_type, target_id)",

        "CREATE TABLE packaging_rules ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " name TEXT NOT NULL,"
        " match_category_id TEXT,"
        " match_size_label TEXT,"
        " match_item_id TEXT,"
        " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)",
        "CREATE INDEX packaging_rules_by_org ON packaging_rules (org_id, created_at)",
        "CREATE TABLE packaging_rule_lines ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " rule_id TEXT NOT NULL REFERENCES packaging_rules(id) ON DELETE CASCADE,"
        " ingredient_id TEXT NOT NULL REFERENCES ingredients(id),"
        " quantity_milli BIGINT NOT NULL CHECK (quantity_milli > 0),"
        " unit TEXT NOT NULL,"
        " sort BIGINT NOT NULL DEFAULT 0)",
        "CREATE INDEX packaging_rule_lines_by_rule ON packaging_rule_lines (rule_id, sort)",

        // A combo's slots, their choices and its sales windows.
        "CREATE TABLE combo_slots ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " combo_id TEXT NOT NULL REFERENCES menu_items(id) ON DELETE CASCADE,"
        " name TEXT NOT NULL,"
        " name_translations TEXT NOT NULL DEFAULT '{}',"
        " min_picks BIGINT NOT NULL CHECK (min_picks >= 0),"
        " max_picks BIGINT NOT NULL CHECK (max_picks >= 1),"
        " default_item_id TEXT REFERENCES menu_items(id) ON DELETE SET NULL,"
        " default_size_label TEXT,"
        " sort BIGINT NOT NULL DEFAULT 0)",
        "CREATE INDEX combo_slots_by_combo ON combo_slots (combo_id, sort)",
        "CREATE TABLE combo_choices ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " slot_id TEXT NOT NULL REFERENCES combo_slots(id) ON DELETE CASCADE,"
        " menu_item_id TEXT REFERENCES menu_items(id) ON DELETE CASCADE,"
        " category_id TEXT REFERENCES menu_categories(id) ON DELETE CASCADE,"
        " surcharge BIGINT NOT NULL DEFAULT 0,"
        " included_size_label TEXT,"
        // a JSON list of {size_label, surcharge}
        " size_surcharges TEXT NOT NULL DEFAULT '[]',"
        " sort BIGINT NOT NULL DEFAULT 0,"
        " CHECK ((menu_item_id IS NULL) <> (category_id IS NULL)))",
        "CREATE INDEX combo_choices_by_slot ON combo_choices (slot_id, sort)",
        "CREATE TABLE combo_windows ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " combo_id TEXT NOT NULL REFERENCES menu_items(id) ON DELETE CASCADE,"
        " branch_id TEXT REFERENCES branches(id) ON DELETE CASCADE,"
        " weekdays BIGINT NOT NULL DEFAULT 127,"
        " starts_at TEXT,"
        " ends_at TEXT,"
        " valid_from TEXT,"
        " valid_to TEXT,"
        " sort BIGINT NOT NULL DEFAULT 0)",
        "CREATE INDEX combo_windows_by_combo ON combo_windows (combo_id, sort)",

        // The library of preparation steps the till plays while a drink is made.
        "CREATE TABLE recipe_step_presets ("
        " id TEXT PRIMARY KEY,"
        " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
        " slug TEXT NOT NULL,"
        " name TEXT NOT NULL,"
        " name_ar TEXT,"
        " note TEXT,"
        " note_ar TEXT,"
        " animation_url TEXT NOT NULL,"
        " sort BIGINT NOT NULL DEFAULT 0)",
        "CREATE UNIQUE INDEX recipe_step_presets_slug ON recipe_step_presets (org_id, slug)"}},
      // The live items of an organisation in name order, read from the index alone (counting
      // a menu and finding a page of it no longer touch the rows). Child rows are found by
      // their parent and the organisation together, so a read of many parents at once is
      // never planned as a scan of the organisation's rows.
      {"0101-menu-read-indexes",
       {"CREATE INDEX menu_items_live_by_name ON menu_items (org_id, deleted_at, name, id)",
        "DROP INDEX menu_item_sizes_by_item",
        "CREATE INDEX menu_item_sizes_by_item ON menu_item_sizes (item_id, org_id, sort)",
        "DROP INDEX recipe_lines_by_size",
        "CREATE INDEX recipe_lines_by_size ON recipe_lines (size_id, org_id, sort)",
        "DROP INDEX recipe_base_lines_by_base",
        "CREATE INDEX recipe_base_lines_by_base ON recipe_base_lines (base_id, org_id, sort)",
        "DROP INDEX option_recipe_lines_by_option",
        "CREATE INDEX option_recipe_lines_by_option ON option_recipe_lines (option_id, org_id, sort)",
        "DROP INDEX modifier_options_by_group",
        "CREATE INDEX modifier_options_by_group ON modifier_options (group_id, org_id, sort)",
        "CREATE INDEX item_modifier_groups_by_item ON item_modifier_groups (item_id, org_id, sort)",
        "DROP INDEX packaging_rule_lines_by_rule",
        "CREATE INDEX packaging_rule_lines_by_rule ON packaging_rule_lines (rule_id, org_id, sort)",
        "DROP INDEX combo_slots_by_combo",
        "CREATE INDEX combo_slots_by_combo ON combo_slots (combo_id, org_id, sort)",
        "DROP INDEX combo_choices_by_slot",
        "CREATE INDEX combo_choices_by_slot ON combo_choices (slot_id, org_id, sort)"}},
  };
}

}  // namespace velmora::menu
