// libFuzzer target over the core's boundary: the dispatch of every operation with arbitrary
// argument text, the decimal-text parser and the number printer. Besides the sanitizers it
// checks that every answer is well-formed and that printed numbers read back unchanged.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <velmora/core/decimal.hpp>
#include <velmora/core/dispatch.hpp>
#include <velmora/core/json.hpp>
#include <velmora/core/numbers.hpp>

using namespace velmora::core;

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

void fuzz_dispatch(std::string_view op, std::string_view args) {
  const Outcome outcome = call(op, args);
  switch (outcome.kind) {
    case OutcomeKind::value:
    case OutcomeKind::refusal:
      check(parse_json(outcome.text).has_value());
      break;
    case OutcomeKind::null:
      check(outcome.text.empty());
      break;
    case OutcomeKind::failure:
      check(!outcome.text.empty());
      break;
    default:
      check(false);
  }
  // Calls are pure: the same input gives the same outcome.
  check(call(op, args) == outcome);
}

void fuzz_decimal(std::string_view text) {
  const auto parsed = Decimal::parse(text);
  if (!parsed) return;
  check(parsed->mantissa() <= Decimal::kMaxMantissa && parsed->scale() <= Decimal::kMaxScale);
  const auto again = Decimal::parse(parsed->text());
  check(again.has_value() && again->compare(*parsed) == 0);
  (void)parsed->to_whole();
  (void)parsed->rounded(3);
  (void)round_product(*parsed, *parsed);
  const double d = parsed->to_double();
  if (std::isfinite(d)) (void)Decimal::from_double(d);
}

void fuzz_number(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return;
  double value;
  std::memcpy(&value, data, 8);
  const std::string text = number_text(value);
  const auto back = read_number(text);
  check(back.has_value());
  if (std::isnan(value)) {
    check(std::isnan(*back));
  } else {
    check(std::memcmp(&*back, &value, 8) == 0);
  }
  if (auto d = Decimal::from_double(value)) {
    check(d->to_double() == value || (value == 0 && d->is_zero()) || d->scale() == Decimal::kMaxScale);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  static const auto names = operation_names();
  if (mode < names.size()) {
    fuzz_dispatch(names[mode], rest);
  } else if (mode == 0xFF) {
    fuzz_decimal(rest);
  } else if (mode == 0xFD) {
    fuzz_number(data + 1, size - 1);
  } else {
    // Free form: "operation\narguments".
    const auto cut = rest.find('\n');
    if (cut == std::string_view::npos) fuzz_dispatch(rest, "[]");
    else fuzz_dispatch(rest.substr(0, cut), rest.substr(cut + 1));
  }
  return 0;
}
