/*
 * Backs the store with SQLite through a pool of connections, each of which caches prepared
 * statements and notes which tables its writes change. read and write lease a connection, run the
 * caller's function inside a transaction and return the connection to the pool. write first takes
 * a ticket so that writers run one at a time in arrival order, and it passes the changed tables to
 * committed only after a commit. fail turns SQLite error codes into ConstraintError,
 * UnavailableError or std::runtime_error. migrate uses read and write to apply schema steps, one
 * transaction per step.
 */
#include "store/sqlite_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <cstring>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace velmora::store {

namespace {

// "UNIQUE constraint failed: orgs.slug" and the like: the table and column the rule names.
std::pair<std::string, std::string> named_column(const std::string& msg) {
  // Takes the text after the last ": "; with no such separator the pair stays empty.
  auto colon = msg.rfind(": ");
  if (colon == std::string::npos) return {};
  std::string list = msg.substr(colon + 2);
  // Several columns: the last that is not the organisation id.
  std::string pick;
  std::size_t from = 0;
  while (from <= list.size()) {
    auto comma = list.find(", ", from);
    std::string item = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    // An org_id item is kept only while nothing else has been picked, so "orgs.org_id, orgs.slug"
    // yields orgs.slug, while a lone "orgs.org_id" yields itself.
    if (item.find(".org_id") == std::string::npos || pick.empty()) pick = item;
    if (comma == std::string::npos) break;
    from = comma + 2;
  }
  // Splits at the first dot, so "orgs.slug" gives {"orgs", "slug"}; with no dot the table is empty
  // and the whole item is the column.
  auto dot = pick.find('.');
  if (dot == std::string::npos) return {"", pick};
  return {pick.substr(0, dot), pick.substr(dot + 1)};
}

// Always throws. It prefers the connection's own message and falls back to the generic text for rc
// when there is no connection.
[[noreturn]] void fail(sqlite3* db, int rc, const char* what) {
  std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  std::string msg = std::string(what) + ": " + detail;
  // The low byte is the primary code; the extended code in rc, turned on per connection, picks the
  // kind, e.g. SQLITE_CONSTRAINT_UNIQUE has primary code SQLITE_CONSTRAINT.
  if ((rc & 0xff) == SQLITE_CONSTRAINT) {
    using K = ConstraintError::Kind;
    K kind = K::Other;
    switch (rc) {
      case SQLITE_CONSTRAINT_UNIQUE:
      case SQLITE_CONSTRAINT_PRIMARYKEY: kind = K::Unique; break;
      case SQLITE_CONSTRAINT_FOREIGNKEY: kind = K::ForeignKey; break;
      case SQLITE_CONSTRAINT_NOTNULL: kind = K::NotNull; break;
      case SQLITE_CONSTRAINT_CHECK: kind = K::Check; break;
      default: break;
    }
    // Only UNIQUE and NOT NULL messages name their columns in the form named_column reads; other
    // kinds get an empty table and column.
    auto [table, column] = kind == K::Unique || kind == K::NotNull ? named_column(detail) : std::pair<std::string, std::string>{};
    throw ConstraintError(kind, table, column, msg);
  }
  // Disk full, I/O errors and failure to open become UnavailableError, kept apart from errors in
  // the SQL itself.
  if ((rc & 0xff) == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_CANTOPEN)
    throw UnavailableError(msg);
  throw std::runtime_error(msg);
}

}  // namespace

