#pragma once
// The formula panel's computing: cleaning up the typed formula, checking its
// brackets and stepping it with EvalFormula until it is a number. The panel's
// widgets (bds_js, input_gs, out_gs, setp_gs) stay with the caller, which
// keeps their texts in PanelFields between clicks.
//
// What the caller does with a PanelRun (SpeedButton3Click, and Enter in input_gs):
//   1. Error boxes: every box of the run (the evaluator's "输入的表达式无效或含有
//      无效字符！请按格式输入！", the bracket box kBracketMessage, the step-limit box
//      kNoResultMessage) has already gone to host.showErrorBox(text, kErrorCaption)
//      in the order the panel shows them; show each with the error icon.
//   2. Fields: set out_gs to run.fields.result and keep run.fields as the panel's
//      state (panelFormula is run.fields.formula; out_gsChange, should it fire
//      on that text, arrives at the same value).
//   3. Display, only when run.outcome is PanelOutcome::Number: displayValue :=
//      run.value, entryText := run.fields.formula, kov_play(run.fields.formula).
//      Any other outcome leaves the display and the calculator state alone.
// The other panel handlers need no help from here: input_gsChange and
// setp_gsClick set fields.formula := fields.input; out_gsChange sets
// fields.formula := fields.result, or fields.input when the result is empty.
#include <string>
#include <vector>

#include "formula/eval_formula.h"
#include "number/loop_limits.h"
#include "number/real.h"

namespace orv {

inline constexpr const char* kBracketMessage = "输入的表达式中括号有问题！请仔细检查！";
inline constexpr const char* kNoResultMessage = "输入的表达式无效或含有无效字符！请仔细检查！";

// Removes spaces and every byte of 128 or more (Chinese annotations), empty
// bracket pairs in one left-to-right pass, and writes "*" between a number and
// a bracket: "2(3+4)" -> "2*(3+4)", "(1+2)3" -> "(1+2)*3".
std::string cleanUpFormula(std::string text);

// As many "(" as ")".
bool bracketsBalanced(const std::string& text);

// Every character from the second one on is a digit or ".", up to an exponent
// part that ends the text ("1.5E-7"); the panel's test for "done", which says
// nothing about the first character.
bool looksLikeNumber(const std::string& text);

struct PanelFields {
    std::string formula;  // panelFormula
    std::string input;    // the text of input_gs
    std::string result;   // the text of out_gs
};

enum class PanelOutcome {
    Nothing,             // the formula was empty, or the clean-up or a step left
                         // nothing of it (then the result field is emptied too)
    UnbalancedBrackets,  // the bracket box was shown; nothing was computed
    Number,              // the formula ended as a number: show it
    NoNumber,            // a failure, the step limit, or one step of step mode
};

struct PanelStep {
    std::string from;  // panelFormula before the step
    std::string to;    // what EvalFormula returned (shown in out_gs)
};

struct PanelRun {
    PanelOutcome outcome = PanelOutcome::Nothing;
    PanelFields fields;             // the panel's texts afterwards
    std::vector<PanelStep> steps;   // in order
    bool stepLimitReached = false;  // all 256 steps were taken, or the work budget spent
    Real value = 0;                 // when outcome is Number
};

// One click of the compute button. `stepMode` is the state of setp_gs.
// Division by zero inside a step calls host.divisionByZero() as it happens.
PanelRun computeFormula(PanelFields fields, bool stepMode, EvalHost& host);

}  // namespace orv
