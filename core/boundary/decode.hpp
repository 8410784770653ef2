#pragma once
// Decoding of positional arguments and records. The first problem met is kept and the call
// fails with it; later reads return defaults and are never used.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velmora/core/json.hpp>

namespace velmora::core::boundary {

// "a text", "null", "the number 1.5": what a value is, for decoding messages.
std::string describe(const Json& value);

class Decoder {
 public:
  bool failed() const { return error_.has_value(); }
  const std::string& error() const { return *error_; }
  void fail(std::string message) {
    if (!error_) error_ = std::move(message);
  }

  // Positional arguments (absent reads as null).
  std::int64_t money(const Json& v);
  std::optional<std::int64_t> optional_money(const Json& v);
  std::int32_t whole32(const Json& v);
  // The position of the text among `values` (declaration order); fails naming `type`.
  std::size_t enumeration(const Json& v, std::string_view type, std::initializer_list<std::string_view> values);
  double number(const Json& v, std::string_view name);
  std::optional<double> optional_number(const Json& v, std::string_view name);
  std::string_view text(const Json& v, std::string_view name);
  std::optional<std::string> optional_text(const Json& v, std::string_view name);
  bool boolean(const Json& v, std::string_view name);
  // The argument must be a list; element decoding is left to the caller.
  const std::vector<Json>* list(const Json& v, std::string_view of_type);
  // The argument must be a record.
  bool record(const Json& v, std::string_view type);

 private:
  std::optional<std::string> error_;
};

// Reads the fields of one record; problems are reported through the decoder naming `type`.
class RecordReader {
 public:
  RecordReader(Decoder& decoder, const Json& record, std::string_view type);

  bool present(std::string_view field);  // given and not null
  bool given(std::string_view field);    // given, possibly as null
  std::string text(std::string_view field);
  std::optional<std::string> optional_text(std::string_view field);
  // The same, assigning to `out`: in the module one call in place of a call, a move and a
  // destruction at each of the many fields read this way.
  void text(std::string_view field, std::string& out);
  void optional_text(std::string_view field, std::optional<std::string>& out);
  bool boolean(std::string_view field);
  std::int64_t money(std::string_view field);  // also whole numbers
  std::optional<std::int64_t> optional_money(std::string_view field);
  std::optional<std::int32_t> optional_whole32(std::string_view field);
  std::int32_t whole32(std::string_view field);
  double number(std::string_view field);
  std::optional<double> optional_number(std::string_view field);
  // A field holding a list; elements are decoded by the caller. nullptr on failure.
  const std::vector<Json>* list(std::string_view field, std::string_view of_what);
  // A nested record field; nullptr when absent (reported if `required`).
  const Json* record(std::string_view field, std::string_view type, bool required);
  // The raw value, nullptr when absent or null; reports a duplicate.
  const Json* find(std::string_view field);
  void wrong_kind(std::string_view field, std::string_view expected, const Json& found);
  void fail(std::string problem);

 private:
  const Json* required(std::string_view field);

  Decoder& decoder_;
  const Json& record_;
  std::string_view type_;
};

}  // namespace velmora::core::boundary
