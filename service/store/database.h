#pragma once
// The storage boundary. Handlers see only these types: SQL text made of
// compile-time literals, values bound as parameters, rows read by column index.
// Two backends implement Database and Tx (SQLite, PostgreSQL); handlers stay as
// they are, so every statement keeps to the subset both understand:
//   - `?` placeholders (each backend numbers them its own way);
//   - booleans are BOOLEAN columns compared with TRUE/FALSE or a bound bool;
//   - instants are TEXT in one form, `YYYY-MM-DDTHH:MM:SS.mmmZ` (UTC, always with
//     milliseconds), written through store::instant() so they compare as text;
//     business dates are TEXT `YYYY-MM-DD`; no date functions in statements;
//   - money is BIGINT piastres, quantities BIGINT thousandths where a sum must be exact;
//   - no COLLATE, no backend-specific functions; case-insensitive keys are stored lower-cased.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {
class Table;  // joins its declared column names (literals) into statements
}

namespace velmora::store {

// Query text can only come from a literal, or from literals joined by Query:
// input reaches SQL solely as a bound value.
class Sql {
 public:
  consteval Sql(const char* text) : text_(text) {}  // NOLINT: implicit on purpose
  const char* text() const { return text_; }

 private:
  friend class Query;
  struct Composed {};
  Sql(Composed, const char* text) : text_(text) {}
  const char* text_;
};

using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string, bool>;
using Params = std::vector<Value>;

inline Value nullable(const std::optional<std::string>& v) { return v ? Value(*v) : Value(nullptr); }
inline Value nullable(const std::optional<std::int64_t>& v) { return v ? Value(*v) : Value(nullptr); }

// The stored form of an instant (see above), from epoch milliseconds.
std::string instant(std::int64_t epoch_millis);
// Epoch milliseconds of a stored instant; nullopt when the text is not in the stored form.
std::optional<std::int64_t> parse_instant(std::string_view text);

class Row {
 public:
  explicit Row(std::vector<Value> cols) : cols_(std::move(cols)) {}
  bool is_null(std::size_t i) const { return std::holds_alternative<std::nullptr_t>(cols_.at(i)); }
  std::string text(std::size_t i) const;
  std::optional<std::string> opt_text(std::size_t i) const;
  std::int64_t integer(std::size_t i) const;
  std::optional<std::int64_t> opt_integer(std::size_t i) const;
  double real(std::size_t i) const;
  std::optional<double> opt_real(std::size_t i) const;
  // A boolean column, whichever way the backend hands it over (1/0, true/false, "t"/"f").
  bool flag(std::size_t i) const;
  std::optional<bool> opt_flag(std::size_t i) const;
  // An instant column in epoch milliseconds (0 when it does not hold one).
  std::int64_t millis(std::size_t i) const;
  const Value& value(std::size_t i) const { return cols_.at(i); }
  std::size_t size() const { return cols_.size(); }

 private:
  std::vector<Value> cols_;
};

// A statement joined from literal fragments, for the parts a request chooses
// (optional filters, the sort order, keyset paging). Each fragment brings its
// own bound values. The joined text is kept for the life of the process, so
// backends may key prepared statements by its address; the set of texts is
// bounded by the combinations of fragments the code can write.
class Query {
 public:
  explicit Query(Sql head) { text_ = head.text(); }
  Query& add(Sql fragment, Params values = {});
  Query& add_if(bool condition, Sql fragment, Params values = {}) {
    return condition ? add(fragment, std::move(values)) : *this;
  }
  Sql sql() const;
  const Params& params() const { return params_; }

 private:
  friend class velmora::Table;
  Query() = default;
  void append(std::string_view literal) { text_ += literal; }
  std::string text_;
  Params params_;
};

// The database refused a write by one of its rules.
class ConstraintError : public std::runtime_error {
 public:
  enum class Kind { Unique, ForeignKey, NotNull, Check, Other };
  ConstraintError(Kind kind, std::string table, std::string column, const std::string& message)
      : std::runtime_error(message), kind_(kind), table_(std::move(table)), column_(std::move(column)) {}
  Kind kind() const { return kind_; }
  // Where the backend names them; empty otherwise. For a unique rule over several
  // columns, the last one (the organisation id leads such keys, the field follows).
  const std::string& table() const { return table_; }
  const std::string& column() const { return column_; }

 private:
  Kind kind_;
  std::string table_, column_;
};

// The database cannot be reached (connection lost, server down). Requests answer 503.
class UnavailableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Tx {
 public:
  virtual ~Tx() = default;
  virtual std::vector<Row> query(Sql sql, const Params& params = {}) = 0;
  // Returns the number of rows changed.
  virtual std::int64_t exec(Sql sql, const Params& params = {}) = 0;
  std::vector<Row> query(const Query& q) { return query(q.sql(), q.params()); }
  std::int64_t exec(const Query& q) { return exec(q.sql(), q.params()); }
  std::optional<Row> one(Sql sql, const Params& params = {}) {
    auto rows = query(sql, params);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }
  std::optional<Row> one(const Query& q) { return one(q.sql(), q.params()); }
};

// The tables a committed write changed.
using ChangedTables = std::set<std::string, std::less<>>;

class Database {
 public:
  virtual ~Database() = default;
  // Runs fn on a consistent read-only snapshot.
  virtual void read(const std::function<void(Tx&)>& fn) = 0;
  // Runs fn in one transaction: committed when fn returns, rolled back when it
  // throws. Check-then-write inside fn is atomic: SQLite runs writers one at a
  // time in the order they arrived; PostgreSQL runs them serializable and may run
  // fn again after a conflict, so fn has no effect outside the transaction.
  virtual void write(const std::function<void(Tx&)>& fn) = 0;
  virtual bool integrity_ok() = 0;
  // Called after every committed write with the tables it changed (on every
  // instance sharing the database, where the backend can tell them).
  void on_commit(std::function<void(const ChangedTables&)> listener) { listeners_.push_back(std::move(listener)); }

 protected:
  void committed(const ChangedTables& tables) {
    if (tables.empty()) return;
    for (const auto& l : listeners_) l(tables);
  }

 private:
  std::vector<std::function<void(const ChangedTables&)>> listeners_;
};

// One schema step. Ids are "NNNN-name"; the numbers give the one order the
// steps run in, and no two steps share a number.
struct Migration {
  std::string id;
  std::vector<Sql> statements;
  // Where the dialects still differ, a second text for SQLite; empty: the same text.
  std::vector<Sql> sqlite_statements = {};
};

// Ids that steps had before the numbering was made unique; a database that
// recorded the old id has applied the step.
struct RenamedMigration {
  const char* old_id;
  const char* new_id;
};

// Checks the steps' ids: well formed, numbers unique. Throws std::logic_error.
void check_migration_ids(const std::vector<Migration>& steps);

}  // namespace velmora::store
