// orvanta-cli: the calculator without a window.
#include "cli/command_line.h"
#include "cli/commands.h"

int main(int argc, char** argv) {
    using namespace orv::cli;
    CLI::App& app = commandLine();
    addKeysCommand(app);
    addFormulaCommands(app);
    addWordsCommand(app);
    addToolCommands(app);
    addGrabCommand(app);
    addHistoryCommand(app);
    addHelpCommand(app);
    return runCommandLine(app, argc, argv);
}
