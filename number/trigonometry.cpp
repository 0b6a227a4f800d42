#include "number/trigonometry.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace orv {

namespace {

struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::uint16_t padding[3];
};

// Written as bits: a decimal literal would leave the last bit to the compiler.
constexpr Real kPi = std::bit_cast<Real>(ExtendedBits{0xC90FDAA22168C235ULL, 0x4000, {0, 0, 0}});

// A radian argument that matches k*pi/2 to the 15 or so digits a number text
// carries is taken as that angle: pi / 2 written back as 1.570796326794897
// has a cosine of 0, not of 2E-16.
constexpr Real kRadianMatch = 5e-15L;
// Beyond 2^32 a radian argument holds no digits of its position within a turn.
constexpr Real kRadianMatchLimit = 0x1p32L;

[[noreturn]] void pole() {
    throw CalcFailure("pole");
}

Real reciprocalOrPole(Real value) {
    if (value == 0) pole();
    return checked(1 / value);
}

// The sine of a quarter-turn multiple q plus a small angle t, from the sine
// or the cosine of t alone: they swap and change sign by quadrant.
Real sineOfQuadrant(int quadrant, Real t) {
    switch (quadrant % 4) {
        case 0:
            return std::sin(t);
        case 1:
            return std::cos(t);
        case 2:
            return -std::sin(t);
        default:
            return -std::cos(t);
    }
}

Real cosineOfQuadrant(int quadrant, Real t) {
    return sineOfQuadrant(quadrant + 1, t);
}

int quadrantOf(Real quarterTurns) {
    const auto q = static_cast<long long>(std::fmod(quarterTurns, 4.0L));
    return static_cast<int>((q % 4 + 4) % 4);
}

// f of the angle q*90 degrees + t radians, |t| at most pi/4.
Real ofQuadrant(Trig f, int quadrant, Real t) {
    const bool odd = quadrant % 2 != 0;
    switch (f) {
        case Trig::Tan:
            if (!odd) return checked(std::tan(t));
            return -reciprocalOrPole(std::tan(t));
        case Trig::Cot:
            if (odd) return -std::tan(t);
            return reciprocalOrPole(std::tan(t));
        default:
            break;
    }
    switch (f) {
        case Trig::Sin:
            return sineOfQuadrant(quadrant, t);
        case Trig::Cos:
            return cosineOfQuadrant(quadrant, t);
        case Trig::Sec:
            return reciprocalOrPole(cosineOfQuadrant(quadrant, t));
        default:
            return reciprocalOrPole(sineOfQuadrant(quadrant, t));
    }
}

// Whole turns drop out exactly, then whole quarter turns (the nearest, ties
// to even); only the rest, within 45 degrees, is converted: multiply first,
// then divide, as every degree conversion does.
Real inDegrees(Trig f, Real x) {
    const Real r = std::fmod(x, 360.0L);
    const Real quarterTurns = std::rint(r / 90);
    const Real rest = r - quarterTurns * 90;  // exact: within 45 of r's grid
    return ofQuadrant(f, quadrantOf(quarterTurns), rest * kPi / 180);
}

// The value at k*pi/2 when x stands for it.
bool nearQuarterTurn(Real x, Real& quarterTurns) {
    if (!(std::fabs(x) < kRadianMatchLimit)) return false;
    quarterTurns = std::rint(x / (kPi / 2));
    if (quarterTurns == 0) return false;
    return std::fabs(x - quarterTurns * (kPi / 2)) <= kRadianMatch * std::fabs(x);
}

Real inRadians(Trig f, Real x) {
    Real quarterTurns = 0;
    if (nearQuarterTurn(x, quarterTurns)) return ofQuadrant(f, quadrantOf(quarterTurns), 0);
    switch (f) {
        case Trig::Sin:
            return std::sin(x);
        case Trig::Cos:
            return std::cos(x);
        case Trig::Tan:
            return checked(std::tan(x));
        case Trig::Cot:
            return reciprocalOrPole(std::tan(x));
        case Trig::Sec:
            return reciprocalOrPole(std::cos(x));
        case Trig::Csc:
            return reciprocalOrPole(std::sin(x));
    }
    return 0;
}

}  // namespace

Real extendedPi() {
    return kPi;
}

Real trigonometric(Trig f, Real x, bool degrees) {
    if (!std::isfinite(x)) throw CalcFailure("invalid operation");
    return degrees ? inDegrees(f, x) : inRadians(f, x);
}

}  // namespace orv

namespace orv {

namespace {

// sqrt(a^2 - 1) for |a| >= 1: a - 1 is exact near 1, where a^2 - 1 would cancel.
Real rootOfSquareLessOne(Real a) {
    const Real m = std::fabs(a);
    if (m < 1) throw CalcFailure("outside the domain");
    // Far above 1 the "- 1" is below the last bit, and a^2 may overflow.
    if (m > 0x1p40L) return m;
    return std::sqrt((m - 1) * (m + 1));
}

void refuseZero(Real a) {
    if (a == 0) throw CalcFailure("division by zero");
}

}  // namespace

Real arcsecant(Real a) {
    refuseZero(a);
    const Real angle = std::atan2(rootOfSquareLessOne(a), 1.0L);
    return a > 0 ? angle : kPi - angle;
}

Real arccosecant(Real a) {
    refuseZero(a);
    const Real angle = std::atan2(1.0L, rootOfSquareLessOne(a));
    return a > 0 ? angle : -angle;
}

Real arccotangent(Real a) {
    refuseZero(a);
    return std::copysign(std::atan2(1.0L, std::fabs(a)), a);
}

}  // namespace orv
