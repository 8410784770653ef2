/*
 * Builds each table's SELECT column list and its INSERT and UPDATE statements once, from the
 * declared columns. It also converts values both ways: value_of turns JSON body values into stored
 * parameters, and write, text_of and json_of turn rows read back into JSON. Every statement and
 * conversion walks columns_ in declaration order, so parameter positions and row indexes line up
 * only for rows read with select() or select_as().
 */
#include "common/rows.h"

namespace velmora {

namespace {
constexpr store::Sql kEmpty("");
}

// For columns id, org_id and is_active of table branches this builds the list "id, org_id,
// is_active", "INSERT INTO branches (id, org_id, is_active) VALUES (?, ?, ?)" and "UPDATE branches
// SET org_id = ?, is_active = ?". The three statement fields start as kEmpty and are replaced
// here.
Table::Table(store::Sql name, std::initializer_list<Column> columns)
    : name_(name), columns_(columns), list_(kEmpty), insert_(kEmpty), update_(kEmpty) {
  store::Query list;
  for (const auto& c : columns_) {
    // Comparing addresses picks out the first element, so no separator comes before it.
    if (&c != &columns_.front()) list.append(", ");
    list.append(c.name);
  }
  list_ = list.sql();

  store::Query insert;
  insert.append("INSERT INTO ");
  insert.append(name.text());
  insert.append(" (");
  insert.append(list_.text());
  insert.append(") VALUES (");
  for (std::size_t i = 0; i < columns_.size(); ++i) insert.append(i ? ", ?" : "?");
  insert.append(")");
  insert_ = insert.sql();

  store::Query update;
  update.append("UPDATE ");
  update.append(name.text());
  update.append(" SET ");
  bool first = true;
  for (const auto& c : columns_) {
    // The id column is left out of the SET list; update() skips it the same way, which keeps its
    // parameters in step with these placeholders.
    if (std::string_view(c.name) == "id") continue;
    if (!first) update.append(", ");
    update.append(c.name);
    update.append(" = ?");
    first = false;
  }
  update_ = update.sql();
}

store::Query Table::select(store::Sql tail, store::Params params) const {
  store::Query q;
  q.append("SELECT ");
  q.append(list_.text());
  q.append(" FROM ");
  q.append(name_.text());
  q.add(tail, std::move(params));
  return q;
}

store::Query Table::select_as(store::Sql alias, store::Sql tail, store::Params params) const {
  store::Query q;
  q.append("SELECT ");
  // Each column is qualified with the alias: alias b gives "b.id, b.org_id".
  for (const auto& c : columns_) {
    if (&c != &columns_.front()) q.append(", ");
    q.append(alias.text());
    q.append(".");
    q.append(c.name);
  }
  q.append(" FROM ");
  q.append(name_.text());
  q.append(" ");
  q.append(alias.text());
  q.add(tail, std::move(params));
  return q;
}

store::Value Table::value_of(const Column& c, const json& v) const {
  // A JSON null binds a SQL null for every kind.
  if (v.is_null()) return nullptr;
  switch (c.kind) {
    case Col::Bool: return v.get<bool>();
    // The cast cuts a fractional number toward zero: 2.7 is stored as 2.
    case Col::Int: return v.is_number_integer() ? v.get<std::int64_t>() : static_cast<std::int64_t>(v.get<double>());
    case Col::Real: return v.get<double>();
    case Col::Json: return v.dump();
    case Col::Text:
    // A value that is not a string is kept as its JSON text, so 5 becomes "5".
    case Col::Instant: return v.is_string() ? v.get<std::string>() : v.dump();
  }
  return nullptr;
}

void Table::insert(store::Tx& tx, const json& values) const {
  store::Params params;
  params.reserve(columns_.size());
  for (const auto& c : columns_) {
    auto it = values.find(c.name);
    // A key missing from values binds null; the column is not skipped.
    params.push_back(it == values.end() ? store::Value(nullptr) : value_of(c, *it));
  }
  tx.exec(insert_, params);
}

std::int64_t Table::update(store::Tx& tx, const json& values, store::Sql tail, store::Params where) const {
  store::Query q;
  q.append(update_.text());
  store::Params params;
  for (const auto& c : columns_) {
    if (std::string_view(c.name) == "id") continue;
    auto it = values.find(c.name);
    params.push_back(it == values.end() ? store::Value(nullptr) : value_of(c, *it));
  }
  // The tail's own parameters come after the SET values, in the same order as the placeholders in
  // the joined text.
  for (auto& w : where) params.push_back(std::move(w));
  q.add(tail, std::move(params));
  return tx.exec(q);
}

void Table::write(JsonWriter& w, const store::Row& r) const {
  w.begin_object();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    w.key(columns_[i].name);
    // Row fields are read by position i, so the row must have been selected in columns_ order.
    if (r.is_null(i)) {
      w.null();
      continue;
    }
    switch (columns_[i].kind) {
      case Col::Text:
      case Col::Instant: w.value(r.text(i)); break;
      case Col::Int: w.value(r.integer(i)); break;
      case Col::Real: w.value(r.real(i)); break;
      case Col::Bool: w.value(r.flag(i)); break;
      // Json text goes out unquoted, as the value it holds.
      case Col::Json: w.raw(r.text(i)); break;
    }
  }
  w.end_object();
}

std::string Table::text_of(const store::Row& r) const {
  JsonWriter w;
  write(w, r);
  return w.take();
}

json Table::json_of(const store::Row& r) const {
  json out = json::object();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const char* k = columns_[i].name;
    if (r.is_null(i)) {
      out[k] = nullptr;
      continue;
    }
    switch (columns_[i].kind) {
      case Col::Text:
      case Col::Instant: out[k] = r.text(i); break;
      case Col::Int: out[k] = r.integer(i); break;
      case Col::Real: out[k] = r.real(i); break;
      case Col::Bool: out[k] = r.flag(i); break;
      case Col::Json: {
        // Parsing without exceptions turns stored text that is not valid JSON into null instead of
        // failing the whole answer.
        auto parsed = json::parse(r.text(i), nullptr, false);
        out[k] = parsed.is_discarded() ? json(nullptr) : parsed;
        break;
      }
    }
  }
  return out;
}

}  // namespace velmora
