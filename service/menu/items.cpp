// Menu items: the list, create, read, edit, delete and duplicate.
#include "menu/items.h"

#include <set>

#include "common/crypto.h"
#include "menu/handlers.h"
#include "menu/recipes.h"
#include "menu/tables.h"

namespace velmora::menu {

namespace {

using namespace fields;

// The fields of one size in a create body; the price is required and counted in piastres.
const Fields kSizeFields = {text("label").required().max(60), piastres("price").required(), whole("sort"),
                            boolean("is_active")};

// The edit body: nothing here is required, so a patch may send any subset of these fields.
const Fields kItemFields = {
    text("name").max(120),
    translations("name_translations").max(120),
    text("description").max(2000).nullable(),
    translations("description_translations").max(2000),
    id("category_id").nullable(),
    piastres("base_price"),
    boolean("is_active"),
    text("image_url").max(2000).nullable(),
    id("recipe_source_item_id").nullable(),
};

// A copy of the edit fields with name made required, plus the organisation the scope reads from
// the body and an optional list of sizes.
const Fields kItemCreate = [] {
  Fields f = kItemFields;
  for (auto& r : f)
    if (r.name() == "name") r.required();
  f.push_back(id("org_id"));
  f.push_back(list_of("sizes", kSizeFields));
  return f;
}();

// The item a path names, as a row of kItems.
json load_item(Call& call, store::Tx& tx) {
  return kItems.json_of(call.scope.load(tx, kItemRow, call.param("itemId"), kNoItem));
}

// A recipe source must be another item of the organisation that follows no one,
// and an item that others follow cannot start following.
void check_source(Call& call, store::Tx& tx, const std::string& item_id, const json& source) {
  // A null source clears the link and needs no check.
  if (source.is_null()) return;
  std::string id = source.get<std::string>();
  // kItemById matches only live rows of kind 'item' in the organisation.
  call.scope.reference(tx, kItemById, id, "recipe_source_item_id");
  auto chain = [] {
    return Problem{"chain", "must be an item that follows no other recipe", "يجب أن يكون صنفًا لا يتبع وصفة أخرى", {}};
  };
  if (id == item_id) throw invalid("recipe_source_item_id", chain());
  // A source that itself follows another item is refused, so a follow chain is at most one step
  // long.
  auto r = tx.one("SELECT recipe_source_item_id FROM menu_items WHERE id = ? AND org_id = ?", {id, call.scope.org()});
  if (r && !r->is_null(0)) throw invalid("recipe_source_item_id", chain());
  // The item being edited must have no live followers; a freshly made id on create has none.
  if (tx.one("SELECT id FROM menu_items WHERE recipe_source_item_id = ? AND org_id = ? AND deleted_at IS NULL LIMIT 1",
             {item_id, call.scope.org()}))
    throw invalid("recipe_source_item_id", chain());
}

// Labels are compared exactly, so "Large" and "large" both pass. For labels [S, M, S], the refusal
// names sizes[2].label.
void check_sizes(const json& sizes) {
  std::set<std::string> labels;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    if (!labels.insert(sizes[i].at("label").get<std::string>()).second)
      throw invalid("sizes[" + std::to_string(i) + "].label", duplicate_problem(sizes[i]["label"].get<std::string>()));
}

void list_items(Call& call) {
  // per_page defaults to 50 and may go up to 500.
  auto [page, per_page] = paging(call, 50, 500);
  auto category = call.query("category_id");
  auto search = call.query("search");
  auto kind = call.query("kind");
  auto active = call.query_flag("is_active");
  // The count and the id query share these filters, so total matches the rows that page through.
  auto filtered = [&](store::Sql head) {
    auto q = items_where(head, call.scope.org(), category, search);
    q.add_if(kind && !kind->empty(), "AND i.kind = ?", {kind.value_or("")});
    // The active filter applies only when the flag is given; without it, items of both states are
    // listed.
    q.add_if(active.has_value(), "AND i.is_active = ?", {active.value_or(true)});
    return q;
  };
  json data = json::array();
  std::int64_t total = 0;
  call.svc.db.read([&](store::Tx& tx) {
    // COUNT(*) always returns one row, so the dereference holds even when nothing matches.
    total = tx.one(filtered("SELECT COUNT(*) FROM menu_items i "))->integer(0);
    // The page's ids from the index, then each row by its id.
    auto q = filtered("SELECT i.id FROM menu_items i ");
    // Ordering by id after name keeps pages stable when names repeat. Page 3 at 50 per page skips
    // 100 rows.
    q.add(" ORDER BY i.name, i.id LIMIT ? OFFSET ?", {per_page, (page - 1) * per_page});
    for (const auto& found : tx.query(q)) {
      json row = kItems.json_of(*tx.one(kItemRow, {found.text(0), call.scope.org()}));
      // search_text only serves the LIKE filter and is left out of replies.
      row.erase("search_text");
      row["sizes"] = json::array();
      // The list shows active sizes only; item_record also returns inactive ones.
      for (const auto& s : tx.query(kSizes.select("WHERE item_id = ? AND org_id = ? AND is_active = TRUE ORDER BY sort, id",
                                                  {row["id"].get<std::string>(), call.scope.org()})))
        row["sizes"].push_back(kSizes.json_of(s));
      data.push_back(std::move(row));
    }
  });
  call.reply(page_of(std::move(data), total, page, per_page));
}

void post_item(Call& call) {
  const json& f = call.fields();
  std::string now = now_text(call);
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    if (f.contains("category_id") && !f["category_id"].is_null())
      call.scope.reference(tx, kCategoryById, f["category_id"].get<std::string>(), "category_id");
    std::string id = crypto::uuid();
    // The new id is checked as the follower; it can have no followers yet.
    if (f.contains("recipe_source_item_id")) check_source(call, tx, id, f["recipe_source_item_id"]);
    json sizes = f.value("sizes", json::array());
    // An item without sizes sells at one price.
    if (sizes.empty()) sizes.push_back({{"label", "one_size"}, {"price", f.value("base_price", 0)}});
    // Duplicate labels are refused before any row is inserted.
    check_sizes(sizes);
    json names = f.value("name_translations", json::object());
    kItems.insert(tx, {{"id", id},
                       {"org_id", org},
                       {"kind", "item"},
                       {"name", f.at("name")},
                       {"name_translations", names},
                       {"description", f.value("description", json(nullptr))},
                       {"description_translations", f.value("description_translations", json::object())},
                       {"search_text", search_text(f.at("name").get<std::string>(), names)},
                       {"category_id", f.value("category_id", json(nullptr))},
                       {"base_price", f.value("base_price", 0)},
                       {"is_active", f.value("is_active", true)},
                       {"image_url", f.value("image_url", json(nullptr))},
                       {"recipe_source_item_id", f.value("recipe_source_item_id", json(nullptr))},
                       {"recipe_steps", json::array()},
                       {"created_at", now},
                       {"updated_at", now}});
    std::int64_t sort = 0;
    for (const auto& s : sizes) {
      // A size without its own sort takes its position in the list, so three unsorted sizes get 0,
      // 1 and 2.
      kSizes.insert(tx, {{"id", crypto::uuid()}, {"org_id", org}, {"item_id", id}, {"label", s.at("label")},
                         {"price", s.at("price")}, {"sort", s.value("sort", sort)}, {"is_active", s.value("is_active", true)},
                         {"created_at", now}, {"updated_at", now}});
      ++sort;
    }
    // base_price then becomes the cheapest active size, so sizes at 2500 and 1800 store 1800
    // regardless of the sent base_price.
    refresh_base_price(tx, org, id);
    created = item_record(tx, org, id);
  });
  call.reply(201, created);
}

