#pragma once
// A table's columns declared once: the list gives the SELECT, the INSERT and
// the UPDATE their column text and the JSON answer its keys and kinds, so the
// three never drift apart.
//
//   const Table kBranches("branches", {{"id", Col::Text}, {"org_id", Col::Text},
//                                      {"is_active", Col::Bool}, {"created_at", Col::Instant}});
//   tx.query(kBranches.select("WHERE id = ? AND org_id = ?", {id, org}));
//   kBranches.write(writer, row);          // or kBranches.json(row)
//
// Column names are literals (the constructor is consteval), so the joined
// statements hold no input.
#include <initializer_list>
#include <vector>

#include "common/errors.h"
#include "common/json_writer.h"
#include "store/database.h"

namespace velmora {

enum class Col {
  Text,     // text, or null
  Int,      // whole number (money in piastres, counts)
  Real,     // number
  Bool,     // true / false
  Instant,  // stored instant, answered as its ISO text
  Json,     // JSON kept as text, answered as the value itself
};

struct Column {
  consteval Column(const char* name, Col kind) : name(name), kind(kind) {}
  const char* name;
  Col kind;
};

class Table {
 public:
  Table(store::Sql name, std::initializer_list<Column> columns);

  const std::vector<Column>& columns() const { return columns_; }
  // "id, org_id, …" in declaration order (for joins and sub-selects).
  store::Sql column_list() const { return list_; }
  // "SELECT <columns> FROM <table> <tail>".
  store::Query select(store::Sql tail, store::Params params = {}) const;
  // "SELECT <alias>.<columns> FROM <table> <alias> <tail>", for joins.
  store::Query select_as(store::Sql alias, store::Sql tail, store::Params params = {}) const;
  // Inserts one row. Every column is written, absent keys as null (the
  // column's own default is not used): give each NOT NULL column a value.
  void insert(store::Tx& tx, const json& values) const;
  // Writes every column but `id` from `values` into the rows `tail` picks
  // ("WHERE id = ? AND org_id = ?"); answers the rows changed.
  std::int64_t update(store::Tx& tx, const json& values, store::Sql tail, store::Params params) const;

  // A row (read with select()) as JSON.
  json json_of(const store::Row& row) const;
  void write(JsonWriter& w, const store::Row& row) const;
  std::string text_of(const store::Row& row) const;
  // A JSON value as the column stores it.
  store::Value value_of(const Column& c, const json& v) const;

 private:
  store::Sql name_;
  std::vector<Column> columns_;
  store::Sql list_;
  store::Sql insert_;
  store::Sql update_;
};

}  // namespace velmora
