#include "cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

#include "headless/number_argument.h"

#ifndef ORVANTA_VERSION
#error "the build names the version"
#endif

namespace orv::cli {
namespace {

// The usage line shows each subcommand's own synopsis instead of CLI11's
// generic "[OPTIONS] ARGS".
class SynopsisFormatter : public CLI::Formatter {
public:
    void add(const std::string& command, const std::string& synopsis) {
        synopses_[command] = synopsis;
    }
    std::string synopsis(const CLI::App& command) const {
        const auto found = synopses_.find(command.get_name());
        return found == synopses_.end() ? "SUBCOMMAND ..." : found->second;
    }
    std::string make_usage(const CLI::App* app, std::string name) const override {
        return "Usage: " + name + " " + synopsis(*app) + "\n";
    }

private:
    std::map<std::string, std::string> synopses_;
};

std::shared_ptr<SynopsisFormatter> formatter() {
    static const auto shared = std::make_shared<SynopsisFormatter>();
    return shared;
}

// One line: which subcommand, what is wrong, and how it is used.
std::string failureLine(const CLI::App* app, const CLI::Error& error) {
    const std::vector<CLI::App*> chosen = app->get_subcommands();
    const CLI::App& command = chosen.empty() ? *app : *chosen.front();
    std::string line = app->get_name();
    if (&command != app) line += " " + command.get_name();
    return line + ": " + error.what() + " (usage: " + line + " " + formatter()->synopsis(command) +
           ")\n";
}

// CLI11 reads "-x" as a short option, but no subcommand has one: an operand
// starting with a single "-" is a negative number or a formula such as
// "-sin(30)". A "--" in front of the first operand tells CLI11 so; operands
// come after the options, so the rest is read as before.
void markOperands(const CLI::App& command, std::vector<std::string>& args, std::size_t first) {
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") return;
        // No option name starts with a digit or a point: "--5" is an operand
        // (a number that is no number, as the subcommand will say).
        const bool numberLike = arg.size() > 2 && arg.starts_with("--") &&
                                (std::isdigit(static_cast<unsigned char>(arg[2])) || arg[2] == '.');
        if (arg.starts_with("--") && !numberLike) {
            const CLI::Option* option = command.get_option_no_throw(arg);
            if (option && option->get_items_expected_min() > 0) ++i;  // its value
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') args.insert(args.begin() + i, "--");
        return;
    }
}

const CLI::App* subcommandNamed(const CLI::App& app, const std::string& name) {
    try {
        return app.get_subcommand(name);
    } catch (const CLI::OptionNotFound&) {
        return nullptr;
    }
}

bool isStatus(const CLI::Error& error) {
    return error.get_name() == "RuntimeError";
}

}  // namespace

CLI::App& commandLine() {
    static CLI::App app("The Orvanta calculator without a window.", "orvanta-cli");
    static const bool configured = [] {
        app.formatter(formatter());
        formatter()->add("orvanta-cli", "SUBCOMMAND ...");
        app.set_help_flag("-h,--help", "Print this help and exit");
        app.set_version_flag("--version", "orvanta-cli " ORVANTA_VERSION);
        app.require_subcommand(1);
        app.failure_message(failureLine);
        app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        return true;
    }();
    (void)configured;
    return app;
}

CLI::App& addSubcommand(CLI::App& parent, const std::string& name, const std::string& synopsis,
                        const std::string& description, std::function<int()> run) {
    formatter()->add(name, synopsis);
    CLI::App& command = *parent.add_subcommand(name, description);
    command.set_help_flag("--help", "Print this help and exit");
    command.positionals_at_end();
    command.callback([run = std::move(run)] {
        // A status travels out of the parser as CLI11's silent error.
        if (const int status = run()) throw CLI::RuntimeError(status);
    });
    return command;
}

namespace {

CLI::Option* addWholeNumberOption(CLI::App& command, const std::string& name,
                                  std::function<void(int)> store, int min, int max,
                                  const std::string& description) {
    const std::string range = "from " + std::to_string(min) + " to " + std::to_string(max);
    auto read = [store = std::move(store), min, max, name, range](const std::string& text) {
        const std::optional<int> value = wholeNumberArgument(text, min, max);
        if (!value)
            throw CLI::ValidationError(name, "'" + text + "' is not a whole number " + range);
        store(*value);
    };
    return command.add_option_function<std::string>(name, read, description)
        ->type_name(std::to_string(min) + ".." + std::to_string(max));
}

}  // namespace

CLI::Option* addWholeNumberOption(CLI::App& command, const std::string& name, int& target, int min,
                                  int max, const std::string& description) {
    return addWholeNumberOption(
        command, name, [&target](int value) { target = value; }, min, max, description);
}

CLI::Option* addCaptureOption(CLI::App& command, CaptureMode& captureMode) {
    return addWholeNumberOption(
               command, "--capture",
               [&captureMode](int value) { captureMode = captureModeFromNumber(value); }, 1, 4,
               "How separate numbers are joined: 1 +, 2 -, 3 *, 4 /")
        ->type_name("1|2|3|4");
}

void failUsage(const std::string& problem) {
    throw CLI::ValidationError(problem);
}

int runCommandLine(CLI::App& app, int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty()) {
        const std::string& first = args.front();
        const bool option = first.starts_with("-");
        const CLI::App* command = option ? nullptr : subcommandNamed(app, first);
        if (option ? app.get_option_no_throw(first) == nullptr : command == nullptr) {
            std::cerr << app.get_name() << ": unknown " << (option ? "option" : "subcommand")
                      << " '" << first << "' (see " << app.get_name() << " --help)\n";
            return kExitUsage;
        }
        if (command) markOperands(*command, args, 1);
    }
    std::reverse(args.begin(), args.end());  // CLI11 takes them from the back
    try {
        app.parse(args);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return isStatus(error) || status == 0 ? status : kExitUsage;
    }
    return 0;
}

}  // namespace orv::cli
