#pragma once
// The storage boundary. Handlers see only these types: SQL text that is fixed
// at compile time, values bound as parameters, rows read by column index.
// A second backend implements Database and Tx; handlers stay as they are.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::store {

// Query text can only come from a literal: input can reach SQL solely as a bound value.
class Sql {
 public:
  consteval Sql(const char* text) : text_(text) {}  // NOLINT: implicit on purpose
  const char* text() const { return text_; }

 private:
  const char* text_;
};

using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using Params = std::vector<Value>;

inline Value nullable(const std::optional<std::string>& v) {
  return v ? Value(*v) : Value(nullptr);
}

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
  bool flag(std::size_t i) const { return integer(i) != 0; }
  std::size_t size() const { return cols_.size(); }

 private:
  std::vector<Value> cols_;
};

// A unique or foreign-key rule refused the write.
class ConstraintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Tx {
 public:
  virtual ~Tx() = default;
  virtual std::vector<Row> query(Sql sql, const Params& params = {}) = 0;
  // Returns the number of rows changed.
  virtual std::int64_t exec(Sql sql, const Params& params = {}) = 0;
  std::optional<Row> one(Sql sql, const Params& params = {}) {
    auto rows = query(sql, params);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }
};

class Database {
 public:
  virtual ~Database() = default;
  // Runs fn on a consistent snapshot.
  virtual void read(const std::function<void(Tx&)>& fn) = 0;
  // Runs fn in one transaction: committed when fn returns, rolled back when it throws.
  virtual void write(const std::function<void(Tx&)>& fn) = 0;
  virtual bool integrity_ok() = 0;
};

// One schema step. Ids sort in the order the steps must run ("0001-orgs").
struct Migration {
  std::string id;
  std::vector<Sql> statements;
};

}  // namespace velmora::store
