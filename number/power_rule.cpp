#include "number/power_rule.h"

#include <cmath>

#include "number/loop_limits.h"

namespace orv {

namespace {

constexpr Real kMaxIntegralExponent = 2147483647.0L;

// x multiplied by itself n times, one factor at a time: the rounding of each
// product is part of the result. Once a factor leaves the magnitude of the
// product unchanged (0, infinity, or a subnormal that rounds back to itself,
// as the smallest one does for any base between 0.5 and 1), every further
// factor can only flip its sign; |x| = 1 only flips the sign from the start.
Real repeatedProduct(Real x, long n) {
    if (x == 1 || n == 0) return 1;
    if (x != x) return x;
    if (x == -1) return (n % 2 == 0) ? 1 : -1;
    Real product = 1;
    long i = 0;
    for (; i < n && i < kMultiplicationBudget; ++i) {
        Real next = product * x;
        if (std::fabs(next) == std::fabs(product)) {
            bool flips = x < 0 && (n - i) % 2 != 0;
            return flips ? -product : product;
        }
        product = next;
    }
    if (i == n) return product;
    Real rest = std::exp(static_cast<Real>(n - i) * std::log(std::fabs(x)));
    bool negative = x < 0 && (n - i) % 2 != 0;
    return product * (negative ? -rest : rest);
}

}  // namespace

Real powerRule(Real base, Real exponent) {
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= kMaxIntegralExponent) {
        Real product = repeatedProduct(base, static_cast<long>(std::fabs(exponent)));
        if (exponent < 0) {
            if (base == 0) throw CalcFailure("division by zero");
            // A product that left the normal range has lost the value its
            // inverse needs: one that overflowed stands for a result below
            // the normal range (0 or a subnormal), one that underflowed for a
            // result beyond the top. The library's power rounds either once.
            if (!std::isnormal(product)) return checked(std::pow(base, exponent));
            product = 1 / product;
        }
        return checked(product);
    }
    if (base < 0) throw CalcFailure("invalid operation");
    if (base == 0) throw CalcFailure("division by zero");
    // e^(exponent * ln base), rounded once: formed in two steps, the product's
    // rounding is multiplied by ln base and shows at the 15th digit for
    // bases far from 1 (SQRT of 1E4000).
    return checked(std::pow(base, exponent));
}

}  // namespace orv
