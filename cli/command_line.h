#pragma once
// What every subcommand of orvanta-cli shares: how it is declared, how its
// number options are read, and how it ends. Exit status: 0 success, 1 the
// input was understood but gave no number, 2 a usage error.
#include <CLI/CLI.hpp>
#include <functional>
#include <string>

#include "formula/capture_mode.h"

namespace orv::cli {

inline constexpr int kExitNoNumber = 1;
inline constexpr int kExitUsage = 2;

// The program's parser: --help, --version, and the subcommands added to it.
CLI::App& commandLine();

// A subcommand of `parent`: `synopsis` is what follows its name in the usage
// line; `run` runs after its arguments are read and returns the exit status.
CLI::App& addSubcommand(CLI::App& parent, const std::string& name, const std::string& synopsis,
                        const std::string& description, std::function<int()> run);

// An option holding a whole number within [min, max].
CLI::Option* addWholeNumberOption(CLI::App& command, const std::string& name, int& target, int min,
                                  int max, const std::string& description);

// --capture 1|2|3|4: how separate grabbed numbers are combined.
CLI::Option* addCaptureOption(CLI::App& command, CaptureMode& captureMode);

// Ends the subcommand with a usage error naming `problem`.
[[noreturn]] void failUsage(const std::string& problem);

// Reads the command line and runs the chosen subcommand; returns the exit status.
int runCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace orv::cli
