#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "store/database.h"

struct sqlite3;

namespace velmora::store {

class SqliteConnection;

// The embedded store: one database file, many readers at once (WAL), one
// writer at a time in the order writers arrived.
class SqliteDatabase final : public Database {
 public:
  // Opens (creating if needed) the database file; up to max_connections are
  // opened as concurrent requests need them.
  SqliteDatabase(const std::string& path, std::size_t max_connections);
  ~SqliteDatabase() override;

  void read(const std::function<void(Tx&)>& fn) override;
  void write(const std::function<void(Tx&)>& fn) override;
  bool integrity_ok() override;

  // Applies every step not yet recorded, each in its own transaction, in the
  // order of their numbers; returns the ids applied. Refuses (std::runtime_error)
  // a database that recorded a step this program does not know: it was made by a
  // newer program. Steps recorded under an old id count as applied.
  std::vector<std::string> migrate(const std::vector<Migration>& steps,
                                   const std::vector<RenamedMigration>& renamed = {});

 private:
  class Lease;
  std::unique_ptr<SqliteConnection> acquire();
  void release(std::unique_ptr<SqliteConnection> c);

  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<std::unique_ptr<SqliteConnection>> idle_;
  std::string path_;
  std::size_t max_;
  std::size_t opened_ = 0;

  // Writers queue by ticket: SQLite's own busy handler retries at random and
  // would let a late writer overtake an early one.
  std::mutex write_mu_;
  std::condition_variable write_cv_;
  std::uint64_t next_ticket_ = 0;
  std::uint64_t serving_ = 0;
};

}  // namespace velmora::store
