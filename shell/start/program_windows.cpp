#include "shell/start/program_windows.h"

namespace orv {

ProgramWindows::ProgramWindows()
    : unitTableWindow(calculatorWindow.calculator(), &calculatorWindow) {
    calculatorWindow.setHelpWindow(&helpWindow);
    calculatorWindow.setUnitTableWindow(&unitTableWindow);
}

}  // namespace orv
