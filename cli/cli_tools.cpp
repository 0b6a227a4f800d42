// The reference tools on the command line: the unit-conversion table and the
// income tax.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "number/number_text.h"
#include "tools/income_tax.h"
#include "tools/unit_table.h"

namespace orv::cli {
namespace {

constexpr int kExitNoNumber = 1;
constexpr int kExitUsage = 2;

// synopsis starts with the subcommand's name.
int usage(std::string_view problem, std::string_view synopsis) {
    const std::string_view name = synopsis.substr(0, synopsis.find(' '));
    std::cerr << "orvanta-cli " << name << ": " << problem << " (usage: orvanta-cli " << synopsis
              << ")\n";
    return kExitUsage;
}

// Numbers may start with "-", so only "--" marks an option.
bool isOption(std::string_view arg) {
    return arg.starts_with("--");
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "COL=ROW" with a column that has a main unit and one of its unit rows.
bool applyMainUnit(UnitTable& table, std::string_view choice) {
    const std::size_t equals = choice.find('=');
    if (equals == std::string_view::npos) return false;
    const std::optional<int> column = wholeNumber(choice.substr(0, equals));
    const std::optional<int> row = wholeNumber(choice.substr(equals + 1));
    return column && row && table.setMainUnitRow(*column, *row);
}

void printTable(const UnitTable& table) {
    for (int column = 0; column < UnitTable::kColumns; ++column) {
        std::string line;
        for (const std::string& cell : table.cells(column)) {
            if (cell.empty()) continue;
            if (!line.empty()) line += '\t';
            line += cell;
        }
        std::cout << line << '\n';
    }
}

}  // namespace

int runConvert(int argc, char** argv) {
    constexpr std::string_view kSynopsis = "convert [--main COL=ROW]... NUMBER";
    UnitTable table;
    std::optional<std::string_view> number;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--main") {
            if (++i == argc) return usage("--main needs COL=ROW", kSynopsis);
            if (!applyMainUnit(table, argv[i]))
                return usage("no such main unit '" + std::string(argv[i]) + "'", kSynopsis);
        } else if (isOption(arg)) {
            return usage("unknown option '" + std::string(arg) + "'", kSynopsis);
        } else if (number) {
            return usage("one NUMBER only", kSynopsis);
        } else {
            number = arg;
        }
    }
    if (!number) return usage("NUMBER missing", kSynopsis);
    if (!parseNumber(*number)) {
        std::cerr << "orvanta-cli convert: '" << *number << "' is not a number\n";
        return kExitNoNumber;
    }
    table.refreshAll(*number);
    printTable(table);
    return 0;
}

int runTax(int argc, char** argv) {
    constexpr std::string_view kSynopsis = "tax SALARY [BASE [OTHER]]";
    if (argc < 2 || argc > 4) return usage("expects SALARY [BASE [OTHER]]", kSynopsis);
    for (int i = 1; i < argc; ++i) {
        if (isOption(argv[i]))
            return usage("unknown option '" + std::string(argv[i]) + "'", kSynopsis);
    }
    const std::string_view salary = argv[1];
    const std::string_view base = argc > 2 ? std::string_view(argv[2]) : kDefaultTaxBase;
    const std::string_view other = argc > 3 ? std::string_view(argv[3]) : std::string_view();
    try {
        const IncomeTaxTexts result = computeIncomeTaxTexts(salary, base, other);
        std::cout << result.payAfterTax << '\t' << result.tax << '\n';
    } catch (const CalcFailure& failure) {
        std::cerr << "orvanta-cli tax: " << failure.what() << '\n';
        return kExitNoNumber;
    }
    return 0;
}

}  // namespace orv::cli
