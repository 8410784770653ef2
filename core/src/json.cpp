/*
 * Parses JSON text into a Json tree with a recursive-descent Reader and writes a tree back out
 * with JsonWriter. Reader walks a string_view with one index, and each step moves it past what it
 * accepted. Nesting deeper than 64 lists or records fails. Numbers are judged by read_number and
 * may be the words NaN or Infinity, and escapes become UTF-8. JsonWriter appends to one buffer and
 * tracks whether a comma is due, so callers must pair each begin with its end and write a key
 * before each record value.
 */
#include <velmora/core/json.hpp>
#include <velmora/core/numbers.hpp>

namespace velmora::core {
namespace {

constexpr int kMaxDepth = 64;

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  // The input must be a single value with only whitespace around it; trailing text fails.
  bool document(Json& out) {
    skip_space();
    if (!value(out, 0)) return false;
    skip_space();
    return i_ == s_.size();
  }

 private:
  // Called between every two tokens: kept inline even where the build optimises for size.
  [[gnu::always_inline]] void skip_space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  // Matches an exact word at the current position and advances only on success.
  bool literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }
  // Dispatches on the first character. The kind is set before the content is read, so a failed
  // parse can leave a partly filled node, which parse_json then discards.
  bool value(Json& out, int depth) {
    if (i_ >= s_.size()) return false;
    switch (s_[i_]) {
      // depth counts enclosing lists and records; scalars do not add to it.
      case '{': return record(out, depth + 1);
      case '[': return list(out, depth + 1);
      case '"': out.kind = Json::Kind::text; return text(out.text);
      case 't': out.kind = Json::Kind::boolean; out.boolean = true; return literal("true");
      case 'f': out.kind = Json::Kind::boolean; out.boolean = false; return literal("false");
      case 'n': out.kind = Json::Kind::null; return literal("null");
      default: return number(out);
    }
  }
  // Gathers the longest run of number characters and leaves read_number to decide whether that run
  // is valid.
  bool number(Json& out) {
    const std::size_t start = i_;
    const char first = s_[i_];
    // NaN, Infinity and -Infinity are taken as literal words; a '-' followed by 'I' routes here
    // rather than to the digit scan.
    if (first == 'N' || first == 'I' || (first == '-' && s_.substr(i_ + 1, 1) == "I")) {
      if (!literal("NaN") && !literal("Infinity") && !literal("-Infinity")) return false;
    } else {
      while (i_ < s_.size()) {
        const char c = s_[i_];
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E') {
          ++i_;
        } else {
          break;
        }
      }
    }
    auto v = read_number(s_.substr(start, i_ - start));
    if (!v) return false;
    out.kind = Json::Kind::number;
    out.number = *v;
    return true;
  }
  // Encodes a code point as one to four UTF-8 bytes, chosen by its range.
  static void put_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  // Reads exactly four hex digits in either case; fewer remaining characters or a non-hex
  // character fails.
  bool hex4(std::uint32_t& out) {
    if (s_.size() - i_ < 4) return false;
    out = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = s_[i_++];
      out <<= 4;
      if (c >= '0' && c <= '9') out |= static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') out |= static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') out |= static_cast<std::uint32_t>(c - 'A' + 10);
      else return false;
    }
    return true;
  }
  // Copies runs of plain characters in bulk and stops only at a quote, a backslash or a byte below
  // 0x20, which fails.
  bool text(std::string& out) {
    ++i_;  // opening quote
    out.clear();
    for (;;) {
      const std::size_t run = i_;
      while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\\' && static_cast<unsigned char>(s_[i_]) >= 0x20) ++i_;
      out.append(s_.substr(run, i_ - run));
      if (i_ >= s_.size()) return false;
      const char c = s_[i_++];
      if (c == '"') return true;
      if (c != '\\') return false;  // raw control character
      if (i_ >= s_.size()) return false;
      const char e = s_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          std::uint32_t cp;
          if (!hex4(cp)) return false;
          // A high surrogate followed by another u escape is tried as a pair. Example: D83D then
          // DE00 combine to 0x1F600.
          if (cp >= 0xD800 && cp <= 0xDBFF && s_.substr(i_, 2) == "\\u") {
            const std::size_t back = i_;
            i_ += 2;
            std::uint32_t low;
            if (!hex4(low)) return false;
            if (low >= 0xDC00 && low <= 0xDFFF) {
              cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else {
              i_ = back;  // lone high surrogate; the next escape stands on its own
            }
          }
          if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // unpaired surrogates have no UTF-8
          put_utf8(out, cp);
          break;
        }
        default: return false;
      }
    }
  }
  // Elements are parsed at the list's own depth. An empty list may hold whitespace between its
  // brackets.
  bool list(Json& out, int depth) {
    if (depth > kMaxDepth) return false;
    out.kind = Json::Kind::list;
    out.items.reserve(6);  // argument lists are short; growing one by one costs more
    ++i_;
    skip_space();
    if (i_ < s_.size() && s_[i_] == ']') {
      ++i_;
      return true;
    }
    for (;;) {
      skip_space();
      out.items.emplace_back();
      if (!value(out.items.back(), depth)) return false;
      skip_space();
      if (i_ >= s_.size()) return false;
      const char c = s_[i_++];
      if (c == ']') return true;
      if (c != ',') return false;
    }
  }
  // Field names must be quoted strings. Duplicate names are kept in order as separate fields.
  bool record(Json& out, int depth) {
    if (depth > kMaxDepth) return false;
    out.kind = Json::Kind::record;
    ++i_;
    skip_space();
    if (i_ < s_.size() && s_[i_] == '}') {
      ++i_;
      return true;
    }
    for (;;) {
      skip_space();
      if (i_ >= s_.size() || s_[i_] != '"') return false;
      out.fields.emplace_back();
      auto& field = out.fields.back();
      if (!text(field.name)) return false;
      skip_space();
      if (i_ >= s_.size() || s_[i_++] != ':') return false;
      skip_space();
      if (!value(field.value, depth)) return false;
      skip_space();
      if (i_ >= s_.size()) return false;
      const char c = s_[i_++];
      if (c == '}') return true;
      if (c != ',') return false;
    }
  }

  // s_ views the caller's text, which must outlive the Reader; i_ is the read position.
  std::string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
  Json out;
  Reader reader(text);
  if (!reader.document(out)) return std::nullopt;
  return out;
}

