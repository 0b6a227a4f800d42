#include "number/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

struct FormatCase {
    Real value;
    std::string expected;
};

Real parsed(const char* text) {
    return parseNumber(text).value();
}

void expectFormats(std::string (*format)(Real), const std::vector<FormatCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(format(c.value), c.expected);
    }
}

TEST(FormatValue, PlainValuesAndArithmeticResults) {
    expectFormats(formatValue, {
                                   {0.1L + 0.2L, "0.3"},
                                   {1.0L / 3, "0.333333333333333"},
                                   {2.0L / 3, "0.666666666666667"},
                                   {2.5L, "2.5"},
                                   {-2.5L, "-2.5"},
                                   {100, "100"},
                                   {0, "0"},
                                   {-0.0L, "0"},
                                   {0.0001L, "0.0001"},
                                   {123456789012345.6L, "123456789012345.6"},
                               });
}

TEST(FormatValue, OneThirdWrittenReadAndTripledStaysBelowOne) {
    const Real third = parsed(formatValue(1.0L / 3).c_str());
    EXPECT_EQ(formatValue(third * 3), "0.999999999999999");
}

// The fixed decimals the unit table keeps at every magnitude.
TEST(FormatDecimals, FifteenDecimalsRoundHalfUpAndZeroLosesItsSign) {
    expectFormats(formatDecimals, {
                                      {5e-16L, "0.000000000000001"},
                                      {4.9e-16L, "0"},
                                      {1e-16L, "0"},
                                      {-1e-16L, "0"},
                                      {-6e-16L, "-0.000000000000001"},
                                      {parsed("0.9999999999999995"), "1"},
                                      {parsed("9.31322574615479E-10"), "0.000000000931323"},
                                      {1e18L, "1E18"},
                                  });
}

// Below 0.0001 a value keeps its 15 significant digits in the general form,
// as it does from 10^18 up; 0.0001 and more keep the fixed decimals.
TEST(FormatValue, SmallMagnitudesInExponentForm) {
    expectFormats(formatValue, {
                                   {parsed("6.62607015E-34"), "6.62607015E-34"},
                                   {parsed("1.60217733e-19"), "1.60217733E-19"},
                                   {0x1p-70L, "8.470329472543E-22"},
                                   {1.0L / 800000000000000, "1.25E-15"},
                                   {parsed("6.67259e-11"), "6.67259E-11"},
                                   {1.0L / 3e9L, "3.33333333333333E-10"},
                                   {-1.0L / 3e9L, "-3.33333333333333E-10"},
                                   {5e-16L, "5E-16"},
                                   {-6e-16L, "-6E-16"},
                                   {0.00001L, "1E-5"},
                                   {parsed("0.0000999999999999999"), "9.99999999999999E-5"},
                                   // 18 significant digits first: this is 0.0001.
                                   {parsed("0.0000999999999999999999"), "0.0001"},
                                   {0.0001L, "0.0001"},
                                   {parsed("0.000123456789012345678"), "0.000123456789012"},
                                   {parsed("0.1234567890123456"), "0.123456789012346"},
                                   {0, "0"},
                                   {-0.0L, "0"},
                                   {0x1p-16445L, "3.64519953188247E-4951"},
                                   {std::numeric_limits<Real>::min(), "3.36210314311209E-4932"},
                               });
}

TEST(FormatValue, EighteenDigitRoundingComesFirst) {
    // The 18-digit decimal ends in ...5500, which the second rounding takes
    // up although the value itself lies below the half-way point.
    EXPECT_EQ(formatValue(parsed("0.1234567890123454999")), "0.123456789012346");
    // Exact ties at the 19th digit go to the even 18th digit.
    EXPECT_EQ(formatValue(123456789012345678.5L), "123456789012345678");
    EXPECT_EQ(formatValue(123456789012345677.5L), "123456789012345678");
}

TEST(FormatValue, EighteenIntegerDigitsAreTheLimitOfTheFixedForm) {
    expectFormats(formatValue, {
                                   {999999999999999999.0L, "999999999999999999"},
                                   {999999999999999999.5L, "1E18"},
                                   {1e18L, "1E18"},
                                   {-9223372036854775807.0L - 1, "-9.22337203685478E18"},
                                   {1.5e20L, "1.5E20"},
                               });
}

TEST(FormatGeneral, FixedOrExponentForm) {
    expectFormats(formatGeneral, {
                                     {0, "0"},
                                     {-0.0L, "0"},
                                     {2.5L, "2.5"},
                                     {-2.5L, "-2.5"},
                                     {1.0L / 3, "0.333333333333333"},
                                     {2.0L / 3, "0.666666666666667"},
                                     {0.0001L, "0.0001"},
                                     {0.00001L, "1E-5"},
                                     {-1.23e-7L, "-1.23E-7"},
                                     {123456789012345.0L, "123456789012345"},
                                     {1234567890123456.0L, "1.23456789012346E15"},
                                     {999999999999999.95L, "1E15"},
                                     {1e18L, "1E18"},
                                     {1.5e20L, "1.5E20"},
                                     {9.22337203685477581e18L, "9.22337203685478E18"},
                                     {-1e-10L, "-1E-10"},
                                     {1e300L, "1E300"},
                                 });
}

