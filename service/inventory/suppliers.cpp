#include "inventory/suppliers.h"

#include "common/rows.h"

namespace velmora::inventory {

namespace {

const Table kSuppliers("suppliers", {{"id", Col::Text},
                                     {"org_id", Col::Text},
                                     {"name", Col::Text},
                                     {"contact_name", Col::Text},
                                     {"email", Col::Text},
                                     {"phone", Col::Text},
                                     {"is_active", Col::Bool},
                                     {"created_at", Col::Instant},
                                     {"updated_at", Col::Instant}});

void list_suppliers(Call& call) {
  JsonWriter w;
  w.begin_array();
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : tx.query(kSuppliers.select("WHERE org_id = ? ORDER BY name, id", {call.scope.org()})))
      kSuppliers.write(w, r);
  });
  w.end_array();
  call.reply_text(200, w.take());
}

}  // namespace

std::vector<store::Migration> supplier_migrations() {
  return {{"0202-suppliers",
           {"CREATE TABLE suppliers ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " name TEXT NOT NULL,"
            " contact_name TEXT,"
            " email TEXT,"
            " phone TEXT,"
            " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
            " created_at TEXT NOT NULL,"
            " updated_at TEXT NOT NULL)",
            "CREATE INDEX suppliers_by_org ON suppliers (org_id, name)"}}};
}

void install_suppliers(Api& api) {
  api.on("GET /purchasing/orgs/{orgId}/suppliers", {.access = Access::permission("purchasing.suppliers.read"),
                                                    .scope = From::path_org("orgId"),
                                                    .handle = list_suppliers});
}

}  // namespace velmora::inventory
