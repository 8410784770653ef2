// Branch prices and availability: in store, or per delivery channel, for an
// item's size or an add-on. A caller sets them only at branches they work at,
// and never at a warehouse (it does not sell).
#include <map>

#include "common/crypto.h"
#include "menu/handlers.h"
#include "menu/tables.h"

namespace velmora::menu {

namespace {

using namespace fields;

// The accepted channel names. An in-store override is stored with an empty channel string instead.
const std::vector<std::string> kChannels = {"in_mall", "outside", "umbrella", "pickup"};

const Fields kOverrideKey = {
    one_of("scope", {"branch", "branch_channel"}).required(),
    id("branch_id").required(),
    one_of("channel", kChannels).nullable(),
    one_of("target_type", {"menu_item_size", "modifier_option"}).required(),
    id("target_id").required(),
};

// The set body is the key plus price and is_available, each of which may be null.
const Fields kOverridePut = [] {
  Fields f = kOverrideKey;
  f.push_back(piastres("price").nullable());
  f.push_back(boolean("is_available").nullable());
  return f;
}();

const Fields kOverrideDelete = [] {
  Fields f = kOverrideKey;
  // The clear request may repeat the key's empty values.
  f.push_back(piastres("price").nullable());
  f.push_back(boolean("is_available").nullable());
  return f;
}();

// channel is "" for a plain branch scope, so in-store overrides match on channel = '' in every
// query.
struct Key {
  std::string branch, channel, target_type, target_id;
};

// The override's key, checked: a branch the caller may set prices at, a
// channel exactly when the scope is a channel's, and a target of this organisation.
Key checked_key(Call& call, store::Tx& tx) {
  const json& f = call.fields();
  Key k{f.at("branch_id"), f.contains("channel") && f["channel"].is_string() ? f["channel"].get<std::string>() : "",
        f.at("target_type"), f.at("target_id")};
  BranchRef branch = call.at_branch(k.branch);
  // A warehouse passes the branch check but is refused here.
  if (branch.kind == "warehouse")
    throw invalid("branch_id", {"warehouse", "is a warehouse, which does not sell", "مخزن لا يبيع", {}});
  // For example, scope branch_channel with no channel fails as required, and scope branch with
  // "pickup" fails as unexpected.
  bool channel_scope = f.at("scope") == "branch_channel";
  if (channel_scope && k.channel.empty()) throw invalid("channel", required_problem());
  if (!channel_scope && !k.channel.empty())
    throw invalid("channel", {"unexpected", "is only for channel prices", "خاص بأسعار القنوات", {}});
  const std::string& org = call.scope.org();
  // A size counts only if its item is not deleted and both belong to the organisation; an option
  // counts only if it is not deleted itself.
  bool known = k.target_type == "menu_item_size"
                   ? tx.one("SELECT s.id FROM menu_item_sizes s JOIN menu_items i ON i.id = s.item_id WHERE s.id = ? "
                            "AND s.org_id = ? AND i.deleted_at IS NULL",
                            {k.target_id, org})
                         .has_value()
                   : tx.one("SELECT id FROM modifier_options WHERE id = ? AND org_id = ? AND deleted_at IS NULL",
                            {k.target_id, org})
                         .has_value();
  if (!known) throw invalid("target_id", not_found_problem());
  return k;
}

void put_override(Call& call) {
  const json& f = call.fields();
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    const std::string& org = call.scope.org();
    Key k = checked_key(call, tx);
    json price = f.value("price", json(nullptr)), available = f.value("is_available", json(nullptr));
    // Setting is delete-then-insert, so this path leaves at most one row per key; sending both
    // values null only clears.
    tx.exec("DELETE FROM menu_price_overrides WHERE org_id = ? AND branch_id = ? AND channel = ? AND target_type = ? "
            "AND target_id = ?",
            {org, k.branch, k.channel, k.target_type, k.target_id});
    // Nothing set is no override at all.
    if (price.is_null() && available.is_null()) {
      out = nullptr;
      return;
    }
    json row = {{"id", crypto::uuid()},       {"org_id", org},           {"scope", f.at("scope")},
                {"branch_id", k.branch},      {"channel", k.channel},    {"target_type", k.target_type},
                {"target_id", k.target_id},   {"price", price},          {"is_available", available},
                {"updated_at", now_text(call)}};
    // The reply is the inserted row without org_id.
    kOverrides.insert(tx, row);
    out = row;
    out.erase("org_id");
  });
  call.reply(out);
}

