/*
 * Turns parsed JSON values into typed C++ values: positional arguments through Decoder and record
 * fields through RecordReader. Every reader checks the value's kind and range; on a mismatch it
 * calls fail and returns a default (0, false, an empty text, nullopt or nullptr). Decoder keeps
 * only the first message, so callers check failed() once after all reads. RecordReader holds
 * references to a Decoder and one record, prefixes each problem with the record's type name and
 * finds fields by scanning the field list, treating a null field like an absent one.
 */
#include "boundary/decode.hpp"

#include <velmora/core/numbers.hpp>
#include <velmora/core/result.hpp>

namespace velmora::core::boundary {

// Texts, lists and records are named by kind only, so no content enters a message; a number is
// shown through number_text.
std::string describe(const Json& value) {
  switch (value.kind) {
    case Json::Kind::null: return "null";
    case Json::Kind::boolean: return value.boolean ? "true" : "false";
    case Json::Kind::number: return "the number " + number_text(value.number);
    case Json::Kind::text: return "a text";
    case Json::Kind::list: return "a list";
    case Json::Kind::record: return "a record";
  }
  return "a value";
}

namespace {
// With name kind, expected "a text" and a true value, this gives "argument `kind`: expected a
// text, found true".
std::string argument_problem(std::string_view name, std::string_view expected, const Json& found) {
  std::string m = "argument `";
  m += name;
  m += "`: expected ";
  m += expected;
  m += ", found ";
  m += describe(found);
  return m;
}
}  // namespace

// Only numbers that as_safe_whole accepts pass; any other kind or value fails with
// kExpectedWholeNumber and reads as 0.
std::int64_t Decoder::money(const Json& v) {
  if (v.kind == Json::Kind::number)
    if (auto whole = as_safe_whole(v.number)) return *whole;
  fail(kExpectedWholeNumber);
  return 0;
}

// Null is the one case that returns nullopt without failing.
std::optional<std::int64_t> Decoder::optional_money(const Json& v) {
  if (v.is_null()) return std::nullopt;
  return money(v);
}

// For values {"a", "b"}, the text "b" gives 1, and "c" fails with the type name followed by ":
// unknown value `c`, expected one of `a`, `b`". A failure also returns 0, the index of the first
// value, so only failed() tells the two apart.
std::size_t Decoder::enumeration(const Json& v, std::string_view type,
                                 std::initializer_list<std::string_view> values) {
  std::string m(type);
  if (v.kind != Json::Kind::text) {
    m += ": expected a text, found " + describe(v);
    fail(std::move(m));
    return 0;
  }
  std::size_t i = 0;
  for (const auto value : values) {
    if (value == v.text) return i;
    ++i;
  }
  m += ": unknown value `" + v.text + "`, expected one of ";
  i = 0;
  for (const auto value : values) {
    // i now only marks whether a separator is needed before the next value.
    if (i++ > 0) m += ", ";
    m += "`";
    m += value;
    m += "`";
  }
  fail(std::move(m));
  return 0;
}

std::int32_t Decoder::whole32(const Json& v) {
  if (v.kind == Json::Kind::number)
    if (auto whole = as_whole32(v.number)) return *whole;
  fail(kExpectedWholeNumber);
  return 0;
}

double Decoder::number(const Json& v, std::string_view name) {
  if (v.kind == Json::Kind::number) return v.number;
  fail(argument_problem(name, "a number", v));
  return 0;
}

std::optional<double> Decoder::optional_number(const Json& v, std::string_view name) {
  if (v.is_null()) return std::nullopt;
  return number(v, name);
}

// The view points into v's text, so it is valid only while v lives; optional_text below copies it.
std::string_view Decoder::text(const Json& v, std::string_view name) {
  if (v.kind == Json::Kind::text) return v.text;
  fail(argument_problem(name, "a text", v));
  return {};
}

std::optional<std::string> Decoder::optional_text(const Json& v, std::string_view name) {
  if (v.is_null()) return std::nullopt;
  return std::string(text(v, name));
}

bool Decoder::boolean(const Json& v, std::string_view name) {
  if (v.kind == Json::Kind::boolean) return v.boolean;
  fail(argument_problem(name, "a boolean", v));
  return false;
}

// The pointer is to v's own items, not a copy.
const std::vector<Json>* Decoder::list(const Json& v, std::string_view of_type) {
  if (v.kind == Json::Kind::list) return &v.items;
  std::string m = "expected a list of ";
  m += of_type;
  m += ", found ";
  m += describe(v);
  fail(std::move(m));
  return nullptr;
}

bool Decoder::record(const Json& v, std::string_view type) {
  if (v.kind == Json::Kind::record) return true;
  std::string m = "expected a record of type ";
  m += type;
  m += ", found ";
  m += describe(v);
  fail(std::move(m));
  return false;
}

// Only references and a view are stored: the decoder, the record and the text of type must outlive
// the reader.
RecordReader::RecordReader(Decoder& decoder, const Json& record, std::string_view type)
    : decoder_(decoder), record_(record), type_(type) {}

// With type Line and problem "missing field `qty`", the decoder receives "Line: missing field
// `qty`".
void RecordReader::fail(std::string problem) {
  std::string m(type_);
  m += ": ";
  m += problem;
  decoder_.fail(std::move(m));
}

void RecordReader::wrong_kind(std::string_view field, std::string_view expected, const Json& found) {
  std::string m = "field `";
  m += field;
  m += "`: expected ";
  m += expected;
  m += ", found ";
  m += describe(found);
  fail(std::move(m));
}

// The scan does not stop at the first match, so a second occurrence is found and reported. In that
// case, as for an absent or null field, the result is nullptr.
const Json* RecordReader::find(std::string_view field) {
  const Json* found = nullptr;
  for (const auto& [name, value] : record_.fields) {
    if (name != field) continue;
    if (found != nullptr) {
      fail("field `" + std::string(field) + "` given twice");
      return nullptr;
    }
    found = &value;
  }
  return found != nullptr && !found->is_null() ? found : nullptr;
}

// Unlike find, present and given never fail and do not notice duplicates.
bool RecordReader::present(std::string_view field) {
  for (const auto& [name, value] : record_.fields)
    if (name == field && !value.is_null()) return true;
  return false;
}

bool RecordReader::given(std::string_view field) {
  for (const auto& [name, value] : record_.fields)
    if (name == field) return true;
  return false;
}

const Json* RecordReader::required(std::string_view field) {
  const Json* v = find(field);
  // find also returns nullptr after reporting a duplicate; checking failed() keeps a missing-field
  // message from being built then, and the decoder would keep only the first message anyway.
  if (v == nullptr && !decoder_.failed()) fail("missing field `" + std::string(field) + "`");
  return v;
}

std::string RecordReader::text(std::string_view field) {
  const Json* v = required(field);
  if (v == nullptr) return {};
  if (v->kind != Json::Kind::text) {
    wrong_kind(field, "a text", *v);
    return {};
  }
  return v->text;
}

std::optional<std::string> RecordReader::optional_text(std::string_view field) {
  const Json* v = find(field);
  if (v == nullptr) return std::nullopt;
  if (v->kind != Json::Kind::text) {
    wrong_kind(field, "a text", *v);
    return std::nullopt;
  }
  return v->text;
}

// On absence, null or a wrong kind, out is cleared, so it never keeps a value from an earlier use.
void RecordReader::text(std::string_view field, std::string& out) {
  const Json* v = required(field);
  if (v != nullptr && v->kind == Json::Kind::text) {
    out = v->text;
    return;
  }
  if (v != nullptr) wrong_kind(field, "a text", *v);
  out.clear();
}

void RecordReader::optional_text(std::string_view field, std::optional<std::string>& out) {
  const Json* v = find(field);
  if (v != nullptr && v->kind == Json::Kind::text) {
    out = v->text;
    return;
  }
  if (v != nullptr) wrong_kind(field, "a text", *v);
  out.reset();
}

bool RecordReader::boolean(std::string_view field) {
  const Json* v = required(field);
  if (v == nullptr) return false;
  if (v->kind != Json::Kind::boolean) {
    wrong_kind(field, "a boolean", *v);
    return false;
  }
  return v->boolean;
}

std::int64_t RecordReader::money(std::string_view field) {
  const Json* v = required(field);
  if (v == nullptr) return 0;
  // required has already found the field, so optional_money scans the fields again only to check
  // kind and range; a wrong value reads as 0.
  return optional_money(field).value_or(0);
}

std::optional<std::int64_t> RecordReader::optional_money(std::string_view field) {
  const Json* v = find(field);
  if (v == nullptr) return std::nullopt;
  if (v->kind == Json::Kind::number)
    if (auto whole = as_safe_whole(v->number)) return *whole;
  wrong_kind(field, "a whole number in range", *v);
  return std::nullopt;
}

std::optional<std::int32_t> RecordReader::optional_whole32(std::string_view field) {
  const Json* v = find(field);
  if (v == nullptr) return std::nullopt;
  if (v->kind == Json::Kind::number)
    if (auto whole = as_whole32(v->number)) return *whole;
  wrong_kind(field, "a 32-bit whole number", *v);
  return std::nullopt;
}

std::int32_t RecordReader::whole32(std::string_view field) {
  if (required(field) == nullptr) return 0;
  return optional_whole32(field).value_or(0);
}

double RecordReader::number(std::string_view field) {
  if (required(field) == nullptr) return 0;
  return optional_number(field).value_or(0);
}

std::optional<double> RecordReader::optional_number(std::string_view field) {
  const Json* v = find(field);
  if (v == nullptr) return std::nullopt;
  if (v->kind != Json::Kind::number) {
    wrong_kind(field, "a number", *v);
    return std::nullopt;
  }
  return v->number;
}

const std::vector<Json>* RecordReader::list(std::string_view field, std::string_view of_what) {
  const Json* v = required(field);
  if (v == nullptr) return nullptr;
  if (v->kind != Json::Kind::list) {
    wrong_kind(field, "a list of " + std::string(of_what), *v);
    return nullptr;
  }
  return &v->items;
}

// is_required chooses between reporting a missing field and returning nullptr silently.
const Json* RecordReader::record(std::string_view field, std::string_view type, bool is_required) {
  const Json* v = is_required ? required(field) : find(field);
  if (v == nullptr) return nullptr;
  if (v->kind != Json::Kind::record) {
    wrong_kind(field, "a record of type " + std::string(type), *v);
    return nullptr;
  }
  return v;
}

}  // namespace velmora::core::boundary
