// Key sequences through the headless face: number entry, operators, the
// equals key, memory and the display pipeline.
#include "engine/calculator.h"

#include <gtest/gtest.h>

#include "calculator_rig.h"
#include "headless/headless_face.h"

namespace orv {
namespace {

// Degrees, voice off unless asked.
struct Rig : testing::BasicRig<> {
    explicit Rig(bool voice = false) : BasicRig(true, voice) {}
};

struct SequenceCase {
    const char* keys;
    const char* display;
};

class Sequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequences, ShowExpectedDisplay) {
    Rig rig;
    rig.keys(GetParam().keys);
    EXPECT_EQ(rig.face.display(), GetParam().display) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Sequences,
    ::testing::Values(
        // entry
        SequenceCase{"k0 k0 k5", "5"}, SequenceCase{"k1 k2 k3 tg", "12"},
        SequenceCase{"k1 k2 tg", "0"}, SequenceCase{"k1 kp tg kp k5", "0.5"},
        SequenceCase{"kp kp k5", "0.5"}, SequenceCase{"k1 k2 kzf", "-12"},
        SequenceCase{"k1 k2 kzf kzf", "12"}, SequenceCase{"kzf", "0."},
        // precedence through the formula line, quirks included
        SequenceCase{"k1 kadd k2 ksum", "3"}, SequenceCase{"k1 kadd k2 ksum k3 kdy", "7"},
        SequenceCase{"k1 kdiv k3 ksum k3 kdy", "0.999999999999"}, SequenceCase{"k5 kadd kdy", "5"},
        SequenceCase{"k5 kadd kdy kdy", "5"}, SequenceCase{"k5 kadd ksum k2 kdy", "10"},
        SequenceCase{"k2 kadd k3 kdy kadd k4 kdy", "9"}, SequenceCase{"k2 kadd k7 kdy kzf", "-9"},
        SequenceCase{"k2 kadd k7 kdy kzf kzf", "9"}, SequenceCase{"k5 kadd k3 ce k2 kdy", "2"},
        SequenceCase{"k5 kdiv k0 kdy", "0"}, SequenceCase{"k1 kadd k5 kdiv k0 kdy", "1"},
        // direct operations
        SequenceCase{"k2 kycf k1 k0 kdy", "1024"}, SequenceCase{"k8 kycf:r k3 kdy", "2"},
        SequenceCase{"k8 kzf kycf:r k2 kdy", "-2.82842712474"},
        SequenceCase{"k0 kycf k1 kzf kdy", "......"}, SequenceCase{"k2 kycf:r k0 kdy", "......"},
        SequenceCase{"k7 kzf kmod k3 kdy", "1"}, SequenceCase{"k7 kmod k3 kzf kdy", "1"},
        SequenceCase{"k6 kmod k3 kdy", "0"}, SequenceCase{"k2 kmod k5 kdy", "2"},
        SequenceCase{"k5 kmod k0 kdy", "......"}, SequenceCase{"k5 kp k9 kor k2 kdy", "7"},
        // 10^-5000 lies below the extended range: the product 10^5000
        // overflows before its inverse, the answer is still 0
        SequenceCase{"k1 k0 kycf k5 k0 k0 k0 kzf kdy", "0"},
        SequenceCase{"k1 k0 kycf:r kp k0 k0 k0 k2 kzf kdy", "0"},
        // overflow on the way to a finite-looking answer: 1.1E4932 mod
        // 6.3E4931, whose second sum passes the top
        SequenceCase{"k1 k0 kycf k4 k9 k3 k1 kp k8 kdy ms c "
                     "k1 k0 kycf k4 k9 k3 k2 kp k0 k4 kdy kmod mr kdy",
                     "......"},
        SequenceCase{"k1 kzf kand k2 k5 k5 kdy", "255"}, SequenceCase{"k1 k2 kxor k1 k0 kdy", "6"},
        SequenceCase{"k1 k_shl k4 kdy", "16"}, SequenceCase{"k1 k_shl k6 k4 kdy", "0"},
        SequenceCase{"k1 k_shl k6 k3 kdy", "-9.22337203E18"},
        SequenceCase{"k2 kzf k_shr k1 kdy", "9.223372036E18"},
        SequenceCase{"k1 k_shl k1 kzf kdy", "2147483648"}, SequenceCase{"k5 k_shl:r", "10"},
        SequenceCase{"k5 k_shr:r", "2"},
        // memory
        SequenceCase{"k5 ms c mr", "5"}, SequenceCase{"mr", "0."},
        SequenceCase{"k5 ms c k3 madd mr", "8"},
        SequenceCase{"k5 ms c k3 madd mr c k2 msum mr", "16"},
        SequenceCase{"k7 kadd k5 kdy ms k3", "123"}));

TEST(Entry, LengthLimits) {
    Rig rig;
    rig.keys("k1 k2 k3 k4 k5 k6 k7 k8 k9 k1 k2 k3 k4 k5 k6");
    EXPECT_EQ(rig.s().entryText, "12345678912345");

    Rig separated;
    separated.settings().separators = true;
    separated.keys("k1 k2 k3 k4 k5 k6 k7 k8 k9 k1 k2 k3 kp");
    EXPECT_EQ(separated.s().entryText, "12345678912");
    EXPECT_EQ(separated.face.display(), "12,345,678,912");
}

// Found by fuzzing: with precision 0 a function key's result shows no point,
// so the point key took the entry 0.125 to "0.125." and digits went on from there.
TEST(Entry, APointIsRefusedWhenTheEntryHoldsOneItDoesNotShow) {
    Rig rig;
    rig.settings().precision = "0";
    rig.keys("k8 kds kp k5");
    EXPECT_EQ(rig.s().entryText, "0.1255");
    EXPECT_EQ(rig.s().displayValue, 0.1255L);
}

TEST(Entry, DigitAfterEqualsStartsAfreshOperatorChains) {
    Rig rig;
    rig.keys("k2 kadd k3 kdy");
    EXPECT_EQ(rig.s().operandText, "5");
    EXPECT_TRUE(rig.s().afterEquals);
    rig.keys("k4");
    EXPECT_EQ(rig.s().operandText, "");
    EXPECT_EQ(rig.s().entryText, "4");
}

TEST(Operators, FormulaLineAndPendingOperator) {
    Rig rig;
    rig.keys("k5 kadd ksum");
    EXPECT_EQ(rig.face.formulaLine(), "输入:5* ");
    EXPECT_EQ(rig.s().pendingOp, PendingOp::Multiply);
    EXPECT_TRUE(rig.face.lamp(Lamp::SumOn));
    rig.keys("k2");
    EXPECT_EQ(rig.face.formulaLine(), "输入:5*2 ");
    EXPECT_FALSE(rig.face.lamp(Lamp::SumOn));
}

TEST(Operators, DivisionByZeroResetsAndKeepsMessage) {
    Rig rig(true);
    rig.keys("k1 kdiv k0");
    rig.face.clearEvents();
    rig.keys("kdy");
    EXPECT_EQ(rig.face.formulaLine(), "错误!除数不能为零.");
    EXPECT_EQ(rig.face.display(), "0");
    EXPECT_EQ(rig.face.events().spoken, std::vector<std::string>({"se"}));
    rig.keys("k5");
    EXPECT_EQ(rig.face.formulaLine(), "错误!除数不能为零.");
}

TEST(Operators, BinaryModeGoesThroughDecimalFormula) {
    Rig rig;
    rig.calc.dialClick(MouseButton::Left, 87, 52);
    rig.keys("k1 k0 k1");
    EXPECT_EQ(rig.s().displayValue, 5);
    rig.keys("kadd k1 kdy");
    EXPECT_EQ(rig.face.display(), "110");
}

TEST(Equals, ReadOutSpeaksEveryCharacter) {
    Rig rig(true);
    rig.keys("k1 k2 kzf kp k5 kadd k0");
    rig.face.clearEvents();
    rig.keys("kdy");
    std::vector<std::string> spoken = rig.face.events().spoken;
    EXPECT_EQ(spoken, (std::vector<std::string>{"=", "-", "1", "2", ".", "5"}));
    EXPECT_EQ(rig.face.formulaLine(), "输入:-12.5+0 ");
    EXPECT_EQ(rig.s().formulaText, "输入:-12.5");
    EXPECT_EQ(rig.face.events().pauses, (std::vector<int>{420, 280, 280, 280, 280, 280}));
}

TEST(Equals, HexSpeaksOnlyEquals) {
    Rig rig(true);
    rig.calc.dialClick(MouseButton::Left, 9, 45);
    rig.keys("ka kadd k1 kdy kadd k1");
    rig.face.clearEvents();
    rig.keys("kdy");
    EXPECT_EQ(rig.face.display(), "C");
    EXPECT_EQ(rig.face.events().spoken, std::vector<std::string>{"="});
}

TEST(Equals, KeyPressedDuringReadOutRunsInsideIt) {
    Rig rig(true);
    rig.keys("k1 kadd k2");
    rig.face.queueDuringPause([&] { rig.keys("k7"); });
    rig.face.clearEvents();
    rig.keys("kdy");
    // The 7 ran in the pause after "=", before the read-out of the result.
    EXPECT_EQ(rig.face.events().spoken, (std::vector<std::string>{"=", "7", "7"}));
    EXPECT_EQ(rig.s().entryText, "7");
}

TEST(Pipeline, OverflowLampAndTooltip) {
    Rig rig;
    rig.keys("k1 kdiv k3 kdy");
    EXPECT_EQ(rig.face.display(), "0.333333333333");
    EXPECT_TRUE(rig.face.lamp(Lamp::ErrorOn));
    EXPECT_EQ(rig.face.tooltip(), "0.333333333333333");
}

TEST(Pipeline, PrecisionRoundsWhatIsShownNotTheEntry) {
    Rig rig;
    rig.settings().precision = "2";
    std::vector<std::string> shown;
    for (const char* key : {"k3", "kp", "k1", "k4", "k1", "k5"}) {
        rig.keys(key);
        shown.push_back(rig.face.display());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "3", "3.1", "3.14", "3.14", "3.14"}));
    EXPECT_EQ(rig.s().entryText, "3.1415");

    Rig zero;
    zero.settings().precision = "0";
    zero.keys("k2 kp k5");
    EXPECT_EQ(zero.face.display(), "2");
    zero.keys("c k3 kp k5");
    EXPECT_EQ(zero.face.display(), "4");
}