// One connection that is also the Tx handed to callers. It is opened with SQLITE_OPEN_NOMUTEX, so
// it must be used by one thread at a time, which leasing it to one holder at a time provides.
class SqliteConnection final : public Tx {
 public:
  explicit SqliteConnection(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      // The handle can exist even when opening fails, so its message is read first and then it is
      // closed.
      std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      sqlite3_close(db_);
      throw std::runtime_error("cannot open database: " + msg);
    }
    sqlite3_busy_timeout(db_, 10000);
    // fail needs the extended codes to tell constraint kinds apart.
    sqlite3_extended_result_codes(db_, 1);
    raw("PRAGMA journal_mode=WAL");
    // FULL: a commit that was answered survives a power cut, not only a process crash.
    raw("PRAGMA synchronous=FULL");
    raw("PRAGMA foreign_keys=ON");
    // Fires for each row inserted, updated or deleted through this connection; each table name is
    // kept once until take_changed collects it.
    sqlite3_update_hook(
        db_,
        [](void* self, int, const char*, const char* table, sqlite3_int64) {
          auto* c = static_cast<SqliteConnection*>(self);
          if (c->changed_.find(std::string_view(table)) == c->changed_.end()) c->changed_.emplace(table);
        },
        this);
  }
  ~SqliteConnection() override {
    // Unfinalized statements would make sqlite3_close return SQLITE_BUSY and leave the connection
    // open.
    for (auto& [_, st] : cache_) sqlite3_finalize(st);
    sqlite3_close(db_);
  }

  void raw(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      std::string msg = err ? err : "unknown";
      sqlite3_free(err);
      throw std::runtime_error(std::string("sql failed: ") + msg);
    }
  }

  std::vector<Row> query(Sql sql, const Params& params) override {
    sqlite3_stmt* st = prepare(sql, params);
    std::vector<Row> rows;
    for (;;) {
      int rc = sqlite3_step(st);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        // Resetting before throwing leaves the cached statement reusable for the next call.
        sqlite3_reset(st);
        fail(db_, rc, "query failed");
      }
      int n = sqlite3_column_count(st);
      std::vector<Value> cols;
      cols.reserve(n);
      for (int i = 0; i < n; ++i) {
        switch (sqlite3_column_type(st, i)) {
          case SQLITE_INTEGER: cols.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(st, i))); break;
          case SQLITE_FLOAT: cols.emplace_back(sqlite3_column_double(st, i)); break;
          case SQLITE_NULL: cols.emplace_back(nullptr); break;
          // Text and blob both become a std::string sized by sqlite3_column_bytes, which keeps
          // zero bytes. The pointer is fetched first so the count matches the text form, and a
          // null pointer becomes "".
          default: {
            auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            cols.emplace_back(std::string(p ? p : "", sqlite3_column_bytes(st, i)));
          }
        }
      }
      rows.emplace_back(std::move(cols));
    }
    sqlite3_reset(st);
    return rows;
  }

  // Steps past and discards any rows the statement yields, then returns sqlite3_changes for this
  // connection.
  std::int64_t exec(Sql sql, const Params& params) override {
    sqlite3_stmt* st = prepare(sql, params);
    int rc = sqlite3_step(st);
    while (rc == SQLITE_ROW) rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) fail(db_, rc, "write failed");
    return sqlite3_changes(db_);
  }

  sqlite3* handle() { return db_; }
  // The tables changed since the last call.
  ChangedTables take_changed() { return std::exchange(changed_, {}); }

 private:
  sqlite3_stmt* prepare(Sql sql, const Params& params) {
    // Literal text has a stable address, so the pointer keys the statement cache.
    sqlite3_stmt*& st = cache_[sql.text()];
    if (!st) {
      int rc = sqlite3_prepare_v3(db_, sql.text(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
      if (rc != SQLITE_OK) {
        // A failed prepare leaves the entry null, so a later call tries again instead of reusing a
        // bad statement.
        st = nullptr;
        fail(db_, rc, "prepare failed");
      }
    }
    sqlite3_clear_bindings(st);
    // A wrong parameter count is a program error, hence std::logic_error instead of fail.
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(st))
      throw std::logic_error(std::string("parameter count mismatch for: ") + sql.text());
    for (std::size_t i = 0; i < params.size(); ++i) {
      int idx = static_cast<int>(i) + 1;
      const auto& v = params[i];
      int rc;
      // SQLITE_TRANSIENT makes SQLite copy the text, so params need not outlive the call. A bool
      // binds as 0 or 1, and any other alternative binds as NULL.
      if (auto s = std::get_if<std::string>(&v))
        rc = sqlite3_bind_text(st, idx, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
      else if (auto n = std::get_if<std::int64_t>(&v))
        rc = sqlite3_bind_int64(st, idx, *n);
      else if (auto d = std::get_if<double>(&v))
        rc = sqlite3_bind_double(st, idx, *d);
      else if (auto b = std::get_if<bool>(&v))
        rc = sqlite3_bind_int64(st, idx, *b ? 1 : 0);
      else
        rc = sqlite3_bind_null(st, idx);
      if (rc != SQLITE_OK) fail(db_, rc, "bind failed");
    }
    return st;
  }

  sqlite3* db_ = nullptr;
  std::unordered_map<const char*, sqlite3_stmt*> cache_;
  ChangedTables changed_;
};

// A max_connections of 0 becomes 1. The first connection opens here, so a bad path fails at
// construction rather than on the first request.
SqliteDatabase::SqliteDatabase(const std::string& path, std::size_t max_connections)
    : path_(path), max_(std::max<std::size_t>(max_connections, 1)) {
  idle_.push_back(std::make_unique<SqliteConnection>(path));
  opened_ = 1;
}

SqliteDatabase::~SqliteDatabase() = default;

std::unique_ptr<SqliteConnection> SqliteDatabase::acquire() {
  std::unique_lock lk(mu_);
  // The slot is counted before unlocking, so concurrent callers never open more than max_ while
  // the slow open runs without the lock. With max_ at 2 and both connections leased, a third
  // caller waits on cv_ until release.
  if (idle_.empty() && opened_ < max_) {
    ++opened_;
    lk.unlock();
    try {
      return std::make_unique<SqliteConnection>(path_);
    } catch (...) {
      std::lock_guard again(mu_);
      // A failed open gives its slot back, so a later call may try again.
      --opened_;
      throw;
    }
  }
  cv_.wait(lk, [&] { return !idle_.empty(); });
  auto c = std::move(idle_.back());
  idle_.pop_back();
  return c;
}

void SqliteDatabase::release(std::unique_ptr<SqliteConnection> c) {
  {
    std::lock_guard lk(mu_);
    idle_.push_back(std::move(c));
  }
  cv_.notify_one();
}

class SqliteDatabase::Lease {
 public:
  explicit Lease(SqliteDatabase& db) : db_(db), c_(db.acquire()) {}
  // Returns the connection to the pool even when the scope ends by an exception.
  ~Lease() { db_.release(std::move(c_)); }
  SqliteConnection& operator*() { return *c_; }
  SqliteConnection* operator->() { return c_.get(); }

 private:
  SqliteDatabase& db_;
  std::unique_ptr<SqliteConnection> c_;
};

namespace {
// A connection goes back to the pool with no transaction open, whether the work or the commit
// itself fails.
void in_transaction(SqliteConnection& c, Sql begin, const std::function<void(Tx&)>& fn) {
  // BEGIN stays outside the try because if it fails there is no transaction to roll back.
  c.exec(begin, {});
  try {
    fn(c);
    c.exec("COMMIT", {});
  } catch (...) {
    // Going through the raw handle and ignoring the result keeps a failing ROLLBACK from throwing
    // over the error being rethrown. The recorded tables are dropped together with the undone
    // changes.
    sqlite3_exec(c.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    c.take_changed();
    throw;
  }
}
}  // namespace

void SqliteDatabase::read(const std::function<void(Tx&)>& fn) {
  Lease c(*this);
  // A deferred BEGIN: in WAL mode every query in fn reads one snapshot without blocking the
  // writer.
  in_transaction(*c, "BEGIN", fn);
}

void SqliteDatabase::write(const std::function<void(Tx&)>& fn) {
  ChangedTables changed;
  {
    std::unique_lock turn(write_mu_);
    // With serving_ at 4, the holders of tickets 5 and 6 wait until writer 4 finishes. The lock is
    // dropped during the write so later writers can still take tickets.
    const std::uint64_t ticket = next_ticket_++;
    write_cv_.wait(turn, [&] { return serving_ == ticket; });
    turn.unlock();
    // Advances serving_ whether fn returns or throws, so a failed write cannot stall the queue.
    // notify_all is used because only the waiter whose ticket matches may go.
    struct Next {
      SqliteDatabase& db;
      ~Next() {
        {
          std::lock_guard lk(db.write_mu_);
          ++db.serving_;
        }
        db.write_cv_.notify_all();
      }
    } next{*this};
    // Declared after next, so the lease is destroyed first and its connection is back in the pool
    // before the next writer is let in.
    Lease c(*this);
    // IMMEDIATE takes the write lock up front; only another process could hold it.
    in_transaction(*c, "BEGIN IMMEDIATE", fn);
    changed = c->take_changed();
  }
  // Reached only after a commit, and only once the turn has passed, so committed does not delay
  // the next writer.
  committed(changed);
}

bool SqliteDatabase::integrity_ok() {
  bool ok = false;
  read([&](Tx& tx) {
    auto rows = tx.query("PRAGMA integrity_check");
    // integrity_check answers a single "ok" row on a sound file, and foreign_key_check answers no
    // rows when no reference is broken.
    ok = rows.size() == 1 && rows[0].text(0) == "ok";
    if (ok) ok = tx.query("PRAGMA foreign_key_check").empty();
  });
  return ok;
}

std::vector<std::string> SqliteDatabase::migrate(const std::vector<Migration>& steps,
                                                 const std::vector<RenamedMigration>& renamed) {
  check_migration_ids(steps);
  std::vector<std::string> applied;
  // Renames run before the recorded ids are read, so a step recorded under its old id counts as
  // applied.
  write([&](Tx& tx) {
    tx.exec("CREATE TABLE IF NOT EXISTS schema_migrations (id TEXT PRIMARY KEY, applied_at TEXT NOT NULL)");
    for (const auto& r : renamed) tx.exec("UPDATE schema_migrations SET id = ? WHERE id = ?", {r.new_id, r.old_id});
  });
  std::set<std::string> done;
  read([&](Tx& tx) {
    for (auto& r : tx.query("SELECT id FROM schema_migrations")) done.insert(r.text(0));
  });
  std::set<std::string> known;
  for (const auto& m : steps) known.insert(m.id);
  for (const auto& id : done)
    if (!known.count(id))
      throw std::runtime_error("the database has schema step " + id +
                               ", which this program does not know: it was made by a newer version");
  auto ordered = steps;
  // Ids compare as strings, so "0002" sorts before "0010".
  std::sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.id < b.id; });
  for (const auto& m : ordered) {
    if (done.count(m.id)) continue;
    // Each step commits together with its record. A step that throws leaves no record and stops
    // the loop, while the steps before it stay applied.
    write([&](Tx& tx) {
      // A step's SQLite-specific statements, when it has any, take the place of its generic ones.
      for (const auto& s : m.sqlite_statements.empty() ? m.statements : m.sqlite_statements) tx.exec(s);
      tx.exec("INSERT INTO schema_migrations (id, applied_at) VALUES (?, ?)",
              {m.id, instant(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count())});
    });
    applied.push_back(m.id);
  }
  return applied;
}

}  // namespace velmora::store
