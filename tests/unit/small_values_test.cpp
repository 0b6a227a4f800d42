// Small values on their way through the calculator: keys, memory, the
// display pipeline with its settings, the output forms, the entry keys on
// exponent forms, and chains through tiny intermediate values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_rig.h"
#include "engine/calculator.h"
#include "number/number_text.h"

namespace orv {
namespace {

using Rig = testing::ScientificRig;

struct KeysCase {
    const char* keys;
    const char* shown;    // shownText
    const char* display;  // the 14 cells
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << c.keys;
}

class SmallResults : public ::testing::TestWithParam<KeysCase> {};

TEST_P(SmallResults, KeepTheirDigits) {
    Rig rig;
    rig.keys(GetParam().keys);
    EXPECT_EQ(rig.s().shownText, GetParam().shown);
    EXPECT_EQ(rig.face.display(), GetParam().display);
}

#define ZEROS14 "k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0"

INSTANTIATE_TEST_SUITE_P(
    Keys, SmallResults,
    ::testing::Values(
        KeysCase{"const:8", "6.62607015E-34", "6.62607015E-34"},
        KeysCase{"const:5", "1.60217733E-19", "1.60217733E-19"},
        KeysCase{"const:6", "6.67259E-11", "6.67259E-11"},
        KeysCase{"k2 kycf k7 k0 kzf kdy", "8.470329472543E-22", "8.47032947E-22"},
        KeysCase{"k1 kdiv k8 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 kdy", "1.25E-14", "1.25E-14"},
        KeysCase{"k1 kdiv k3 kdy kdiv k1 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 kdy", "3.33333333333333E-11",
                 "3.33333333E-11"},
        KeysCase{"k1 kdiv k3 kdy kdiv k1 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 kdy kzf",
                 "-3.33333333333333E-11", "-3.3333333E-11"},
        // 0.0001 and more keep their 15 decimals, quirks included
        KeysCase{"k1 kdiv k3 ksum k3 kdy", "0.999999999999999", "0.999999999999"},
        KeysCase{"k1 kdiv k1 k0 k0 k0 k0 kdy", "0.0001", "0.0001"},
        KeysCase{"k1 kdiv k1 k0 k0 k0 k0 k0 kdy", "1E-5", "1E-5"},
        KeysCase{"k5 kdiv k9 ksum k9 ksub k5 kdy", "4E-15", "4E-15"},
        // tiny intermediate values keep 15 significant digits in the chain
        KeysCase{"k1 kdiv k3 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 ksum k3 k0 k0 k0 k0 k0 k0 k0 k0 k0 "
                 "k0 k0 kdy",
                 "0.999999999999999", "0.999999999999"},
        KeysCase{"k1 kdiv k8 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 ksum k8 kdy", "1E-13", "1E-13"},
        // cancellation never shows binary noise as digits
        KeysCase{"k1 ksub kp k9 k9 k9 k9 k9 k9 k9 k9 k9 k9 k5 kdy", "5E-11", "5E-11"},
        KeysCase{"kp k1 kadd kp k2 ksub kp k3 kdy", "0", "0"},
        KeysCase{"k1 kp k1 ksub k1 kdy", "0.1", "0.1"}));

TEST(SmallValues, MemoryRecallAndCancellingSums) {
    Rig rig;
    rig.keys("k1 ms c kp k9 k9 k9 k9 k9 k9 k9 k9 k9 k9 k5 msub mr");
    EXPECT_EQ(rig.s().shownText, "5E-11");
    EXPECT_EQ(rig.s().entryText, "5E-11");
    rig.keys("c const:8 ms c mr");
    EXPECT_EQ(rig.s().entryText, "6.62607015E-34");
    rig.keys("c kp k1 ms c kp k2 madd c kp k3 msub mr");
    EXPECT_EQ(rig.face.display(), "0.");
}

// The tooltip, the clipboard and the Arabic output carry the exponent form;
// the wordings and the yuan form word the amount as before.
TEST(SmallValues, TooltipClipboardAndOutputForms) {
    const struct {
        OutputForm form;
        const char* sent;
    } forms[] = {{OutputForm::N8, "1.25E-14"}, {OutputForm::N15, "零"}, {OutputForm::N5, "￥0.00"}};
    for (const auto& f : forms) {
        Rig rig;
        rig.calc.settings().copyShown = true;
        rig.calc.settings().outputForm = f.form;
        rig.calc.state().autoOutputOn = true;
        rig.keys("k1 kdiv k8 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 kdy");
        EXPECT_EQ(rig.face.tooltip(), "1.25E-14");
        ASSERT_FALSE(rig.face.events().sent.empty());
        EXPECT_EQ(rig.face.events().sent.back(), f.sent);
        if (f.form == OutputForm::N8) {
            EXPECT_EQ(rig.face.clipboard(), "1.25E-14");
        }
    }
}

// Separators never enter an exponent form; a chosen precision still gives
// fixed decimals.
TEST(SmallValues, SeparatorsAndPrecision) {
    Rig separated;
    separated.calc.settings().separators = true;
    separated.keys("const:6");
    EXPECT_EQ(separated.face.display(), "6.67259E-11");
    separated.keys("c k1 k2 k3 k4 kdiv k1 k0 k0 k0 k0 k0 k0 k0 k0 kdy");
    EXPECT_EQ(separated.face.display(), "1.234E-5");

    const struct {
        const char* precision;
        const char* display;
    } precisions[] = {{"2", "0"}, {"10", "1E-10"}, {"15", "6.6726E-11"}};
    for (const auto& p : precisions) {
        Rig rig;
        rig.calc.settings().precision = p.precision;
        rig.keys("const:6");
        EXPECT_EQ(rig.s().shownText, p.display) << p.precision;
        EXPECT_EQ(rig.s().entryText, "6.67259E-11") << p.precision;
    }
}

// A "-" in the exponent is not the number's sign.
TEST(ExponentEntry, SignKeyLooksOnlyAtTheLeadingMinus) {
    Rig rig;
    rig.keys("panel=1.5E-7");
    EXPECT_FALSE(rig.s().shownNegative);
    rig.keys("kzf");
    EXPECT_EQ(rig.s().entryText, "-1.5E-7");
    EXPECT_TRUE(rig.s().shownNegative);
    EXPECT_EQ(rig.s().displayValue, -1.5e-7L);
    rig.keys("kzf");
    EXPECT_EQ(rig.s().entryText, "1.5E-7");
    EXPECT_EQ(rig.s().displayValue, 1.5e-7L);
}

TEST(ExponentEntry, BackspaceNeverLeavesABareExponentMark) {
    const struct {
        const char* panel;
        std::vector<std::string> entries;  // after each backspace
    } cases[] = {
        {"panel=1E-15", {"1E-1", "1", "0"}},
        {"panel=1.5E-7", {"1.5", "1.", "0"}},
        {"panel=2E20", {"2E2", "2", "0"}},
        {"panel=-2.5E-9", {"-2.5", "-2.", "-2", "0"}},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.keys(c.panel);
        for (const std::string& expected : c.entries) {
            rig.keys("tg");
            EXPECT_EQ(rig.s().entryText, expected) << c.panel;
            if (expected != "0") {
                EXPECT_EQ(rig.s().displayValue, parseNumber(expected).value()) << expected;
            }
        }
    }
}

TEST(ExponentEntry, DigitsAppendToTheExponent) {
    Rig rig;
    rig.keys("k1 kdiv k8 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 kdy ms k3");
    EXPECT_EQ(rig.s().entryText, "1.25E-143");
    EXPECT_EQ(rig.s().displayValue, parseNumber("1.25E-143").value());
}

}  // namespace
}  // namespace orv
