#pragma once
// Cart arithmetic once lines are priced, the bill discount, the average ticket and the
// display order of menu categories.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <velmora/core/result.hpp>

namespace velmora::core {

struct Addon {
  std::int64_t price_modifier = 0;
  std::int64_t quantity = 0;
};

struct LineShape {
  std::int64_t quantity = 0;
  std::int64_t unit_price = 0;
  std::vector<Addon> addons;
  std::vector<std::int64_t> optionals;
};

struct PickShape {
  std::int64_t quantity = 0;
  std::int64_t surcharge_unit = 0;
  std::int64_t extras_unit = 0;
};

struct ComboShape {
  std::int64_t quantity = 0;
  std::int64_t price = 0;
  std::vector<PickShape> picks;
};

using CartLineShape = std::variant<LineShape, ComboShape>;

// Sums and products beyond the whole-number range (2^53 - 1) fail with
// "expected a whole number in range" instead of wrapping.
Result<std::int64_t> cart_line_unit(const CartLineShape& line);
Result<std::int64_t> cart_line_total(const CartLineShape& line);
Result<std::int64_t> cart_subtotal(const std::vector<CartLineShape>& lines);

// Fails with "expected a decimal string" when `value` does not parse.
Result<std::int64_t> bill_discount(std::int64_t subtotal, const std::optional<std::string>& kind,
                                   std::string_view value);

std::int64_t average_ticket(std::int64_t total, std::int64_t count);

struct Category {
  std::string id;
  std::string name;
  std::vector<std::pair<std::string, std::string>> name_translations;  // language -> name
  std::optional<std::int32_t> display_order;
};

// Positions into `categories`, in display order.
std::vector<std::int64_t> category_order(const std::vector<Category>& categories, std::string_view language);

}  // namespace velmora::core
