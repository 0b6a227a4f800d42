#include <iostream>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/stderr_eval_host.h"
#include "formula/grab.h"

namespace orv::cli {
namespace {

constexpr std::string_view kUsage = "usage: orvanta-cli grab [--capture 1|2|3|4] TEXT";

int usageError(std::string_view problem) {
    std::cerr << "orvanta-cli grab: " << problem << " (" << kUsage << ")\n";
    return 2;
}

int captureNamed(std::string_view value) {
    return value.size() == 1 && value[0] >= '1' && value[0] <= '4' ? value[0] - '0' : 0;
}

}  // namespace

int runGrab(int argc, char** argv) {
    int capture = 1;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            ++i;
            break;
        }
        if (!argument.starts_with("--")) break;
        if (argument != "--capture")
            return usageError("unknown option '" + std::string(argument) + "'");
        if (++i == argc) return usageError("--capture needs 1, 2, 3 or 4");
        capture = captureNamed(argv[i]);
        if (capture == 0) return usageError("--capture needs 1, 2, 3 or 4");
    }
    if (i + 1 != argc) return usageError(i == argc ? "missing TEXT" : "one TEXT only (quote it)");

    StderrEvalHost host(true);
    const GrabRun run = grabSelection(argv[i], capture, host);
    if (!run.formula || run.evaluation.outcome == GrabOutcome::OutOfSteps) {
        std::cerr << kGrabErrorText << '\n';
        return 1;
    }
    std::cout << *run.formula << '\n';
    if (run.evaluation.outcome == GrabOutcome::Empty) {
        std::cerr << "orvanta-cli grab: the formula reduced to nothing\n";
        return 1;
    }
    std::cout << run.evaluation.displayText << '\n';
    return 0;
}

}  // namespace orv::cli