// Writes a comma before each value except the first in a container and the one right after a key.
void JsonWriter::separate() {
  if (need_comma_) out_ += ',';
  need_comma_ = true;
}

JsonWriter& JsonWriter::null() {
  separate();
  out_ += "null";
  return *this;
}
JsonWriter& JsonWriter::boolean(bool value) {
  separate();
  out_ += value ? "true" : "false";
  return *this;
}
JsonWriter& JsonWriter::number(double value) {
  separate();
  append_number(out_, value);
  return *this;
}
// Whole numbers go through the double path, so values above 2^53 print as the nearest double.
JsonWriter& JsonWriter::whole(std::int64_t value) {
  separate();
  append_number(out_, static_cast<double>(value));
  return *this;
}
JsonWriter& JsonWriter::text(std::string_view value) {
  separate();
  // Escapes exactly as JSON.stringify does, so both sides print identical text.
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  std::size_t plain = 0;  // start of the run of characters copied as they are
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    // Only bytes below 0x20, quotes and backslashes are escaped; bytes of 0x80 and above pass
    // through, so UTF-8 text is copied unchanged.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out_.append(value.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\b': out_ += "\\b"; break;
      case '\f': out_ += "\\f"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        // Any other control byte becomes a u escape of 00 and two lowercase hex digits, for
        // example 001f for 0x1F.
        out_ += "\\u00";
        out_ += kHex[c >> 4];
        out_ += kHex[c & 15];
    }
  }
  out_.append(value.data() + plain, value.size() - plain);
  out_ += '"';
  return *this;
}
JsonWriter& JsonWriter::optional_text(const std::optional<std::string>& value) {
  return value ? text(*value) : null();
}
JsonWriter& JsonWriter::optional_whole(const std::optional<std::int64_t>& value) {
  return value ? whole(*value) : null();
}
JsonWriter& JsonWriter::begin_list() {
  separate();
  out_ += '[';
  // Opening a container resets need_comma_ so its first element gets no comma. Closing one sets it
  // so the next sibling does.
  need_comma_ = false;
  return *this;
}
JsonWriter& JsonWriter::end_list() {
  out_ += ']';
  need_comma_ = true;
  return *this;
}
JsonWriter& JsonWriter::begin_record() {
  separate();
  out_ += '{';
  need_comma_ = false;
  return *this;
}
JsonWriter& JsonWriter::end_record() {
  out_ += '}';
  need_comma_ = true;
  return *this;
}
// The key takes the comma that is due, and the value that follows is then written without one.
JsonWriter& JsonWriter::key(std::string_view name) {
  text(name);
  out_ += ':';
  need_comma_ = false;
  return *this;
}
// Rebuilds the tree by recursion, so a tree parsed from text prints its fields in the same order.
JsonWriter& JsonWriter::value(const Json& v) {
  switch (v.kind) {
    case Json::Kind::null: return null();
    case Json::Kind::boolean: return boolean(v.boolean);
    case Json::Kind::number: return number(v.number);
    case Json::Kind::text: return text(v.text);
    case Json::Kind::list:
      begin_list();
      for (const auto& item : v.items) value(item);
      return end_list();
    case Json::Kind::record:
      begin_record();
      for (const auto& [name, item] : v.fields) {
        key(name);
        value(item);
      }
      return end_record();
  }
  return *this;
}

// Writes the whole tree in compact form, adding no whitespace.
std::string write_json(const Json& value) {
  JsonWriter w;
  w.value(value);
  return w.take();
}

}  // namespace velmora::core
