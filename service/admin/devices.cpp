#include "admin/devices.h"

namespace velmora::admin {

std::vector<store::Migration> device_migrations() {
  // Tills record the device they ran on; the devices screen manages the rows.
  return {{"0010-devices",
           {"CREATE TABLE devices ("
            " id TEXT PRIMARY KEY,"
            " org_id TEXT NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
            " branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,"
            " code TEXT NOT NULL,"
            " label TEXT,"
            " kind TEXT NOT NULL CHECK (kind IN ('pos', 'kds', 'waiter')),"
            " platform TEXT,"
            " app_version TEXT,"
            " last_seen_at TEXT,"
            " retired_at TEXT,"
            " created_at TEXT NOT NULL)",
            "CREATE INDEX devices_by_org ON devices (org_id, branch_id)"}}};
}

}  // namespace velmora::admin
