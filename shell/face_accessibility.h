#pragma once
// What a screen reader learns from the pictured face: every key as a button
// with its spoken label and its hint, the display as a text with the lamps
// that are lit, the formula line, and the radix dial as four choices.
#include <QPoint>
#include <QString>
#include <span>
#include <string>
#include <string_view>

#include "engine/port.h"

class QWidget;

namespace orv {

class Tcomputer_kov;

// The key's label as a person says it ("7", "加", "sin", "存储加"); empty
// for a name that is no key.
QString spokenKeyLabel(std::string_view control);

// The word a lit lamp stands for ("存储", "溢出", "角度", ...).
QString lampWord(Lamp lamp);

// The display as a screen reader gets it: its value (the whole number
// shown; the error instead while the cells show the error mark, or
// `errorMessage` when the formula line reports one for the number drawn
// last) and the lit lamps' words, in the order of the lamps along the
// display, as its description.
struct DisplayReading {
    QString value;
    QString lamps;
    bool error = false;
};
DisplayReading displayReading(const std::string& shownText, const std::string& drawnText,
                              const std::string& errorMessage, std::span<const bool> lampsLit);

// The words a screen reader says for the error mark on the display.
QString displayErrorText();

// Tells a screen reader that the display's reading changed: its text and
// description change, and a new value is announced even while the focus
// is on a key.
void announceDisplayReading(QWidget* display, const DisplayReading& before,
                            const DisplayReading& now);

// The dial's four bases in the order of orv::Radix.
QString radixChoiceName(int radix);
// A point of the dial (its own pixels) that a click turns to that base.
QPoint dialChoicePoint(int radix);

// Registers the face's accessible interfaces with Qt, once per program.
// Before the face's controls are made: a screen reader that is already
// listening asks for each control's interface as it is created, and Qt
// keeps the first one it makes.
void installFaceAccessibility();

// Names the controls of `face` for screen readers: keys, lamps, grab and
// minimise buttons, display, formula line and dial.
void describeFace(Tcomputer_kov& face);

}  // namespace orv
