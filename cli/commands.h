#pragma once
// The subcommands of orvanta-cli. Each gets the arguments from its own name on
// (argv[0] is the subcommand) and returns the exit status: 0 success, 1 the
// input gave no number, 2 a usage error.

namespace orv::cli {

int runWords(int argc, char** argv);

}  // namespace orv::cli
