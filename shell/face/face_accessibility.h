#pragma once
// What a screen reader learns from the pictured face: every key as a button
// with its spoken label and its hint, the display as a text with the lamps
// that are lit, the formula line, and the radix dial as four choices.
#include <QString>
#include <span>
#include <string>
#include <string_view>

#include "engine/port.h"

class QWidget;

namespace orv {

class CalculatorWindow;

// The key's label as a person says it ("7", "加", "sin", "存储加"); empty
// for a name that is no key.
QString spokenKeyLabel(std::string_view control);

// The word a lit lamp stands for ("存储", "溢出", "角度", ...).
QString lampWord(Lamp lamp);

// The display as read aloud: the whole shown text, then the lit lamps'
// words in the order of the lamps along the display.
QString displayReading(const std::string& shownText, std::span<const bool> lampsLit);

// The dial's four bases in the order of orv::Radix.
QString radixChoiceName(int radix);

// Registers the face's accessible interfaces with Qt (once per program) and
// names the controls of `face`: keys, lamps, grab and minimise buttons,
// display, formula line and dial.
void describeFace(CalculatorWindow& face);

}  // namespace orv
