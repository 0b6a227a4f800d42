#pragma once
// The calculator computes in the x87 80-bit extended format; every rounding
// rule of the number texts depends on it.
#include <limits>
#include <stdexcept>
#include <string>

namespace orv {

using Real = long double;

static_assert(std::numeric_limits<Real>::digits == 64 && std::numeric_limits<Real>::max_exponent == 16384,
              "long double must be the x87 80-bit extended type (x86-64, GCC)");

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
