#pragma once
// The subcommands of orvanta-cli. Each gets the arguments from its own name on
// (argv[0] is the subcommand) and returns the exit status: 0 success, 1 the
// input gave no number, 2 a usage error.

namespace orv::cli {

// keys [OPTIONS] KEY...: a fresh calculator, one JSON line per key
int runKeys(int argc, char** argv);

int runWords(int argc, char** argv);

// convert [--main COL=ROW]... NUMBER
int runConvert(int argc, char** argv);
// tax SALARY [BASE [OTHER]]
int runTax(int argc, char** argv);

// eval [--radians] [--steps] FORMULA: the formula panel's computation
int runEval(int argc, char** argv);
// step [--radians] TEXT: one evaluator step
int runStep(int argc, char** argv);
// grab [--capture 1|2|3|4] TEXT: the grab with TEXT as the selection
int runGrab(int argc, char** argv);

}  // namespace orv::cli
