/*
 * Converts and rounds recipe quantities between grams, kilograms, millilitres, litres and pieces.
 * Each unit has a family and a factor to the family's smallest unit, so a conversion multiplies by
 * the source factor and divides by the target's. Lookups trim and lower-case the unit text, and
 * each quantity returned passes through round3. A failed conversion returns a UnitRefusal with a
 * readable message in place of a number.
 */
#include <velmora/core/units.hpp>

#include <array>
#include <cmath>

#include "src/utf8.hpp"

namespace velmora::core {
namespace {

constexpr std::array<UnitSpec, 5> kUnits = {{
    {"g", UnitFamily::mass, 1},
    {"kg", UnitFamily::mass, 1000},
    {"ml", UnitFamily::volume, 1},
    {"l", UnitFamily::volume, 1000},
    {"pcs", UnitFamily::count, 1},
}};

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

std::string_view family_key(UnitFamily family) {
  switch (family) {
    case UnitFamily::mass: return "mass";
    case UnitFamily::volume: return "volume";
    case UnitFamily::count: return "count";
  }
  // Reached only for a value outside the three enumerators.
  return "count";
}

std::optional<UnitSpec> find_unit(std::string_view unit) {
  const std::string_view trimmed = utf8::trim(unit);
  // No key is longer than three characters, so longer text is refused before copying.
  if (trimmed.size() > 3) return std::nullopt;
  std::string folded(trimmed);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const auto& spec : kUnits)
    if (spec.key == folded) return spec;
  return std::nullopt;
}

// Rounds to three decimals: 2.34567 gives 2346 / 1000 = 2.346.
double round3(double v) {
  // From 2^52 up every double is whole, and v x 1000 could overflow.
  if (!(std::fabs(v) < 4503599627370496.0)) return v;
  return std::round(v * 1000) / 1000;
}

std::optional<std::pair<std::string_view, double>> unit_spec(std::string_view unit) {
  const auto spec = find_unit(unit);
  if (!spec) return std::nullopt;
  return std::pair{family_key(spec->family), spec->factor};
}

std::vector<std::string> units_of(std::string_view unit) {
  const auto spec = find_unit(unit);
  // An unknown unit yields only itself, as typed and untrimmed.
  if (!spec) return {std::string(unit)};
  std::vector<std::string> out;
  for (const auto& other : kUnits)
    if (other.family == spec->family) out.emplace_back(other.key);
  return out;
}

namespace {

// Both units resolved, or the refusal naming the first unknown one.
std::variant<std::pair<UnitSpec, UnitSpec>, UnitRefusal> resolve(std::string_view from, std::string_view to) {
  const auto a = find_unit(from);
  if (!a) return UnitRefusal{"Unknown unit " + quoted(from)};
  const auto b = find_unit(to);
  if (!b) return UnitRefusal{"Unknown unit " + quoted(to)};
  return std::pair{*a, *b};
}

}  // namespace

Converted convert(double quantity, std::string_view from, std::string_view to) {
  const auto units = resolve(from, to);
  if (const auto* refusal = std::get_if<UnitRefusal>(&units)) return *refusal;
  const auto& [a, b] = std::get<0>(units);
  if (a.family != b.family) {
    return UnitRefusal{"Cannot convert " + quoted(from) + " to " + quoted(to) + ": incompatible unit families (" +
                       std::string(family_key(a.family)) + " vs " + std::string(family_key(b.family)) + ")"};
  }
  // For example 2.5 kg to g is 2.5 × 1000 / 1 = 2500.
  return round3(quantity * a.factor / b.factor);
}

Converted convert_with_density(double quantity, std::string_view from, std::string_view to,
                               std::optional<double> density) {
  const auto units = resolve(from, to);
  if (const auto* refusal = std::get_if<UnitRefusal>(&units)) return *refusal;
  const auto& [a, b] = std::get<0>(units);
  if (a.family == b.family) return round3(quantity * a.factor / b.factor);
  // A missing, zero, negative or NaN density is refused.
  if (!density || !(*density > 0)) {
    return UnitRefusal{"Cannot convert " + quoted(from) + " to " + quoted(to) +
                       ": set a density (g/ml) on the ingredient to convert between weight and volume."};
  }
  // Goes to g or ml first, across by density in g/ml, then to the target unit: 1 l at density 0.9
  // is 1000 ml, 900 g, then 0.9 kg.
  double base = quantity * a.factor;
  if (a.family == UnitFamily::mass && b.family == UnitFamily::volume) {
    base = base / *density;
  } else if (a.family == UnitFamily::volume && b.family == UnitFamily::mass) {
    base = *density * base;
  } else {
    // Reached when one side is pcs, which density cannot bridge.
    return UnitRefusal{"Cannot convert " + quoted(from) + " to " + quoted(to) +
                       ": only weight\u2194volume is bridged by density."};
  }
  return round3(base / b.factor);
}

double scale_qty(double quantity, double factor) { return round3(quantity * factor); }

double usable_qty(double quantity, std::optional<double> yield_pct) {
  double factor = 1;
  // A missing, zero or negative yield leaves the quantity as is; 80 gives 0.8, so 500 becomes 400.
  if (yield_pct && *yield_pct / 100 > 0) factor = *yield_pct / 100;
  return round3(quantity * factor);
}

}  // namespace velmora::core
