#pragma once
// Where a number stands in a formula text. A number is a run of digits and "."
// (whether the run is a valid number is for parseNumber to say) that may end in
// an exponent part: "E" or "e", an optional "+" or "-", one or more digits.
// Every place that reads a number out of a formula uses these, so a value the
// value format writes as 1.5E19 is one number everywhere, and the "-" in
// 1E-7 is never taken for a subtraction.
#include <cstddef>
#include <string_view>

namespace orv {

// The character classes every formula and number text is read with.
bool isDigitChar(char c);
bool isDigitOrPoint(char c);
// "+", "-", "*" or "/": the four operators of the formula line and the panel.
bool isArithmeticOperator(char c);
// Digits only, and at least one.
bool isDigitRun(std::string_view text);

// End of the exponent part starting at `at` ("E", optional sign, digits) when a
// digit or "." stands just before `at`; `at` itself when there is none. Letters
// of names such as "SEC(" never make one: no digit follows their "E".
std::size_t exponentPartEnd(std::string_view text, std::size_t at);

// End of the number whose first digit or "." is at `from` (`from` when none).
std::size_t numberEnd(std::string_view text, std::size_t from);

// Start of the number that ends just before `end` (`end` when none); its
// exponent part is taken in. A sign before it is the caller's concern.
std::size_t numberStart(std::string_view text, std::size_t end);

// Whether the "+" or "-" at `at` is the sign of an exponent part.
bool isExponentSign(std::string_view text, std::size_t at);

// An optional "-" and one number covering the rest of the text (or nothing).
bool isSignedNumberExtent(std::string_view text);

}  // namespace orv
