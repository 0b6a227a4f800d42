#include "shell/program_windows.h"

namespace orv {

ProgramWindows::ProgramWindows() : form2(computer_kov.calculator(), &computer_kov) {
    computer_kov.setHelpWindow(&form1);
    computer_kov.setUnitTableWindow(&form2);
}

}  // namespace orv
