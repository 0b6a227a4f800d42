#pragma once
#include "number/real.h"

namespace orv {

// base^exponent as the calculator has always computed it: exponent 0 gives 1,
// base 0 with a positive exponent gives 0, an integral exponent of magnitude
// up to 2^31 - 1 multiplies the base by itself (so a negative base works),
// anything else is e^(exponent * ln base). A negative whole exponent whose
// product overflows before the inversion gives the tiny true value (0 below
// the subnormal range). Throws CalcFailure where the arithmetic fails (0 to a
// negative power, negative base with a fractional exponent, overflow).
Real powerRule(Real base, Real exponent);

}  // namespace orv
