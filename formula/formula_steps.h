#pragma once
// Stepping a formula until it has no operation left, within a step limit.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "formula/eval_formula.h"
#include "number/loop_limits.h"

namespace orv {

// The operators and brackets of a formula: what its step limit grows with.
std::size_t operatorsAndBrackets(std::string_view formula);

// The formula text the steps of one evaluation have gone through, against
// kFormulaWorkBudget.
class StepWork {
public:
    // Counts a step on a text of `size` bytes; false once the budget is spent
    // (the step is then not to be taken).
    bool take(std::size_t size) {
        spent_ += size;
        return spent_ <= kFormulaWorkBudget;
    }

private:
    std::size_t spent_ = 0;
};

// Steps `text` with EvalFormula (error boxes off) while hasOperator holds.
// A step that changes nothing ends the loop on that text, which then still
// has its operator. nullopt when `stepLimit` steps or the work budget leave
// an operation to do: the formula never settles.
std::optional<std::string> stepWhileOperator(std::string text, EvalHost& host, int stepLimit);

}  // namespace orv
