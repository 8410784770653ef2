/*
 * Tests Decimal's text grammar, its conversion from double, half-away-from-zero rounding, exact
 * products and ordering. Parsing accepts signs, underscores between digits, a bare leading or
 * trailing point and exponents. Printed forms are normalised and keep at most 28 fractional
 * places, with extra digits rounded away. Text too large for the type, malformed text and
 * non-finite values are refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <velmora/core/decimal.hpp>

namespace velmora::core {
namespace {

// A failure maps to a marker string, so one EXPECT_EQ covers both failures and results.
std::string parsed(const char* text) {
  auto d = Decimal::parse(text);
  return d ? d->text() : "<fails>";
}

TEST(DecimalText, ReadsTheGrammar) {
  // 1e-30 becomes zero yet keeps 28 places; a 29th fractional digit is rounded away.
  const std::pair<const char*, const char*> cases[] = {
      {"0.125", "0.125"},   {"25.50", "25.50"},  {".5", "0.5"},        {"5.", "5"},
      {"+7", "7"},          {"-0", "0"},         {"1_000", "1000"},    {"1_000.000_1", "1000.0001"},
      {"1e2", "100"},       {"1e-2", "0.01"},    {"1E+2", "100"},      {"2.5e1", "25"},
      {"0e999999999", "0"}, {"1e-30", "0.0000000000000000000000000000"},
      {"79228162514264337593543950335", "79228162514264337593543950335"},
      {"-79228162514264337593543950335", "-79228162514264337593543950335"},
      {"0.12345678901234567890123456789", "0.1234567890123456789012345679"},
      {"7.9228162514264337593543950335", "7.9228162514264337593543950335"},
      {"1e28", "10000000000000000000000000000"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parsed(text), expected) << text;
}

TEST(DecimalText, RefusesMalformedAndOversizedText) {
  // Underscores must sit between digits; one more than the largest accepted integer, and 1e29 and
  // up, are refused.
  for (const char* bad : {"", " 1", "1 ", "1..2", "1.2.3", "1e", "1e+", "e5", ".", "+", "-", "_1", "1_",
                          "1__0", "1._5", "abc", "1,5", "0x10", "79228162514264337593543950336", "1e30",
                          "1e29", "١٢", "NaN", "Infinity", "1e2.5", "--1"})
    EXPECT_EQ(parsed(bad), "<fails>") << bad;
}

TEST(DecimalFromDouble, TakesTheShortestDecimalForm) {
  // The double's shortest round-trip text is taken, so 0.1 + 0.2 keeps all 17 digits.
  EXPECT_EQ(Decimal::from_double(1.2345)->text(), "1.2345");
  EXPECT_EQ(Decimal::from_double(0.1 + 0.2)->text(), "0.30000000000000004");
  EXPECT_EQ(Decimal::from_double(-2.5)->text(), "-2.5");
  EXPECT_EQ(Decimal::from_double(1e20)->text(), "100000000000000000000");
  // A tiny double rounds to a zero with 28 places instead of failing.
  EXPECT_EQ(Decimal::from_double(1e-300)->text(), "0.0000000000000000000000000000");
  EXPECT_FALSE(Decimal::from_double(1e30));
  EXPECT_FALSE(Decimal::from_double(std::nan("")));
}

TEST(DecimalRounding, GoesHalfAwayFromZero) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"2.5", 3}, {"-2.5", -3}, {"0.5", 1}, {"0.49999999999999999999", 0}, {"-0.5", -1}, {"1234.5", 1235}};
  for (const auto& [text, whole] : cases) EXPECT_EQ(Decimal::parse(text)->to_whole(), whole) << text;
  EXPECT_EQ(Decimal::parse("1.0005")->rounded(3).text(), "1.001");
  EXPECT_EQ(Decimal::parse("-0.0005")->rounded(3).text(), "-0.001");
  EXPECT_EQ(Decimal::parse("0.00049")->rounded(3).text(), "0.000");
  // 1e28 is a valid Decimal but too large for to_whole.
  EXPECT_FALSE(Decimal::parse("1e28")->to_whole());
}

TEST(DecimalProduct, RoundsOnlyTheExactProduct) {
  auto product = [](const char* a, const char* b) { return round_product(*Decimal::parse(a), *Decimal::parse(b)); };
  EXPECT_EQ(product("995", "0.1"), 100);         // 99.5
  EXPECT_EQ(product("-995", "0.1"), -100);
  EXPECT_EQ(product("1.2345", "1000"), 1235);    // binary floating point gives 1234.4999...
  EXPECT_EQ(product("0.0000000000000000000000000005", "1000000000000000000000000000"), 1);  // 0.5
  // 192-bit intermediate: both operands near the top of the mantissa.
  EXPECT_EQ(product("7.9228162514264337593543950335", "7.9228162514264337593543950335"), 63);
  // The product fits the decimal type but not a whole number, so it fails; the largest safe whole
  // still passes.
  EXPECT_FALSE(product("79228162514264337593543950335", "1"));
  EXPECT_EQ(product("9007199254740991", "1"), 9007199254740991);
}

TEST(DecimalCompare, OrdersByValueAcrossScales) {
  // Trailing zeros do not change the value.
  EXPECT_EQ(Decimal::parse("1.50")->compare(*Decimal::parse("1.5")), 0);
  EXPECT_LT(Decimal::parse("-2")->compare(*Decimal::parse("1")), 0);
  EXPECT_GT(Decimal::parse("-1")->compare(*Decimal::parse("-2")), 0);
  EXPECT_LT(Decimal::parse("0.0000000000000000000000000001")->compare(*Decimal::parse("79228162514264337593543950335")), 0);
}

}  // namespace
}  // namespace velmora::core
