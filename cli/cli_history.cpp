// orvanta-cli history: the results the desktop calculator has kept, newest
// first, as text or as JSON lines for scripts.
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/json_line.h"
#include "files/state_dir.h"
#include "history/history_file.h"

namespace orv::cli {
namespace {

struct HistoryOptions {
    bool json = false;
};

// The time as the local clock shows it, for people.
std::string localTimeText(std::int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return utcTimeText(time);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

int runHistory(const HistoryOptions& options) {
    const std::string path = stateFilePath(kHistoryFileName);
    if (path.empty()) {
        std::cerr << "orvanta-cli history: neither XDG_STATE_HOME nor HOME names a folder\n";
        return kExitNoNumber;
    }
    const HistoryRead read = readHistoryFile(path);
    if (!read.readable) {
        std::cerr << "orvanta-cli history: cannot read " << path << '\n';
        return kExitNoNumber;
    }
    for (auto entry = read.entries.rbegin(); entry != read.entries.rend(); ++entry) {
        if (!options.json) {
            std::cout << localTimeText(entry->time) << "  " << historyText(*entry) << '\n';
            continue;
        }
        JsonLine json;
        json.text("time", utcTimeText(entry->time));
        json.text("formula", entry->formula);
        json.text("result", entry->result);
        std::cout << json.finish() << '\n';
    }
    return 0;
}

}  // namespace

void addHistoryCommand(CLI::App& app) {
    auto options = std::make_shared<HistoryOptions>();
    CLI::App& command = addSubcommand(app, "history", "[--json]",
                                      "Print the results the calculator has kept, newest first",
                                      [options] { return runHistory(*options); });
    command.add_flag("--json", options->json,
                     "One JSON object per result: time (UTC), formula, result");
}

}  // namespace orv::cli
