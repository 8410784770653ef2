/*
 * Keeps each organisation's list of suppliers. It lets callers list, create, edit and delete
 * suppliers, and it creates the table they live in. The list and create routes take the
 * organisation from the path. Edit and delete take a supplier id, and call.scope.load ties that id
 * to the caller's organisation before anything changes. All writes run in one store transaction
 * each, so the name check and the write it guards see the same data. kSuppliers maps columns to
 * JSON for reads, inserts and updates alike.
 */
#include "inventory/suppliers.h"

#include "common/crypto.h"
#include "common/rows.h"

namespace velmora::inventory {

namespace {

// Column map shared by select, write, json_of, insert and update; each name here must exist in the
// table the migration below creates.
const Table kSuppliers("suppliers", {{"id", Col::Text},
                                     {"org_id", Col::Text},
                                     {"name", Col::Text},
                                     {"contact_name", Col::Text},
                                     {"email", Col::Text},
                                     {"phone", Col::Text},
                                     {"is_active", Col::Bool},
                                     {"created_at", Col::Instant},
                                     {"updated_at", Col::Instant}});

// Streams every supplier of the organisation, active or not, as a JSON array; id breaks ties
// between equal names so the order is stable.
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

using namespace fields;

constexpr NotFound kNoSupplier{"SUPPLIER_NOT_FOUND", "no such supplier", "المورد غير موجود"};
constexpr store::Sql kSupplierById = "SELECT id, name FROM suppliers WHERE id = ? AND org_id = ?";

// The edit body: every field is optional, so a PATCH may send any subset; nullable fields accept
// an explicit null to clear them.
const Fields kSupplierFields = {
    text("name").max(120),
    text("contact_name").max(120).nullable(),
    email("email").nullable(),
    phone("phone").nullable(),
    boolean("is_active"),
};

// Derives the create body from the edit fields: is_active is dropped because post_supplier always
// sets it true, and name becomes required.
const Fields kSupplierCreate = [] {
  Fields f;
  for (auto r : kSupplierFields) {
    if (r.name() == "is_active") continue;
    if (r.name() == "name") r.required();
    f.push_back(r);
  }
  return f;
}();

// Refuses a name that matches another supplier of the same organisation ignoring case ("Nile
// Farms" against "nile farms"), answering 409 with the existing id; `self` excludes the row being
// edited.
void refuse_same_name(store::Tx& tx, const std::string& org, const std::string& name, const std::string& self) {
  if (auto same = tx.one("SELECT id FROM suppliers WHERE org_id = ? AND LOWER(name) = LOWER(?) AND id <> ?",
                         {org, name, self}))
    throw ApiError(409, "ALREADY_EXISTS", "Conflict: a supplier with this name already exists",
                   "يوجد مورد بهذا الاسم بالفعل", json{{"field", "name"}, {"id", same->text(0)}});
}

// Dereferences the lookup unchecked, so callers only use it after an insert or a successful load
// in the same transaction.
json supplier_json(store::Tx& tx, const std::string& org, const std::string& id) {
  return kSuppliers.json_of(*tx.one(kSuppliers.select("WHERE id = ? AND org_id = ?", {id, org})));
}

void post_supplier(Call& call) {
  const std::string& org = call.scope.org();
  json row = call.fields();
  std::string now = store::instant(call.svc.clock.now_millis());
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    // Create passes an empty id as `self`; ids here come from crypto::uuid, so no existing row is
    // excluded.
    refuse_same_name(tx, org, row["name"], "");
    row["id"] = crypto::uuid();
    row["org_id"] = org;
    row["is_active"] = true;
    row["created_at"] = now;
    row["updated_at"] = now;
    kSuppliers.insert(tx, row);
    created = supplier_json(tx, org, row["id"]);
  });
  call.reply(201, created);
}

// Loads the supplier (404 when it is not the organisation's), merges the body over the stored row
// so omitted fields keep their values, then writes the whole row back.
void patch_supplier(Call& call) {
  const std::string& org = call.scope.org();
  const std::string id = call.param("supplierId");
  std::string now = store::instant(call.svc.clock.now_millis());
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    call.scope.load(tx, kSupplierById, id, kNoSupplier);
    json row = supplier_json(tx, org, id);
    // The name check runs only when the body sends a name, and excludes this supplier so keeping
    // its own name is allowed.
    if (call.fields().contains("name")) refuse_same_name(tx, org, call.fields()["name"], id);
    row.update(call.fields());
    row["updated_at"] = now;
    kSuppliers.update(tx, row, "WHERE id = ? AND org_id = ?", {id, org});
    updated = supplier_json(tx, org, id);
  });
  call.reply(updated);
}

// Orders placed with the supplier keep its name; ingredients lose it as their preferred supplier.
void delete_supplier(Call& call) {
  const std::string& org = call.scope.org();
  const std::string id = call.param("supplierId");
  call.svc.db.write([&](store::Tx& tx) {
    auto s = call.scope.load(tx, kSupplierById, id, kNoSupplier);
    // Copies the supplier's name into its orders before clearing the link, so orders still show
    // who they were placed with.
    tx.exec("UPDATE purchase_orders SET supplier_name = ?, supplier_id = NULL WHERE supplier_id = ? AND org_id = ?",
            {s.text(1), id, org});
    tx.exec("UPDATE ingredients SET supplier_id = NULL WHERE supplier_id = ? AND org_id = ?", {id, org});
    tx.exec("DELETE FROM suppliers WHERE id = ? AND org_id = ?", {id, org});
  });
  call.reply({{"id", id}, {"deleted", true}});
}

}  // namespace

// One migration creates the table and an index on (org_id, name) that serves the per-organisation
// list ordered by name.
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

// The edit and delete routes declare no scope source; their handlers resolve the supplier against
// the caller's organisation instead.
void install_suppliers(Api& api) {
  api.on("GET /purchasing/orgs/{orgId}/suppliers", {.access = Access::permission("purchasing.suppliers.read"),
                                                    .scope = From::path_org("orgId"),
                                                    .handle = list_suppliers});
  api.on("POST /purchasing/orgs/{orgId}/suppliers", {.access = Access::permission("purchasing.suppliers.create"),
                                                     .scope = From::path_org("orgId"),
                                                     .body = &kSupplierCreate,
                                                     .handle = post_supplier});
  api.on("PATCH /purchasing/suppliers/{supplierId}", {.access = Access::permission("purchasing.suppliers.edit"),
                                                      .body = &kSupplierFields,
                                                      .handle = patch_supplier});
  api.on("DELETE /purchasing/suppliers/{supplierId}",
         {.access = Access::permission("purchasing.suppliers.delete"), .handle = delete_supplier});
}

}  // namespace velmora::inventory
