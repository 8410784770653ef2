// An item's sizes, each size's own recipe and base, and the choice groups an item offers.
#include <set>

#include "common/crypto.h"
#include "menu/handlers.h"
#include "menu/items.h"
#include "menu/recipes.h"
#include "menu/tables.h"

namespace velmora::menu {

namespace {

using namespace fields;

// Each entry may carry an id; an absent or null id creates a new size. put_sizes defaults sort to
// the entry's position and is_active to true.
const Fields kSizesPut = {list_of("sizes", {id("id").nullable(), text("label").required().max(60),
                                            piastres("price").required(), whole("sort"), boolean("is_active")})
                              .required()};
const Fields kRecipePut = {list_of("lines", line_fields(false)).required()};
// The key must be present but may be null; put_base treats null as clearing the base.
const Fields kBasePut = {id("base_id").nullable().required()};
// An absent or null min_override or is_required_override keeps the group's value. max_override
// keeps the group's value only when it is absent, because a present null clears the maximum. A
// null included_option_ids leaves every option included.
const Fields kGroupsPut = {list_of("groups", {id("group_id").required(), whole("sort"),
                                              whole("min_override").range(0, 100).nullable(),
                                              whole("max_override").range(0, 100).nullable(),
                                              boolean("is_required_override").nullable(),
                                              list("included_option_ids", id("id")).nullable()})
                               .required()};

// The size a path names, with its item's recipe link: id, item_id, label, base_id, recipe_source_item_id.
constexpr store::Sql kSizeWithItem =
    "SELECT s.id, s.item_id, s.label, s.base_id, i.recipe_source_item_id FROM menu_item_sizes s "
    "JOIN menu_items i ON i.id = s.item_id WHERE s.id = ? AND s.org_id = ? AND i.deleted_at IS NULL";

// Only active sizes are listed, ordered by sort then id, so a size just switched off drops out of
// put_sizes' reply.
json active_sizes(store::Tx& tx, const std::string& org, const std::string& item_id) {
  json out = json::array();
  for (const auto& s : tx.query(kSizes.select("WHERE item_id = ? AND org_id = ? AND is_active = TRUE ORDER BY sort, id",
                                              {item_id, org})))
    out.push_back(kSizes.json_of(s));
  return out;
}

// Sizes are matched by id, so a renamed size keeps its recipe, base and branch
// prices; sizes left out are switched off, not deleted (orders point at them).
void put_sizes(Call& call) {
  const json& sizes = call.fields().at("sizes");
  std::string now = now_text(call);
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    std::string item = call.scope.load(tx, kItemById, call.param("itemId"), kNoItem).text(0);
    // This check runs after the item loads, so an unknown item is reported ahead of an empty list.
    if (sizes.empty())
      throw invalid("sizes", {"empty", "must hold at least one size", "يجب أن يحتوي على حجم واحد على الأقل", {}});
    // stored holds every size of the item, active or not. labels catches a repeated label. kept
    // records the stored ids the request names, which also catches an id sent twice.
    std::set<std::string> stored, labels, kept;
    std::set<std::optional<std::string>> bases;
    for (const auto& r : tx.query("SELECT id, is_active, base_id FROM menu_item_sizes WHERE item_id = ? AND org_id = ?",
                                  {item, org})) {
      stored.insert(r.text(0));
      // Only active sizes count toward the shared base, and a size without a base adds nullopt to
      // the set.
      if (r.flag(1)) bases.insert(r.opt_text(2));
    }
    // A new size joins the base every size already shares.
    json shared_base = bases.size() == 1 && *bases.begin() ? json(**bases.begin()) : json(nullptr);
    // For example, active sizes all on base B give {B}, so new sizes get B. One size on B and one
    // with no base give two entries, and no active sizes give none; in both cases new sizes get no
    // base.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      const json& s = sizes[i];
      std::string at = "sizes[" + std::to_string(i) + "].";
      std::string label = s.at("label");
      // Labels need only differ within this request, and the comparison is exact.
      if (!labels.insert(label).second) throw invalid(at + "label", duplicate_problem(label));
      // An entry without sort takes its index, so the third entry gets 2.
      std::int64_t sort = s.value("sort", static_cast<std::int64_t>(i));
      bool active = s.value("is_active", true);
      if (s.contains("id") && !s["id"].is_null()) {
        std::string id = s["id"];
        // stored holds only this item's sizes, so an id from another item fails here just as an
        // unknown one does.
        if (!stored.count(id) || !kept.insert(id).second) throw invalid(at + "id", not_found_problem());
        // base_id is not part of this update, so an existing size keeps its base.
        tx.exec("UPDATE menu_item_sizes SET label = ?, price = ?, sort = ?, is_active = ?, updated_at = ? "
                "WHERE id = ? AND org_id = ?",
                {label, s.at("price").get<std::int64_t>(), sort, active, now, id, org});
      } else {
        kSizes.insert(tx, {{"id", crypto::uuid()}, {"org_id", org}, {"item_id", item}, {"label", label},
                           {"price", s.at("price")}, {"sort", sort}, {"is_active", active}, {"base_id", shared_base},
                           {"created_at", now}, {"updated_at", now}});
      }
    }
    // Every stored size the request left out is switched off, even one that was already off, and
    // its updated_at moves.
    for (const auto& id : stored)
      if (!kept.count(id))
        tx.exec("UPDATE menu_item_sizes SET is_active = FALSE, updated_at = ? WHERE id = ? AND org_id = ?",
                {now, id, org});
    // Runs after every size row is written, so it reads the final rows.
    refresh_base_price(tx, org, item);
    tx.exec("UPDATE menu_items SET updated_at = ? WHERE id = ? AND org_id = ?", {now, item, org});
    out = {{"sizes", active_sizes(tx, org, item)}};
  });
  call.reply(out);
}

