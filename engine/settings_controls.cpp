// The settings controls: each writer changes its setting at once and stores
// it, and the start-up reading sets the controls the way a user would.
#include <string_view>

#include "engine/calculator.h"
#include "settings/setup_keys.h"

namespace orv {

namespace {

struct CheckBoxSetting {
    int box;
    std::string_view key;
    bool CalcSettings::*field;
};

// In load order.
constexpr CheckBoxSetting kCheckBoxes[] = {
    {1, setup::kSeparators, &CalcSettings::separators},
    {3, setup::kWithFormula, &CalcSettings::withFormula},
    {4, setup::kEndWithSpace, &CalcSettings::endWithSpace},
    {5, setup::kPressEnter, &CalcSettings::pressEnter},
    {6, setup::kCopyOutput, &CalcSettings::copyOutput},
    {7, setup::kCopyShown, &CalcSettings::copyShown},
    {8, setup::kIgnoreTopmost, &CalcSettings::ignoreTopmost},
};

// The controls as the window creates them: every box unchecked, the first
// option of each group, the tax base "1600" and the precision "-1".
constexpr CaptureMode kDesignCapture = CaptureMode::Sum;
constexpr int kDesignOutputType = 1;
constexpr const char* kDesignTaxBase = "1600";
constexpr const char* kDesignPrecision = "-1";

std::string keyText(std::string_view key) {
    return std::string(key);
}

}  // namespace

bool Calculator::CheckBoxClick(int box, bool checked) {
    for (const CheckBoxSetting& setting : kCheckBoxes) {
        if (setting.box != box) continue;
        settings_.*setting.field = checked;
        saveSetting(keyText(setting.key), setup::boolText(checked));
        return true;
    }
    return false;
}

bool Calculator::RadioButtonClick(int button) {
    if (button >= 1 && button <= 4) {
        settings_.captureMode = captureModeFromNumber(button);
        saveSetting(keyText(setup::kCapture), std::to_string(button));
        return true;
    }
    if (button == 5 || button == 7) {
        settings_.outputType = button == 5 ? 1 : 2;
        saveSetting(keyText(setup::kOutputType), std::to_string(settings_.outputType));
        return true;
    }
    return false;
}

void Calculator::Edit1Change(const std::string& text) {
    settings_.precision = text;
    saveSetting(keyText(setup::kPrecision), text);
}

void Calculator::LabeledEdit2Change(const std::string& text) {
    settings_.taxBase = text;
    saveSetting(keyText(setup::kTaxBase), text);
}

void Calculator::LabeledEdit5Change(const std::string& text) {
    settings_.taxDeductions = text;
    saveSetting(keyText(setup::kTaxDeductions), text);
}

void Calculator::loadSetup(const setup::SetupValues& values) {
    loadingSetup_ = true;
    warnedWhileLoading_ = false;
    storeLoadedSetup(values);
    loadingSetup_ = false;
}

void Calculator::storeLoadedSetup(const setup::SetupValues& values) {
    // The output switch: a missing value is stored as off.
    if (values.autoCopyTo.empty()) saveSetting(keyText(setup::kAutoCopyTo), "0");
    s_.autoOutputOn = values.autoCopyTo == "1";
    settings_.outputForm = OutputForm::N8;

    const bool checked[] = {values.separators,   values.withFormula, values.endWithSpace,
                            values.pressEnter,   values.copyOutput,  values.copyShown,
                            values.ignoreTopmost};
    for (size_t i = 0; i < std::size(kCheckBoxes); ++i) {
        settings_.*kCheckBoxes[i].field = false;
        if (checked[i]) CheckBoxClick(kCheckBoxes[i].box, true);
    }

    s_.voiceOn = values.voice;
    setLamp(Lamp::SoundOn, s_.voiceOn);
    s_.angleDegrees = values.degrees;

    settings_.taxBase = kDesignTaxBase;
    if (values.taxBase != settings_.taxBase) LabeledEdit2Change(values.taxBase);
    if (settings_.taxBase.empty()) LabeledEdit2Change(kDesignTaxBase);
    settings_.taxDeductions.clear();
    if (!values.taxDeductions.empty()) LabeledEdit5Change(values.taxDeductions);

    setLamp(Lamp::AngleJd, s_.angleDegrees);
    setLamp(Lamp::AngleHd, !s_.angleDegrees);

    settings_.captureMode = kDesignCapture;
    if (values.capture != captureModeNumber(kDesignCapture)) RadioButtonClick(values.capture);
    settings_.outputType = kDesignOutputType;
    if (values.outputType != kDesignOutputType) RadioButtonClick(values.outputType == 2 ? 7 : 5);

    settings_.precision = kDesignPrecision;
    if (values.precision != settings_.precision) Edit1Change(values.precision);
    if (settings_.precision.empty()) Edit1Change(kDesignPrecision);
}

}  // namespace orv
