#include <iostream>
#include <memory>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/stderr_eval_host.h"
#include "formula/grab.h"

namespace orv::cli {
namespace {

struct GrabArguments {
    CaptureMode captureMode = CaptureMode::Sum;
    std::string selection;
};

int runGrab(const GrabArguments& arguments) {
    StderrEvalHost host(true);
    const GrabRun run = grabSelection(arguments.selection, arguments.captureMode, host);
    if (!run.formula || grabFailed(run.evaluation.outcome)) {
        std::cerr << kGrabErrorText << '\n';
        return kExitNoNumber;
    }
    // The desktop goes on with a quotient of 0, but a script must not take
    // that number for the selection's value (the message is on stderr).
    if (host.divisionsByZero > 0) return kExitNoNumber;
    std::cout << *run.formula << '\n';
    if (run.evaluation.outcome == GrabOutcome::Empty) {
        std::cerr << "orvanta-cli grab: the formula reduced to nothing\n";
        return kExitNoNumber;
    }
    std::cout << run.evaluation.displayText << '\n';
    return 0;
}

}  // namespace

void addGrabCommand(CLI::App& app) {
    auto arguments = std::make_shared<GrabArguments>();
    CLI::App& command = addSubcommand(app, "grab", "[--capture 1|2|3|4] TEXT",
                                      "Run the grab on TEXT as the selection of the window beneath",
                                      [arguments] { return runGrab(*arguments); });
    addCaptureOption(command, arguments->captureMode);
    command.add_option("TEXT", arguments->selection, "The selection (quote it)")->required();
}

}  // namespace orv::cli
