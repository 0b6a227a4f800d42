#include "formula/formula_functions.h"

#include <cmath>
#include <limits>

#include "number/trigonometry.h"

namespace orv {

namespace {

const Real kPi = extendedPi();
constexpr Real kInfinity = std::numeric_limits<Real>::infinity();

// Multiply, then divide: the order fixes the rounding.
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

Real arccotangentOf(Real x, bool degrees) {
    return angleResult(x == 0 ? kPi / 2 : arccotangent(x), degrees);
}

// 0 has no arcsecant or arccosecant; the value is taken as infinite, which no
// later step reads back as a number.
Real arcsecantOf(Real x, bool degrees) {
    if (x == 0) return kInfinity;
    return angleResult(arcsecant(x), degrees);
}

Real arccosecantOf(Real x, bool degrees) {
    if (x == 0) return kInfinity;
    return angleResult(arccosecant(x), degrees);
}

// Degree arguments are reduced exactly by whole and quarter turns first
// (number/trigonometry); the poles fail the step.
template <Trig f>
Real trig(Real x, bool degrees) {
    return trigonometric(f, x, degrees);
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
    {"SINA(", arcsine},        {"COSA(", arccosine},      {"TANA(", arctangent},
    {"COTA(", arccotangentOf}, {"SECA(", arcsecantOf},    {"CSCA(", arccosecantOf},
    {"SIN(", trig<Trig::Sin>}, {"COS(", trig<Trig::Cos>}, {"TAN(", trig<Trig::Tan>},
    {"COT(", trig<Trig::Cot>}, {"SEC(", trig<Trig::Sec>}, {"CSC(", trig<Trig::Csc>},
    {"ABS(", absolute},        {"LN(", naturalLog},       {"LG(", commonLog},
};

}  // namespace

std::span<const FormulaFunction> formulaFunctions() {
    return kFunctions;
}

}  // namespace orv
