#pragma once
// A shortcut for the longest texts the evaluator meets: a grabbed column of
// figures is a chain of + - * / over plain numbers, which EvalFormula reduces
// one operation per step, rescanning the whole text each time.
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct ChainReduction {
    std::string text;         // what the last step would return
    int steps = 0;            // EvalFormula calls the steps would take
    int divisionsByZero = 0;  // divisions whose right operand was 0
};

// The text that calling EvalFormula while hasOperator holds would end with, in
// one pass: the same order (each "*" or "/" from the left, then each "+" or
// "-" from the left), the same reading of "-" signs, the same formatValue
// rounding after each operation, and a quotient of 0 for division by zero.
//
// Only for a chain: an optional "-", a number, then any number of
// (operator, optional "-", number), where a number is what the steps read as
// one (digits and ".", maybe an exponent part) and reads as a number.
// Anything else (brackets, other letters, powers, doubled operators) and any
// chain whose steps would fail (overflow) gives nullopt: the caller then takes
// the steps. Nothing is reported to a host here; the caller reports
// `divisionsByZero` itself, as the steps would have done.
std::optional<ChainReduction> reduceOperatorChain(std::string_view text);

}  // namespace orv
