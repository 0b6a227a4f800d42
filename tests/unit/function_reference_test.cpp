// The function keys, and the evaluator's trigonometric functions, against
// exact values (tests/reference/function_reference.txt, written once with an
// arbitrary-precision library): the digits the calculator shows must be the
// true ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calculator_rig.h"
#include "formula/eval_formula.h"
#include "headless/recording_eval_host.h"
#include "number/number_text.h"

namespace orv {
namespace {

struct Row {
    std::string key;
    bool degrees = false;
    std::string argument;
    std::string reference;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.key << (row.degrees ? " deg " : " rad ") << row.argument;
}

std::vector<Row> referenceRows() {
    std::ifstream file(ORVANTA_SOURCE_DIR "/tests/reference/function_reference.txt");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        Row row;
        std::string mode;
        fields >> row.key >> mode >> row.argument >> row.reference;
        row.degrees = mode == "deg";
        rows.push_back(row);
    }
    return rows;
}

// Within one unit of the 15th significant digit, relative at every
// magnitude; a value the value format writes with fixed decimals (0.0001 up
// to 10^18) within one unit of its 15th decimal where that is coarser.
void expectShownDigits(const std::string& shown, const Row& row) {
    const auto value = parseNumber(shown);
    ASSERT_TRUE(value) << "shows " << shown;
    const Real exact = std::strtold(row.reference.c_str(), nullptr);
    const Real fifteenthDigit =
        exact == 0 ? 0 : std::pow(10.0L, std::floor(std::log10(std::fabs(exact))) - 14);
    const bool fixedDecimals = shown.find('E') == std::string::npos;
    const Real tolerance = fixedDecimals ? std::fmax(fifteenthDigit, 1e-15L) : fifteenthDigit;
    EXPECT_LE(std::fabs(*value - exact), tolerance)
        << "shows " << shown << ", exact " << row.reference;
}

const std::map<std::string, std::string> kFormulaNames = {{"ksin", "SIN("}, {"kcos", "COS("},
                                                          {"ktan", "TAN("}, {"kcot", "COT("},
                                                          {"ksec", "SEC("}, {"kcsc", "CSC("}};

std::vector<Row> trigonometricRows() {
    std::vector<Row> rows;
    for (const Row& row : referenceRows())
        if (kFormulaNames.contains(row.key)) rows.push_back(row);
    return rows;
}

class KeyReference : public ::testing::TestWithParam<Row> {};

TEST_P(KeyReference, ShowsTheExactDigits) {
    const Row& row = GetParam();
    testing::ScientificRig rig(row.degrees);
    rig.calc.state().displayValue = std::strtold(row.argument.c_str(), nullptr);
    rig.keys(row.key);
    expectShownDigits(rig.s().entryText, row);
}

INSTANTIATE_TEST_SUITE_P(Exact, KeyReference, ::testing::ValuesIn(referenceRows()));

// SIN( ... CSC( reduce degree arguments as the keys do.
class FormulaReference : public ::testing::TestWithParam<Row> {};

TEST_P(FormulaReference, ShowsTheExactDigits) {
    const Row& row = GetParam();
    RecordingEvalHost host(row.degrees);
    const std::string formula = kFormulaNames.at(row.key) + row.argument + ")";
    expectShownDigits(EvalFormula(formula, false, host), row);
}

INSTANTIATE_TEST_SUITE_P(Exact, FormulaReference, ::testing::ValuesIn(trigonometricRows()));

TEST(Reference, FixtureIsRead) {
    EXPECT_GT(referenceRows().size(), 300u);
    EXPECT_EQ(trigonometricRows().size(), 105u);
}

}  // namespace
}  // namespace orv
