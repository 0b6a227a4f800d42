// The grab, from the selection's text on: build the formula, show it on the
// formula line, evaluate it and show the result as the new entry.
#include "engine/calculator.h"
#include "formula/grab.h"

namespace orv {

void Calculator::grabSelection(const std::string& selection) {
    auto formula = buildGrabFormula(selection, aggregationOperator(settings_.captureMode));
    if (!formula) {
        setFormulaLine(kGrabErrorText);
        return;
    }
    s_.keepFormulaLine = true;
    setFormulaLine(kFormulaPrefix + *formula);
    GrabEvaluation result = evaluateGrabFormula(*formula, *this);
    if (grabFailed(result.outcome)) {
        setFormulaLine(kGrabErrorText);
        return;
    }
    if (result.outcome == GrabOutcome::Empty) return;
    s_.displayValue = result.value;
    s_.entryText = result.displayText;
    s_.keepFormulaLine = true;
    kov_play(result.displayText);
    recordResult(*formula, s_.shownText);
    sayHistoryTrouble();
}

}  // namespace orv
