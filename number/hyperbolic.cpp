#include "number/hyperbolic.h"

#include <cmath>
#include <numbers>

namespace orv {

namespace {

constexpr Real kLn2 = std::numbers::ln2_v<Real>;
// e^-11000 is a normal 80-bit value; split off, the rest of a large argument
// keeps every bit through the exponential.
constexpr Real kSplit = 11000;
// 2e^-x is below half the smallest subnormal from here on.
constexpr Real kNoSubnormalLeft = 11500;

[[noreturn]] void outsideDomain() {
    throw CalcFailure("outside the domain");
}

// 2e^-|x| for |x| where cosh has passed the 80-bit range: one rounding, at
// the end, into the subnormal range.
Real twiceNegativeExponential(Real x) {
    const Real m = std::fabs(x);
    if (m > kNoSubnormalLeft) return 0;
    static const Real splitFactor = 2 * std::exp(-kSplit);
    return splitFactor * std::exp(-(m - kSplit));  // m - kSplit is exact
}

}  // namespace

Real hyperbolicSine(Real x) {
    return checked(std::sinh(x));
}

Real hyperbolicCosine(Real x) {
    return checked(std::cosh(x));
}

Real hyperbolicTangent(Real x) {
    return std::tanh(x);
}

Real hyperbolicCotangent(Real x) {
    const Real t = std::tanh(x);
    if (t == 0) throw CalcFailure("division by zero");
    return checked(1 / t);
}

Real hyperbolicSecant(Real x) {
    const Real c = std::cosh(x);
    if (!std::isfinite(c)) return twiceNegativeExponential(x);
    return 1 / c;
}

Real hyperbolicCosecant(Real x) {
    if (x == 0) throw CalcFailure("division by zero");
    const Real s = std::sinh(x);
    if (!std::isfinite(s)) return std::copysign(twiceNegativeExponential(x), x);
    return checked(1 / s);
}

Real areaSine(Real a) {
    return std::asinh(a);
}

Real areaCosine(Real a) {
    if (!(a >= 1)) outsideDomain();
    return std::acosh(a);
}

Real areaTangent(Real a) {
    if (!(std::fabs(a) < 1)) outsideDomain();
    return std::atanh(a);
}

// ln((a + 1)/(a - 1)) / 2 = log1p(2/(a - 1)) / 2, with a - 1 exact near 1.
Real areaCotangent(Real a) {
    if (!(std::fabs(a) > 1)) outsideDomain();
    const Real m = std::fabs(a);
    return std::copysign(std::log1p(2 / (m - 1)) / 2, a);
}

// ln((1 + sqrt(1 - a^2))/a) = log1p((1 - a + sqrt((1 - a)(1 + a)))/a); below
// about 1.7E-4932 the quotient overflows and the value is ln(2/a).
Real areaSecant(Real a) {
    if (!(a > 0 && a <= 1)) outsideDomain();
    const Real rest = 1 - a + std::sqrt((1 - a) * (1 + a));
    const Real quotient = rest / a;
    if (!std::isfinite(quotient)) return kLn2 - std::log(a);
    return std::log1p(quotient);
}

// arsinh(1/a); below about 1E-4932 1/a overflows and the value is ln(2/|a|).
Real areaCosecant(Real a) {
    if (a == 0) throw CalcFailure("division by zero");
    const Real reciprocal = 1 / a;
    if (!std::isfinite(reciprocal)) return std::copysign(kLn2 - std::log(std::fabs(a)), a);
    return std::asinh(reciprocal);
}

}  // namespace orv
