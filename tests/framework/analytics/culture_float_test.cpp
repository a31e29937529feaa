/*
 * Checks how a float is parsed from text under a given pair of decimal and group separators, and
 * how that pair is read from the global C++ locale. A table of cases drives one parameterised
 * test, which compares both the return value and the number left in the out parameter. NaN has its
 * own test because it never compares equal to itself.
 */
#include "framework/analytics/culture_float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "support/comma_locale.h"

namespace Zorvik {
namespace {

using testing_support::CommaPunct;

constexpr NumberFormat kPoint{'.', ','};
constexpr NumberFormat kComma{',', '.'};

struct ParseCase {
  const char* name;
  NumberFormat format;
  const char* text;
  bool ok;
  float value;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class FloatParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FloatParse, ReadsTheCulturesNumberFormatOrFailsWithZero) {
  const ParseCase& c = GetParam();
  // Starts at 99, a value no case expects, so a failed parse passes the check below just when it
  // has written 0 itself.
  float value = 99;
  EXPECT_EQ(TryParseFloat(c.text, c.format, value), c.ok);
  EXPECT_EQ(value, c.value);
}

// In a comma culture the point is a group separator and is skipped, so "0.5" reads as the digits
// 05 and gives 5. Magnitudes out of range still succeed, 1e40 as infinity and 1e-50 as 0, whereas
// malformed text returns false and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatParse,
    ::testing::Values(ParseCase{"Point", kPoint, "0.5", true, 0.5f},
                      ParseCase{"WhiteAndSign", kPoint, " \t-1.25 \n", true, -1.25f},
                      ParseCase{"PlusSign", kPoint, "+3", true, 3},
                      ParseCase{"Groups", kPoint, "1,234.5", true, 1234.5f},
                      ParseCase{"Exponent", kPoint, "2.5e-1", true, 0.25f},
                      ParseCase{"BareFraction", kPoint, ".5", true, 0.5f},
                      ParseCase{"TrailingPoint", kPoint, "5.", true, 5},
                      ParseCase{"CommaCulture", kComma, "0,5", true, 0.5f},
                      ParseCase{"PointIsAGroupInACommaCulture", kComma, "0.5", true, 5},
                      ParseCase{"TooLargeIsInfinity", kPoint, "1e40", true, std::numeric_limits<float>::infinity()},
                      ParseCase{"TooSmallIsZero", kPoint, "1e-50", true, 0},
                      ParseCase{"Infinity", kPoint, "-infinity", true, -std::numeric_limits<float>::infinity()},
                      ParseCase{"Empty", kPoint, "", false, 0},
                      ParseCase{"OnlyWhite", kPoint, "  ", false, 0},
                      ParseCase{"Word", kPoint, "fast", false, 0},
                      ParseCase{"TrailingText", kPoint, "1.5x", false, 0},
                      ParseCase{"ExponentWithoutDigits", kPoint, "1e", false, 0},
                      ParseCase{"LeadingGroup", kPoint, ",5", false, 0},
                      ParseCase{"GroupInFraction", kPoint, "1.2,5", false, 0},
                      ParseCase{"TwoPoints", kPoint, "1.2.3", false, 0},
                      ParseCase{"OnlySign", kPoint, "-", false, 0},
                      ParseCase{"InnerWhite", kPoint, "1 5", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FloatParse, NaNReadsAsNaN) {
  float value = 0;
  EXPECT_TRUE(TryParseFloat("NaN", kPoint, value));
  EXPECT_TRUE(std::isnan(value));
}

TEST(CurrentNumberFormat, FollowsTheGlobalLocale) {
  EXPECT_EQ(CurrentNumberFormat().decimalSeparator, '.');
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  // The format is read while the comma locale is in force. The former locale is put back before
  // the comparisons, so it is restored whatever they find.
  const NumberFormat format = CurrentNumberFormat();
  std::locale::global(previous);
  EXPECT_EQ(format.decimalSeparator, ',');
  EXPECT_EQ(format.groupSeparator, '.');
}

}  // namespace
}  // namespace Zorvik
