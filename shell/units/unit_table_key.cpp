// The unit-table key and the unit-conversion window's refreshes.
#include "shell/units/unit_table_window.h"
#include "shell/window/calculator_window.h"

namespace orv {

namespace {

// The table window sits at the calculator's right edge when the key opens it.
constexpr int kUnitTableLeftOffset = 422;

}  // namespace

void CalculatorWindow::unitTableKeyPressed() {
    if (auto* unitTableWindow = qobject_cast<UnitTableWindow*>(unitTableWindow_))
        unitTableWindow->resetColumnWidths();
}

void CalculatorWindow::unitTableKeyReleased() {
    if (!unitTableWindow_) return;
    if (unitTableWindow_->isVisible()) {
        unitTableWindow_->close();
        return;
    }
    raise();
    unitTableWindow_->move(x() + kUnitTableLeftOffset, unitTableWindow_->y());
    unitTableWindow_->show();
}

void CalculatorWindow::refreshUnitTableWindow() {
    if (auto* unitTableWindow = qobject_cast<UnitTableWindow*>(unitTableWindow_))
        unitTableWindow->refresh();
}

}  // namespace orv
