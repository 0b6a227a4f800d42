#include "formula/grab.h"

#include <algorithm>

#include "formula/bracket_chains.h"
#include "formula/formula_steps.h"
#include "formula/panel.h"
#include "number/number_scan.h"
#include "number/number_text.h"

namespace orv {

namespace {

bool keptAtEnd(char c) {
    return c == '(' || c == ')' || isDigitChar(c);
}

bool keptAtStart(char c) {
    return keptAtEnd(c) || c == '-';
}

// Builds the formula byte by byte. A number may end in one exponent part
// ("2e5", "1.5E-7"), written with "E". Separators become one aggregation
// operator per gap; an operator in the selection replaces the one before it;
// a "-" after an operator stays as a sign, up to three in a row.
class FormulaBuilder {
public:
    explicit FormulaBuilder(char aggregation) : aggregation_(aggregation) {}

    // Takes the character at `at` (with the rest of an exponent part that
    // starts there); returns where the next one is.
    std::size_t add(std::string_view selection, std::size_t at) {
        const std::size_t exponentEnd = exponentPartEnd(selection, at);
        if (exponentEnd > at && !numberHasExponent_) {
            addExponentPart(selection.substr(at + 1, exponentEnd - at - 1));
            return exponentEnd;
        }
        add(selection[at]);
        return at + 1;
    }

    std::string take() { return std::move(formula_); }

private:
    void add(char c) {
        numberHasExponent_ = numberHasExponent_ && isDigitOrPoint(c);
        if (isDigitChar(c) || c == '.' || c == '(' || c == ')')
            addOperand(c);
        else if (c == '*' || c == '+' || c == '/')
            addOperator(c);
        else if (c == '-' && operators_ < 3)
            addMinus();
        else
            addSeparator();
    }

    // "1.5e-7" is one number: its sign is no operator, its "E" no separator.
    void addExponentPart(std::string_view signAndDigits) {
        formula_ += 'E';
        formula_ += signAndDigits;
        gapMarked_ = afterOperator_ = false;
        operators_ = 0;
        numberHasExponent_ = true;
    }

    void addOperand(char c) {
        formula_ += c;
        gapMarked_ = afterOperator_ = false;
        operators_ = 0;
    }

    void addOperator(char c) {
        if (afterOperator_) formula_.pop_back();
        formula_ += c;
        afterOperator_ = true;
        ++operators_;
    }

    void addMinus() {
        ++operators_;
        formula_ += '-';
        afterOperator_ = true;
    }

    void addSeparator() {
        if (gapMarked_ || afterOperator_) return;
        formula_ += aggregation_;
        ++operators_;
        gapMarked_ = afterOperator_ = true;
    }

    char aggregation_;
    std::string formula_;
    bool gapMarked_ = false;
    bool afterOperator_ = false;
    int operators_ = 0;
    bool numberHasExponent_ = false;
};

// Brackets left around the result: "(5)" and "((2))" are the numbers 5 and 2.
std::string_view withoutEnclosingBrackets(std::string_view text) {
    while (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        text.remove_prefix(1);
        text.remove_suffix(1);
    }
    return text;
}

GrabEvaluation finish(GrabEvaluation evaluation) {
    if (evaluation.finalText.empty()) {
        evaluation.outcome = GrabOutcome::Empty;
        return evaluation;
    }
    const auto value = parseNumber(withoutEnclosingBrackets(evaluation.finalText));
    if (!value) {
        evaluation.outcome = GrabOutcome::NotANumber;
        return evaluation;
    }
    evaluation.value = *value;
    evaluation.displayText = formatValue(evaluation.value);
    evaluation.outcome = GrabOutcome::Number;
    return evaluation;
}

GrabEvaluation outOfSteps(GrabEvaluation evaluation) {
    evaluation.outcome = GrabOutcome::OutOfSteps;
    return evaluation;
}

}  // namespace

char aggregationOperator(CaptureMode captureMode) {
    switch (captureMode) {
        case CaptureMode::Difference:
            return '-';
        case CaptureMode::Product:
            return '*';
        case CaptureMode::Quotient:
            return '/';
        case CaptureMode::Sum:
            break;
    }
    return '+';
}

std::optional<std::string> buildGrabFormula(std::string_view selection, char aggregation) {
    if (selection.size() > kGrabByteLimit) return std::nullopt;
    FormulaBuilder builder(aggregation);
    for (std::size_t at = 0; at < selection.size();) at = builder.add(selection, at);
    std::string formula = builder.take();
    while (!formula.empty() && !keptAtEnd(formula.back())) formula.pop_back();
    const auto start = std::find_if(formula.begin(), formula.end(), keptAtStart);
    formula.erase(formula.begin(), start);
    // Brackets alone are no formula either.
    if (std::none_of(formula.begin(), formula.end(), isDigitChar)) return std::nullopt;
    return formula;
}

int grabStepLimit(const std::string& formula) {
    return formulaStepLimit(operatorsAndBrackets(formula));
}

GrabEvaluation evaluateGrabFormula(const std::string& formula, EvalHost& host, GrabPath path,
                                   std::size_t workBudget) {
    GrabEvaluation evaluation;
    evaluation.finalText = formula;
    std::string& text = evaluation.finalText;
    const int limit = grabStepLimit(formula);
    std::size_t work = 0;
    while (hasOperator(text)) {
        if (evaluation.steps == limit) return outOfSteps(std::move(evaluation));
        if (path == GrabPath::Fastest) {
            work += text.size();
            ChainsReduction shortcut = reduceBracketChains(text, limit - evaluation.steps);
            for (int i = 0; i < shortcut.divisionsByZero; ++i) host.divisionByZero();
            evaluation.steps += shortcut.steps;
            evaluation.tookChainShortcut |= shortcut.steps > 0;
            text = std::move(shortcut.text);
            if (shortcut.settled) break;
            if (evaluation.steps == limit) return outOfSteps(std::move(evaluation));
            // Each step below rescans the whole text: that is what must stay bounded.
            work += text.size();
            if (work > workBudget) return outOfSteps(std::move(evaluation));
        }
        text = EvalFormula(text, false, host);
        ++evaluation.steps;
    }
    return finish(std::move(evaluation));
}

GrabRun grabSelection(std::string_view selection, CaptureMode captureMode, EvalHost& host,
                      GrabPath path) {
    GrabRun run;
    run.formula = buildGrabFormula(selection, aggregationOperator(captureMode));
    if (run.formula) run.evaluation = evaluateGrabFormula(*run.formula, host, path);
    return run;
}

}  // namespace orv
