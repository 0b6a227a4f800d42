#include "formula/bracket_chains.h"

#include <algorithm>
#include <vector>

#include "formula/operator_chain.h"
#include "number/number_scan.h"

namespace orv {

namespace {

// The sign of an exponent part is no operator.
long operatorChars(std::string_view text) {
    long count = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        count += isArithmeticOperator(text[at]) && !isExponentSign(text, at);
    return count;
}

// Only what the grab builds: anything else may take a step of another kind.
bool onlyGrabCharacters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return isDigitOrPoint(c) || isArithmeticOperator(c) || c == '(' || c == ')' || c == 'E';
    });
}

// The text being stepped: the part already passed (`done`, where brackets
// have been reduced) followed by the part not yet read (`rest`).
class SteppedText {
public:
    explicit SteppedText(std::string_view text) : rest_(text), operators_(operatorChars(text)) {}

    // What hasOperator says of the whole text: an operator character other
    // than a "-" in the first place.
    bool hasOperator() const {
        const char first = !done_.empty() ? done_.front() : (rest_.empty() ? '\0' : rest_.front());
        return operators_ - (first == '-' ? 1 : 0) > 0;
    }

    std::string whole() const { return done_ + std::string(rest_); }

    bool atEnd() const { return rest_.empty(); }
    char next() const { return rest_.front(); }

    void pass() {
        if (rest_.front() == '(') opens_.push_back(done_.size());
        done_ += rest_.front();
        rest_.remove_prefix(1);
    }

    bool hasOpenBracket() const { return !opens_.empty(); }
    std::string_view innermostBracket() const {
        return std::string_view(done_).substr(opens_.back() + 1);
    }
    char beforeInnermostBracket() const {
        return opens_.back() > 0 ? done_[opens_.back() - 1] : '\0';
    }

    // The open bracket, what it holds and the ")" next in `rest` become `value`.
    void replaceInnermostBracket(const std::string& value) {
        operators_ += operatorChars(value) - operatorChars(innermostBracket());
        done_.resize(opens_.back());
        opens_.pop_back();
        done_ += value;
        rest_.remove_prefix(1);
    }

    // Only when nothing is left to read and no bracket is open.
    std::string_view passed() const { return done_; }

private:
    std::string done_;
    std::string_view rest_;
    std::vector<std::size_t> opens_;  // positions of the "(" in done_ not yet closed
    long operators_;
};

}  // namespace

ChainsReduction reduceBracketChains(std::string_view text, int stepLimit) {
    ChainsReduction reduction;
    if (!onlyGrabCharacters(text)) {
        reduction.text = std::string(text);
        return reduction;
    }
    SteppedText stepped(text);
    auto stopHere = [&](bool settled) {
        reduction.text = stepped.whole();
        reduction.settled = settled;
        return reduction;
    };
    while (!stepped.atEnd()) {
        if (stepped.next() != ')') {
            stepped.pass();
            continue;
        }
        // The step that works on this bracket happens only while an operator
        // is left anywhere in the text.
        if (!stepped.hasOperator()) return stopHere(true);
        // No "(" to match, or a number written against the "(": the step
        // fails. After a letter the step keeps the brackets: not for here.
        if (!stepped.hasOpenBracket() || isDigitOrPoint(stepped.beforeInnermostBracket()) ||
            stepped.beforeInnermostBracket() == 'E')
            return stopHere(false);
        const auto chain = reduceOperatorChain(stepped.innermostBracket());
        if (!chain) return stopHere(false);
        // A bracket around a plain number still takes a step to drop it.
        const int steps = std::max(chain->steps, 1);
        if (reduction.steps + steps > stepLimit) return stopHere(false);
        stepped.replaceInnermostBracket(chain->text);
        reduction.steps += steps;
        reduction.divisionsByZero += chain->divisionsByZero;
    }
    if (!stepped.hasOperator()) return stopHere(true);
    if (stepped.hasOpenBracket()) return stopHere(false);
    const auto chain = reduceOperatorChain(stepped.passed());
    if (!chain || reduction.steps + chain->steps > stepLimit) return stopHere(false);
    reduction.text = chain->text;
    reduction.steps += chain->steps;
    reduction.divisionsByZero += chain->divisionsByZero;
    reduction.settled = true;
    return reduction;
}

}  // namespace orv