void put_recipe(Call& call) {
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    // Columns: 0 size id, 1 item id, 2 label, 3 base id, 4 the item's recipe_source_item_id.
    auto size = call.scope.load(tx, kSizeWithItem, call.param("sizeId"), kNoSize);
    // A linked item's sizes follow another item's recipe; unlink first to write its own.
    if (!size.is_null(4))
      throw errors::conflict("RECIPE_LINKED", "this item follows another item's recipe; unlink it first",
                             {{"recipe_source_item_id", size.text(4)}});
    // Lines are read only after the link test and before the old lines are replaced.
    auto lines = read_lines(call, tx, call.fields().at("lines"), "lines");
    replace_own_lines(tx, org, size.text(0), lines);
    tx.exec("UPDATE menu_items SET updated_at = ? WHERE id = ? AND org_id = ?", {now_text(call), size.text(1), org});
    RecipeReader reader(tx, org);
    // The cost covers the effective recipe built from the size and its base. The followed item is
    // nullopt because linked items were refused above, and the reply's lines are the size's own
    // lines only.
    auto cost = reader.cost(reader.effective({size.text(0), size.text(1), size.text(2), size.opt_text(3), std::nullopt}));
    json own = json::array();
    for (const auto& l : lines)
      own.push_back({{"ingredient_id", l.ingredient_id}, {"quantity", to_quantity(l.quantity_milli)}, {"unit", l.unit}});
    out = {{"size_id", size.text(0)}, {"lines", own}, {"cost_piastres", cost.piastres},
           {"cost_incomplete", !cost.complete}};
  });
  call.reply(out);
}

void put_base(Call& call) {
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    auto size = call.scope.load(tx, kSizeWithItem, call.param("sizeId"), kNoSize);
    const json& base = call.fields().at("base_id");
    if (!base.is_null()) call.scope.reference(tx, kBaseById, base.get<std::string>(), "base_id");
    // Only this size changes, so sizes of one item can end up on different bases; once they do,
    // put_sizes gives new sizes no base.
    tx.exec("UPDATE menu_item_sizes SET base_id = ?, updated_at = ? WHERE id = ? AND org_id = ?",
            {base.is_null() ? store::Value(nullptr) : store::Value(base.get<std::string>()), now_text(call), size.text(0),
             org});
    out = {{"size_id", size.text(0)}, {"base_id", base}};
  });
  call.reply(out);
}