void get_item(Call& call) {
  json out;
  call.svc.db.read([&](store::Tx& tx) {
    // kAnyItemById has no kind filter, so a row of any kind can be read here.
    std::string id = call.scope.load(tx, kAnyItemById, call.param("itemId"), kNoItem).text(0);
    out = item_record(tx, call.scope.org(), id);
  });
  call.reply(out);
}

void patch_item(Call& call) {
  std::string now = now_text(call);
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    json row = load_item(call, tx);
    std::string id = row["id"];
    // A copy, because the translation fields and image are rewritten below.
    json f = call.fields();
    if (f.contains("category_id") && !f["category_id"].is_null())
      call.scope.reference(tx, kCategoryById, f["category_id"].get<std::string>(), "category_id");
    if (f.contains("recipe_source_item_id")) {
      // Clearing an existing link first copies the followed recipe into this item's own lines, so
      // the item keeps its recipe; check_source then sees null and returns.
      if (f["recipe_source_item_id"].is_null() && !row["recipe_source_item_id"].is_null()) {
        unlink_recipe(tx, org, id, now);
        row["recipe_source_item_id"] = nullptr;
      }
      check_source(call, tx, id, f["recipe_source_item_id"]);
    }
    for (const char* key : {"name_translations", "description_translations"})
      if (f.contains(key)) f[key] = merge_translations(row[key], call.raw_body()[key]);
    // Removing the image removes its processed variants too.
    if (f.contains("image_url") && f["image_url"].is_null()) f["image"] = nullptr;
    // Sent fields overwrite the stored row; fields not sent keep their stored values.
    row.update(f);
    // Recomputed on every patch, since the name or its translations may have changed.
    row["search_text"] = search_text(row["name"].get<std::string>(), row["name_translations"]);
    row["updated_at"] = now;
    kItems.update(tx, row, "WHERE id = ? AND org_id = ?", {id, org});
    if (f.contains("base_price")) {
      // A single-price item keeps its one size at the price it is given.
      auto sizes = tx.query("SELECT id, label FROM menu_item_sizes WHERE item_id = ? AND org_id = ? AND is_active = TRUE",
                            {id, org});
      // Only a lone active size labelled "one_size" takes the sent price; items with several sizes
      // keep their size prices.
      if (sizes.size() == 1 && sizes[0].text(1) == "one_size")
        tx.exec("UPDATE menu_item_sizes SET price = ?, updated_at = ? WHERE id = ? AND org_id = ?",
                {f["base_price"].get<std::int64_t>(), now, sizes[0].text(0), org});
      // With sizes at 1800 and 2500, a patched base_price of 3000 is replaced by 1800.
      refresh_base_price(tx, org, id);
    }
    out = item_record(tx, org, id);
  });
  call.reply(out);
}

