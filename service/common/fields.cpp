/*
 * Validates request bodies against declared field rules and answers the cleaned values. Builder
 * functions make a Rule of one Kind with default limits, which chained calls adjust. check()
 * refuses keys no rule names, enforces required fields and hands each present value to
 * Reader::read. Reader::read converts and checks the value by kind, recursing through check() for
 * objects and through read() for list items. Each refusal is an ApiError with status 422, built by
 * invalid() or by errors::out_of_range for setting rules. The error names the field's path, such
 * as lines[2].qty.
 */
#include "common/fields.h"

#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "frame/zones.h"
#include "store/database.h"

#include <velmora/core/decimal.hpp>
#include <velmora/core/phone.hpp>

namespace velmora::fields {

namespace {

// This is 2^53 − 1, the largest integer a double holds exactly. It is the default bound for whole
// numbers, and it is reported as the missing side when a rule has only one bound.
constexpr double kMaxSafe = 9007199254740991.0;

std::string join(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += (out.empty() ? "" : ", ") + s;
  return out;
}

// Prints bounds for messages. Integral values under 1e15 print as plain integers, so 10000.0 reads
// "10000"; other values go through JSON, so 0.5 gives "0.5".
std::string num(double d) {
  if (std::fabs(d) < 1e15 && d == std::floor(d)) return std::to_string(static_cast<std::int64_t>(d));
  return json(d).dump();
}

Problem type_problem(const char* what_en, const char* what_ar) {
  // Type problems share the reason "type" and prefix both sentences with "must be" in their
  // language.
  return {"type", std::string("must be ") + what_en, std::string("يجب أن يكون ") + what_ar, {}};
}

Problem format_problem(const char* en, const char* ar) { return {"format", en, ar, {}}; }

// Strips ASCII whitespace from both ends; text that is all whitespace becomes empty.
std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n\v\f");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r\n\v\f") - b + 1);
}

