#pragma once
// The fields an operation's body may hold and the rule of each, declared once
// beside the handler:
//
//   const Fields kBranchPatch = {
//       text("name").max(120),
//       text("phone").max(40).nullable(),
//       one_of("kind", {"branch", "warehouse"}),
//       whole("printer_port").range(1, 65535).nullable(),
//       rate("tax_rate").nullable(),
//   };
//
// check() reads a body against them and answers the clean values: text trimmed,
// e-mails lower-cased, phones canonical, instants in the stored form, decimals as
// exact text. A field the list does not name, a missing required field or a
// value that breaks its rule is refused with 422 naming the field as the form
// spells it (`owner.email`, `lines[2].qty`). Fields are optional unless marked
// required(); null is refused unless marked nullable() (blank text then counts
// as null).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/errors.h"

namespace velmora::fields {

// Why a value was refused: a reason word the dashboard may phrase itself, a
// sentence in each language (without the field's name) and values for both.
struct Problem {
  std::string reason;
  std::string en;
  std::string ar;
  json vars = json::object();
  std::string code = "VALIDATION_FAILED";  // a more particular refusal where the dashboard knows one
};

// The 422 for one field.
ApiError invalid(const std::string& field, const Problem& problem);

// Problems every rule shares, for handlers that check more than a rule can.
Problem required_problem();
Problem duplicate_problem(const std::string& value);
Problem not_found_problem();

enum class Kind {
  Text, Password, Email, Phone, Id, OneOf, Whole, Number, Decimal, Boolean, Date, TimeOfDay, Instant, TimeZone,
  Colour, Translations, Object, List, Any
};

class Rule;
using Fields = std::vector<Rule>;
using Check = std::function<std::optional<Problem>(const json& clean)>;

class Rule {
 public:
  Rule(Kind kind, std::string name);

  Rule& required() { required_ = true; return *this; }
  Rule& nullable() { nullable_ = true; return *this; }
  // Text: characters (not bytes); lists: items.
  Rule& max(std::size_t n) { max_len_ = n; return *this; }
  Rule& min(std::size_t n) { min_len_ = n; return *this; }
  // Whole numbers (and piastres, basis points) and numbers.
  Rule& range(double lo, double hi) { lo_ = lo; hi_ = hi; return *this; }
  // An out-of-range value answers SETTING_OUT_OF_RANGE (with min and max) instead of VALIDATION_FAILED.
  Rule& setting() { setting_ = true; return *this; }
  // Decimals: rounded half away from zero to this many places (3 keeps thousandths).
  Rule& places(int n) { places_ = n; return *this; }
  // Text is lower- or upper-cased after trimming.
  Rule& lower() { case_ = 'l'; return *this; }
  Rule& upper() { case_ = 'u'; return *this; }
  // One more rule on the clean value (not called for null).
  Rule& also(Check c) { checks_.push_back(std::move(c)); return *this; }

  const std::string& name() const { return name_; }

 private:
  friend json check(const Fields&, const json&, const std::string&);
  friend Rule one_of(std::string, std::vector<std::string>);
  friend Rule object(std::string, Fields);
  friend Rule list(std::string, Rule);
  friend Rule list_of(std::string, Fields);
  friend struct Reader;

  Kind kind_;
  std::string name_;
  bool required_ = false;
  bool nullable_ = false;
  bool setting_ = false;
  std::optional<std::size_t> max_len_, min_len_;
  std::optional<double> lo_, hi_;
  int places_ = 3;
  char case_ = 0;
  std::vector<std::string> allowed_;
  std::shared_ptr<const Fields> children_;
  std::shared_ptr<const Rule> item_;
  std::vector<Check> checks_;
};

// Trimmed text, 1 to 10,000 characters unless max()/min() say otherwise.
Rule text(std::string name);
// Taken as typed (never trimmed), 8 to 1,024 characters unless told otherwise.
Rule password(std::string name);
Rule email(std::string name);
// Any number the core's phone rule accepts; answered as canonical digits.
Rule phone(std::string name);
// A record id (letters, digits, '-' and '_'); whether it exists is the handler's scope check.
Rule id(std::string name);
Rule one_of(std::string name, std::vector<std::string> allowed);
// A whole number (JSON 5.0 counts); from -2^53 to 2^53 unless range() says otherwise.
Rule whole(std::string name);
// Money in whole piastres, 0 to 2^53 - 1 unless range() says otherwise.
Rule piastres(std::string name);
// Basis points, 0 to 10,000.
Rule bps(std::string name);
// A finite number.
Rule number(std::string name);
// A fraction from 0 to 1 (0.14 is 14 %).
Rule rate(std::string name);
// An exact decimal given as a number or as text ("2.5"), answered as text with at most places() decimals.
Rule decimal(std::string name);
Rule boolean(std::string name);
// YYYY-MM-DD, a real calendar date.
Rule date(std::string name);
// HH:MM from 00:00 to 23:59.
Rule time_of_day(std::string name);
// An ISO-8601 date and time with Z or an offset; answered in the stored form.
Rule instant(std::string name);
// A zone name of the core's built-in set.
Rule time_zone(std::string name);
// #RRGGBB.
Rule colour(std::string name);
// An object of language code to text ({"ar": "..."}); each text trimmed, at most max() characters, blank ones dropped.
Rule translations(std::string name);
Rule object(std::string name, Fields fields);
Rule list(std::string name, Rule item);
Rule list_of(std::string name, Fields fields);
// Any JSON value, kept as sent (settings blobs the owning area reads itself).
Rule any(std::string name);

// Reads `body` (which must be an object) against `fields`; `prefix` names the
// object in error paths ("owner." or "lines[2].").
json check(const Fields& fields, const json& body, const std::string& prefix = "");

// The value of a decimal field (text, as check() answers it) in thousandths,
// rounded half away from zero; nullopt when out of range.
std::optional<std::int64_t> thousandths(const json& decimal_text);

// Checks for also(): text of exactly n ASCII digits (PINs, codes).
Check exact_digits(std::size_t n);

// Characters, not bytes, of UTF-8 text.
std::size_t characters(const std::string& s);

}  // namespace velmora::fields