void delete_item(Call& call) {
  std::string now = now_text(call);
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // Items of any kind can be deleted, not only those of kind 'item'.
    std::string id = call.scope.load(tx, kAnyItemById, call.param("itemId"), kNoItem).text(0);
    // Items following this one keep what they followed as their own recipe.
    for (const auto& r : tx.query("SELECT id FROM menu_items WHERE recipe_source_item_id = ? AND org_id = ? "
                                  "AND deleted_at IS NULL",
                                  {id, org}))
      unlink_recipe(tx, org, r.text(0), now);
    // Rows that name this one as their meal_combo_id lose both their combo and their slot.
    tx.exec("UPDATE menu_items SET meal_combo_id = NULL, meal_slot_id = NULL WHERE meal_combo_id = ? AND org_id = ?",
            {id, org});
    // A soft delete: the row stays, marked deleted and inactive; its sizes and recipe lines are
    // left in place.
    tx.exec("UPDATE menu_items SET deleted_at = ?, is_active = FALSE, updated_at = ? WHERE id = ? AND org_id = ?",
            {now, now, id, org});
  });
  call.reply({{"deleted", true}});
}

void duplicate_item(Call& call) {
  std::string now = now_text(call);
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    json row = load_item(call, tx);
    // row keeps recipe_source_item_id, so a copy of a follower follows the same source; followers
    // of the original do not follow the copy.
    std::string from = row["id"], to = crypto::uuid();
    row["id"] = to;
    row["name"] = row["name"].get<std::string>() + " (copy)";
    // The Arabic suffix is added only when an Arabic name exists.
    if (row["name_translations"].contains("ar"))
      row["name_translations"]["ar"] = row["name_translations"]["ar"].get<std::string>() + " (نسخة)";
    row["search_text"] = search_text(row["name"].get<std::string>(), row["name_translations"]);
    // The copy belongs to no meal, even if the original did.
    row["meal_combo_id"] = nullptr;
    row["meal_slot_id"] = nullptr;
    row["created_at"] = now;
    row["updated_at"] = now;
    kItems.insert(tx, row);
    std::map<std::string, std::string> size_ids;
    // Every size is copied, inactive ones included; size_ids maps each old id to its new one for
    // the override copy below.
    for (const auto& s : tx.query(kSizes.select("WHERE item_id = ? AND org_id = ? ORDER BY sort, id", {from, org}))) {
      json size = kSizes.json_of(s);
      std::string new_id = crypto::uuid();
      size_ids[size["id"]] = new_id;
      size["id"] = new_id;
      size["item_id"] = to;
      size["created_at"] = now;
      size["updated_at"] = now;
      kSizes.insert(tx, size);
      // Each size's recipe lines are copied as stored, including their source and rule_id.
      for (const auto& l : tx.query("SELECT ingredient_id, quantity_milli, unit, sort, source, rule_id FROM recipe_lines "
                                    "WHERE size_id = ? AND org_id = ?",
                                    {s.text(0), org}))
        tx.exec("INSERT INTO recipe_lines (id, org_id, size_id, ingredient_id, quantity_milli, unit, sort, source, "
                "rule_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {crypto::uuid(), org, new_id, l.text(0), l.integer(1), l.text(2), l.integer(3), l.text(4),
                 store::nullable(l.opt_text(5))});
    }
    // Links to shared groups are copied row for row and point at the same groups, not at copies of
    // them.
    tx.exec("INSERT INTO item_modifier_groups (org_id, item_id, group_id, sort, min_override, max_override, "
            "is_required_override, included_option_ids) SELECT org_id, ?, group_id, sort, min_override, max_override, "
            "is_required_override, included_option_ids FROM item_modifier_groups WHERE item_id = ? AND org_id = ?",
            {to, from, org});
    // At most one group owned by this item is copied, with its live options and each option's
    // recipe lines under new ids.
    if (auto own = tx.one(kGroups.select("WHERE item_id = ? AND org_id = ? AND deleted_at IS NULL", {from, org}))) {
      json group = kGroups.json_of(*own);
      std::string group_id = crypto::uuid();
      std::string old_group = group["id"];
      group["id"] = group_id;
      group["item_id"] = to;
      kGroups.insert(tx, group);
      for (const auto& o : tx.query(kOptions.select("WHERE group_id = ? AND org_id = ? AND deleted_at IS NULL",
                                                    {old_group, org}))) {
        json option = kOptions.json_of(o);
        std::string option_id = crypto::uuid();
        std::string old_option = option["id"];
        option["id"] = option_id;
        option["group_id"] = group_id;
        kOptions.insert(tx, option);
        std::vector<LineInput> lines;
        for (const auto& l : tx.query("SELECT ingredient_id, quantity_milli, unit, size_label FROM option_recipe_lines "
                                      "WHERE option_id = ? AND org_id = ? ORDER BY sort, id",
                                      {old_option, org}))
          lines.push_back({l.text(0), l.integer(1), l.text(2), l.opt_text(3)});
        replace_option_lines(tx, org, option_id, lines);
      }
    }
    // Overrides that target one of the old sizes are copied onto the matching new size.
    for (const auto& [old_size, new_size] : size_ids)
      for (const auto& o : tx.query(kOverrides.select("WHERE org_id = ? AND target_type = 'menu_item_size' AND "
                                                      "target_id = ?",
                                                      {org, old_size}))) {
        json copy = kOverrides.json_of(o);
        copy["id"] = crypto::uuid();
        copy["target_id"] = new_size;
        copy["updated_at"] = now;
        kOverrides.insert(tx, copy);
      }
    out = item_record(tx, org, to);
  });
  call.reply(201, out);
}

}  // namespace

