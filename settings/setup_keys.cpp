#include "settings/setup_keys.h"

#include <climits>

#include "number/plain_text.h"

namespace orv::setup {

namespace {

// The integer a text holds in full, or `fallback`.
int integerOr(const std::string& text, int fallback) {
    const auto value = wholeNumberValue(text, /*plusAllowed=*/true);
    return value && *value >= INT_MIN && *value <= INT_MAX ? static_cast<int>(*value) : fallback;
}

// An option group keeps its design choice (the first) for anything but "1" … `count`.
int choiceOf(const std::string& text, int count) {
    const int choice = integerOr(text, 1);
    return text.size() == 1 && choice >= 1 && choice <= count ? choice : 1;
}

std::string precisionOf(const std::string& text) {
    if (text.empty()) return text;
    const int places = integerOr(text, kPrecisionMin);
    return std::to_string(places < kPrecisionMin || places > kPrecisionMax ? kPrecisionMin
                                                                           : places);
}

}  // namespace

SetupValues readSetup(const SetupSnapshot& file) {
    SetupValues v;
    v.autoCopyTo = file.text(kAutoCopyTo);
    v.separators = file.boolean(kSeparators, false);
    v.withFormula = file.boolean(kWithFormula, false);
    v.endWithSpace = file.boolean(kEndWithSpace, false);
    v.pressEnter = file.boolean(kPressEnter, false);
    v.copyOutput = file.boolean(kCopyOutput, false);
    v.copyShown = file.boolean(kCopyShown, false);
    v.ignoreTopmost = file.boolean(kIgnoreTopmost, true);
    v.voice = file.boolean(kVoice, true);
    v.degrees = file.boolean(kDegrees, true);
    v.taxBase = file.text(kTaxBase);
    v.taxDeductions = file.text(kTaxDeductions);
    v.capture = choiceOf(file.text(kCapture), 4);
    v.outputType = choiceOf(file.text(kOutputType), 2);
    v.precision = precisionOf(file.text(kPrecision));
    return v;
}

}  // namespace orv::setup
