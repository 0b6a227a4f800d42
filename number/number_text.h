#pragma once
// The text forms of a value and the reading of number texts.
#include <optional>
#include <string>
#include <string_view>

#include "number/real.h"

namespace orv {

// "##############0.###############": 18 significant digits (ties to even),
// then at most 15 decimals (half up); 1E18 and beyond, and nonzero values
// below 0.0001, in the general form.
std::string formatValue(Real x);

// The same fixed decimals without the general form for small values:
// 0.000000000931323 stays written out. For tables that line up decimals.
std::string formatDecimals(Real x);

// General 15-digit form with "E" exponents (0.00001 -> 1E-5, 1.5e20 -> 1.5E20).
std::string formatGeneral(Real x);

// "#,##0.###############": formatValue with thousands separators.
std::string formatSeparated(Real x);

// "#,##0.######################": the display's tooltip form (small values
// in the general form, as formatValue writes them).
std::string formatHint(Real x);

// "0.00": two decimals, no separators.
std::string formatFixed2(Real x);

// Optional "-", digits, at most one ".", optional exponent ("E" or "e", with
// optional sign). "5." reads as 5; "," never parses. Empty optional when not a number
// or beyond the extended range (above its largest or below its smallest subnormal).
std::optional<Real> parseNumber(std::string_view text);

// parseNumber that throws CalcFailure when the text is not a number.
Real parseOrFail(std::string_view text);

// Rounds to the nearest integer, ties to even (80-bit).
Real roundEven(Real x);

}  // namespace orv
