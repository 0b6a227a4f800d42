#pragma once
// Sums and differences without the binary noise of their operands.
#include "number/real.h"

namespace orv {

// a + b rounded to the 18th significant digit of the larger operand: the
// 80-bit sum rounded to a multiple of 10^(e - 17), e the decimal exponent of
// the larger magnitude, ties to even. Operands read from decimal texts carry
// binary noise below their 18th digit; when they cancel (1 - 0.99999999995)
// the noise would otherwise show as digits of the result. A sum beyond the
// 80-bit range is returned as it is (infinite) for the caller to check.
Real roundedSum(Real a, Real b);

// The nearest 80-bit value to x rounded to a multiple of 10^place, ties to even.
Real roundToDecimalPlace(Real x, int place);

}  // namespace orv
