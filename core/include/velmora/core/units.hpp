#pragma once
// Units of measure, their families and conversions, with the density bridge between
// weight and volume. Quantities here are rounded to thousandths on the binary product.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::core {

enum class UnitFamily { mass, volume, count };
std::string_view family_key(UnitFamily family);

struct UnitSpec {
  std::string_view key;  // "g", "kg", "ml", "l", "pcs"
  UnitFamily family;
  double factor;  // to the family's base unit
};

// Trims white space and folds ASCII capitals; nullopt for anything not in the table.
std::optional<UnitSpec> find_unit(std::string_view unit);

struct UnitRefusal {
  std::string error;
  bool operator==(const UnitRefusal&) const = default;
};
using Converted = std::variant<double, UnitRefusal>;

// round(v x 1000) / 1000, half away from zero, on the binary value.
double round3(double v);

std::optional<std::pair<std::string_view, double>> unit_spec(std::string_view unit);
std::vector<std::string> units_of(std::string_view unit);
Converted convert(double quantity, std::string_view from, std::string_view to);
Converted convert_with_density(double quantity, std::string_view from, std::string_view to,
                               std::optional<double> density);
double scale_qty(double quantity, double factor);
double usable_qty(double quantity, std::optional<double> yield_pct);

}  // namespace velmora::core
