/*
 * Moves quantities between stored whole thousandths and wire doubles, and costs between
 * micro-piastres and piastres, rounding half away from zero through llround. Unit changes use the
 * core's unit table; costs are rescaled in 128-bit integers so nothing is lost before the single
 * final rounding.
 */
#include "inventory/quantity.h"

#include <cmath>
#include <velmora/core/units.hpp>

#include "common/fields.h"

namespace velmora::inventory {

double qty(Milli q) { return static_cast<double>(q) / kMilli; }

json qty_json(std::optional<Milli> q) { return q ? json(qty(*q)) : json(nullptr); }

Milli milli(double q) { return static_cast<Milli>(std::llround(q * kMilli)); }

Milli milli_of(const json& v) {
  auto t = fields::thousandths(v);
  if (!t) throw std::logic_error("a quantity outside the stored range");
  return *t;
}

std::optional<Milli> opt_milli(const json& v) {
  if (v.is_null()) return std::nullopt;
  return milli_of(v);
}

double cost(Micro c) { return static_cast<double>(c) / kMicro; }

json cost_json(std::optional<Micro> c) { return c ? json(cost(*c)) : json(nullptr); }

Micro micro(double piastres) { return static_cast<Micro>(std::llround(piastres * kMicro)); }

std::optional<Milli> convert_milli(Milli q, const std::string& from, const std::string& to) {
  auto out = core::convert(qty(q), from, to);
  if (const double* v = std::get_if<double>(&out)) return milli(*v);
  return std::nullopt;
}

std::optional<std::int64_t> convert_cost(std::int64_t per_from_unit, const std::string& from, const std::string& to) {
  auto a = core::find_unit(from), b = core::find_unit(to);
  if (!a || !b || a->family != b->family) return std::nullopt;
  // The unit factors are powers of ten: scale by whole numbers, never by a binary fraction.
  auto fa = static_cast<std::int64_t>(a->factor), fb = static_cast<std::int64_t>(b->factor);
  // Scales by the target factor and then divides by the source factor. For example, with fa 1000
  // and fb 1, a cost of 1500 gives 1 with remainder 500. Twice 500 reaches 1000, so q becomes 2;
  // the sign test rounds negative halves away from zero in the same way.
  __int128 scaled = __int128(per_from_unit) * fb;
  __int128 q = scaled / fa, r = scaled % fa;
  if (2 * (r < 0 ? -r : r) >= fa) q += scaled < 0 ? -1 : 1;
  return static_cast<std::int64_t>(q);
}

}  // namespace velmora::inventory
