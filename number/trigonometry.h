#pragma once
// The six trigonometric functions of an angle in degrees or radians, shared
// by the function keys and the formula's SIN( ... CSC(.
#include "number/real.h"

namespace orv {

enum class Trig { Sin, Cos, Tan, Cot, Sec, Csc };

// The 80-bit value nearest to pi.
Real extendedPi();

// f(x), x in degrees when `degrees`. Degree angles are reduced exactly to
// -45..45 and a quadrant before the conversion, so multiples of 30, 45 and 90
// give their exact values; radian arguments within the texts' precision of a
// nonzero multiple of pi/2 take the values there. Throws CalcFailure at a pole
// (tan 90, cot 180, sec 90, csc 180 and their radian twins).
Real trigonometric(Trig f, Real x, bool degrees);

}  // namespace orv

namespace orv {

// Inverse functions of 1/a in radians, computed without forming 1/a where it
// would lose digits (near |a| = 1) or overflow (a subnormal a). Each throws
// CalcFailure outside its domain: |a| < 1 for the arcsecant and arccosecant,
// a = 0 for all three.
Real arcsecant(Real a);     // arccos(1/a), 0..pi
Real arccosecant(Real a);   // arcsin(1/a), -pi/2..pi/2
Real arccotangent(Real a);  // arctan(1/a), -pi/2..pi/2, negative for a < 0

}  // namespace orv