TEST(Pipeline, ZeroTextsWithSeparators) {
    Rig plain;
    plain.keys("k5 ksub k5 kdy");
    EXPECT_EQ(plain.face.display(), "0");
    Rig separated;
    separated.settings().separators = true;
    separated.keys("k5 ksub k5 kdy");
    EXPECT_EQ(separated.face.display(), "0.");
    separated.keys("c k1 kp");
    EXPECT_EQ(separated.face.display(), "1");
    EXPECT_EQ(separated.s().shownText, "1.");
}

TEST(Pipeline, OutputStepComposesFormulaAndForm) {
    Rig rig;
    rig.state().autoOutputOn = true;
    rig.settings().withFormula = true;
    rig.keys("k1 kadd k2 ksum k3 kdy");
    EXPECT_EQ(rig.face.events().sent, std::vector<std::string>{"1+2*3=7"});

    Rig yuan;
    yuan.state().autoOutputOn = true;
    yuan.settings().outputForm = OutputForm::RmbDigits;
    yuan.settings().copyOutput = true;
    yuan.keys("k2 k5 kdiv k2 kdy");
    EXPECT_EQ(yuan.face.events().sent, std::vector<std::string>{"￥12.50"});
    EXPECT_EQ(yuan.face.clipboardText(), "￥12.50");

    // The cleared display's "0." is never sent; a plain zero result is.
    Rig cleared;
    cleared.state().autoOutputOn = true;
    cleared.state().equalsInProgress = true;
    cleared.calc.showOnDisplay("0.");
    EXPECT_TRUE(cleared.face.events().sent.empty());
    cleared.calc.showOnDisplay("0");
    EXPECT_EQ(cleared.face.events().sent, std::vector<std::string>{"0"});
}

