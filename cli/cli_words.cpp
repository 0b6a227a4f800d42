#include <iostream>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "number/real.h"
#include "words/chinese_words.h"

namespace orv::cli {
namespace {

using Wording = std::string (*)(std::string_view);

constexpr std::string_view kUsage = "usage: orvanta-cli words rmb|cn|yuan NUMBER...";

Wording wordingNamed(std::string_view form) {
    if (form == "rmb") return DecToRmbWords;
    if (form == "cn") return DecToChineseWords;
    if (form == "yuan") return yuanText;
    return nullptr;
}

int usageError(std::string_view problem) {
    std::cerr << "orvanta-cli words: " << problem << " (" << kUsage << ")\n";
    return 2;
}

// Numbers may start with "-", so only "--" marks an option, and there are none.
bool looksLikeOption(std::string_view argument) {
    return argument.starts_with("--");
}

}  // namespace

int runWords(int argc, char** argv) {
    if (argc < 2) return usageError("missing form");
    const Wording wording = wordingNamed(argv[1]);
    if (!wording) return usageError("unknown form '" + std::string(argv[1]) + "'");
    if (argc < 3) return usageError("missing NUMBER");
    for (int i = 2; i < argc; ++i)
        if (looksLikeOption(argv[i]))
            return usageError("unknown option '" + std::string(argv[i]) + "'");

    // Every number gets its try, so one bad number does not hide the others'
    // results; each failure is named on stderr.
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        try {
            std::cout << wording(argv[i]) << '\n';
        } catch (const CalcFailure&) {
            std::cerr << "orvanta-cli words: no wording for '" << argv[i]
                      << "' (not a number, or 10^18 and beyond)\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace orv::cli
