#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include <velmora/core/numbers.hpp>

namespace velmora::core {
namespace {

// libstdc++'s shortest to_chars is the reference for the digits (its formatting differs
// from JavaScript's, so only digits and exponent are compared).
std::string reference_digits(double v, int& point) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific);
  std::string text(buffer, end);
  const auto e = text.find('e');
  std::string digits;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') digits += text[i];
  point = std::stoi(text.substr(e + 1)) + 1;
  return digits;
}

TEST(ShortestDigits, MatchesTheReferenceOnRandomAndEdgeDoubles) {
  std::mt19937_64 random(20261215);
  std::vector<double> values = {5e-324, 2.2250738585072014e-308, 2.225073858507201e-308, 1.7976931348623157e308,
                                0.1, 0.2, 0.30000000000000004, 1.2345, 1e21, 1e-7, 123456789012345680.0,
                                9007199254740993.0, 4.35, 2.5, 1.0 / 3.0, 5e-310};
  for (int i = 0; i < 60000; ++i) {
    std::uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v) && v != 0) values.push_back(v);
    values.push_back(static_cast<double>(random() % 100000000) / 1000.0 + 0.001);
  }
  for (double v : values) {
    if (v == 0) continue;
    int point = 0;
    const std::string expected = reference_digits(v, point);
    const ShortestDigits got = shortest_digits(v);
    ASSERT_EQ(std::string(got.digits, static_cast<std::size_t>(got.count)), expected) << v;
    ASSERT_EQ(got.point, point) << v;
    ASSERT_EQ(got.negative, v < 0);
  }
}

