#pragma once
// The program's windows as the desktop calculator starts them: the main
// window, the help window its menu and F1 open, and the unit-conversion
// window its unit key opens. main() and the window tests share this wiring,
// so a test runs the windows the user gets.
#include "shell/computer_kov.h"
#include "shell/help_window.h"
#include "shell/widgets/unit_table_window.h"

namespace orv {

struct ProgramWindows {
    ProgramWindows();

    Tcomputer_kov computer_kov;
    TForm1 form1;
    // Shown by its own creation; the main window's first show closes it.
    TForm2 form2;
};

}  // namespace orv
