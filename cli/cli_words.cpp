#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "number/number_text.h"
#include "number/real.h"
#include "words/chinese_words.h"

namespace orv::cli {
namespace {

using Wording = std::optional<std::string> (*)(std::string_view);

Wording wordingNamed(std::string_view form) {
    if (form == "rmb") return DecToRmbWords;
    if (form == "cn") return DecToChineseWords;
    return yuanText;
}

struct WordsArguments {
    std::string form;
    std::vector<std::string> numbers;
};

int runWords(const WordsArguments& arguments) {
    // Numbers may start with "-", so only "--" marks a misplaced option.
    for (const std::string& number : arguments.numbers) {
        if (number.starts_with("--") && !parseNumber(number.substr(1)))
            failUsage("unknown option '" + number + "'");
        // Checked before any line is written: a usage error prints nothing.
        if (!parseNumber(number)) failUsage("'" + number + "' is not a number");
    }

    // Every number gets its try, so one bad number does not hide the others'
    // results; each failure is named on stderr.
    const Wording wording = wordingNamed(arguments.form);
    int status = 0;
    for (const std::string& number : arguments.numbers) {
        if (const auto words = wording(number)) {
            std::cout << *words << '\n';
        } else {
            std::cerr << "orvanta-cli words: no wording for '" << number
                      << "' (10^18 and beyond)\n";
            status = kExitNoNumber;
        }
    }
    return status;
}

}  // namespace

void addWordsCommand(CLI::App& app) {
    auto arguments = std::make_shared<WordsArguments>();
    CLI::App& command =
        addSubcommand(app, "words", "rmb|cn|yuan NUMBER...",
                      "Write each NUMBER as an RMB amount in Chinese capitals (rmb), in Chinese "
                      "capital numerals (cn) or as a \"￥\" amount with two decimals (yuan)",
                      [arguments] { return runWords(*arguments); });
    command.add_option("FORM", arguments->form, "rmb, cn or yuan")
        ->required()
        ->check(CLI::IsMember({"rmb", "cn", "yuan"}));
    command.add_option("NUMBER", arguments->numbers, "The numbers")->required();
}

}  // namespace orv::cli
