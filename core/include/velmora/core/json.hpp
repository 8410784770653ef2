#pragma once
// The boundary's JSON: standard JSON plus the bare tokens NaN, Infinity and -Infinity, so
// non-finite numbers cross between the site and the core unchanged. Objects keep their
// fields in order, duplicates included, so the decoder can refuse a field given twice.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::core {

struct JsonField;

struct Json {
  enum class Kind : std::uint8_t { null, boolean, number, text, list, record };
  Kind kind = Kind::null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<JsonField> fields;

  bool is_null() const { return kind == Kind::null; }
};

struct JsonField {
  std::string name;
  Json value;
};

// nullopt when the text is not one complete value, or nests deeper than 64 levels.
std::optional<Json> parse_json(std::string_view text);

// Builds JSON text; commas are placed automatically.
class JsonWriter {
 public:
  JsonWriter& null();
  JsonWriter& boolean(bool value);
  JsonWriter& number(double value);
  JsonWriter& whole(std::int64_t value);
  JsonWriter& text(std::string_view value);
  JsonWriter& optional_text(const std::optional<std::string>& value);
  JsonWriter& optional_whole(const std::optional<std::int64_t>& value);
  JsonWriter& begin_list();
  JsonWriter& end_list();
  JsonWriter& begin_record();
  JsonWriter& end_record();
  JsonWriter& key(std::string_view name);
  JsonWriter& value(const Json& value);

  const std::string& str() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void separate();
  std::string out_;
  bool need_comma_ = false;
};

std::string write_json(const Json& value);

}  // namespace velmora::core