void delete_override(Call& call) {
  std::int64_t removed = 0;
  call.svc.db.write([&](store::Tx& tx) {
    Key k = checked_key(call, tx);
    // The reply reports how many rows were removed; 0 when nothing was set, which is not an error.
    removed = tx.exec("DELETE FROM menu_price_overrides WHERE org_id = ? AND branch_id = ? AND channel = ? AND "
                      "target_type = ? AND target_id = ?",
                      {call.scope.org(), k.branch, k.channel, k.target_type, k.target_id});
  });
  call.reply({{"deleted", removed}});
}

// One entry per item with in-store overrides at the branch: hidden when every
// active size is hidden; its price when it sells at one size.
void branch_menu_overrides(Call& call) {
  const auto& branch = call.scope.required_branch();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    struct Entry {
      int sizes = 0, hidden = 0;
      std::optional<std::int64_t> price;
    };
    std::map<std::string, Entry> items;
    std::map<std::string, int> active_sizes;
    // Only in-store (channel '') overrides of active sizes are read, grouped by item.
    for (const auto& r : tx.query(
             "SELECT s.item_id, o.price, o.is_available FROM menu_price_overrides o JOIN menu_item_sizes s ON "
             "s.id = o.target_id WHERE o.org_id = ? AND o.branch_id = ? AND o.channel = '' AND "
             "o.target_type = 'menu_item_size' AND s.is_active = TRUE ORDER BY s.item_id",
             {call.scope.org(), branch.id})) {
      auto& e = items[r.text(0)];
      ++e.sizes;
      // Only an explicit false counts as hidden; a null availability does not.
      if (r.opt_flag(2) == false) ++e.hidden;
      // Each row overwrites the price, so the last row read for the item wins; it is used only
      // when the item has one active size.
      e.price = r.opt_integer(1);
    }
    for (auto& [item, e] : items) {
      // n counts all active sizes of the item, overridden or not: with 3 active sizes, 2 hidden
      // gives null and 3 hidden gives false.
      auto n = tx.one("SELECT COUNT(*) FROM menu_item_sizes WHERE item_id = ? AND org_id = ? AND is_active = TRUE",
                      {item, call.scope.org()})
                   ->integer(0);
      out.push_back({{"menu_item_id", item},
                     {"is_available", e.hidden == n && n > 0 ? json(false) : json(nullptr)},
                     {"price_override", n == 1 && e.price ? json(*e.price) : json(nullptr)}});
    }
  });
  call.reply(out);
}

void branch_addon_overrides(Call& call) {
  const auto& branch = call.scope.required_branch();
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    // In-store add-on overrides are returned as stored, with null values kept as null.
    for (const auto& r : tx.query("SELECT target_id, price, is_available FROM menu_price_overrides WHERE org_id = ? "
                                  "AND branch_id = ? AND channel = '' AND target_type = 'modifier_option'",
                                  {call.scope.org(), branch.id}))
      out.push_back({{"addon_item_id", r.text(0)},
                     {"price_override", r.opt_integer(1) ? json(*r.opt_integer(1)) : json(nullptr)},
                     {"is_available", r.opt_flag(2) ? json(*r.opt_flag(2)) : json(nullptr)}});
  });
  call.reply(out);
}

}  // namespace

void install_overrides(Api& api, Services&) {
  // Setting or clearing any override, add-on targets included, needs menu.items.edit; the branch
  // lists take a required branch_id query value.
  api.on("PUT /menu-price-overrides",
         {.access = Access::permission("menu.items.edit"), .body = &kOverridePut, .handle = put_override});
  api.on("DELETE /menu-price-overrides",
         {.access = Access::permission("menu.items.edit"), .body = &kOverrideDelete, .handle = delete_override});
  api.on("GET /branch-menu-overrides", {.access = Access::permission("menu.items.read"),
                                        .scope = From::query_branch("branch_id").branch_required(),
                                        .handle = branch_menu_overrides});
  api.on("GET /branch-addon-overrides", {.access = Access::permission("menu.addons.read"),
                                         .scope = From::query_branch("branch_id").branch_required(),
                                         .handle = branch_addon_overrides});
}

}  // namespace velmora::menu