bool valid_email(const std::string& e) {
  auto at = e.find('@');
  if (at == std::string::npos || at == 0 || e.find('@', at + 1) != std::string::npos) return false;
  auto dot = e.find('.', at + 2);
  if (dot == std::string::npos || dot + 1 >= e.size()) return false;
  return std::none_of(e.begin(), e.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// Reads two ASCII digits at position at into out. It returns false when they would run past the
// end, so callers need no separate length check.
bool two(const std::string& s, std::size_t at, int& out) {
  if (at + 2 > s.size() || !std::isdigit(static_cast<unsigned char>(s[at])) ||
      !std::isdigit(static_cast<unsigned char>(s[at + 1])))
    return false;
  out = (s[at] - '0') * 10 + (s[at + 1] - '0');
  return true;
}

bool valid_date(const std::string& s) {
  // Only the dashes and year digits are checked here; month and day digits go through two().
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  for (std::size_t i : {0u, 1u, 2u, 3u})
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  int y = std::stoi(s.substr(0, 4)), m, d;
  if (!two(s, 5, m) || !two(s, 8, d) || m < 1 || m > 12 || d < 1 || y < 1) return false;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian leap rule: a year divisible by 100 is a leap year only if it is also divisible by
  // 400. So year 1900 has no 29 February, but 2000 does.
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// ISO-8601 date and time with Z or ±HH:MM; seconds and a fraction optional.
std::optional<std::int64_t> read_instant(const std::string& s) {
  // 17 is the shortest accepted length: YYYY-MM-DDTHH:MM plus a one-character Z.
  if (s.size() < 17 || s[10] != 'T' || !valid_date(s.substr(0, 10))) return std::nullopt;
  int h, mi, se = 0;
  if (!two(s, 11, h) || s[13] != ':' || !two(s, 14, mi) || h > 23 || mi > 59) return std::nullopt;
  std::size_t i = 16;
  int ms = 0;
  if (i < s.size() && s[i] == ':') {
    if (!two(s, i + 1, se) || se > 59) return std::nullopt;
    i += 3;
    if (i < s.size() && s[i] == '.') {
      ++i;
      int digits = 0;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        // Only the first three fraction digits count as milliseconds; any further digits are read
        // and dropped.
        if (digits < 3) ms = ms * 10 + (s[i] - '0');
        ++digits;
        ++i;
      }
      if (digits == 0) return std::nullopt;
      // Pads short fractions, so .5 gives 500 ms and .05 gives 50 ms.
      for (int k = digits; k < 3; ++k) ms *= 10;
    }
  }
  std::int64_t offset_min = 0;
  if (i < s.size() && (s[i] == 'Z' || s[i] == 'z')) {
    ++i;
  } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    int oh, om;
    // The offset must be exactly ±HH:MM, with hours up to 23 and minutes up to 59.
    if (!two(s, i + 1, oh) || s.size() < i + 6 || s[i + 3] != ':' || !two(s, i + 4, om) || oh > 23 || om > 59)
      return std::nullopt;
    offset_min = (oh * 60 + om) * (s[i] == '-' ? -1 : 1);
    i += 6;
  } else {
    return std::nullopt;
  }
  // Any text after the zone is refused.
  if (i != s.size()) return std::nullopt;
  char buf[32];
  // Rebuilds the time as if it were UTC with milliseconds, then shifts it by the offset. For
  // example, 10:00+02:00 has an offset of 120 minutes, so 7,200,000 ms are subtracted, giving
  // 08:00Z.
  std::snprintf(buf, sizeof buf, "%sT%02d:%02d:%02d.%03dZ", s.substr(0, 10).c_str(), h, mi, se, ms);
  auto local = store::parse_instant(buf);
  if (!local) return std::nullopt;
  return *local - offset_min * 60000;
}

bool id_chars(const std::string& s) {
  // Accepts 1 to 64 ASCII letters, digits, '-' or '_'.
  return !s.empty() && s.size() <= 64 &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

// The problem's own vars are kept, and field, reason, problem and problem_ar are then written over
// them. A problem var with one of those names is therefore replaced.
ApiError invalid(const std::string& field, const Problem& p) {
  json vars = p.vars;
  vars["field"] = field;
  vars["reason"] = p.reason;
  // The problem without the field's name, for a form that shows it under the field.
  vars["problem"] = p.en;
  vars["problem_ar"] = p.ar;
  // The status is always 422, but the code comes from the problem; it is VALIDATION_FAILED unless
  // the problem names another.
  return ApiError(422, p.code, "Bad request: " + field + " " + p.en, "الحقل " + field + ": " + p.ar, std::move(vars));
}

Problem required_problem() { return {"required", "is required", "مطلوب", {}}; }
Problem duplicate_problem(const std::string& value) {
  return {"duplicate", "repeats \"" + value + "\"", "القيمة «" + value + "» مكررة", {{"value", value}}};
}
Problem not_found_problem() { return {"not_found", "names a record that does not exist", "يشير إلى سجل غير موجود", {}}; }

std::size_t characters(const std::string& s) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one count per
  // code point. For example, a two-byte letter counts once.
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

Rule::Rule(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

// Each builder sets a kind and its default limits; max(), min() or range() chained afterwards
// replace those limits.
Rule text(std::string name) { return Rule(Kind::Text, std::move(name)).max(10000); }
Rule password(std::string name) { return Rule(Kind::Password, std::move(name)).min(8).max(1024); }
Rule email(std::string name) { return Rule(Kind::Email, std::move(name)).max(320); }
Rule phone(std::string name) { return Rule(Kind::Phone, std::move(name)); }
Rule id(std::string name) { return Rule(Kind::Id, std::move(name)); }
Rule one_of(std::string name, std::vector<std::string> allowed) {
  Rule r(Kind::OneOf, std::move(name));
  r.allowed_ = std::move(allowed);
  return r;
}
// whole() defaults to ±(2^53 − 1). piastres and bps use the same Whole kind with narrower ranges.
Rule whole(std::string name) { return Rule(Kind::Whole, std::move(name)).range(-kMaxSafe, kMaxSafe); }
Rule piastres(std::string name) { return Rule(Kind::Whole, std::move(name)).range(0, kMaxSafe); }
Rule bps(std::string name) { return Rule(Kind::Whole, std::move(name)).range(0, 10000); }
Rule number(std::string name) { return Rule(Kind::Number, std::move(name)); }
// rate is a Number kind, so fractions such as 0.14 pass, whereas bps refuses them.
Rule rate(std::string name) { return Rule(Kind::Number, std::move(name)).range(0, 1); }
Rule decimal(std::string name) { return Rule(Kind::Decimal, std::move(name)); }
Rule boolean(std::string name) { return Rule(Kind::Boolean, std::move(name)); }
Rule date(std::string name) { return Rule(Kind::Date, std::move(name)); }
Rule time_of_day(std::string name) { return Rule(Kind::TimeOfDay, std::move(name)); }
Rule instant(std::string name) { return Rule(Kind::Instant, std::move(name)); }
Rule time_zone(std::string name) { return Rule(Kind::TimeZone, std::move(name)); }
Rule colour(std::string name) { return Rule(Kind::Colour, std::move(name)); }
Rule translations(std::string name) { return Rule(Kind::Translations, std::move(name)).max(10000); }
Rule object(std::string name, Fields fields) {
  Rule r(Kind::Object, std::move(name));
  r.children_ = std::make_shared<const Fields>(std::move(fields));
  return r;
}
Rule list(std::string name, Rule item) {
  Rule r(Kind::List, std::move(name));
  r.item_ = std::make_shared<const Rule>(std::move(item));
  return r;
}
// The item object has an empty name, and its error paths come from the list, as in lines[2].qty.
Rule list_of(std::string name, Fields fields) { return list(std::move(name), object("", std::move(fields))); }
Rule any(std::string name) { return Rule(Kind::Any, std::move(name)); }

// Reads one value; `path` is its name as errors spell it.
struct Reader {
  // Returns the clean value or throws the 422 for path. The value's kind is checked first, then
  // its limits, then any also() checks.
  static json read(const Rule& r, const json& v, const std::string& path) {
    auto fail = [&](const Problem& p) { return invalid(path, p); };
    // Null is handled before the kind, so a nullable field answers null without running its also()
    // checks.
    if (v.is_null()) {
      if (r.nullable_) return nullptr;
      throw fail(required_problem());
    }
    json out;
    switch (r.kind_) {
      case Kind::Text:
      case Kind::Email: {
        if (!v.is_string()) throw fail(type_problem("text", "نصًا"));
        std::string s = trim(v.get<std::string>());
        // E-mails are always lower-cased, while lower() and upper() apply to text rules. Case
        // changes happen after trimming and before the length check.
        if (r.kind_ == Kind::Email || r.case_ == 'l')
          std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        if (r.case_ == 'u')
          std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
        // Text that is blank after trimming counts as null: a nullable rule answers null, and any
        // other rule gives a required problem.
        if (s.empty()) {
          if (r.nullable_) return nullptr;
          throw fail(required_problem());
        }
        length(r, s, path);
        if (r.kind_ == Kind::Email && !valid_email(s))
          throw fail(format_problem("is not an e-mail address", "ليس بريدًا إلكترونيًا صالحًا"));
        out = s;
        break;
      }
      case Kind::Password: {
        if (!v.is_string()) throw fail(type_problem("text", "نصًا"));
        // Passwords are kept exactly as sent, surrounding spaces included, and only their length
        // is checked.
        std::string s = v.get<std::string>();
        length(r, s, path);
        out = s;
        break;
      }
      case Kind::Phone: {
        if (!v.is_string()) throw fail(type_problem("text", "نصًا"));
        std::string s = trim(v.get<std::string>());
        // A blank phone becomes null only for nullable rules.
        if (s.empty() && r.nullable_) return nullptr;
        // Text longer than 64 bytes is refused without calling the core's phone parser.
        auto canonical = s.size() <= 64 ? core::phone_canonical(s) : std::nullopt;
        if (!canonical) throw fail(format_problem("is not a phone number", "ليس رقم هاتف صالحًا"));
        out = *canonical;
        break;
      }
      case Kind::Id: {
        if (!v.is_string() || !id_chars(v.get<std::string>()))
          throw fail(format_problem("is not a record id", "ليس معرّف سجل صالحًا"));
        out = v;
        break;
      }
      // Matching is exact and case-sensitive, and the allowed list goes into both sentences and
      // into vars.allowed.
      case Kind::OneOf: {
        if (!v.is_string() || std::find(r.allowed_.begin(), r.allowed_.end(), v.get<std::string>()) == r.allowed_.end())
          throw fail({"one_of", "must be one of: " + join(r.allowed_), "يجب أن يكون أحد: " + join(r.allowed_),
                      {{"allowed", r.allowed_}}});
        out = v;
        break;
      }
      case Kind::Whole: {
        // Integers pass as sent, and floats pass only when finite and integral. So 5.0 passes,
        // while 5.5 and NaN are type problems.
        if (!v.is_number() || (v.is_number_float() && (!std::isfinite(v.get<double>()) ||
                                                        v.get<double>() != std::floor(v.get<double>()))))
          throw fail(type_problem("a whole number", "عددًا صحيحًا"));
        double d = v.get<double>();
        in_range(r, d, path);
        // A float input is answered as an integer, so 5.0 comes back as 5.
        out = v.is_number_float() ? json(static_cast<std::int64_t>(d)) : v;
        break;
      }
      case Kind::Number: {
        if (!v.is_number() || !std::isfinite(v.get<double>())) throw fail(type_problem("a number", "رقمًا"));
        in_range(r, v.get<double>(), path);
        out = v.get<double>();
        break;
      }
      case Kind::Decimal: {
        // Integers, floats and text of at most 64 bytes are accepted. The range is checked on the
        // value after rounding to places_, which defaults to 3.
        std::optional<core::Decimal> d;
        if (v.is_number_integer())
          d = core::Decimal::from_int(v.get<std::int64_t>());
        else if (v.is_number())
          d = core::Decimal::from_double(v.get<double>());
        else if (v.is_string() && v.get<std::string>().size() <= 64)
          d = core::Decimal::parse(trim(v.get<std::string>()));
        if (!d) throw fail(type_problem("a number", "رقمًا"));
        auto rounded = d->rounded(r.places_);
        in_range(r, rounded.to_double(), path);
        // Answered as text so that the exact decimal survives JSON; thousandths() can read it
        // back.
        out = rounded.text();
        break;
      }
      case Kind::Boolean: {
        if (!v.is_boolean()) throw fail(type_problem("true or false", "صحيحًا أو خطأ"));
        out = v;
        break;
      }
      case Kind::Date: {
        if (!v.is_string() || !valid_date(v.get<std::string>()))
          throw fail(format_problem("must be a date (YYYY-MM-DD)", "يجب أن يكون تاريخًا (YYYY-MM-DD)"));
        out = v;
        break;
      }
      case Kind::TimeOfDay: {
        int h, m;
        // The value must be exactly HH:MM from 00:00 to 23:59, so a value with seconds is refused.
        if (!v.is_string() || v.get<std::string>().size() != 5 || v.get<std::string>()[2] != ':' ||
            !two(v.get<std::string>(), 0, h) || !two(v.get<std::string>(), 3, m) || h > 23 || m > 59)
          throw fail(format_problem("must be a time of day (HH:MM)", "يجب أن يكون وقتًا (HH:MM)"));
        out = v;
        break;
      }
      case Kind::Instant: {
        // Strings over 40 bytes are refused before parsing. The UTC milliseconds are then answered
        // in store::instant's form.
        auto ms = v.is_string() && v.get<std::string>().size() <= 40 ? read_instant(v.get<std::string>()) : std::nullopt;
        if (!ms) throw fail(format_problem("must be a date and time (ISO 8601)", "يجب أن يكون تاريخًا ووقتًا (ISO 8601)"));
        out = store::instant(*ms);
        break;
      }
      case Kind::TimeZone: {
        // Names over 64 bytes are refused before the zone lookup.
        if (!v.is_string() || v.get<std::string>().size() > 64 || !frame::known_time_zone(v.get<std::string>()))
          throw fail(format_problem("is not a known time zone", "ليست منطقة زمنية معروفة"));
        out = v;
        break;
      }
      case Kind::Colour: {
        const auto* s = v.is_string() ? &v.get_ref<const std::string&>() : nullptr;
        if (!s || s->size() != 7 || (*s)[0] != '#' ||
            !std::all_of(s->begin() + 1, s->end(), [](unsigned char c) { return std::isxdigit(c); }))
          throw fail(format_problem("must be a colour #RRGGBB", "يجب أن يكون لونًا بصيغة ‎#RRGGBB"));
        std::string c = *s;
        // Hex digits are upper-cased, so #a1b2c3 gives #A1B2C3.
        std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return std::toupper(ch); });
        out = c;
        break;
      }
      case Kind::Translations: {
        if (!v.is_object()) throw fail(type_problem("an object of language to text", "كائنًا من لغة إلى نص"));
        out = json::object();
        for (const auto& [lang, text] : v.items()) {
          std::string sub = path + "." + lang;
          // Language keys must be 1 to 8 characters of lower-case letters and '-'. Errors name the
          // key, as in name.ar.
          if (lang.empty() || lang.size() > 8 ||
              !std::all_of(lang.begin(), lang.end(), [](unsigned char c) { return std::islower(c) || c == '-'; }))
            throw invalid(sub, {"unknown", "is not a language code", "ليس رمز لغة", {}});
          // Null and blank entries are dropped rather than refused, and max() applies to each text
          // separately.
          if (text.is_null()) continue;
          if (!text.is_string()) throw invalid(sub, type_problem("text", "نصًا"));
          std::string s = trim(text.get<std::string>());
          if (s.empty()) continue;
          length(r, s, sub);
          out[lang] = s;
        }
        break;
      }
      case Kind::Object: {
        if (!v.is_object()) throw fail(type_problem("an object", "كائنًا"));
        // Nested fields take this path as their prefix, so an error reads owner.email; an object
        // with an empty path uses no prefix.
        out = check(*r.children_, v, path.empty() ? "" : path + ".");
        break;
      }
      case Kind::List: {
        if (!v.is_array()) throw fail(type_problem("a list", "قائمة"));
        // The item count is checked before any item is read, with max tested before min.
        if (r.max_len_ && v.size() > *r.max_len_)
          throw fail({"too_many", "may hold at most " + std::to_string(*r.max_len_) + " items",
                      "يجب ألا يزيد عن " + std::to_string(*r.max_len_) + " عنصرًا", {{"max", *r.max_len_}}});
        if (r.min_len_ && v.size() < *r.min_len_)
          throw fail({"too_few", "needs at least " + std::to_string(*r.min_len_) + " items",
                      "يحتاج إلى " + std::to_string(*r.min_len_) + " عنصر على الأقل", {{"min", *r.min_len_}}});
        out = json::array();
        // Each item is read with its index in the path, as in lines[2]. A null item is refused
        // unless the item rule is nullable.
        for (std::size_t i = 0; i < v.size(); ++i)
          out.push_back(read(*r.item_, v[i], path + "[" + std::to_string(i) + "]"));
        break;
      }
      case Kind::Any: out = v; break;
    }
    // also() checks run in order on the clean value, and the first problem found is thrown.
    for (const auto& c : r.checks_)
      if (auto p = c(out)) throw fail(*p);
    return out;
  }

  static void length(const Rule& r, const std::string& s, const std::string& path) {
    auto n = characters(s);
    // Length is counted in characters() rather than bytes, and max is tested before min.
    if (r.max_len_ && n > *r.max_len_)
      throw invalid(path, {"too_long", "must be at most " + std::to_string(*r.max_len_) + " characters",
                           "يجب ألا يزيد عن " + std::to_string(*r.max_len_) + " حرفًا", {{"max", *r.max_len_}}});
    if (r.min_len_ && n < *r.min_len_)
      throw invalid(path, {"too_short", "needs at least " + std::to_string(*r.min_len_) + " characters",
                           "يحتاج إلى " + std::to_string(*r.min_len_) + " أحرف على الأقل", {{"min", *r.min_len_}}});
  }

  static void in_range(const Rule& r, double d, const std::string& path) {
    if ((r.lo_ && d < *r.lo_) || (r.hi_ && d > *r.hi_)) {
      // When a rule has only one bound, the other is reported as ±(2^53 − 1).
      double lo = r.lo_.value_or(-kMaxSafe), hi = r.hi_.value_or(kMaxSafe);
      // setting() switches to the SETTING_OUT_OF_RANGE body. Its vars carry field, min and max,
      // but it has no reason and no Arabic sentence.
      if (r.setting_) throw errors::out_of_range(path, lo, hi);
      throw invalid(path, {"range", "must be from " + num(lo) + " to " + num(hi),
                           "يجب أن يكون من " + num(lo) + " إلى " + num(hi), {{"min", lo}, {"max", hi}}});
    }
  }
};

json check(const Fields& fields, const json& body, const std::string& prefix) {
  if (!body.is_object()) throw errors::bad_request("the body must be a JSON object");
  // Unknown keys are refused before any value is read. A body with both an unknown key and a bad
  // value therefore reports the unknown key.
  for (const auto& [key, _] : body.items())
    if (std::none_of(fields.begin(), fields.end(), [&](const Rule& r) { return r.name_ == key; }))
      throw invalid(prefix + key, {"unknown", "is not a field of this request", "ليس من حقول هذا الطلب", {}});
  json out = json::object();
  for (const auto& r : fields) {
    auto it = body.find(r.name_);
    // Absent optional fields are left out of the answer rather than set to null, so a handler can
    // tell absent from null.
    if (it == body.end()) {
      if (r.required_) throw invalid(prefix + r.name_, required_problem());
      continue;
    }
    out[r.name_] = Reader::read(r, *it, prefix + r.name_);
  }
  return out;
}

Check exact_digits(std::size_t n) {
  return [n](const json& v) -> std::optional<Problem> {
    // get_ref needs the clean value to be a string, so this check belongs only on rules that
    // answer text.
    const auto& s = v.get_ref<const std::string&>();
    // For example, with exact_digits(4), 0123 passes, while 123 and 12a4 fail.
    if (s.size() == n && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    return Problem{"format", "must be exactly " + std::to_string(n) + " digits",
                   "يجب أن يكون " + std::to_string(n) + " أرقام بالضبط", {{"digits", n}}};
  };
}

// Reads the text that check() answered for a decimal field. A value that is not text, or does not
// parse as a decimal, gives nullopt; otherwise the scaling by 1000 is left to core::round_product.
std::optional<std::int64_t> thousandths(const json& v) {
  if (!v.is_string()) return std::nullopt;
  auto d = core::Decimal::parse(v.get<std::string>());
  if (!d) return std::nullopt;
  return core::round_product(*d, core::Decimal::from_int(1000));
}

}  // namespace velmora::fields
