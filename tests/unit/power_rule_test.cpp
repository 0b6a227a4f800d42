#include "number/power_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv {
namespace {

TEST(PowerRule, IntegralExponentsMultiplySoNegativeBasesWork) {
    EXPECT_EQ(powerRule(-2, 3), -8);
    EXPECT_EQ(powerRule(2, 10), 1024);
    EXPECT_EQ(powerRule(2, -2), 0.25L);
    EXPECT_EQ(powerRule(0, 5), 0);
    EXPECT_EQ(powerRule(7, 0), 1);
    EXPECT_EQ(powerRule(-1, 2147483647), -1);
}

TEST(PowerRule, FailuresAreReported) {
    EXPECT_THROW(powerRule(0, -1), CalcFailure);
    EXPECT_THROW(powerRule(-8, 1.0L / 3), CalcFailure);
    EXPECT_THROW(powerRule(10, 5000), CalcFailure);
    EXPECT_THROW(powerRule(1e-3000L, -2), CalcFailure);
}

// The product overflows (or underflows) before it is inverted; the true value
// is still there to be had.
TEST(PowerRule, NegativeWholeExponentBeyondTheRangeOfItsProduct) {
    EXPECT_EQ(powerRule(10, -5000), 0);
    EXPECT_EQ(powerRule(863195836.62L, -562), 0);
    EXPECT_EQ(powerRule(-10, -5001), 0);
    // Just inside the subnormal range: 1E-4940 keeps about 10 significant bits.
    EXPECT_NEAR(static_cast<double>(powerRule(10, -4940) / 1e-4940L), 1.0, 1e-3);
    // A product that underflows to a subnormal: its inverse is 1E4932.
    EXPECT_NEAR(static_cast<double>(powerRule(1e-2466L, -2) / 1e4932L), 1.0, 1e-15);
}

TEST(PowerRule, BaseNearOneWithHugeExponentFinishesPromptly) {
    // Repeated multiplication would take 2^31 steps here.
    Real value = powerRule(1.000001L, 2147483647);
    Real expected = std::exp(2147483647.0L * std::log(1.000001L));
    EXPECT_NEAR(static_cast<double>(value / expected), 1.0, 1e-9);
}

// One factor at a time with nothing skipped, for exponents small enough.
Real plainProduct(Real x, long n) {
    Real product = 1;
    for (long i = 0; i < n; ++i) product *= x;
    return product;
}

TEST(PowerRule, ProductStuckOnASubnormalStopsThere) {
    // Below about 1e-4950 a factor between 0.5 and 1 rounds the product back
    // to itself; multiplying on for the rest of a huge exponent took seconds.
    const Real stuck = plainProduct(0.9L, 200000);
    ASSERT_GT(stuck, 0);
    ASSERT_LT(stuck, std::numeric_limits<Real>::min());
    EXPECT_EQ(powerRule(0.9L, 200000), stuck);
    EXPECT_EQ(powerRule(0.9L, 100000000), stuck);
    EXPECT_EQ(powerRule(0.9L, 2147483647), stuck);
    EXPECT_EQ(powerRule(-0.9L, 100000001), -stuck);
    EXPECT_EQ(powerRule(-0.9L, 100000000), stuck);
    EXPECT_EQ(powerRule(0.3L, 100000000), 0);
    EXPECT_EQ(powerRule(-0.99L, 1234567), plainProduct(-0.99L, 1234567));
}

}  // namespace
}  // namespace orv