TEST(NumberText, PrintsAsJavaScriptDoes) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-0.0, "-0"},
      {1235, "1235"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {0.000001, "0.000001"},
      {0.0000001, "1e-7"},
      {1.5e-7, "1.5e-7"},
      {1e21, "1e+21"},
      {1e20, "100000000000000000000"},
      {123456789012345680000.0, "123456789012345680000"},
      {9007199254740993.0, "9007199254740992"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(number_text(value), text);
}

TEST(ReadNumber, FollowsTheJsonGrammarPlusNonFiniteTokens) {
  EXPECT_EQ(read_number("1.2345"), 1.2345);
  EXPECT_EQ(read_number("-0"), 0.0);
  EXPECT_TRUE(std::signbit(*read_number("-0")));
  EXPECT_EQ(read_number("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(read_number("1e-400"), 0.0);
  EXPECT_TRUE(std::isnan(*read_number("NaN")));
  EXPECT_EQ(read_number("-Infinity"), -std::numeric_limits<double>::infinity());
  for (const char* bad : {"", "-", "01", "1.", ".5", "+1", "1e", "1e+", "0x10", "1 ", "nan", "-NaN", "Inf"})
    EXPECT_FALSE(read_number(bad).has_value()) << bad;
}

TEST(WholeNumbers, AcceptOnlyTheSafeRange) {
  EXPECT_EQ(as_safe_whole(9007199254740991.0), 9007199254740991);
  EXPECT_EQ(as_safe_whole(-9007199254740991.0), -9007199254740991);
  EXPECT_FALSE(as_safe_whole(9007199254740992.0));
  EXPECT_FALSE(as_safe_whole(1.5));
  EXPECT_FALSE(as_safe_whole(std::nan("")));
  EXPECT_EQ(as_whole32(2147483647.0), 2147483647);
  EXPECT_FALSE(as_whole32(2147483648.0));
  EXPECT_EQ(as_whole32(-2147483648.0), -2147483647 - 1);
}

TEST(Ratios, CompareExactlyWhereDivisionWouldRound) {
  // 1/3 against 333333333333333/999999999999999 is equal; as doubles the quotients differ.
  EXPECT_EQ(compare_ratios(1, 3, 333333333333333, 999999999999999), 0);
  EXPECT_EQ(compare_ratios(9007199254740991, 9007199254740990, 1, 1), 1);
  EXPECT_EQ(compare_ratios(-1, 2, 0, 1), -1);
}

TEST(AverageHalfUp, RoundsHalvesTowardsPositiveInfinity) {
  EXPECT_EQ(average_half_up(1001, 2), 501);
  EXPECT_EQ(average_half_up(-5, 2), -2);
  EXPECT_EQ(average_half_up(-7, 2), -3);
  EXPECT_EQ(average_half_up(10, 3), 3);
  EXPECT_EQ(average_half_up(-10, 3), -3);
  EXPECT_EQ(average_half_up(9007199254740991, 1), 9007199254740991);
}

}  // namespace
}  // namespace velmora::core

namespace velmora::core {
namespace {

// The fast paths must agree with the slow exact ones on every input.
TEST(ReadNumber, AgreesWithCorrectRoundingOnManyTokens) {
  std::mt19937_64 random(7);
  char buffer[64];
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t digits = random() % 1000000000000000000ull;
    const int places = static_cast<int>(random() % 25);
    const int exponent = static_cast<int>(random() % 60) - 30;
    std::string text = std::to_string(digits);
    if (places > 0 && static_cast<std::size_t>(places) < text.size()) text.insert(text.size() - places, ".");
    if (i % 3 == 0) text += "e" + std::to_string(exponent);
    if (i % 2 == 0) text = "-" + text;
    const double expected = std::strtod(text.c_str(), nullptr);
    const auto got = read_number(text);
    ASSERT_TRUE(got.has_value()) << text;
    ASSERT_EQ(std::memcmp(&*got, &expected, sizeof expected), 0) << text;
    // And the printed form reads back unchanged.
    const auto again = read_number(number_text(expected));
    ASSERT_TRUE(again.has_value());
    ASSERT_EQ(*again, expected) << text;
  }
  (void)buffer;
}

// Texts the exact fast path cannot take: long digit strings, halfway points between two
// doubles (exactly, and a hair either side), subnormals, and the edges of the range.
TEST(ReadNumber, RoundsLongAndHalfwayTextsCorrectly) {
  std::vector<std::string> texts = {
      "9007199254740993",  // 2^53 + 1: halfway, ties to even (down)
      "9007199254740995",  // ties to even (up)
      "9007199254740993.0000000000000000000000000000001",
      "9007199254740992.9999999999999999999999999999999",
      "0.1000000000000000055511151231257827021181583404541015625",  // exactly the double 0.1
      "2.2250738585072011e-308",
      "2.2250738585072012e-308",
      "4.9406564584124654e-324",
      "2.4703282292062327e-324",  // just below half the smallest subnormal
      "2.4703282292062328e-324",  // just above
      "1.7976931348623157e308",
      "1.7976931348623158e308",  // rounds down to the largest double
      "1.7976931348623159e308",  // overflows
      "123456789012345678901234567890e-20",
      "0.000000000000000000000000000000000000000001234567890123456789",
      "7.0444444444444444444444444444444444444444e-1",
  };
  std::mt19937_64 random(11);
  for (int i = 0; i < 2000; ++i) {  // a few hundred digits each
    std::string text = std::to_string(1 + random() % 9);
    const int length = static_cast<int>(random() % 400);
    for (int k = 0; k < length; ++k) text += static_cast<char>('0' + random() % 10);
    text += "e" + std::to_string(static_cast<int>(random() % 700) - 350 - length);
    texts.push_back(text);
  }
  for (int i = 0; i < 2000; ++i) {  // exact halfway points of random doubles, and beside them
    const double low = std::ldexp(static_cast<double>((random() >> 11) | (std::uint64_t{1} << 52)),
                                  static_cast<int>(random() % 200) - 150);
    char buffer[1200];
    // The exact midpoint in decimal: low + half an ulp (exact in the extended type), printed
    // with every digit.
    const long double mid = static_cast<long double>(low) + (static_cast<long double>(std::nextafter(low, INFINITY)) - low) / 2;
    std::snprintf(buffer, sizeof buffer, "%.1100Lf", mid);
    std::string text(buffer);
    while (text.back() == '0') text.pop_back();
    texts.push_back(text);
    texts.push_back(text + "1");
    std::string below = text;
    for (std::size_t k = below.size(); k-- > 0;) {  // the midpoint minus one unit in its last place
      if (below[k] == '.') continue;
      if (below[k] != '0') {
        --below[k];
        break;
      }
      below[k] = '9';
    }
    texts.push_back(below + "9");
  }
  for (const auto& text : texts) {
    for (const std::string& signed_text : {text, "-" + text}) {
      const double expected = std::strtod(signed_text.c_str(), nullptr);
      const double got = decimal_to_double(signed_text);
      ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << signed_text;
    }
  }
  // The lenient forms the decimal type writes.
  EXPECT_EQ(decimal_to_double("5."), 5.0);
  EXPECT_EQ(decimal_to_double(".25"), 0.25);
  EXPECT_EQ(decimal_to_double("+1.5"), 1.5);
}

// Quotients like margins need 16 or 17 digits and take the 128-bit digit generation.
TEST(ShortestDigits, MatchesTheReferenceOnQuotients) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 200000; ++i) {
    const double a = static_cast<double>(random() % 10000000 + 1);
    const double b = static_cast<double>(random() % 10000000 + 1);
    const double v = std::ldexp(a / b, static_cast<int>(random() % 120) - 60);
    int point = 0;
    const std::string expected = reference_digits(v, point);
    const ShortestDigits got = shortest_digits(v);
    ASSERT_EQ(std::string(got.digits, static_cast<std::size_t>(got.count)), expected) << v;
    ASSERT_EQ(got.point, point) << v;
  }
}

}  // namespace
}  // namespace velmora::core
