#include <iostream>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/stderr_eval_host.h"
#include "formula/panel.h"

namespace orv::cli {
namespace {

struct FormulaArguments {
    bool radians = false;
    bool steps = false;
    std::string formula;
};

int usageError(std::string_view command, std::string_view usage, std::string_view problem) {
    std::cerr << "orvanta-cli " << command << ": " << problem << " (usage: orvanta-cli " << command
              << " " << usage << ")\n";
    return 2;
}

// Options first; "--" ends them, for a formula that itself starts with "--".
// A single "-" starts a negative number, not an option.
bool parseArguments(int argc, char** argv, bool stepsAllowed, FormulaArguments& parsed,
                    std::string& problem) {
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            ++i;
            break;
        }
        if (!argument.starts_with("--")) break;
        if (argument == "--radians")
            parsed.radians = true;
        else if (argument == "--steps" && stepsAllowed)
            parsed.steps = true;
        else {
            problem = "unknown option '" + std::string(argument) + "'";
            return false;
        }
    }
    if (i + 1 != argc) {
        problem = i == argc ? "missing formula" : "one formula only (quote it)";
        return false;
    }
    parsed.formula = argv[i];
    return true;
}

}  // namespace

int runEval(int argc, char** argv) {
    constexpr std::string_view kUsage = "[--radians] [--steps] FORMULA";
    FormulaArguments arguments;
    std::string problem;
    if (!parseArguments(argc, argv, true, arguments, problem))
        return usageError("eval", kUsage, problem);

    StderrEvalHost host(!arguments.radians);
    const std::string& formula = arguments.formula;
    const PanelRun run = computeFormula(PanelFields{formula, formula, ""}, false, host);
    if (run.outcome == PanelOutcome::Nothing) {
        std::cerr << "orvanta-cli eval: empty formula\n";
        return 1;
    }
    if (run.outcome == PanelOutcome::UnbalancedBrackets) return 1;
    if (arguments.steps) {
        for (const PanelStep& step : run.steps)
            if (step.to != step.from) std::cout << step.to << '\n';
    } else {
        std::cout << run.fields.result << '\n';
    }
    if (run.outcome == PanelOutcome::Number) return 0;
    // The panel ends some texts that are no number without a box of its own.
    if (host.boxesShown == 0) std::cerr << kNoResultMessage << '\n';
    return 1;
}

int runStep(int argc, char** argv) {
    constexpr std::string_view kUsage = "[--radians] TEXT";
    FormulaArguments arguments;
    std::string problem;
    if (!parseArguments(argc, argv, false, arguments, problem))
        return usageError("step", kUsage, problem);

    StderrEvalHost host(!arguments.radians);
    std::cout << EvalFormula(arguments.formula, true, host) << '\n';
    return 0;
}

}  // namespace orv::cli