// A failed evaluation shows its stand-in value on the display, but a
// document beneath must not receive it as a result; the next good result
// goes out again.
TEST(Pipeline, FailedEqualsSendsNothing) {
    const struct {
        const char* keys;
        OutputForm form;
        const char* display;
    } cases[] = {
        {"k1 kdiv k0 kdy", OutputForm::ArabicDigits, "0"},
        {"k1 kdiv k0 kdy", OutputForm::RmbCapitals, "0"},
        {"k1 kadd k5 kdiv k0 kdy", OutputForm::ArabicDigits, "1"},
        {"k0 kycf k1 kzf kdy", OutputForm::ArabicDigits, "......"},                       // 0 to the power -1
        {"k2 kycf:r k0 kdy", OutputForm::RmbDigits, "......"},                         // the 0-th root
        {"k1 k7 k5 k4 kjc ksum k1 k0 k0 k0 k0 kdy", OutputForm::ArabicDigits, "......"},  // beyond the range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Rig rig;
        rig.state().autoOutputOn = true;
        rig.settings().outputForm = c.form;
        rig.keys(c.keys);
        EXPECT_EQ(rig.face.display(), c.display);
        EXPECT_TRUE(rig.face.events().sent.empty());
        rig.keys("c k6 ksum k7 kdy");
        EXPECT_EQ(rig.face.events().sent.size(), 1u);
    }
}

