#pragma once
// Stock quantities are held as whole thousandths of the ingredient's unit
// (BIGINT), so balances are exact sums; branch costs as whole micro-piastres
// per unit. These helpers move them to and from the wire.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace velmora::inventory {

using json = nlohmann::json;
using Milli = std::int64_t;  // thousandths of a unit
using Micro = std::int64_t;  // millionths of a piastre

inline constexpr Milli kMilli = 1000;
inline constexpr Micro kMicro = 1000000;

// 2500 -> 2.5 (a JSON number).
double qty(Milli q);
json qty_json(std::optional<Milli> q);
// A number already rounded to thousandths (the core's quantities) -> thousandths.
Milli milli(double q);
// The clean text of a decimal field -> thousandths, rounded half away from zero.
Milli milli_of(const json& decimal_text);
std::optional<Milli> opt_milli(const json& v);

// Piastres per unit as a JSON number (may carry fractions), or null.
json cost_json(std::optional<Micro> c);
double cost(Micro c);
// Piastres (possibly fractional) -> micro-piastres, half away from zero.
Micro micro(double piastres);

// Converts a quantity between two units of one family with the core's `convert`;
// nullopt when they do not convert.
std::optional<Milli> convert_milli(Milli q, const std::string& from, const std::string& to);
// A cost per `from` unit as a cost per `to` unit (per g 95 -> per kg 95000), in the
// same money unit, rounded half away from zero; nullopt when the units do not convert.
std::optional<std::int64_t> convert_cost(std::int64_t per_from_unit, const std::string& from, const std::string& to);

}  // namespace velmora::inventory
