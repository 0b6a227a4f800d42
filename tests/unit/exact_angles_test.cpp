// Special angles give their exact values and poles fail, on the keys and in
// SIN( ... CSC( alike, in degrees and in radians.
#include <gtest/gtest.h>

#include <string>

#include "calculator_rig.h"
#include "formula/eval_formula.h"
#include "headless/recording_eval_host.h"
#include "number/number_text.h"

namespace orv {
namespace {

constexpr bool kDeg = true;
constexpr bool kRad = false;

struct AngleCase {
    bool degrees;
    const char* function;  // the key, without "k": "sin"
    const char* argument;  // a text the panel's entry could hold
    const char* result;    // entryText; "" for the error path
};

void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.function << " " << c.argument << (c.degrees ? " deg" : " rad");
}

// The argument reaches the key as a value chosen from a text, as a result
// written back by an earlier key would.
std::string keyResult(const AngleCase& c) {
    testing::ScientificRig rig(c.degrees);
    rig.calc.state().displayValue = parseNumber(c.argument).value();
    rig.keys(std::string("k") + c.function);
    if (rig.face.display() == "......") return "";
    return rig.s().entryText;
}

std::string formulaResult(const AngleCase& c) {
    RecordingEvalHost host(c.degrees);
    std::string name = c.function;
    for (char& ch : name) ch = static_cast<char>(ch - 'a' + 'A');
    const std::string result = EvalFormula(name + "(" + c.argument + ")", false, host);
    return result == kInvalidExpression ? "" : result;
}

class ExactAngles : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ExactAngles, OnTheKey) {
    EXPECT_EQ(keyResult(GetParam()), GetParam().result);
}

TEST_P(ExactAngles, InTheFormula) {
    EXPECT_EQ(formulaResult(GetParam()), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Degrees, ExactAngles,
    ::testing::Values(AngleCase{kDeg, "sin", "180", "0"}, AngleCase{kDeg, "sin", "30", "0.5"},
                      AngleCase{kDeg, "sin", "-30", "-0.5"}, AngleCase{kDeg, "sin", "150", "0.5"},
                      AngleCase{kDeg, "sin", "210", "-0.5"}, AngleCase{kDeg, "sin", "-540", "0"},
                      AngleCase{kDeg, "cos", "90", "0"}, AngleCase{kDeg, "cos", "60", "0.5"},
                      AngleCase{kDeg, "cos", "-120", "-0.5"}, AngleCase{kDeg, "cos", "270", "0"},
                      AngleCase{kDeg, "cos", "3600000000000090", "0"},
                      AngleCase{kDeg, "tan", "45", "1"}, AngleCase{kDeg, "tan", "135", "-1"},
                      AngleCase{kDeg, "tan", "180", "0"}, AngleCase{kDeg, "tan", "-225", "-1"},
                      AngleCase{kDeg, "tan", "89.99999999999904", "59682922714549.4319"},
                      AngleCase{kDeg, "cot", "90", "0"}, AngleCase{kDeg, "cot", "45", "1"},
                      AngleCase{kDeg, "cot", "-270", "0"}, AngleCase{kDeg, "sec", "60", "2"},
                      AngleCase{kDeg, "sec", "180", "-1"}, AngleCase{kDeg, "csc", "30", "2"},
                      AngleCase{kDeg, "csc", "90", "1"}, AngleCase{kDeg, "csc", "-90", "-1"}));

INSTANTIATE_TEST_SUITE_P(
    Poles, ExactAngles,
    ::testing::Values(AngleCase{kDeg, "tan", "90", ""}, AngleCase{kDeg, "tan", "-90", ""},
                      AngleCase{kDeg, "tan", "270", ""}, AngleCase{kDeg, "tan", "450", ""},
                      AngleCase{kDeg, "sec", "90", ""}, AngleCase{kDeg, "sec", "-270", ""},
                      AngleCase{kDeg, "cot", "180", ""}, AngleCase{kDeg, "cot", "360", ""},
                      AngleCase{kDeg, "cot", "-180", ""}, AngleCase{kDeg, "csc", "180", ""},
                      AngleCase{kDeg, "csc", "720", ""},
                      AngleCase{kRad, "tan", "1.570796326794897", ""},
                      AngleCase{kRad, "sec", "-1.570796326794897", ""},
                      AngleCase{kRad, "cot", "3.141592653589793", ""},
                      AngleCase{kRad, "csc", "3.14159265358979", ""},
                      AngleCase{kRad, "csc", "6.283185307179586", ""}));

// Within the texts' precision of a nonzero multiple of pi/2 the value there;
// every other radian argument as computed.
INSTANTIATE_TEST_SUITE_P(
    Radians, ExactAngles,
    ::testing::Values(AngleCase{kRad, "sin", "3.141592653589793", "0"},
                      AngleCase{kRad, "sin", "3.14159265358979", "0"},
                      AngleCase{kRad, "sin", "-1.570796326794897", "-1"},
                      AngleCase{kRad, "cos", "1.570796326794897", "0"},
                      AngleCase{kRad, "cos", "3.141592653589793", "-1"},
                      AngleCase{kRad, "tan", "3.141592653589793", "0"},
                      AngleCase{kRad, "cot", "1.570796326794897", "0"},
                      AngleCase{kRad, "cot", "4.71238898038469", "0"},
                      AngleCase{kRad, "sec", "3.141592653589793", "-1"},
                      AngleCase{kRad, "csc", "1.570796326794897", "1"},
                      // a digit more than the texts carry away: computed
                      AngleCase{kRad, "sin", "3.1415926535897", "9.32385177425288E-14"},
                      AngleCase{kRad, "sin", "1E22", "-0.852200849767189"},
                      AngleCase{kRad, "sin", "1E-20", "1E-20"}, AngleCase{kRad, "sin", "0", "0"},
                      AngleCase{kRad, "cos", "0", "1"},
                      AngleCase{kRad, "tan", "1", "1.557407724654902"}));

// Cot and csc of 0 stay the keys' silent guard (the formula fails on them).
TEST(ExactAngles, CotangentAndCosecantOfZeroStaySilentOnTheKeys) {
    for (const char* key : {"kcot", "kcsc"}) {
        testing::ScientificRig rig(kDeg, /*voice=*/true);
        rig.keys(key);
        EXPECT_EQ(rig.s().entryText, "0") << key;
        EXPECT_EQ(rig.face.display(), "0.") << key;
        EXPECT_TRUE(rig.spoken().empty()) << key;
    }
}

// pi / 2 = written back as 1.570796326794897 still has a cosine of 0.
TEST(ExactAngles, HalfPiWrittenBackHasCosineZero) {
    testing::ScientificRig rig(kRad);
    rig.keys("pi kdiv k2 kdy kcos");
    EXPECT_EQ(rig.s().entryText, "0");
    rig.keys("pi kdiv k2 kdy ktan");
    EXPECT_EQ(rig.face.display(), "......");
}

}  // namespace
}  // namespace orv
