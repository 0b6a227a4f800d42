// Number entry: digits, A-F, point, sign, backspace, clear entry, clear.
#include "engine/calculator.h"
#include "number/number_text.h"

namespace orv {

namespace {

// Typing stops at 14 characters, the display's width.
constexpr size_t kMaxEntry = 14;

bool radixHasDigit(Radix radix, char digit) {
    if (radix == Radix::Bin) return digit == '0' || digit == '1';
    if (radix == Radix::Oct) return digit < '8';
    return true;
}

// An exponent mark left without digits ("1E-", "1E") goes with its last digit:
// backspace on an exponent form never leaves a text that does not read.
void dropBareExponent(std::string& text) {
    if (!text.empty() && (text.back() == '-' || text.back() == '+') && text.size() >= 2 &&
        text[text.size() - 2] == 'E')
        text.pop_back();
    if (!text.empty() && text.back() == 'E') text.pop_back();
}

}  // namespace

void Calculator::afterEqualsStep() {
    if (!s_.afterEquals) return;
    s_.afterEquals = false;
    s_.operandText.clear();
}

void Calculator::digitKey(char digit, MouseButton button) {
    if (button != MouseButton::Left) return;
    if (settings_.separators && s_.radixMode == Radix::Dec && s_.entryText.size() >= 11) return;
    if (!radixHasDigit(s_.radixMode, digit)) return;
    if (digit == '0' && s_.entryText == "0") return;
    if (s_.entryText.size() < kMaxEntry) {
        if (s_.entryText == "0") s_.entryText.clear();
        s_.entryText += digit;
        // An exponent-form text with digits appended no longer reads; the
        // value then stays what it was.
        if (const auto value = readEntry()) s_.displayValue = *value;
        kov_play(s_.entryText);
        speak(std::string(1, digit));
    }
    afterEqualsStep();
}

void Calculator::hexDigitKey(char letter, MouseButton button) {
    if (button != MouseButton::Left || s_.radixMode != Radix::Hex) return;
    if (s_.entryText.size() < kMaxEntry) {
        if (s_.entryText == "0") s_.entryText.clear();
        s_.entryText += letter;
        s_.displayValue = entryValue();
        kov_play(s_.entryText);
    }
    afterEqualsStep();
}

void Calculator::kpMouseDown(MouseButton button) {
    if (button != MouseButton::Left) return;
    if (settings_.separators && s_.radixMode == Radix::Dec && s_.entryText.size() > 10) return;
    if (s_.radixMode != Radix::Dec || s_.entryText == "-" || s_.pointEntered) return;
    // A result a function key stored may hold a point that a precision of 0
    // kept off the display, so pointEntered was never set: one point only.
    if (s_.entryText.find('.') != std::string::npos) return;
    if (s_.entryText.empty())
        s_.entryText = "0.";
    else
        s_.entryText += '.';
    s_.pointEntered = true;
    if (auto value = parseNumber(s_.entryText)) s_.displayValue = *value;
    kov_play(s_.entryText);
    speak(".");
    afterEqualsStep();
}

void Calculator::kzfMouseDown(MouseButton button) {
    if (button != MouseButton::Left || s_.radixMode != Radix::Dec) return;
    if (!s_.entryText.empty() && s_.entryText != "0") {
        if (!s_.shownNegative && s_.entryText.front() != '-') {
            s_.entryText.insert(0, "-");
            if (s_.displayValue != 0) s_.displayValue = -s_.displayValue;
            s_.shownNegative = true;
            kov_play(s_.entryText);
            speak("-");
            afterEqualsStep();
        } else if (s_.shownNegative) {
            s_.entryText.erase(0, 1);
            s_.displayValue = s_.displayValue < 0 ? -s_.displayValue : s_.displayValue;
            s_.shownNegative = false;
            kov_play(s_.entryText);
        }
    }
    const std::string& operand = s_.operandText;
    if (s_.entryText.empty() && !operand.empty() && operand != "0" && operand != "0.") {
        const bool arithmeticPending = s_.pendingOp != PendingOp::None &&
                                       s_.pendingOp != PendingOp::ShiftLeft &&
                                       s_.pendingOp != PendingOp::ShiftRight;
        if (!arithmeticPending && !s_.shownNegative && operand.front() != '-') {
            s_.operandText.insert(0, "-");
            if (s_.displayValue != 0) s_.displayValue = -s_.displayValue;
            s_.shownNegative = true;
            kov_play(s_.operandText);
            speak("-");
        } else if (s_.shownNegative) {
            s_.operandText.erase(0, 1);
            s_.displayValue = s_.displayValue < 0 ? -s_.displayValue : s_.displayValue;
            s_.shownNegative = false;
            kov_play(s_.operandText);
        }
    }
}

void Calculator::tgMouseDown(MouseButton button) {
    if (button != MouseButton::Left || s_.entryText.empty()) return;
    char removed = s_.entryText.back();
    if (s_.entryText.size() == 2)
        s_.entryText.clear();
    else
        s_.entryText.pop_back();
    dropBareExponent(s_.entryText);
    if (removed == '.') s_.pointEntered = false;
    if (s_.entryText.empty()) s_.entryText = "0";
    // As for a digit: an entry that no longer reads keeps the value it had.
    if (const auto value = readEntry()) s_.displayValue = *value;
    kov_play(s_.entryText);
}

// The display shows "0." before the entry and the formula line are reset, so
// the pipeline still sees the old values; the reset that follows wins.
void Calculator::resetToZero(const std::string& operand, const std::string& formulaLine) {
    s_.displayValue = 0;
    kov_play("0.");
    s_.entryText = "0";
    s_.operandText = operand;
    s_.formulaText.clear();
    s_.formulaTerm.clear();
    setFormulaLine(formulaLine);
    s_.pointEntered = false;
    s_.shownNegative = false;
}

void Calculator::ceMouseDown(MouseButton button) {
    if (button != MouseButton::Left) return;
    resetToZero("0", s_.bannerText);
    speak("ce");
}

void Calculator::cMouseDown(MouseButton button) {
    if (button != MouseButton::Left) return;
    resetToZero("", s_.bannerText);
    for (Lamp lamp : {Lamp::AddOn, Lamp::SubOn, Lamp::SumOn, Lamp::DivOn}) setLamp(lamp, false);
    speak("c");
}

}  // namespace orv
