// The panels over the face, on the calculator's side: the formula panel's
// fields and compute button, the income-tax panel's compute button and the
// constants table's hiding.
#include "engine/calculator.h"
#include "formula/panel.h"

namespace orv {

void Calculator::setFormulaPanelInput(const std::string& text) {
    s_.panelInput = text;
    s_.panelFormula = s_.panelInput;
}

void Calculator::setFormulaPanelStepMode(bool on) {
    s_.panelStepMode = on;
    s_.panelFormula = s_.panelInput;
}

// An emptied result field sends the next computation back to the input.
void Calculator::setFormulaPanelResult(const std::string& text) {
    s_.panelOutput = text;
    s_.panelFormula = text.empty() ? s_.panelInput : s_.panelOutput;
}

void Calculator::computeFormulaPanel() {
    PanelFields fields{s_.panelFormula, s_.panelInput, s_.panelOutput};
    PanelRun run = computeFormula(fields, s_.panelStepMode, *this);
    s_.panelFormula = run.fields.formula;
    s_.panelInput = run.fields.input;
    s_.panelOutput = run.fields.result;
    if (run.outcome != PanelOutcome::Number) return;
    s_.displayValue = run.value;
    s_.entryText = run.fields.formula;
    showOnDisplay(run.fields.formula);
    recordResult(s_.panelInput, s_.shownText);
    sayHistoryTrouble();
}

IncomeTaxTexts Calculator::computeIncomeTax(const std::string& salary, const std::string& base,
                                            const std::string& deductions) const {
    try {
        return computeIncomeTaxTexts(salary, base, deductions);
    } catch (const CalcFailure&) {
        // Only amounts near the end of the double range get here.
        return {kErrorText, kErrorText};
    }
}

void Calculator::constantsTableHidden() {
    s_.constantsTableVisible = false;
}

}  // namespace orv
