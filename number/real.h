#pragma once
// The calculator computes in the x87 80-bit extended format; every rounding
// rule of the number texts depends on it.
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace orv {

using Real = long double;

static_assert(std::numeric_limits<Real>::digits == 64 &&
                  std::numeric_limits<Real>::max_exponent == 16384,
              "long double must be the x87 80-bit extended type (x86-64, GCC)");

// π to the format's last bit: std::numbers rounds it correctly.
inline constexpr Real kPi = std::numbers::pi_v<Real>;

// The bounds of the 64-bit integers the bitwise keys, the integer key, the
// factorial and the modulo key work in.
inline constexpr Real kTwoTo63 = 0x1p63L;
inline constexpr Real kTwoTo64 = 0x1p64L;

// Whether the whole number `r` is a signed 64-bit integer.
constexpr bool fitsInt64(Real r) {
    return r >= -kTwoTo63 && r < kTwoTo63;
}

// A computation the arithmetic cannot produce: invalid operation, division by
// zero, overflow, or a text that does not read as a number. Key handlers catch
// it around their whole operation and take the error path.
struct CalcFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns a non-finite result into a failure, as the unmasked x87 exceptions did.
inline Real checked(Real r) {
    if (r != r) throw CalcFailure("invalid operation");
    if (r == std::numeric_limits<Real>::infinity() || r == -std::numeric_limits<Real>::infinity())
        throw CalcFailure("overflow");
    return r;
}

}  // namespace orv
