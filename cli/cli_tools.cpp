// The reference tools on the command line: the unit-conversion table and the
// income tax.
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "headless/number_argument.h"
#include "number/number_text.h"
#include "tools/income_tax.h"
#include "tools/unit_table.h"

namespace orv::cli {
namespace {

struct ConvertArguments {
    std::vector<std::string> mainUnits;
    std::string number;
};

// "COL=ROW" with a column that has a main unit and one of its unit rows.
void applyMainUnit(UnitTable& table, const std::string& choice) {
    // The table itself knows which columns have a main unit and how many rows.
    const auto columnAndRow = numberPairArgument(choice, '=', 0, std::numeric_limits<int>::max());
    if (!columnAndRow || !table.setMainUnitRow(columnAndRow->first, columnAndRow->second))
        failUsage("no such main unit '" + choice + "'");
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

int runConvert(const ConvertArguments& arguments) {
    UnitTable table;
    for (const std::string& choice : arguments.mainUnits) applyMainUnit(table, choice);
    table.refreshAll(arguments.number);
    printTable(table);
    return 0;
}

struct TaxArguments {
    std::string salary;
    std::string base{kDefaultTaxBase};
    std::string other;
};

// The panel reads a field that is no number as 0; on the command line it is
// a mistake worth naming. A number the tax cannot be computed on is no
// mistake of use: the command then gives no number (exit 1).
void checkNumber(const std::string& text) {
    if (!parseNumber(text)) failUsage("'" + text + "' is not a number");
}

int runTax(const TaxArguments& arguments) {
    try {
        const IncomeTaxTexts result =
            computeIncomeTaxTexts(arguments.salary, arguments.base, arguments.other);
        std::cout << result.payAfterTax << '\t' << result.tax << '\n';
    } catch (const CalcFailure& failure) {
        std::cerr << "orvanta-cli tax: " << failure.what() << '\n';
        return kExitNoNumber;
    }
    return 0;
}

}  // namespace

void addToolCommands(CLI::App& app) {
    auto convert = std::make_shared<ConvertArguments>();
    CLI::App& convertCommand =
        addSubcommand(app, "convert", "[--main COL=ROW]... NUMBER",
                      "Print the unit-conversion table for NUMBER, one line per column",
                      [convert] { return runConvert(*convert); });
    convertCommand
        .add_option("--main", convert->mainUnits, "Make unit row ROW the main unit of column COL")
        ->type_name("COL=ROW")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    convertCommand.add_option("NUMBER", convert->number, "The number")
        ->required()
        ->each(checkNumber);

    auto tax = std::make_shared<TaxArguments>();
    CLI::App& taxCommand =
        addSubcommand(app, "tax", "SALARY [BASE [OTHER]]",
                      "Print the pay after tax and the tax (BASE defaults to 1600, OTHER to 0)",
                      [tax] { return runTax(*tax); });
    taxCommand.add_option("SALARY", tax->salary, "The salary")->required()->each(checkNumber);
    taxCommand.add_option("BASE", tax->base, "The tax-free base")->each(checkNumber);
    taxCommand.add_option("OTHER", tax->other, "Other deductions")->each(checkNumber);
}

}  // namespace orv::cli
