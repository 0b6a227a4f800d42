#pragma once
// The shell's one look: the Song (Ming) typeface the panels and windows are
// drawn in, and the named colours of their backgrounds, captions and fields.
// Song faces differ between systems, so the font names a list: the first one
// installed serves, and a sans CJK face stands in where no Song face is.
#include <QColor>
#include <QFont>
#include <QPalette>

class QFrame;
class QRect;
class QString;
class QToolButton;
class QWidget;

namespace orv {

QFont songFont(int pixelSize);

namespace look {
inline const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);  // panel and window backgrounds
inline const QColor kInfoBk(0xFF, 0xFF, 0xE1);      // fields and the constants table
inline const QColor kSkyBlue(0xA6, 0xCA, 0xF0);     // the unit table's headings
inline const QColor kMaroon(0x80, 0x00, 0x00);      // group and button captions
inline const QColor kRed(0xFF, 0x00, 0x00);         // inner group captions
inline const QColor kNavy(0x00, 0x00, 0x80);
inline const QColor kPurple(0x80, 0x00, 0x80);  // the constants table's text
inline const QColor kYellow(0xFF, 0xFF, 0x00);
inline const QColor kOrange(0xFF, 0x64, 0x00);         // the unit grid's main units
inline const QColor kFormulaLineBk(0xF7, 0xDE, 0xC0);  // the formula line under the LCD
}  // namespace look

// Sets one colour role of the widget's palette.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// A panel laid over the keys (formula, history): its size, green ground,
// black text and Song face, and the names tests and screen readers know it by.
void dressAsKeysPanel(QWidget* panel, const QString& objectName, const QString& accessibleName);

// A flat button of a panel over the keys, named by its text. It takes no
// focus, so the focus stays in the field being typed in.
QToolButton* addPanelButton(QWidget* parent, const char* name, const QRect& geometry,
                            const QString& text);

// A sunken frame drawn at `place` on `parent` (a box or a line, by `shape`).
QFrame* addSunkenFrame(QWidget* parent, const QString& objectName, int shape, const QRect& place);

}  // namespace orv
