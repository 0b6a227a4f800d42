// Copy and paste from the display's menu and the keyboard.
#include <optional>
#include <string_view>

#include "engine/calculator.h"
#include "formula/grab.h"

namespace orv {

namespace {

// Typing stops at 14 characters, 11 with separators in decimal (the
// separators need the room); the sign comes on top, as it is typed last.
size_t typedLengthLimit(bool separators, Radix radix) {
    return separators && radix == Radix::Dec ? 11 : 14;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<char> digitOf(char c, Radix radix) {
    if (radix == Radix::Hex && c >= 'a' && c <= 'f') return static_cast<char>(c - 'a' + 'A');
    if (radix == Radix::Hex && c >= 'A' && c <= 'F') return c;
    const char highest = radix == Radix::Bin ? '1' : radix == Radix::Oct ? '7' : '9';
    if (c >= '0' && c <= highest) return c;
    return std::nullopt;
}

// The entry that typing `text` would build: its digits (a leading zero
// gives way to the next digit, a point first gives "0."), then the sign key
// for a leading "-", which leaves a zero alone. Points and signs exist in
// decimal only. Nothing when the text is not one number of the base.
std::optional<std::string> typedEntry(std::string_view text, Radix radix) {
    const bool negative = !text.empty() && text.front() == '-' && radix == Radix::Dec;
    if (negative) text.remove_prefix(1);
    std::string entry = "0";
    bool point = false;
    bool digits = false;
    for (char c : text) {
        if (c == '.' && radix == Radix::Dec && !point) {
            point = true;
            entry += '.';
            continue;
        }
        const auto digit = digitOf(c, radix);
        if (!digit) return std::nullopt;
        digits = true;
        if (entry == "0") entry.clear();
        if (!entry.empty() || *digit != '0') entry += *digit;
        if (entry.empty()) entry = "0";
    }
    if (!digits) return std::nullopt;
    if (negative && entry != "0") entry.insert(0, "-");
    return entry;
}

}  // namespace

void Calculator::copyShownText() {
    port_.setClipboardText(s_.shownText);
}

void Calculator::pasteClipboard() {
    const std::string text = port_.clipboardText();
    const auto entry = typedEntry(trimmed(text), s_.radixMode);
    if (!entry) {
        grabSelection(text);
        return;
    }
    const size_t unsignedLength = entry->size() - (entry->front() == '-' ? 1 : 0);
    if (unsignedLength > typedLengthLimit(settings_.separators, s_.radixMode)) {
        setFormulaLine(kGrabErrorText);
        return;
    }
    takeNumberAsEntry(*entry);
}

void Calculator::takeNumberAsEntry(const std::string& text) {
    s_.entryText = text;
    s_.pointEntered = text.find('.') != std::string::npos;
    if (const auto value = readEntry()) s_.displayValue = *value;
    kov_play(s_.entryText);
    afterEqualsStep();
}

}  // namespace orv
