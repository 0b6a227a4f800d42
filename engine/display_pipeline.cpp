// The display pipeline: precision, formula line, separators, clipboard,
// output to the window beneath, overflow lamp, drawing, tooltip, unit table.
#include <cmath>

#include "engine/calculator.h"
#include "engine/display_cells.h"
#include "number/number_scan.h"
#include "number/number_text.h"

namespace orv {

namespace {

bool hasExponent(const std::string& text) {
    return text.find('E') != std::string::npos;
}

// A chosen precision rounds every value the value format would write with
// decimals: small values in exponent form too (the user asked for fixed
// decimals), but not the exponent forms from 10^18 up.
bool takesPrecision(const std::string& text) {
    if (!hasExponent(text)) return true;
    const auto value = parseNumber(text);
    return value && std::fabs(*value) < 1e18L;
}

// Rounds to `places` decimals through an integer, ties to even, as the
// precision setting has always done; the result is written in the general form.
std::string applyPrecision(const std::string& text, const std::string& precisionSetting) {
    int places = 0;
    if (auto parsed = parseNumber(precisionSetting)) places = static_cast<int>(*parsed);
    Real value = parseNumber(text).value_or(0);
    if (places <= 0) return formatGeneral(roundEven(value));
    Real scale = std::pow(10.0L, places);
    return formatGeneral(roundEven(value * scale) / scale);
}

std::string withoutPrefix(const std::string& line, const std::string& prefix) {
    return line.compare(0, prefix.size(), prefix) == 0 ? line.substr(prefix.size()) : line;
}

}  // namespace

void Calculator::showOnDisplay(const std::string& original) {
    std::string text = original;
    s_.nothingEvaluated = false;
    if (settings_.precision != "-1" && s_.radixMode == Radix::Dec && takesPrecision(text))
        text = applyPrecision(text, settings_.precision);
    s_.shownText = text;
    s_.conversionText = text;

    if (s_.formulaText.empty() || !isArithmeticOperator(s_.formulaText.back()))
        s_.formulaText = kFormulaPrefix;
    if (!s_.entryText.empty()) {
        s_.formulaTerm = decimalOf(s_.entryText, s_.entryRadix).value_or(s_.entryText);
    }
    if (s_.formulaLine != kDivisionByZeroMessage && !s_.keepFormulaLine)
        setFormulaLine(s_.formulaText + s_.formulaTerm + " ");
    s_.keepFormulaLine = false;

    if (settings_.separators && s_.radixMode == Radix::Dec && !hasExponent(text)) {
        if (auto value = parseNumber(text)) {
            text = formatSeparated(*value);
            if (text == "0") text = "0.";
        }
    }
    for (Lamp lamp : {Lamp::ErrorOn, Lamp::AddOn, Lamp::SumOn, Lamp::SubOn, Lamp::DivOn})
        setLamp(lamp, false);
    s_.shownNegative = false;
    size_t cells = text.size();
    if (settings_.copyShown) port_.setClipboardText(text);
    if (s_.autoOutputOn && s_.equalsInProgress && !s_.evaluationFailed && !original.empty() &&
        original != "0.")
        outputStep(text, original);
    if (cells > kDisplayCells) {
        setLamp(Lamp::ErrorOn, true);
        cells = kDisplayCells;
    }
    draw(text, cells);

    std::optional<Real> value = parseNumber(original);
    s_.tooltip = (s_.radixMode == Radix::Dec && value) ? formatHint(*value) : original;
    port_.setDisplayTooltip(s_.tooltip);

    if (s_.radixMode == Radix::Dec && parseNumber(s_.conversionText)) {
        units_.follow(s_.conversionText);
        port_.unitTableChanged();
    }
}

// Composes the text for the window beneath in the chosen form, with the
// formula in front when asked.
void Calculator::outputStep(const std::string& shown, const std::string& original) {
    std::string output = composeOutputText(settings_.outputForm, shown, original);
    if (settings_.withFormula) {
        const std::string& line = s_.formulaLine;
        // Only a formula can stand before "="; a message on the line cannot.
        if (line.compare(0, std::string(kFormulaPrefix).size(), kFormulaPrefix) == 0) {
            std::string formula = withoutPrefix(line, kFormulaPrefix);
            if (!formula.empty()) formula.pop_back();
            output = formula + "=" + output;
        }
    }
    if (settings_.copyOutput) port_.setClipboardText(output);
    port_.sendToWindowBeneath(output);
}

// The flags follow the text's own first characters, whatever the cells show
// in their place. Only a leading "-" is the number's sign: the one of an
// exponent ("1.5E-7") is not.
void Calculator::draw(const std::string& text, size_t cells) {
    for (char c : text.substr(0, cells))
        if (c == '.' && s_.entryText != "0") s_.pointEntered = true;
    if (!text.empty() && text.front() == '-') s_.shownNegative = true;
    s_.displayCells = displayCellText(text, s_.radixMode == Radix::Dec);
    port_.drawDisplay(s_.displayCells);
}

}  // namespace orv
