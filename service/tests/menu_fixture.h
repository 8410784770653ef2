/*
 * Builds a throwaway SQLite database in a fresh directory, migrates it and fills it with the demo
 * seed through a full Services object, so menu tests can query seeded rows directly. The
 * constructor records the id of the org whose slug is bean-there, branch() turns a branch name
 * into its id, and the destructor deletes the directory.
 */
#pragma once
// The demo shop in a database of its own, in this process: for tests of the
// menu's readers and rules that need real rows but no HTTP.
#include <sstream>

#include "areas.h"
#include "common/crypto.h"
#include "seed/seed.h"
#include "service_process.h"
#include "store/sqlite_database.h"

namespace velmora::testing {

class DemoDatabase {
 public:
  // svc_ is built from the fields declared above it, and members are initialised in declaration
  // order, so moving svc_ earlier would hand it unconstructed objects; the seed's printed output
  // goes into a local stream and is dropped.
  DemoDatabase()
      : dir_(fresh_dir()),
        db_((dir_ / "menu.db").string(), 2),
        signer_(crypto::random_bytes(32)),
        limiter_(1, 1),
        bus_(16),
        svc_{settings_for(dir_), db_, bus_, clock_, signer_, PermissionCatalogue::builtin(), limiter_, faults_, outbox_, {}} {
    crypto::init();
    db_.migrate(areas::migrations(), areas::renamed_migrations());
    std::ostringstream out;
    seed::demo(svc_, out);
    db_.read([&](store::Tx& tx) { org_ = tx.one("SELECT id FROM orgs WHERE slug = 'bean-there'")->text(0); });
  }
  ~DemoDatabase() { std::filesystem::remove_all(dir_); }

  store::Database& db() { return db_; }
  const std::string& org() const { return org_; }
  std::string branch(const std::string& name) {
    std::string id;
    db_.read([&](store::Tx& tx) { id = tx.one("SELECT id FROM branches WHERE name = ?", {name})->text(0); });
    return id;
  }

 private:
  static Settings settings_for(const std::filesystem::path& dir) {
    Settings s;
    s.data_dir = dir.string();
    return s;
  }
  std::filesystem::path dir_;
  store::SqliteDatabase db_;
  TokenSigner signer_;
  RateLimiter limiter_;
  EventBus bus_;
  Clock clock_;
  FaultSwitch faults_;
  Outbox outbox_;
  Services svc_;
  std::string org_;
};

}  // namespace velmora::testing