void refresh_base_price(store::Tx& tx, const std::string& org, const std::string& item_id) {
  // COALESCE keeps the current base_price when no size is active, since MIN over no rows is NULL.
  tx.exec("UPDATE menu_items SET base_price = COALESCE((SELECT MIN(price) FROM menu_item_sizes WHERE item_id = ? AND "
          "org_id = ? AND is_active = TRUE), base_price) WHERE id = ? AND org_id = ?",
          {item_id, org, item_id, org});
}

// Returns false when some active size has no counterpart of the same label in the source; that
// size's lines stay as they were, but the link is still cleared.
bool unlink_recipe(store::Tx& tx, const std::string& org, const std::string& item_id, const std::string& now) {
  auto source = tx.one("SELECT recipe_source_item_id FROM menu_items WHERE id = ? AND org_id = ?", {item_id, org});
  // An item that follows nothing needs no change and reports success.
  if (!source || source->is_null(0)) return true;
  RecipeReader reader(tx, org);
  bool all_found = true;
  for (const auto& s : tx.query("SELECT id, label FROM menu_item_sizes WHERE item_id = ? AND org_id = ? AND is_active = TRUE",
                                {item_id, org})) {
    auto followed = reader.followed_size(source->text(0), s.text(1));
    if (!followed) {
      all_found = false;
      continue;
    }
    auto lines = reader.stored(followed->id, "own");
    // The followed size's own lines are combined with its base's lines for that label by own_wins.
    if (followed->base_id) lines = own_wins(std::move(lines), reader.base_for(*followed->base_id, followed->label));
    // This size's stored own lines are passed to own_wins first, with the followed lines second,
    // and the result is written back as own lines.
    auto own = own_wins(reader.stored(s.text(0), "own"), lines);
    std::vector<LineInput> inputs;
    // Own lines carry no size label, since each belongs to one size.
    for (const auto& l : own) inputs.push_back({l.ingredient_id, l.quantity_milli, l.unit, std::nullopt});
    replace_own_lines(tx, org, s.text(0), inputs);
  }
  tx.exec("UPDATE menu_items SET recipe_source_item_id = NULL, updated_at = ? WHERE id = ? AND org_id = ?",
          {now, item_id, org});
  return all_found;
}

