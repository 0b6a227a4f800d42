#include "formula/formula_steps.h"

#include <algorithm>

namespace orv {

std::size_t operatorsAndBrackets(std::string_view formula) {
    return static_cast<std::size_t>(std::count_if(formula.begin(), formula.end(), [](char c) {
        return c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')';
    }));
}

std::optional<std::string> stepWhileOperator(std::string text, EvalHost& host, int stepLimit) {
    StepWork work;
    for (int steps = 0; hasOperator(text); ++steps) {
        if (steps == stepLimit || !work.take(text.size())) return std::nullopt;
        std::string next = EvalFormula(text, false, host);
        if (next == text) break;
        text = std::move(next);
    }
    return text;
}

}  // namespace orv