// A result of 10^18 or more is written in exponent form; the formula line
// goes on computing with it as one number.
TEST(Equals, ResultsBeyondTenToTheEighteenGoOnComputing) {
    const struct {
        const char* keys;
        const char* result;
    } cases[] = {
        {"k2 kycf k6 k4 kdy ksum k2 kdy", "3.68934881474192E19"},
        {"k1 k7 k5 k4 kjc ksum k1 k0 kdy", "1.97926189010501E4931"},
        {"k1 k0 kycf k1 k8 kdy kadd k1 kdy", "1E18"},
        {"k1 k0 kycf k1 k7 kdy ksub k1 kdy", "99999999999999999"},
        {"k1 k0 kycf k2 k0 kdy kdiv k4 kadd k1 kdy ksum k2 kdy", "5E19"},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.keys(c.keys);
        EXPECT_EQ(rig.s().operandText, c.result) << c.keys;
        EXPECT_EQ(rig.s().shownText, c.result) << c.keys;
    }
}

TEST(Failures, ErrorPathAndRecovery) {
    Rig rig(true);
    rig.keys("k0 kycf k1 kzf");
    rig.face.clearEvents();
    rig.keys("kdy");
    EXPECT_EQ(rig.face.display(), "......");
    EXPECT_EQ(rig.s().displayValue, 0);
    EXPECT_EQ(rig.s().entryText, "");
    EXPECT_EQ(rig.s().operandText, "");
    EXPECT_EQ(rig.face.events().spoken.front(), "se");
    rig.keys("k4");
    EXPECT_EQ(rig.face.display(), "4");
}

TEST(Failures, ShiftOutsideSixtyFourBitsTakesErrorPath) {
    Rig rig;
    rig.keys("k9 kycf k3 k0 kdy");  // 9^30 is beyond the signed 64-bit range
    rig.keys("k_shl:r");
    EXPECT_EQ(rig.face.display(), "......");
}

TEST(Failures, ModuloWithTinyDivisorEndsInsteadOfLooping) {
    Rig rig;
    // 1E18 mod 0.1: the sums stop being exact long before they reach 1E18.
    rig.keys("k1 k0 kycf k1 k8 kdy kmod k0 kp k1 kdy");
    EXPECT_EQ(rig.face.display(), "......");
    Rig exact;
    // 2^40 mod 3: every partial sum is exact, so the answer is the remainder.
    exact.keys("k2 kycf k4 k0 kdy kmod k3 kdy");
    EXPECT_EQ(exact.face.display(), "1");
}

// The equals key's loop is bounded by the formula's own size: a chain of
// 299 additions takes 299 steps, more than the panel's 256, and still ends
// on its number.
TEST(Equals, LongChainsOutlastThePanelStepLimit) {
    Rig rig;
    std::string keys = "k1";
    for (int i = 0; i < 299; ++i) keys += " kadd k1";
    rig.keys(keys + " kdy");
    EXPECT_EQ(rig.face.display(), "300");
}

TEST(Memory, DivideByZeroLeavesMemoryAndLightsLamp) {
    Rig rig;
    rig.keys("k5 mdiv");
    EXPECT_EQ(rig.s().memoryValue, 0);
    EXPECT_TRUE(rig.face.lamp(Lamp::MemOn));
    rig.keys("mc");
    EXPECT_FALSE(rig.face.lamp(Lamp::MemOn));
    EXPECT_EQ(rig.face.display(), "5");
}

TEST(Memory, OtherRadixesOnlyPress) {
    Rig rig;
    rig.calc.dialClick(MouseButton::Left, 9, 45);
    rig.keys("k5 ms");
    EXPECT_FALSE(rig.face.lamp(Lamp::MemOn));
}

}  // namespace
}  // namespace orv
