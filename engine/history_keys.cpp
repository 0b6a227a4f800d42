// The history of results: recording, reuse, clearing, and the one message
// that says when it cannot be kept beyond this run.
#include <chrono>

#include "engine/calculator.h"
#include "number/number_text.h"

namespace orv {

namespace {

std::int64_t systemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// How a worked-out operation that does not use the formula line is written.
std::string directFormula(PendingOp op, const std::string& x, const std::string& y) {
    switch (op) {
        case PendingOp::Power:
            return x + "^" + y;
        case PendingOp::Root:
            // The formula panel's own way to write a root.
            return "sqrt(" + x + "," + y + ")";
        case PendingOp::Modulo:
            return x + " mod " + y;
        case PendingOp::Or:
            return x + " or " + y;
        case PendingOp::And:
            return x + " and " + y;
        case PendingOp::Xor:
            return x + " xor " + y;
        case PendingOp::ShiftLeft:
            return x + "<<" + y;
        case PendingOp::ShiftRight:
            return x + ">>" + y;
        default:
            return x + " " + y;
    }
}

}  // namespace

std::optional<std::string> Calculator::pendingFormula() const {
    if (s_.operandText.empty() || s_.entryText.empty() || s_.pendingOp == PendingOp::None)
        return std::nullopt;
    if (worksOutFormulaLine(s_.pendingOp)) {
        // What enter works out: the formula line without its prefix and its space.
        std::string line = s_.formulaLine;
        const size_t prefix = line.find(kFormulaPrefix);
        if (prefix == std::string::npos) return std::nullopt;
        line.erase(0, prefix + std::string(kFormulaPrefix).size());
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line;
    }
    std::string x = s_.operandText;
    if (!x.empty() && x.back() == '.') x.pop_back();
    const std::string y = s_.entryText;
    return directFormula(s_.pendingOp, decimalOf(x, s_.radixMode).value_or(x),
                         decimalOf(y, s_.radixMode).value_or(y));
}

void Calculator::recordResult(const std::string& formula, const std::string& result) {
    if (!recordHistory_ || result.empty() || result == kErrorText) return;
    history_.add({clock_ ? clock_() : systemSeconds(), formula, result});
    // The list holds the entry already when the port shows it.
    if (!port_.storeHistoryEntry(history_.newest(0))) historyTroublePending_ = true;
}

void Calculator::sayHistoryTrouble() {
    if (!historyTroublePending_ || historyTroubleSaid_) return;
    historyTroubleSaid_ = true;
    setFormulaLine(kHistoryMemoryOnlyText);
}

void Calculator::historyInMemoryOnly() {
    historyTroublePending_ = true;
    sayHistoryTrouble();
}

void Calculator::restoreHistory(std::span<const HistoryEntry> oldestFirst) {
    history_.assign(oldestFirst);
}

void Calculator::reuseHistoryResult(size_t newestIndex) {
    if (newestIndex >= history_.size()) return;
    const std::string& decimal = history_.newest(newestIndex).result;
    // A result edited by hand into something else is no number to reuse.
    if (!parseNumber(decimal)) return;
    try {
        takeNumberAsEntry(fromDecimal(decimal, s_.radixMode));
    } catch (const CalcFailure&) {
        // Too large for the base's conversion: nothing changes.
    }
}

void Calculator::clearHistory() {
    history_.clear();
    if (!port_.clearStoredHistory()) historyTroublePending_ = true;
    sayHistoryTrouble();
}

}  // namespace orv
