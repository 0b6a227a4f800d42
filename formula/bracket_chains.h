#pragma once
// The shortcut for grab formulas with brackets: every innermost bracket that
// holds a chain of + - * / is reduced in one pass, in the order the steps
// would take it, so a long selection costs one pass instead of one rescan of
// the whole text per operation.
#include <string>
#include <string_view>

namespace orv {

struct ChainsReduction {
    std::string text;         // the text after the steps taken
    int steps = 0;            // EvalFormula calls those steps would have taken
    int divisionsByZero = 0;  // divisions by zero among them
    bool settled = false;     // no operator is left: the steps would stop here
};

// Takes the steps the grab's loop (EvalFormula while hasOperator holds) would
// take on `text`, as long as each is one of these, with the same text after
// each: the first ")" closing a bracket that holds a chain (reduceOperatorChain)
// and has no digit or "." before it, and, once no ")" is left, the whole text
// when it is a chain. Stops before any other step (an unmatched bracket, a
// chain a step would fail on, a letter or "^") and before taking more than
// `stepLimit` steps; the caller then takes the next step with EvalFormula.
// Division by zero is counted, not reported: the caller reports it.
ChainsReduction reduceBracketChains(std::string_view text, int stepLimit);

}  // namespace orv
