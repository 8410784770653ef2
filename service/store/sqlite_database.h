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

class SqliteDatabase final : public Database {
 public:
  // Opens (creating if needed) the database file; up to max_connections are
  // opened as concurrent requests need them.
  SqliteDatabase(const std::string& path, std::size_t max_connections);
  ~SqliteDatabase() override;

  void read(const std::function<void(Tx&)>& fn) override;
  void write(const std::function<void(Tx&)>& fn) override;
  bool integrity_ok() override;

  // Applies every step not yet recorded, each in its own transaction.
  // Returns the ids applied.
  std::vector<std::string> migrate(const std::vector<Migration>& steps);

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
};

}  // namespace velmora::store
