/*
 * Serves reading and replacing an organisation's stock-count variance tolerance, kept as exact
 * decimal text in one row per organisation. Both handlers answer with the value read back through
 * variance_threshold, so an organisation with no row or a null column reports the default.
 */
#include "inventory/settings.h"

#include <velmora/core/decimal.hpp>

namespace velmora::inventory {

namespace {

using namespace fields;

// Returned when nothing is stored; it is text so that it passes through the same decimal parse as
// stored values.
constexpr const char* kDefaultThreshold = "10";

const Fields kSettings = {
    decimal("stocktake_variance_threshold_pct").places(2).range(0, 100).required(),
};

json settings_json(store::Tx& tx, const std::string& org) {
  // The parse result is dereferenced unchecked, so the text must be either the default or a value
  // the field rules accepted (two places, 0 to 100).
  return {{"stocktake_variance_threshold_pct", core::Decimal::parse(variance_threshold(tx, org))->to_double()}};
}

void get_settings(Call& call) {
  json out;
  call.svc.db.read([&](store::Tx& tx) { out = settings_json(tx, call.scope.org()); });
  call.reply(out);
}

void put_settings(Call& call) {
  const std::string& org = call.scope.org();
  std::string now = store::instant(call.svc.clock.now_millis());
  std::string pct = call.fields()["stocktake_variance_threshold_pct"];
  json out;
  call.svc.db.write([&](store::Tx& tx) {
    // An update that touches no row means the organisation has none yet, so one is inserted; both
    // statements run in the same write transaction.
    if (tx.exec("UPDATE inventory_settings SET stocktake_variance_threshold_pct = ?, updated_at = ? WHERE org_id = ?",
                {pct, now, org}) == 0)
      tx.exec("INSERT INTO inventory_settings (org_id, stocktake_variance_threshold_pct, updated_at) VALUES (?, ?, ?)",
              {org, pct, now});
    out = settings_json(tx, org);
  });
  call.reply(out);
}

}  // namespace

std::vector<store::Migration> settings_migrations() {
  return {{"0201-inventory-settings",
           {"CREATE TABLE inventory_settings ("
            " org_id TEXT PRIMARY KEY REFERENCES orgs(id) ON DELETE CASCADE,"
            // percent, exact decimal text
            " stocktake_variance_threshold_pct TEXT,"
            " updated_at TEXT NOT NULL)"}}};
}

std::string variance_threshold(store::Tx& tx, const std::string& org) {
  auto r = tx.one("SELECT stocktake_variance_threshold_pct FROM inventory_settings WHERE org_id = ?", {org});
  if (r && !r->is_null(0)) return r->text(0);
  return kDefaultThreshold;
}

void install_settings(Api& api) {
  api.on("GET /inventory/orgs/{orgId}/settings",
         {.access = Access::permission("inventory.read"), .scope = From::path_org("orgId"), .handle = get_settings});
  api.on("PUT /inventory/orgs/{orgId}/settings", {.access = Access::permission("inventory.adjust"),
                                                  .scope = From::path_org("orgId"),
                                                  .body = &kSettings,
                                                  .handle = put_settings});
}

}  // namespace velmora::inventory
