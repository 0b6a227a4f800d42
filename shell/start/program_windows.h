#pragma once
// The program's windows as the desktop calculator starts them: the main
// window, the help window its menu and F1 open, and the unit-conversion
// window its unit key opens. main() and the window tests share this wiring,
// so a test runs the windows the user gets.
#include "shell/help/help_window.h"
#include "shell/units/unit_table_window.h"
#include "shell/window/calculator_window.h"

namespace orv {

struct ProgramWindows {
    ProgramWindows();

    CalculatorWindow calculatorWindow;
    HelpWindow helpWindow;
    // Shown by its own creation; the main window's first show closes it.
    UnitTableWindow unitTableWindow;
};

}  // namespace orv
