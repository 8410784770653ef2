/*
 * Declares the menu's table descriptors, each a table name with its columns and their types, and
 * builds reusable row selects from some of them. Handlers use the descriptors to select rows,
 * shape them as JSON and insert by column name, as put_sizes does with kSizes, while other queries
 * name the same tables in raw SQL. The row selects at the end are made from the descriptors, so
 * the tables must be constructed before them.
 */
#include "menu/tables.h"

namespace velmora::menu {

// Categories hold a name with JSON translations, an image both as a URL and as JSON, and a sort
// value.
const Table kCategories("menu_categories", {{"id", Col::Text},
                                            {"org_id", Col::Text},
                                            {"name", Col::Text},
                                            {"name_translations", Col::Json},
                                            {"is_active", Col::Bool},
                                            {"image_url", Col::Text},
                                            {"image", Col::Json},
                                            {"sort", Col::Int},
                                            {"created_at", Col::Instant},
                                            {"updated_at", Col::Instant}});

// A set recipe_source_item_id marks an item that follows another item's recipe: put_recipe refuses
// to write its sizes, and the studio passes the value into every SizeRef. A set deleted_at removes
// the item from kItemRow and kSizeWithItem.
const Table kItems("menu_items", {{"id", Col::Text},
                                  {"org_id", Col::Text},
                                  {"kind", Col::Text},
                                  {"name", Col::Text},
                                  {"name_translations", Col::Json},
                                  {"description", Col::Text},
                                  {"description_translations", Col::Json},
                                  {"search_text", Col::Text},
                                  {"category_id", Col::Text},
                                  {"base_price", Col::Int},
                                  {"is_active", Col::Bool},
                                  {"image_url", Col::Text},
                                  {"image", Col::Json},
                                  {"recipe_source_item_id", Col::Text},
                                  {"recipe_steps", Col::Json},
                                  {"meal_combo_id", Col::Text},
                                  {"meal_slot_id", Col::Text},
                                  {"deleted_at", Col::Instant},
                                  {"created_at", Col::Instant},
                                  {"updated_at", Col::Instant}});

// put_sizes never deletes sizes; it only turns is_active off. base_id is the size's recipe base,
// null for none, and price is in piastres.
const Table kSizes("menu_item_sizes", {{"id", Col::Text},
                                       {"org_id", Col::Text},
                                       {"item_id", Col::Text},
                                       {"label", Col::Text},
                                       {"price", Col::Int},
                                       {"sort", Col::Int},
                                       {"is_active", Col::Bool},
                                       {"base_id", Col::Text},
                                       {"created_at", Col::Instant},
                                       {"updated_at", Col::Instant}});

// Recipe bases that a size points at through base_id. kBaseRow does not filter on is_active.
const Table kBases("recipe_bases", {{"id", Col::Text},
                                    {"org_id", Col::Text},
                                    {"name", Col::Text},
                                    {"name_ar", Col::Text},
                                    {"is_active", Col::Bool},
                                    {"created_at", Col::Instant},
                                    {"updated_at", Col::Instant}});

// A null item_id marks a shared group that put_groups can attach; a set item_id marks an item's
// private group, which the studio lists as the item's own options. min_selections, max_selections
// and is_required are the defaults that a link may override, and a set deleted_at hides the group
// from both handlers.
const Table kGroups("modifier_groups", {{"id", Col::Text},
                                        {"org_id", Col::Text},
                                        {"name", Col::Text},
                                        {"name_translations", Col::Json},
                                        {"sort", Col::Int},
                                        {"is_active", Col::Bool},
                                        {"item_id", Col::Text},
                                        {"legacy_addon_type", Col::Text},
                                        {"selection_type", Col::Text},
                                        {"min_selections", Col::Int},
                                        {"max_selections", Col::Int},
                                        {"is_required", Col::Bool},
                                        {"effect", Col::Text},
                                        {"swap_category_id", Col::Text},
                                        {"deleted_at", Col::Instant},
                                        {"created_at", Col::Instant},
                                        {"updated_at", Col::Instant}});

// Options belong to a group through group_id. The studio passes replaces_ingredient_id and
// is_default through as stored.
const Table kOptions("modifier_options", {{"id", Col::Text},
                                          {"org_id", Col::Text},
                                          {"group_id", Col::Text},
                                          {"name", Col::Text},
                                          {"name_translations", Col::Json},
                                          {"price", Col::Int},
                                          {"is_active", Col::Bool},
                                          {"is_default", Col::Bool},
                                          {"sort", Col::Int},
                                          {"replaces_ingredient_id", Col::Text},
                                          {"deleted_at", Col::Instant},
                                          {"created_at", Col::Instant},
                                          {"updated_at", Col::Instant}});

// Prices and availability per branch. The studio reads rows whose target_type is 'menu_item_size',
// treats an empty channel as in store, and accepts null in price and is_available.
const Table kOverrides("menu_price_overrides", {{"id", Col::Text},
                                                {"org_id", Col::Text},
                                                {"scope", Col::Text},
                                                {"branch_id", Col::Text},
                                                {"channel", Col::Text},
                                                {"target_type", Col::Text},
                                                {"target_id", Col::Text},
                                                {"price", Col::Int},
                                                {"is_available", Col::Bool},
                                                {"updated_at", Col::Instant}});

// Packaging rules carry three match columns, for a category id, a size label and an item id, plus
// an active flag.
const Table kPackagingRules("packaging_rules", {{"id", Col::Text},
                                                {"org_id", Col::Text},
                                                {"name", Col::Text},
                                                {"match_category_id", Col::Text},
                                                {"match_size_label", Col::Text},
                                                {"match_item_id", Col::Text},
                                                {"is_active", Col::Bool},
                                                {"created_at", Col::Instant},
                                                {"updated_at", Col::Instant}});

// The step library: a slug, a name and name_ar, a note and note_ar, an animation URL and a sort
// value.
const Table kStepPresets("recipe_step_presets", {{"id", Col::Text},
                                                 {"org_id", Col::Text},
                                                 {"slug", Col::Text},
                                                 {"name", Col::Text},
                                                 {"name_ar", Col::Text},
                                                 {"note", Col::Text},
                                                 {"note_ar", Col::Text},
                                                 {"animation_url", Col::Text},
                                                 {"sort", Col::Int}});

// Defined here, after the tables they are made from: statics of other files have no order.
const store::Sql kCategoryRow = kCategories.select("WHERE id = ? AND org_id = ?").sql();
// Unlike kCategoryRow, the item and option selects leave out rows with deleted_at set.
const store::Sql kItemRow = kItems.select("WHERE id = ? AND org_id = ? AND deleted_at IS NULL").sql();
// Matches on id and org only, so an inactive base is still found.
const store::Sql kBaseRow = kBases.select("WHERE id = ? AND org_id = ?").sql();
const store::Sql kOptionRow = kOptions.select("WHERE id = ? AND org_id = ? AND deleted_at IS NULL").sql();

}  // namespace velmora::menu
