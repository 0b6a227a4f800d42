#include "formula/panel.h"

#include <algorithm>

#include "formula/formula_steps.h"
#include "number/number_scan.h"
#include "number/number_text.h"

namespace orv {

namespace {

// A pair that only becomes empty through a removal to its right stays: the
// pass looks at each position once more after a removal, never further back.
void removeEmptyBracketPairs(std::string& text) {
    std::size_t at = 0;
    while (at + 1 < text.size()) {
        if (text[at] == '(' && text[at + 1] == ')')
            text.erase(at, 2);
        else
            ++at;
    }
}

void insertMultiplicationMarks(std::string& text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        const bool numberThenBracket = text[at] == '(' && isDigitOrPoint(text[at - 1]);
        const bool bracketThenNumber = isDigitOrPoint(text[at]) && text[at - 1] == ')';
        if (numberThenBracket || bracketThenNumber) text.insert(at++, 1, '*');
    }
}

// Shows a step's text in out_gs. A text that differs from the field's fires
// its change handler, which falls back to the typed formula when the text is
// empty.
void showResult(PanelFields& fields, const std::string& text) {
    fields.formula = text;
    if (text == fields.result) return;
    fields.result = text;
    if (text.empty()) fields.formula = fields.input;
}

}  // namespace

std::string cleanUpFormula(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || static_cast<unsigned char>(c) >= 128; });
    removeEmptyBracketPairs(text);
    insertMultiplicationMarks(text);
    return text;
}

bool bracketsBalanced(const std::string& text) {
    return std::count(text.begin(), text.end(), '(') == std::count(text.begin(), text.end(), ')');
}

bool looksLikeNumber(const std::string& text) {
    if (text.size() < 2) return true;
    std::size_t at = 1;
    while (at < text.size() && isDigitOrPoint(text[at])) ++at;
    return exponentPartEnd(text, at) == text.size();
}

PanelRun computeFormula(PanelFields fields, bool stepMode, EvalHost& host) {
    PanelRun run;
    if (fields.formula.empty()) {
        run.fields = std::move(fields);
        return run;
    }
    fields.formula = cleanUpFormula(std::move(fields.formula));
    // Only annotations or empty brackets: there is nothing to compute, and a
    // result left from an earlier formula no longer belongs to the field.
    if (fields.formula.empty()) {
        showResult(fields, "");
        run.fields = std::move(fields);
        return run;
    }
    if (!bracketsBalanced(fields.formula)) {
        host.showErrorBox(kBracketMessage, kErrorCaption);
        run.outcome = PanelOutcome::UnbalancedBrackets;
        run.fields = std::move(fields);
        return run;
    }
    int counter = 0;
    StepWork work;
    bool outOfWork = false;
    do {
        if (!work.take(fields.formula.size())) {
            outOfWork = true;
            break;
        }
        const bool wasNumber = looksLikeNumber(fields.formula);
        PanelStep step{fields.formula, EvalFormula(fields.formula, true, host)};
        showResult(fields, step.to);
        ++counter;
        const bool failed = step.to == kInvalidExpression;
        const bool emptied = step.to.empty();
        run.steps.push_back(std::move(step));
        // A step that leaves nothing ("()" does) ends it as the clean-up
        // would: nothing to compute. Going on would restart from the typed
        // text and empty it again until the step limit.
        if (emptied) {
            run.fields = std::move(fields);
            return run;
        }
        if (wasNumber || failed || stepMode) break;
    } while (counter < kPanelStepLimit);
    // Whatever ended the last of 256 steps, a text that is still no number
    // gets the box: a failure on that very step too.
    run.stepLimitReached = counter >= kPanelStepLimit || outOfWork;
    // The empty text, and texts such as "-" or "A5" that pass the panel's test,
    // are no number: the display keeps what it shows.
    const auto value = looksLikeNumber(fields.formula) ? parseNumber(fields.formula) : std::nullopt;
    if (run.stepLimitReached && !value) host.showErrorBox(kNoResultMessage, kErrorCaption);
    run.outcome = value ? PanelOutcome::Number : PanelOutcome::NoNumber;
    run.value = value.value_or(0);
    run.fields = std::move(fields);
    return run;
}

}  // namespace orv
