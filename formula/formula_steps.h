#pragma once
// Stepping a formula until it has no operation left, within a step limit.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "formula/eval_formula.h"

namespace orv {

// The operators and brackets of a formula: what its step limit grows with.
std::size_t operatorsAndBrackets(std::string_view formula);

// Steps `text` with EvalFormula (error boxes off) while hasOperator holds.
// A step that changes nothing ends the loop on that text, which then still
// has its operator. nullopt when `stepLimit` steps leave an operation to do:
// the formula never settles.
std::optional<std::string> stepWhileOperator(std::string text, EvalHost& host, int stepLimit);

}  // namespace orv
