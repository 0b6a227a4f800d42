#pragma once
// The subcommands of orvanta-cli, each added to the program's parser with its
// options, operands and the code that runs it.
#include <CLI/CLI.hpp>

namespace orv::cli {

// keys [OPTIONS] KEY...: a fresh calculator, one JSON line per key
void addKeysCommand(CLI::App& app);
// words rmb|cn|yuan NUMBER...
void addWordsCommand(CLI::App& app);
// convert [--main COL=ROW]... NUMBER and tax SALARY [BASE [OTHER]]
void addToolCommands(CLI::App& app);
// eval [--radians] [--steps] FORMULA and step [--radians] TEXT
void addFormulaCommands(CLI::App& app);
// grab [--capture 1|2|3|4] TEXT: the grab with TEXT as the selection
void addGrabCommand(CLI::App& app);
// history [--json]: the results the desktop calculator has kept
void addHistoryCommand(CLI::App& app);
// help [SUBCOMMAND]
void addHelpCommand(CLI::App& app);

}  // namespace orv::cli
