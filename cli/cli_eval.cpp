#include <iostream>
#include <memory>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/stderr_eval_host.h"
#include "formula/panel.h"
#include "settings/banner_text.h"

namespace orv::cli {
namespace {

struct FormulaArguments {
    bool radians = false;
    bool steps = false;
    std::string formula;
};

int runEval(const FormulaArguments& arguments) {
    StderrEvalHost host(!arguments.radians);
    const std::string& formula = arguments.formula;
    const PanelRun run = computeFormula(PanelFields{formula, formula, ""}, false, host);
    if (run.outcome == PanelOutcome::Nothing) {
        std::cerr << "orvanta-cli eval: empty formula\n";
        return kExitNoNumber;
    }
    if (run.outcome == PanelOutcome::UnbalancedBrackets) return kExitNoNumber;
    // The panel goes on after a division by zero (the step reads it as 0),
    // but a script must not take that number for the formula's value.
    const bool divided = host.divisionsByZero > 0;
    if (arguments.steps) {
        for (const PanelStep& step : run.steps)
            if (step.to != step.from) std::cout << step.to << '\n';
    } else if (!divided) {
        std::cout << run.fields.result << '\n';
    }
    if (run.outcome == PanelOutcome::Number && !divided) return 0;
    // The panel ends some texts that are no number without a box of its own.
    if (host.boxes.empty() && !divided) std::cerr << kNoResultMessage << '\n';
    return kExitNoNumber;
}

int runStep(const FormulaArguments& arguments) {
    StderrEvalHost host(!arguments.radians);
    // The step keeps bytes it cannot read; the line written is UTF-8 all
    // the same, as every JSON line is.
    std::cout << utf8Repaired(EvalFormula(arguments.formula, true, host)) << '\n';
    return 0;
}

}  // namespace

void addFormulaCommands(CLI::App& app) {
    auto eval = std::make_shared<FormulaArguments>();
    CLI::App& evalCommand =
        addSubcommand(app, "eval", "[--radians] [--steps] FORMULA",
                      "Compute FORMULA as the formula panel does (degrees unless --radians)",
                      [eval] { return runEval(*eval); });
    evalCommand.add_flag("--radians", eval->radians, "Angles in radians");
    evalCommand.add_flag("--steps", eval->steps, "Print the text of every step that changed it");
    evalCommand.add_option("FORMULA", eval->formula, "The formula (quote it)")->required();

    auto step = std::make_shared<FormulaArguments>();
    CLI::App& stepCommand = addSubcommand(app, "step", "[--radians] TEXT",
                                          "Print the result of one evaluator step on TEXT",
                                          [step] { return runStep(*step); });
    stepCommand.add_flag("--radians", step->radians, "Angles in radians");
    stepCommand.add_option("TEXT", step->formula, "The text (quote it)")->required();
}

}  // namespace orv::cli
