#include "number/sum_rounding.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orv {

namespace {

// Rounding to integers uses rint, which rounds in the current mode (to
// nearest, ties to even) without nearbyint's costly save of the floating-point
// environment.

// Significant digits an 80-bit value holds of a decimal text.
constexpr int kSignificantDigits = 18;
// 10^27 = 2^27 * 5^27 and 5^27 < 2^64: every power up to it is exact.
constexpr int kLargestExactPower = 27;

const std::array<Real, kLargestExactPower + 1>& exactPowersOfTen() {
    static const auto powers = [] {
        std::array<Real, kLargestExactPower + 1> table{};
        Real power = 1;
        for (Real& entry : table) {
            entry = power;
            power *= 10;
        }
        return table;
    }();
    return powers;
}

// floor(log10 |x|) for a finite nonzero x. Within a few units of the last
// place of a power of ten it may name the neighbouring decade, which moves the
// rounding by one digit at the 18th place only.
int decimalExponent(Real x) {
    return static_cast<int>(std::floor(std::log10(std::fabs(x))));
}

Real evenNeighbour(Real n, Real direction) {
    return std::fmod(n, 2) == 0 ? n : n + direction;
}

// x * scale rounded to an integer as the exact product would round. The
// product's own rounding error is below 0.07 (|product| < 2^61): only a
// fraction near one half needs the exact error, recovered with a fused
// multiply-add (slow on the 80-bit type, so kept off the common path).
Real roundScaled(Real x, Real scale) {
    const Real product = x * scale;
    Real n = std::rint(product);
    const Real fraction = product - n;  // exact
    if (std::fabs(std::fabs(fraction) - 0.5L) > 0.125L) return n;
    const Real offset = fraction + std::fma(x, scale, -product);
    if (offset > 0.5L) n += 1;
    if (offset < -0.5L) n -= 1;
    if (offset == 0.5L) n = evenNeighbour(n, 1);
    if (offset == -0.5L) n = evenNeighbour(n, -1);
    return n;
}

// x / unit rounded to an integer, unit an exact power of ten of 1 or more:
// the remainder x - n * unit is exact; it is needed only near a half.
Real roundDivided(Real x, Real unit) {
    const Real quotient = x / unit;
    Real n = std::rint(quotient);
    if (std::fabs(std::fabs(quotient - n) - 0.5L) > 0.125L) return n;
    const Real remainder = std::fma(-n, unit, x);
    const Real half = unit / 2;
    if (remainder > half) n += 1;
    if (remainder < -half) n -= 1;
    if (remainder == half) n = evenNeighbour(n, 1);
    if (remainder == -half) n = evenNeighbour(n, -1);
    return n;
}

Real powerOfTenText(int exponent) {
    return std::strtold(("1E" + std::to_string(exponent)).c_str(), nullptr);
}

// Places beyond the exact powers: through the exact decimal expansion that
// printf writes (ties to even) and back.
Real roundThroughText(Real x, int place) {
    const int digits = decimalExponent(x) - place;
    if (digits < 0) {
        const Real unit = powerOfTenText(place);
        return std::fabs(x) > unit / 2 ? std::copysign(unit, x) : std::copysign(0.0L, x);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits, x);
    return std::strtold(buffer, nullptr);
}

}  // namespace

Real roundToDecimalPlace(Real x, int place) {
    if (!std::isfinite(x) || x == 0) return x;
    const auto& powers = exactPowersOfTen();
    if (place < 0 && -place <= kLargestExactPower) {
        const Real scale = powers[static_cast<std::size_t>(-place)];
        return std::copysign(roundScaled(x, scale) / scale, x);
    }
    if (place >= 0 && place <= kLargestExactPower) {
        const Real unit = powers[static_cast<std::size_t>(place)];
        return std::copysign(roundDivided(x, unit) * unit, x);
    }
    return roundThroughText(x, place);
}

Real roundedSum(Real a, Real b) {
    const Real sum = a + b;
    if (!std::isfinite(sum) || sum == 0) return sum;
    const Real larger = std::fmax(std::fabs(a), std::fabs(b));
    return roundToDecimalPlace(sum, decimalExponent(larger) - (kSignificantDigits - 1));
}

}  // namespace orv
