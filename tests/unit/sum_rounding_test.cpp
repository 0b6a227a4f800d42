#include "number/sum_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "number/number_text.h"

namespace orv {
namespace {

Real read(const char* text) {
    return parseNumber(text).value();
}

struct SumCase {
    const char* a;
    const char* b;
    const char* sum;  // formatValue of the rounded sum
};

// The binary noise of the operands never shows as digits of a difference.
TEST(RoundedSum, CancellationLeavesTheDecimalDifference) {
    const SumCase cases[] = {
        {"1", "-0.99999999995", "5E-11"},
        {"1.1", "-1", "0.1"},
        {"0.3", "-0.3", "0"},
        {"0.1", "0.2", "0.3"},
        {"123456.789", "-123456.788", "0.001"},
        {"1E-20", "-0.99999999995E-20", "5E-31"},
        {"1E40", "-0.99999999995E40", "5E29"},
        {"1.000000000000001", "-1", "1E-15"},
        {"-2.5", "2.5", "0"},
        {"1E4900", "-9.9999999999E4899", "1E4889"},
        {"1E-4900", "-9.9999999999E-4901", "1E-4911"},
    };
    for (const SumCase& c : cases)
        EXPECT_EQ(formatValue(roundedSum(read(c.a), read(c.b))), c.sum) << c.a << " + " << c.b;
}

TEST(RoundedSum, ExactSumsStayExact) {
    EXPECT_EQ(roundedSum(2, 3), 5);
    EXPECT_EQ(roundedSum(0.5L, 0.25L), 0.75L);
    EXPECT_EQ(roundedSum(123456789012345678.0L, 0), 123456789012345678.0L);
    EXPECT_EQ(roundedSum(-7, 7), 0);
}

// The result is a multiple of 10^(e-17) for the larger operand's exponent e,
// ties to even.
TEST(RoundToDecimalPlace, NearestMultipleTiesToEven) {
    EXPECT_EQ(roundToDecimalPlace(25, 1), 20);
    EXPECT_EQ(roundToDecimalPlace(35, 1), 40);
    EXPECT_EQ(roundToDecimalPlace(-35, 1), -40);
    EXPECT_EQ(roundToDecimalPlace(0.125L, -2), read("0.12"));
    EXPECT_EQ(roundToDecimalPlace(0.375L, -2), read("0.38"));
    EXPECT_EQ(roundToDecimalPlace(read("1.23456E-40"), -44), read("1.2346E-40"));
    EXPECT_EQ(roundToDecimalPlace(read("1.23456E40"), 36), read("1.2346E40"));
    EXPECT_EQ(roundToDecimalPlace(read("4E-45"), -44), 0);
    EXPECT_EQ(roundToDecimalPlace(read("6E-45"), -44), read("1E-44"));
}

TEST(RoundedSum, OverflowIsLeftToTheCaller) {
    const Real top = std::numeric_limits<Real>::max();
    EXPECT_TRUE(std::isinf(roundedSum(top, top)));
}

}  // namespace
}  // namespace orv
