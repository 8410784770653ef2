#pragma once
// Recipe costing: base quantities in the ingredient's unit, line and recipe costs, the
// unit cost behind an invoice total, and the margin and food-cost band of a price.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <velmora/core/units.hpp>

namespace velmora::core {

Converted recipe_base_qty(double quantity, std::string_view unit, std::string_view ingredient_unit,
                          std::optional<double> density, std::optional<double> yield_pct);

// quantity x unit_cost exactly, rounded half away from zero; 0 when either is not finite
// or the product leaves the signed 64-bit range.
std::int64_t line_cost(double quantity, double unit_cost);

struct CostLine {
  double qty = 0;
  std::optional<double> cost_per_unit;
};

struct RecipeCost {
  std::int64_t piastres = 0;
  bool complete = true;
  bool operator==(const RecipeCost&) const = default;
};

RecipeCost recipe_cost(const std::vector<CostLine>& lines);

// Piastres per unit to 8 decimals (ties to even); nullopt for a negative total or a
// quantity that rounds to nothing.
std::optional<double> unit_cost_from_total(std::int64_t total, double quantity);

std::optional<double> margin(std::int64_t price, std::int64_t cost);

enum class Band { good, fair, poor };
std::string_view band_key(Band band);
std::optional<Band> food_cost_band(std::int64_t cost, std::int64_t price);

}  // namespace velmora::core