TEST(FormatGeneral, NonFiniteValuesDoNotReadBackAsNumbers) {
    const Real inf = std::numeric_limits<Real>::infinity();
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    for (const Real value : {inf, -inf, nan}) {
        for (const auto& text : {formatGeneral(value), formatValue(value), formatHint(value)}) {
            SCOPED_TRACE(text);
            EXPECT_FALSE(text.empty());
            EXPECT_FALSE(parseNumber(text).has_value());
        }
    }
}

TEST(FormatSeparated, GroupsOfThreeIntegerDigits) {
    expectFormats(formatSeparated, {
                                       {1234567, "1,234,567"},
                                       {-1234567.5L, "-1,234,567.5"},
                                       {123, "123"},
                                       {1234, "1,234"},
                                       {123456, "123,456"},
                                       {0, "0"},
                                       {1.0L / 3, "0.333333333333333"},
                                       {999999999999999999.0L, "999,999,999,999,999,999"},
                                       {1e18L, "1E18"},
                                       // never a separator in an exponent form
                                       {-1.0L / 3e9L, "-3.33333333333333E-10"},
                                       {0.0001L, "0.0001"},
                                   });
}

TEST(FormatHint, EighteenSignificantDigitsUpToTwentyTwoDecimals) {
    expectFormats(formatHint, {
                                  {parsed("0.333333333333333"), "0.333333333333333"},
                                  {1.0L / 3, "0.333333333333333333"},
                                  {1234567.125L, "1,234,567.125"},
                                  {0.00012345678901234567L, "0.00012345678901234567"},
                                  {1e-20L, "1E-20"},
                                  {4e-23L, "4E-23"},
                                  {1.0L / 3e9L, "3.33333333333333E-10"},
                                  {-12.5L, "-12.5"},
                              });
}

TEST(FormatFixed2, TwoDecimalsHalfUpWithoutSeparators) {
    expectFormats(formatFixed2, {
                                    {12.5L, "12.50"},
                                    {0.125L, "0.13"},
                                    {parsed("0.005"), "0.01"},
                                    {0.004L, "0.00"},
                                    {-0.001L, "0.00"},
                                    {-3, "-3.00"},
                                    {1234567, "1234567.00"},
                                    {0.999L, "1.00"},
                                });
}

TEST(ParseNumber, AcceptsTheNumberTextForms) {
    const std::vector<FormatCase> cases = {
        {5, "5."},      {-5, "-5"},         {0.5L, "0.5"},    {0.5L, ".5"},
        {-0.5L, "-.5"}, {1000, "1E3"},      {0.001L, "1e-3"}, {150, "1.5E+2"},
        {7, "007"},     {1e18L, "1E18"},    {0, "0."},        {1e-4950L, "1E-4950"},
        {0, "0E-5000"}, {0, "-0.0e-99999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto value = parseNumber(c.expected);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

TEST(ParseNumber, RejectsEverythingElse) {
    for (const char* text :
         {"", ".", "-", "-.", "1,000", "1.2.3", " 5", "5 ", "+5", "1E", "E5", "1e+", "--5", "5-",
          "0x10", "inf", "nan", "INF", "......", "1E5000", "1 000", "1.5.E2",
          // below the smallest subnormal: no number, as beyond the largest
          "1E-4960", "-1E-5000", "0.001E-4949"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseNumber(text).has_value());
    }
}

TEST(ParseNumber, ReadsTheNearestExtendedValue) {
    EXPECT_EQ(parsed("0.1"), 0.1L);
    EXPECT_NE(parsed("0.1"), static_cast<Real>(0.1));
    EXPECT_EQ(parsed("9223372036854775807"), 9223372036854775807.0L);
}

TEST(ParseNumber, ValueFormTextsReadBackToTheSameText) {
    for (const Real value : {1.0L / 3, 2.0L / 7, -1234.5678L, 1e-15L, 999999999999999999.0L, 1e18L,
                             1.5e20L, 3.14159265358979324L}) {
        const std::string text = formatValue(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(formatValue(parsed(text.c_str())), text);
    }
}

TEST(ParseOrFail, ThrowsCalcFailureOnNonNumbers) {
    EXPECT_EQ(parseOrFail("12.5"), 12.5L);
    EXPECT_THROW(parseOrFail("......"), CalcFailure);
    EXPECT_THROW(parseOrFail(""), CalcFailure);
}

TEST(RoundEven, TiesGoToTheEvenInteger) {
    const std::vector<std::pair<Real, Real>> cases = {
        {0.5L, 0}, {1.5L, 2},   {2.5L, 2},   {3.5L, 4},  {-2.5L, -2},
        {2.4L, 2}, {-0.6L, -1}, {12.5L, 12}, {2.51L, 3}, {1e19L + 0.0L, 1e19L},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(formatValue(value));
        EXPECT_EQ(roundEven(value), expected);
    }
}

}  // namespace
}  // namespace orv
