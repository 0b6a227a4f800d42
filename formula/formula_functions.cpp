#include "formula/formula_functions.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace orv {

namespace {

constexpr Real kInfinity = std::numeric_limits<Real>::infinity();

// Whole turns drop out exactly first: a large degree count converted as it
// stands rounds into a different angle, or overflows near the top of the
// range. Then multiply, then divide: the order fixes the rounding.
Real argumentInRadians(Real x, bool degrees) {
    return degrees ? checked(std::fmod(x, 360.0L) * kPi / 180) : x;
}

Real angleResult(Real radians, bool degrees) {
    return checked(degrees ? radians * 180 / kPi : radians);
}

Real arcsine(Real x, bool degrees) {
    return angleResult(checked(std::asin(x)), degrees);
}

Real arccosine(Real x, bool degrees) {
    return angleResult(checked(std::acos(x)), degrees);
}

Real arctangent(Real x, bool degrees) {
    return angleResult(std::atan(x), degrees);
}

Real arccotangent(Real x, bool degrees) {
    return angleResult(x == 0 ? kPi / 2 : std::atan(checked(1 / x)), degrees);
}

// 0 has no arcsecant or arccosecant; the value is taken as infinite, which no
// later step reads back as a number.
Real arcsecant(Real x, bool degrees) {
    if (x == 0) return kInfinity;
    return angleResult(checked(std::acos(checked(1 / x))), degrees);
}

Real arccosecant(Real x, bool degrees) {
    if (x == 0) return kInfinity;
    return angleResult(checked(std::asin(checked(1 / x))), degrees);
}

Real sine(Real x, bool degrees) {
    return std::sin(argumentInRadians(x, degrees));
}

Real cosine(Real x, bool degrees) {
    return std::cos(argumentInRadians(x, degrees));
}

Real tangent(Real x, bool degrees) {
    return checked(std::tan(argumentInRadians(x, degrees)));
}

Real cotangent(Real x, bool degrees) {
    return checked(1 / tangent(x, degrees));
}

Real secant(Real x, bool degrees) {
    return checked(1 / cosine(x, degrees));
}

Real cosecant(Real x, bool degrees) {
    return checked(1 / sine(x, degrees));
}

Real absolute(Real x, bool) {
    return std::fabs(x);
}

// Logarithms take the absolute value, so LN(-1) is 0 rather than a failure.
Real naturalLog(Real x, bool) {
    return checked(std::log(std::fabs(x)));
}

Real commonLog(Real x, bool) {
    return checked(std::log10(std::fabs(x)));
}

// A step evaluates at most one occurrence per name, in this order; the order
// is therefore part of which intermediate texts a formula goes through.
constexpr FormulaFunction kFunctions[] = {
    {"SINA(", arcsine},   {"COSA(", arccosine},   {"TANA(", arctangent}, {"COTA(", arccotangent},
    {"SECA(", arcsecant}, {"CSCA(", arccosecant}, {"SIN(", sine},        {"COS(", cosine},
    {"TAN(", tangent},    {"COT(", cotangent},    {"SEC(", secant},      {"CSC(", cosecant},
    {"ABS(", absolute},   {"LN(", naturalLog},    {"LG(", commonLog},
};

}  // namespace

std::span<const FormulaFunction> formulaFunctions() {
    return kFunctions;
}

}  // namespace orv
