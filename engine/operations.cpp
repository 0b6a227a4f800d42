// Binary operations, enter and the equals key.
#include <cmath>
#include <cstdint>

#include "engine/calculator.h"
#include "formula/formula_steps.h"
#include "number/loop_limits.h"
#include "number/number_scan.h"
#include "number/number_text.h"
#include "number/power_rule.h"

namespace orv {

namespace {

// The equals key's read-out: the pause after "=" lets the prompt finish before
// the formula line changes, and each character of the result gets the time
// its prompt takes to say. Keys pressed meanwhile run inside the pauses.
constexpr int kReadOutEqualsPauseMs = 420;
constexpr int kReadOutCharacterPauseMs = 280;

// Values outside the signed 64-bit range cannot become an integer operand.
int64_t toInt64(Real value) {
    if (!fitsInt64(value)) throw CalcFailure("integer overflow");
    return static_cast<int64_t>(value);
}

int64_t truncatedInt64(Real value) {
    return toInt64(std::trunc(value));
}

// The shift keys' count: only its low byte counts; 64 to 127 shift every bit
// out (the result is 0); from 128 on the count wraps to its low five bits.
constexpr unsigned kShiftCountMask = 0xFF;
constexpr unsigned kShiftOutAllFrom = 64;
constexpr unsigned kShiftWrapFrom = 128;
constexpr unsigned kShiftWrapMask = 0x1F;

int64_t shifted(int64_t value, int64_t countOperand, bool left) {
    unsigned count = static_cast<uint64_t>(countOperand) & kShiftCountMask;
    if (count >= kShiftOutAllFrom && count < kShiftWrapFrom) return 0;
    if (count >= kShiftWrapFrom) count &= kShiftWrapMask;
    uint64_t bits = static_cast<uint64_t>(value);
    return static_cast<int64_t>(left ? bits << count : bits >> count);
}

// The loop sums B until it reaches A; once the sum stops growing it never
// would, and a very long loop is computed directly when every partial sum is
// exact, so the result is the one the loop would give.
Real moduloByAddition(Real x, Real y) {
    Real a = std::fabs(x);
    Real b = std::fabs(y);
    Real s = b;
    uint64_t steps = 0;
    while (s < a) {
        if (b == 0 || s + b == s) throw CalcFailure("modulo does not converge");
        if (++steps > kModuloLoopBudget) {
            int exponent = 0;
            Real mantissa = std::frexp(b, &exponent);
            Real odd = std::ldexp(mantissa, 64);
            while (std::fmod(odd, 2) == 0) odd /= 2;
            Real k = std::ceil(a / b);
            if (k * odd >= kTwoTo64) throw CalcFailure("modulo does not converge");
            // Every multiple of b up to k*b is exact: the loop's sums are exact too.
            while ((k - 1) * b >= a) k -= 1;
            while (k * b < a) k += 1;
            s = checked(k * b);
            break;
        }
        // Near the top of the extended range a sum can overflow like any addition.
        s = checked(s + b);
    }
    if (s == a) return 0;
    return a - (s - b);
}

bool endsWithOperator(const std::string& text) {
    if (text.empty()) return false;
    char last = text.back();
    return isArithmeticOperator(last);
}

}  // namespace

void Calculator::radixIn() {
    if (s_.radixMode == Radix::Dec) return;
    s_.entryText = toDecimal(s_.entryText, s_.radixMode);
    s_.operandText = toDecimal(s_.operandText, s_.radixMode);
}

// After an operator key the entry becomes the operand (unless nothing was
// typed since the last one) and the next digit starts a new number.
void Calculator::takeEntryAsOperand() {
    s_.afterEquals = false;
    s_.pointEntered = false;
    s_.shownNegative = false;
    if (!s_.entryText.empty()) s_.operandText = s_.entryText;
    s_.entryText.clear();
}

void Calculator::radixOut(bool entryToo) {
    if (s_.radixMode == Radix::Dec) return;
    if (entryToo) s_.entryText = fromDecimal(s_.entryText, s_.radixMode);
    s_.operandText = fromDecimal(s_.operandText, s_.radixMode);
}

// + - * / work out the formula line; `stopped` tells that the line holds no
// formula, in which case enter does nothing more.
Real Calculator::computeArithmetic(bool& stopped) {
    std::string text = s_.formulaLine;
    size_t prefix = text.find(kFormulaPrefix);
    if (prefix == std::string::npos) {
        stopped = true;
        return 0;
    }
    text.erase(prefix, std::string(kFormulaPrefix).size());
    if (size_t space = text.find(' '); space != std::string::npos) text.erase(space, 1);
    const int limit = formulaStepLimit(operatorsAndBrackets(text));
    const auto settled = stepWhileOperator(std::move(text), *this, limit);
    if (!settled) throw CalcFailure("the formula does not settle");
    // A step that failed (a result beyond the 80-bit range) is a failed
    // operation, not a result of 0.
    if (*settled == kInvalidExpression) throw CalcFailure("a step of the formula failed");
    // A step that changed nothing left its operator: the formula is invalid.
    // So is a text that is no number (the evaluator's own failure text).
    const auto value = hasOperator(*settled) ? std::nullopt : parseNumber(*settled);
    if (!value) s_.evaluationFailed = true;
    return value.value_or(0);
}

Real Calculator::computeDirect() {
    if (!s_.operandText.empty() && s_.operandText.back() == '.') s_.operandText.pop_back();
    Real x = parseOrFail(s_.operandText);
    Real y = parseOrFail(s_.entryText);
    switch (s_.pendingOp) {
        case PendingOp::Power:
            return powerRule(x, y);
        case PendingOp::Root: {
            if (y == 0) throw CalcFailure("division by zero");
            Real root = powerRule(std::fabs(x), checked(1 / y));
            return x < 0 ? -root : root;
        }
        case PendingOp::Modulo:
            return moduloByAddition(x, y);
        case PendingOp::Or:
            return static_cast<Real>(truncatedInt64(x) | truncatedInt64(y));
        case PendingOp::And:
            return static_cast<Real>(truncatedInt64(x) & truncatedInt64(y));
        case PendingOp::Xor:
            return static_cast<Real>(truncatedInt64(x) ^ truncatedInt64(y));
        case PendingOp::ShiftLeft:
        case PendingOp::ShiftRight:
            return static_cast<Real>(shifted(truncatedInt64(x), truncatedInt64(y),
                                             s_.pendingOp == PendingOp::ShiftLeft));
        case PendingOp::None:
        case PendingOp::Add:
        case PendingOp::Subtract:
        case PendingOp::Multiply:
        case PendingOp::Divide:
            break;
    }
    return 0;
}

void Calculator::enter() {
    for (Lamp lamp : {Lamp::AddOn, Lamp::SumOn, Lamp::SubOn, Lamp::DivOn}) setLamp(lamp, false);
    if (s_.operandText.empty() || s_.entryText.empty() || s_.pendingOp == PendingOp::None) {
        s_.nothingEvaluated = true;
        return;
    }
    try {
        radixIn();
        if (!s_.operandText.empty() && s_.operandText.back() == '.') s_.operandText.pop_back();
        Real result = 0;
        if (worksOutFormulaLine(s_.pendingOp)) {
            bool stopped = false;
            result = computeArithmetic(stopped);
            if (stopped) return;
        } else {
            result = computeDirect();
        }
        s_.operandText = formatValue(result);
        s_.entryText.clear();
        s_.displayValue = result;
        radixOut(false);
        showOnDisplay(s_.operandText);
        s_.pointEntered = false;
        ++evaluations_;
    } catch (const CalcFailure&) {
        errorPath();
    }
}

void Calculator::arithmeticKey(PendingOp op, MouseButton button) {
    static constexpr char kSymbols[] = {'+', '-', '*', '/'};
    static constexpr const char* kVoice[] = {"+", "_", "*", "/"};
    static constexpr Lamp kLamps[] = {Lamp::AddOn, Lamp::SubOn, Lamp::SumOn, Lamp::DivOn};
    if (button != MouseButton::Left) return;
    enter();
    s_.pendingOp = op;
    if (s_.formulaText == kFormulaPrefix) s_.formulaTerm = formatValue(s_.displayValue);
    if (s_.formulaText.empty()) {
        s_.formulaText = kFormulaPrefix;
        s_.formulaTerm = formatValue(s_.displayValue);
    }
    s_.formulaText += s_.formulaTerm;
    if (endsWithOperator(s_.formulaText)) s_.formulaText.pop_back();
    const auto index = static_cast<size_t>(pendingCode(op) - pendingCode(PendingOp::Add));
    s_.formulaText += kSymbols[index];
    setFormulaLine(s_.formulaText + " ");
    s_.formulaTerm.clear();
    speak(kVoice[index]);
    setLamp(kLamps[index], true);
    takeEntryAsOperand();
}

void Calculator::logicKey(PendingOp op, MouseButton button) {
    if (button != MouseButton::Left) return;
    enter();
    s_.pendingOp = op;
    resetFormulaLineToBanner();
    takeEntryAsOperand();
}

void Calculator::powerOrRootKey(MouseButton button) {
    if (button == MouseButton::Middle || s_.radixMode != Radix::Dec) return;
    enter();
    s_.pendingOp = button == MouseButton::Left ? PendingOp::Power : PendingOp::Root;
    takeEntryAsOperand();
}

void Calculator::shiftKey(PendingOp op, MouseButton button) {
    if (button == MouseButton::Middle) return;
    if (button == MouseButton::Left) {
        enter();
        s_.pendingOp = op;
        takeEntryAsOperand();
        return;
    }
    // The right button shifts the shown value once.
    enter();
    try {
        radixIn();
        const std::string& operand = s_.operandText;
        bool useOperand = !operand.empty() && operand != "0" && operand != "0.";
        const std::string& source = useOperand ? operand : s_.entryText;
        Real value = source.empty() ? 0 : parseOrFail(source);
        int64_t n = shifted(toInt64(roundEven(value)), 1, op == PendingOp::ShiftLeft);
        s_.displayValue = static_cast<Real>(n);
        s_.entryText = formatValue(s_.displayValue);
        s_.operandText = s_.entryText;
        radixOut(true);
        showOnDisplay(s_.entryText);
        s_.pendingOp = PendingOp::None;
    } catch (const CalcFailure&) {
        errorPath();
    }
}

void Calculator::equalsKey(MouseButton button) {
    if (button != MouseButton::Left) return;
    const std::optional<std::string> formula = pendingFormula();
    const unsigned evaluationsBefore = evaluations_;
    s_.equalsInProgress = true;
    s_.evaluationFailed = false;
    enter();
    // A division by zero has left its message and a zero: no result to keep.
    if (formula && evaluations_ != evaluationsBefore && s_.formulaLine != kDivisionByZeroMessage)
        recordResult(*formula, decimalOf(s_.shownText, s_.radixMode).value_or(s_.shownText));
    if (s_.nothingEvaluated) {
        if (!s_.entryText.empty())
            showOnDisplay(s_.entryText);
        else if (!s_.operandText.empty())
            showOnDisplay(s_.operandText);
    }
    s_.nothingEvaluated = false;
    s_.equalsInProgress = false;
    s_.pendingOp = PendingOp::None;
    s_.formulaText.clear();
    s_.afterEquals = true;
    if (s_.formulaLine != kDivisionByZeroMessage && s_.voiceOn) readOut();
    // After the read-out, which rewrites the formula line.
    sayHistoryTrouble();
}

// Speaks "=", rewrites the formula line without its trailing operator so the
// next operator continues from the shown result, then reads the result out.
// Keys pressed during the pauses run inside them.
void Calculator::readOut() {
    speak("=");
    port_.pause(kReadOutEqualsPauseMs, true);
    std::string line = s_.formulaLine;
    if (!line.empty() && line.back() == ' ') line.pop_back();
    if (endsWithOperator(line)) line.pop_back();
    s_.formulaText = line;
    s_.formulaTerm.clear();
    setFormulaLine(s_.formulaText + " ");
    s_.formulaText = kFormulaPrefix + decimalOf(s_.shownText, s_.radixMode).value_or(s_.shownText);
    // A key pressed during the pause may have switched the voice off or the
    // radix to hexadecimal: either one cancels the character read-out.
    if (!s_.voiceOn || s_.radixMode == Radix::Hex) return;
    size_t count = s_.shownText.size();
    for (size_t i = 0; i < count; ++i) {
        if (i < s_.shownText.size()) speak(std::string(1, s_.shownText[i]));
        port_.pause(kReadOutCharacterPauseMs, true);
    }
}

}  // namespace orv
