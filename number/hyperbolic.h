#pragma once
// The hyperbolic functions and their inverses, shared by the function keys.
// Each keeps its digits where the textbook formula would cancel or overflow
// on the way to a value that exists; each throws CalcFailure where the value
// does not exist or passes the 80-bit range.
#include "number/real.h"

namespace orv {

Real hyperbolicSine(Real x);       // up to the largest 80-bit value (x about 11357.2)
Real hyperbolicCosine(Real x);     // likewise
Real hyperbolicTangent(Real x);    // ±1 far out
Real hyperbolicCotangent(Real x);  // fails at 0
Real hyperbolicSecant(Real x);     // 2e^-|x| beyond the exponential's range, subnormals included
Real hyperbolicCosecant(Real x);   // likewise with x's sign; fails at 0

Real areaSine(Real a);       // every a
Real areaCosine(Real a);     // a >= 1
Real areaTangent(Real a);    // |a| < 1
Real areaCotangent(Real a);  // |a| > 1
Real areaSecant(Real a);     // 0 < a <= 1
Real areaCosecant(Real a);   // a != 0

}  // namespace orv
