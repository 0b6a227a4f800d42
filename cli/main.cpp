// orvanta-cli: the calculator without a window.
#include <cstring>
#include <iostream>

#include "cli/commands.h"

namespace {

struct Subcommand {
    const char* name;
    int (*run)(int, char**);
};

constexpr Subcommand kSubcommands[] = {
    {"keys", orv::cli::runKeys},   {"step", orv::cli::runStep},       {"eval", orv::cli::runEval},
    {"words", orv::cli::runWords}, {"convert", orv::cli::runConvert}, {"tax", orv::cli::runTax},
    {"grab", orv::cli::runGrab},
};

int usage() {
    std::cerr << "usage: orvanta-cli keys|step|eval|words|convert|tax|grab ...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    for (const Subcommand& command : kSubcommands)
        if (std::strcmp(argv[1], command.name) == 0) return command.run(argc - 1, argv + 1);
    std::cerr << "orvanta-cli: unknown subcommand " << argv[1] << "\n";
    return 2;
}