json item_record(store::Tx& tx, const std::string& org, const std::string& item_id) {
  auto r = tx.one(kItems.select("WHERE id = ? AND org_id = ?", {item_id, org}));
  if (!r) throw kNoItem.error();
  json item = kItems.json_of(*r);
  item.erase("search_text");
  item["sizes"] = json::array();
  item["all_sizes"] = json::array();
  // sizes holds active sizes only; all_sizes holds every size, both in sort order.
  for (const auto& s : tx.query(kSizes.select("WHERE item_id = ? AND org_id = ? ORDER BY sort, id", {item_id, org}))) {
    json size = kSizes.json_of(s);
    if (size["is_active"].get<bool>()) item["sizes"].push_back(size);
    item["all_sizes"].push_back(std::move(size));
  }
  json addons = json::array();
  // Only groups with a legacy_addon_type count as add-ons, and deleted groups are skipped.
  for (const auto& l : tx.query("SELECT l.group_id, l.included_option_ids FROM item_modifier_groups l JOIN "
                                "modifier_groups g ON g.id = l.group_id WHERE l.item_id = ? AND l.org_id = ? AND "
                                "g.legacy_addon_type IS NOT NULL AND g.deleted_at IS NULL ORDER BY l.sort",
                                {item_id, org})) {
    std::set<std::string> included;
    // A NULL included_option_ids means every live option of the group is allowed.
    bool all = l.is_null(1);
    if (!all)
      for (const auto& id : json::parse(l.text(1), nullptr, false))
        if (id.is_string()) included.insert(id.get<std::string>());
    for (const auto& o : tx.query("SELECT id FROM modifier_options WHERE group_id = ? AND org_id = ? AND "
                                  "deleted_at IS NULL ORDER BY sort, name",
                                  {l.text(0), org}))
      if (all || included.count(o.text(0))) addons.push_back(o.text(0));
  }
  item["allowed_addon_ids"] = std::move(addons);
  // meal is null when the item is in no combo, and otherwise pairs the combo with its slot.
  item["meal"] = item["meal_combo_id"].is_null()
                     ? json(nullptr)
                     : json{{"combo_id", item["meal_combo_id"]}, {"slot_id", item["meal_slot_id"]}};
  item["linked_copy_ids"] = json::array();
  // The item's live followers, by name, so a client can see what unlinking or deleting would
  // affect.
  for (const auto& c : tx.query("SELECT id FROM menu_items WHERE recipe_source_item_id = ? AND org_id = ? AND "
                                "deleted_at IS NULL ORDER BY name, id",
                                {item_id, org}))
    item["linked_copy_ids"].push_back(c.text(0));
  return item;
}

void install_items(Api& api, Services&) {
  api.on("GET /menu-items",
         {.access = Access::permission("menu.items.read"), .scope = From::query_org("org_id"), .handle = list_items});
  api.on("POST /menu-items", {.access = Access::permission("menu.items.create"),
                              .scope = From::body_org("org_id"),
                              .body = &kItemCreate,
                              .handle = post_item});
  api.on("GET /menu-items/{itemId}", {.access = Access::permission("menu.items.read"), .handle = get_item});
  api.on("PATCH /menu-items/{itemId}",
         {.access = Access::permission("menu.items.edit"), .body = &kItemFields, .handle = patch_item});
  api.on("DELETE /menu-items/{itemId}", {.access = Access::permission("menu.items.delete"), .handle = delete_item});
  // Duplicating requires the create permission, since it makes a new item.
  api.on("POST /menu-items/{itemId}/duplicate",
         {.access = Access::permission("menu.items.create"), .handle = duplicate_item});
}

}  // namespace velmora::menu
