// The formula panel's compute button, on the calculator's side.
#include "engine/calculator.h"
#include "formula/panel.h"

namespace orv {

void Calculator::SpeedButton3Click() {
    PanelFields fields{s_.panelFormula, s_.panelInput, s_.panelOutput};
    PanelRun run = computeFormula(fields, s_.panelStepMode, *this);
    s_.panelFormula = run.fields.formula;
    s_.panelInput = run.fields.input;
    s_.panelOutput = run.fields.result;
    if (run.outcome != PanelOutcome::Number) return;
    s_.displayValue = run.value;
    s_.entryText = run.fields.formula;
    kov_play(run.fields.formula);
    recordResult(s_.panelInput, s_.shownText);
    sayHistoryTrouble();
}

}  // namespace orv
