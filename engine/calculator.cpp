#include "engine/calculator.h"

#include "number/number_text.h"

namespace orv {

Calculator::Calculator(Port& port) : port_(port) {
    // The window layout shows these two lamps before start-up decides the rest.
    s_.lamps[static_cast<size_t>(Lamp::AngleJd)] = true;
}

void Calculator::start() {
    showOnDisplay("0.");
    s_.formulaText.clear();
    s_.formulaTerm.clear();
    setFormulaLine(s_.bannerText);
    setLamp(Lamp::SoundOn, s_.voiceOn);
    setLamp(Lamp::AngleJd, s_.angleDegrees);
    setLamp(Lamp::AngleHd, !s_.angleDegrees);
}

void Calculator::setStartConditions(const StartConditions& conditions) {
    s_.voiceOn = conditions.voiceOn;
    s_.angleDegrees = conditions.angleDegrees;
    s_.autoOutputOn = conditions.autoOutputOn;
}

void Calculator::setBannerText(const std::string& text) {
    s_.bannerText = text;
}

void Calculator::useSettings(const CalcSettings& settings) {
    settings_ = settings;
}

void Calculator::zeroDisplayValue() {
    s_.displayValue = 0;
}

const KeyEntry* Calculator::findKey(std::string_view control) {
    for (auto keys : {entryAndOperatorKeys(), scientificKeys()})
        for (const KeyEntry& key : keys)
            if (key.control == control) return &key;
    return nullptr;
}

bool Calculator::press(std::string_view control, MouseButton button) {
    const KeyEntry* key = findKey(control);
    if (!key) return false;
    key->press(*this, button);
    return true;
}

void Calculator::setFormulaLine(const std::string& text) {
    s_.formulaLine = text;
    port_.showFormulaLine(text);
}

void Calculator::setLamp(Lamp lamp, bool visible) {
    s_.lamps[static_cast<size_t>(lamp)] = visible;
    port_.showLamp(lamp, visible);
}

void Calculator::speak(const std::string& code) {
    if (s_.voiceOn) port_.speak(code);
}

void Calculator::errorPath() {
    s_.evaluationFailed = true;
    speak("se");
    showOnDisplay(kErrorText);
    s_.displayValue = 0;
    s_.entryText.clear();
    s_.operandText.clear();
}

void Calculator::resetFormulaLineToBanner() {
    s_.formulaText.clear();
    setFormulaLine(s_.bannerText);
}

std::optional<Real> Calculator::readEntry() const {
    if (s_.entryText.empty()) return 0;
    const auto decimal = decimalOf(s_.entryText, s_.radixMode);
    return decimal ? parseNumber(*decimal) : std::nullopt;
}

Real Calculator::entryValue() const {
    const auto value = readEntry();
    if (!value) throw CalcFailure("the entry is no number: " + s_.entryText);
    return *value;
}

void Calculator::showErrorBox(const std::string& text, const std::string& caption) {
    port_.messageBox(text, caption, BoxIcon::Error, BoxButtons::Ok);
}

void Calculator::divisionByZero() {
    s_.evaluationFailed = true;
    resetToZero("0", kDivisionByZeroMessage);
    speak("se");
}

}  // namespace orv