void put_groups(Call& call) {
  const json& groups = call.fields().at("groups");
  json out = json::array();
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    std::string item = call.scope.load(tx, kItemById, call.param("itemId"), kNoItem).text(0);
    std::set<std::string> seen;
    struct Link {
      std::string group;
      std::int64_t sort, min;
      std::optional<std::int64_t> max;
      bool required;
      std::optional<std::string> included;
    };
    std::vector<Link> links;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const json& g = groups[i];
      std::string at = "groups[" + std::to_string(i) + "].";
      std::string group = g.at("group_id");
      // Only shared groups (item_id IS NULL) can be attached; an item's private group is not found
      // here.
      auto row = tx.one("SELECT min_selections, max_selections, is_required FROM modifier_groups WHERE id = ? AND "
                        "org_id = ? AND deleted_at IS NULL AND item_id IS NULL",
                        {group, org});
      if (!row) throw invalid(at + "group_id", not_found_problem());
      // Existence is checked first, so a repeated unknown group is reported as not found.
      if (!seen.insert(group).second) throw invalid(at + "group_id", duplicate_problem(group));
      Link link{group, g.value("sort", static_cast<std::int64_t>(i)), row->integer(0), row->opt_integer(1),
                row->flag(2), std::nullopt};
      if (g.contains("min_override") && !g["min_override"].is_null()) link.min = g["min_override"];
      if (g.contains("max_override")) link.max = g["max_override"].is_null() ? std::nullopt
                                                                               : std::optional<std::int64_t>(g["max_override"]);
      if (g.contains("is_required_override") && !g["is_required_override"].is_null())
        link.required = g["is_required_override"];
      // The check uses resolved values, so a group with min 2 given a max_override of 1 fails here
      // even though min was not overridden.
      if (link.max && link.min > *link.max)
        throw invalid(at + "min_override", {"range", "must not be above max_override", "يجب ألا يتجاوز الحد الأقصى",
                                            {{"max", *link.max}}});
      if (g.contains("included_option_ids") && !g["included_option_ids"].is_null()) {
        const json& ids = g["included_option_ids"];
        for (std::size_t j = 0; j < ids.size(); ++j)
          if (!tx.one("SELECT id FROM modifier_options WHERE id = ? AND group_id = ? AND org_id = ? AND deleted_at IS NULL",
                      {ids[j].get<std::string>(), group, org}))
            throw invalid(at + "included_option_ids[" + std::to_string(j) + "]", not_found_problem());
        // Stored as the JSON text of the ids as sent, in their order.
        link.included = ids.dump();
      }
      links.push_back(std::move(link));
    }
    // Old links are deleted only after every entry has passed its checks, and the whole set is
    // replaced: a group left out is detached, and an empty list detaches all of them.
    tx.exec("DELETE FROM item_modifier_groups WHERE item_id = ? AND org_id = ?", {item, org});
    for (const auto& l : links) {
      // min and is_required are stored resolved, never null, so the studio's COALESCE always finds
      // the link's value and later changes to the group's defaults do not reach this link.
      tx.exec("INSERT INTO item_modifier_groups (org_id, item_id, group_id, sort, min_override, max_override, "
              "is_required_override, included_option_ids) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {org, item, l.group, l.sort, l.min, store::nullable(l.max), l.required, store::nullable(l.included)});
      out.push_back({{"group_id", l.group}, {"sort", l.sort}, {"min", l.min},
                     {"max", l.max ? json(*l.max) : json(nullptr)}, {"is_required", l.required},
                     {"included_option_ids", l.included ? json::parse(*l.included) : json(nullptr)}});
    }
    tx.exec("UPDATE menu_items SET updated_at = ? WHERE id = ? AND org_id = ?", {now_text(call), item, org});
  });
  call.reply({{"groups", out}});
}

}  // namespace

// Recipes need recipes.edit; sizes, bases and group links need menu.items.edit.
void install_sizes(Api& api, Services&) {
  api.on("PUT /menu-items/{itemId}/sizes",
         {.access = Access::permission("menu.items.edit"), .body = &kSizesPut, .handle = put_sizes});
  api.on("PUT /menu-item-sizes/{sizeId}/recipe",
         {.access = Access::permission("recipes.edit"), .body = &kRecipePut, .handle = put_recipe});
  api.on("PUT /menu-item-sizes/{sizeId}/base",
         {.access = Access::permission("menu.items.edit"), .body = &kBasePut, .handle = put_base});
  api.on("PUT /menu-items/{itemId}/modifier-groups",
         {.access = Access::permission("menu.items.edit"), .body = &kGroupsPut, .handle = put_groups});
}

}  // namespace velmora::menu
