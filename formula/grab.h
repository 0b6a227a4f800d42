#pragma once
// The grab's computing: turning the selection copied from the window beneath
// into a formula and reducing that formula to the number the display shows.
// Taking the selection (window search, Ctrl+C, clipboard) is the desktop's job.
//
// What the caller (Calculator::grabSelection) does, after the shell has read
// the clipboard:
//   - clipboard unreadable, or buildGrabFormula gives nullopt: show
//     kGrabErrorText on the formula line; nothing else changes.
//   - otherwise set keepFormulaLine and show "输入:" + formula on the formula
//     line, then call evaluateGrabFormula (a division by zero inside resets the
//     calculator through host.divisionByZero(), as the equals key's does);
//   - GrabOutcome::OutOfSteps or NotANumber (grabFailed): show kGrabErrorText
//     on the formula line; nothing else changes;
//     GrabOutcome::Empty: nothing more;
//     GrabOutcome::Number: displayValue := value, entryText := displayText,
//     set keepFormulaLine, showOnDisplay(displayText). No voice prompt; the text is
//     decimal whatever the radix.
#include <optional>
#include <string>
#include <string_view>

#include "formula/capture_mode.h"
#include "formula/eval_formula.h"
#include "number/loop_limits.h"
#include "number/real.h"

namespace orv {

inline constexpr const char* kGrabErrorText = "错误! 抓取的数据或公式无效!!!";
// The operator that joins separate numbers, by the capture setting.
char aggregationOperator(CaptureMode captureMode);

// The formula made of the selection's digits, ".", brackets and operators,
// separate numbers joined by `aggregation`; nullopt when nothing usable is
// left (no digit at all) or the selection is longer than kGrabByteLimit.
std::optional<std::string> buildGrabFormula(std::string_view selection, char aggregation);

// Steps the formula may take (formulaStepLimit).
int grabStepLimit(const std::string& formula);

enum class GrabOutcome {
    Number,      // show displayText
    Empty,       // the formula reduced to nothing: the grab stops
    OutOfSteps,  // the step limit or the work budget ran out: the grab failed
    NotANumber,  // the steps ended on a text that is no number ("(5", "5)(6"): the grab failed
};

enum class GrabPath {
    Fastest,     // chains of + - * / (in brackets or not) in one pass each; bounded work
    StepByStep,  // always EvalFormula, one step at a time, however long: the reference
};

struct GrabEvaluation {
    GrabOutcome outcome = GrabOutcome::Number;
    std::string finalText;    // the formula after the last step
    Real value = 0;           // finalText (brackets around it removed) read as a number
    std::string displayText;  // formatValue(value)
    int steps = 0;
    bool tookChainShortcut = false;
};

// Steps the formula with EvalFormula (error boxes off) while hasOperator holds,
// then reads what is left as a number. `workBudget` bounds the fastest path's
// rescans (the grab's own bound unless a caller needs a tighter one).
GrabEvaluation evaluateGrabFormula(const std::string& formula, EvalHost& host,
                                   GrabPath path = GrabPath::Fastest,
                                   std::size_t workBudget = kGrabWorkBudget);

// The grab shows its error text and changes nothing else.
inline bool grabFailed(GrabOutcome outcome) {
    return outcome == GrabOutcome::OutOfSteps || outcome == GrabOutcome::NotANumber;
}

struct GrabRun {
    std::optional<std::string> formula;  // nullopt: the selection was unusable
    GrabEvaluation evaluation;           // only when formula is set
};

// buildGrabFormula and evaluateGrabFormula in one, for callers with no formula
// line to show in between.
GrabRun grabSelection(std::string_view selection, CaptureMode captureMode, EvalHost& host,
                      GrabPath path = GrabPath::Fastest);

}  // namespace orv
