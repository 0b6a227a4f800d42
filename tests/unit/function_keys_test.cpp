// The function keys through the headless face: results in degrees and
// radians, guards that end silently, the error path, refusals, the integer
// and pi keys, and choosing a constant.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "calculator_rig.h"
#include "engine/display_cells.h"

namespace orv {
namespace {

using testing::ScientificRig;

constexpr bool kDeg = true;
constexpr bool kRad = false;
constexpr const char* kError = "......";
#define NINES "k9 k9 k9 k9 k9 k9 k9 k9 k9 k9 k9 k9 k9 k9"
const std::string kNines = NINES;

struct Case {
    bool degrees;
    const char* keys;
    const char* entry;  // entryText afterwards
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.keys << (c.degrees ? " (deg)" : " (rad)");
}

class Results : public ::testing::TestWithParam<Case> {};

// The entry holds the whole result; the display what its 14 cells hold.
TEST_P(Results, EntryAndDisplay) {
    ScientificRig rig(GetParam().degrees);
    rig.keys(GetParam().keys);
    EXPECT_EQ(rig.s().entryText, GetParam().entry);
    EXPECT_EQ(rig.face.display(), displayCellText(GetParam().entry, true));
    const Real expected = std::stold(GetParam().entry);
    EXPECT_LE(std::fabs(rig.s().displayValue - expected), std::fabs(expected) * 1e-15L);
}

INSTANTIATE_TEST_SUITE_P(
    Trigonometric, Results,
    ::testing::Values(Case{kDeg, "k3 k0 ksin", "0.5"}, Case{kDeg, "k6 k0 kcos", "0.5"},
                      Case{kDeg, "kp k5 ksin:r", "30"}, Case{kDeg, "k1 ktan:r", "45"},
                      Case{kDeg, "k1 kcot:r", "45"}, Case{kDeg, "k1 kzf kcot:r", "-45"},
                      Case{kDeg, "k2 ksec:r", "60"}, Case{kDeg, "k2 kcsc:r", "30"},
                      Case{kDeg, "k6 k0 ksec", "2"}, Case{kDeg, "k3 k0 kcsc", "2"},
                      Case{kDeg, "k4 k5 kcot", "1"}, Case{kRad, "kcos", "1"},
                      Case{kRad, "k1 ksin:r", "1.570796326794897"},
                      Case{kRad, "k1 kzf kcot:r", "-0.785398163397448"}));

INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, Results,
    ::testing::Values(
        Case{kDeg, "k9 k0 ksinh", "2.301298902307295"}, Case{kRad, "k1 ksinh", "1.175201193643801"},
        Case{kRad, "k1 kcosh", "1.543080634815244"}, Case{kRad, "k1 ktanh", "0.761594155955765"},
        Case{kRad, "k1 kcoth", "1.313035285499331"}, Case{kRad, "k1 ksech", "0.648054273663885"},
        Case{kRad, "k1 kcsch", "0.850918128239322"}, Case{kRad, "k1 ksinh:r", "0.881373587019543"},
        Case{kRad, "k1 kcosh:r", "0"}, Case{kRad, "kp k5 ktanh:r", "0.549306144334055"},
        Case{kRad, "k2 kcoth:r", "0.549306144334055"}, Case{kRad, "k1 ksech:r", "0"},
        Case{kRad, "k1 kcsch:r", "0.881373587019543"},
        // Inverse hyperbolic results follow the angle mode too.
        Case{kDeg, "k1 kcsch:r", "50.498986710526211"},
        // Beyond the exponential's range tanh and coth are ±1, sech and csch 0.
        Case{kRad, "k1 k2 k0 k0 k0 ktanh", "1"}, Case{kRad, "k1 k2 k0 k0 k0 kzf kcoth", "-1"},
        Case{kRad, "k1 k2 k0 k0 k0 ksech", "0"}, Case{kRad, "k1 k2 k0 k0 k0 kzf kcsch", "0"}));

INSTANTIATE_TEST_SUITE_P(
    Algebraic, Results,
    ::testing::Values(Case{kDeg, "k1 k2 kpf", "144"}, Case{kDeg, "k1 k6 kpf:r", "4"},
                      Case{kDeg, "k3 klf", "27"}, Case{kDeg, "k2 k7 kzf klf:r", "-3"},
                      Case{kDeg, "k8 klf:r", "2"}, Case{kDeg, "klf:r", "0"},
                      Case{kDeg, "k1 k0 k0 k0 klog", "3"}, Case{kDeg, "k4 kds", "0.25"},
                      // Squaring has no lower bound.
                      Case{kDeg, NINES, "99999999999999"},
                      Case{kDeg, NINES " kzf kpf", "9.9999999999998E27"},
                      // The next key works on the full-precision value.
                      Case{kDeg, "k2 kpf:r kpf", "2"}));

INSTANTIATE_TEST_SUITE_P(Factorial, Results,
                         ::testing::Values(Case{kDeg, "k5 kjc", "120"},
                                           Case{kDeg, "k4 kp k5 kjc", "24"},
                                           Case{kDeg, "k5 kp k5 kjc", "720"},
                                           Case{kDeg, "k2 kp k5 kjc", "2"}, Case{kDeg, "kjc", "1"},
                                           Case{kDeg, "k3 kzf kjc", "1"},
                                           Case{kDeg, "k1 k7 k5 k4 kjc", "1.97926189010501E4930"}));

// Results the arithmetic cannot produce: the shared error path.
class ErrorPath : public ::testing::TestWithParam<Case> {};

TEST_P(ErrorPath, ShowsErrorTextAndEmptiesEntryAndOperand) {
    ScientificRig rig(GetParam().degrees, /*voice=*/true);
    rig.keys("k8 kadd");
    rig.keys(GetParam().keys);
    EXPECT_EQ(rig.face.display(), kError);
    EXPECT_EQ(rig.s().entryText, "");
    EXPECT_EQ(rig.s().operandText, "");
    EXPECT_EQ(rig.s().displayValue, 0);
    EXPECT_EQ(rig.s().pendingOp, PendingOp::Add) << "the pending operation is left alone";
    EXPECT_EQ(rig.spoken().back(), "se");
}

INSTANTIATE_TEST_SUITE_P(
    Domains, ErrorPath,
    ::testing::Values(Case{kDeg, "k2 ksin:r", ""}, Case{kDeg, "k2 kzf kcos:r", ""},
                      Case{kDeg, "kp k5 kcsc:r", ""}, Case{kDeg, "kp k5 ksec:r", ""},
                      Case{kRad, "k1 kcoth:r", ""}, Case{kRad, "k1 kzf kcoth:r", ""},
                      Case{kRad, "kp k5 kcoth:r", ""}, Case{kRad, "k2 ksech:r", ""},
                      Case{kRad, "kp k5 kcosh:r", ""}, Case{kDeg, "k4 kzf kpf:r", ""},
                      Case{kDeg, "k0 kds", ""}, Case{kDeg, "k0 klog", ""},
                      Case{kDeg, "k1 kzf klog", ""}, Case{kDeg, "k1 k7 k5 k5 kjc", ""},
                      // Exponentials beyond the 80-bit range: sinh and cosh overflow.
                      Case{kRad, "k1 k2 k0 k0 k0 ksinh", ""},
                      Case{kRad, "k1 k2 k0 k0 k0 kzf ksinh", ""},
                      Case{kRad, "k1 k2 k0 k0 k0 kzf kcosh", ""},
                      // Degree arguments of the hyperbolic keys are not reduced by whole turns.
                      Case{kDeg, "k3 k6 k0 k0 k0 k0 k0 ksinh", ""}));

TEST(FunctionKeys, ErrorPathThenDigitStartsFreshEntry) {
    ScientificRig rig;
    rig.keys("k2 ksin:r k7");
    EXPECT_EQ(rig.s().entryText, "7");
    EXPECT_EQ(rig.face.display(), "7");
}

// Guards that end the press silently: nothing changes, nothing is spoken.
struct SilentCase {
    bool degrees;
    const char* setup;
    const char* key;
};

void PrintTo(const SilentCase& c, std::ostream* os) {
    *os << c.setup << " | " << c.key;
}

class Silent : public ::testing::TestWithParam<SilentCase> {};

TEST_P(Silent, ChangesNothingAndSpeaksNothing) {
    ScientificRig rig(GetParam().degrees, /*voice=*/true);
    rig.keys(GetParam().setup);
    const std::string entry = rig.s().entryText;
    const Real value = rig.s().displayValue;
    const std::string shown = rig.face.display();
    rig.face.clearEvents();
    rig.keys(GetParam().key);
    EXPECT_EQ(rig.s().entryText, entry);
    EXPECT_EQ(rig.s().displayValue, value);
    EXPECT_EQ(rig.face.display(), shown);
    EXPECT_TRUE(rig.spoken().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Guards, Silent,
    ::testing::Values(SilentCase{kDeg, "", "kcot"}, SilentCase{kDeg, "", "kcot:r"},
                      SilentCase{kDeg, "", "kcsc"}, SilentCase{kDeg, "", "kcsc:r"},
                      SilentCase{kDeg, "", "kcoth"}, SilentCase{kDeg, "", "kcoth:r"},
                      SilentCase{kDeg, "", "kcsch"}, SilentCase{kDeg, "", "kcsch:r"},
                      SilentCase{kDeg, "", "ksec:r"}, SilentCase{kDeg, "", "ksech:r"},
                      SilentCase{kRad, "k1", "ktanh:r"}, SilentCase{kRad, "k1 kzf", "ktanh:r"},
                      // Right button on keys without a second function, middle everywhere.
                      SilentCase{kDeg, "k4", "klog:r"}, SilentCase{kDeg, "k4", "kds:r"},
                      SilentCase{kDeg, "k4", "kjc:r"}, SilentCase{kDeg, "k4", "kint:r"},
                      SilentCase{kDeg, "k4", "ksin:m"}, SilentCase{kDeg, "k4", "kpf:m"},
                      SilentCase{kDeg, "k4", "pi:m"},
                      // Outside decimal the keys are inert.
                      SilentCase{kDeg, "k5 dial:hex", "ksin"},
                      SilentCase{kDeg, "k5 dial:bin", "kjc"},
                      SilentCase{kDeg, "k5 dial:oct", "pi"}));

TEST(FunctionKeys, SquareAndCubeOfFourteenNinesAreRefusedWithVoiceOnly) {
    for (const char* key : {"kpf", "klf"}) {
        ScientificRig rig(kDeg, /*voice=*/true);
        rig.keys(kNines);
        rig.face.clearEvents();
        rig.keys(key);
        EXPECT_EQ(rig.s().entryText, "99999999999999") << key;
        EXPECT_EQ(rig.spoken(), std::vector<std::string>{"se"}) << key;

        ScientificRig silent(kDeg, /*voice=*/false);
        silent.keys(kNines + " " + key);
        EXPECT_TRUE(silent.spoken().empty()) << key;
        EXPECT_EQ(silent.s().entryText, "99999999999999") << key;
    }
}

TEST(FunctionKeys, SuccessLeavesPendingOperationAlone) {
    ScientificRig rig(kDeg, /*voice=*/true);
    rig.keys("k8 kadd k3 k0");
    rig.face.clearEvents();
    rig.keys("ksin");
    EXPECT_EQ(rig.s().pendingOp, PendingOp::Add);
    EXPECT_EQ(rig.s().operandText, "8");
    EXPECT_TRUE(rig.spoken().empty());
}

// --- the integer key ---

TEST(IntegerKey, TruncatesTheShownTextTowardZero) {
    for (auto [keys, text] : {std::pair{"k3 kp k7 kint", "3"}, std::pair{"k3 kp k7 kzf kint", "-3"},
                              std::pair{"kp k5 kzf kint", "0"}}) {
        ScientificRig rig;
        rig.keys(keys);
        EXPECT_EQ(rig.s().entryText, text) << keys;
        EXPECT_EQ(rig.face.display(), text) << keys;
        EXPECT_EQ(rig.s().displayValue, std::stold(text)) << keys;
        if (rig.s().displayValue == 0) {
            EXPECT_FALSE(std::signbit(rig.s().displayValue)) << keys;
        }
    }
}

TEST(IntegerKey, DropsPendingOperationButKeepsOperand) {
    ScientificRig rig;
    rig.keys("k5 kadd k3 kp k7 kint");
    EXPECT_EQ(rig.s().pendingOp, PendingOp::None);
    EXPECT_EQ(rig.s().operandText, "5");
    rig.keys("kdy");
    EXPECT_EQ(rig.face.display(), "3");
}

TEST(IntegerKey, NextFunctionKeyWorksOnTheShownInteger) {
    ScientificRig rig;
    rig.keys("k3 k0 kp k7 kint ksin");
    EXPECT_EQ(rig.s().entryText, "0.5");
}

TEST(IntegerKey, BeyondSixtyFourBitsWritesTheValueFormat) {
    ScientificRig big;
    big.keys("k1 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 kpf kint");  // 10^20
    EXPECT_EQ(big.s().entryText, "1E20");
    EXPECT_EQ(big.s().displayValue, 1e20L);

    ScientificRig inRange;
    inRange.keys("k1 k0 k0 k0 k0 k0 k0 k0 k0 k0 kpf kint");  // 10^18, shown as 1E18
    EXPECT_EQ(inRange.s().entryText, "1000000000000000000");
}

TEST(IntegerKey, OnTheErrorTextOnlyResetsTheFormulaLine) {
    ScientificRig rig;
    rig.keys("k2 ksin:r kint");
    EXPECT_EQ(rig.face.display(), kError);
    EXPECT_EQ(rig.s().entryText, "");
    EXPECT_EQ(rig.face.formulaLine(), kDefaultBanner);
}

TEST(IntegerKey, OutsideDecimalOnlyResetsTheFormulaLine) {
    ScientificRig rig;
    rig.keys("dial:hex k5 kadd k7");
    ASSERT_NE(rig.face.formulaLine(), kDefaultBanner);
    rig.keys("kint");
    EXPECT_EQ(rig.face.formulaLine(), kDefaultBanner);
    EXPECT_EQ(rig.s().entryText, "7");
    EXPECT_EQ(rig.s().pendingOp, PendingOp::Add);
}

// --- the pi key and the constants table ---

TEST(PiKey, EntersTheLongTextAndTheExtendedConstant) {
    ScientificRig rig;
    rig.keys("k2 kadd k3 kdy pi");
    EXPECT_EQ(rig.s().entryText, "3.1415926535897932384626433832795");
    EXPECT_EQ(rig.face.display(), "3.141592653589");
    const unsigned char piBits[10] = {0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40};
    EXPECT_EQ(std::memcmp(&rig.s().displayValue, piBits, sizeof piBits), 0);
    EXPECT_FALSE(rig.s().afterEquals);
    EXPECT_EQ(rig.s().operandText, "");
}

TEST(PiKey, RightButtonOpensTheTableWithoutChangingTheDisplay) {
    ScientificRig rig;
    rig.keys("k7 pi:r");
    EXPECT_TRUE(rig.face.constantsTableVisible());
    EXPECT_TRUE(rig.s().constantsTableVisible);
    EXPECT_EQ(rig.face.display(), "7");
    EXPECT_EQ(rig.s().entryText, "7");
    rig.keys("dial:hex pi");
    EXPECT_FALSE(rig.face.constantsTableVisible()) << "the left button hides it in every radix";
    EXPECT_FALSE(rig.s().constantsTableVisible);
    EXPECT_EQ(rig.s().entryText, "7");
}

struct ConstantCase {
    const char* keys;
    const char* display;
    Real value;
};

TEST(ConstantChoice, ValueBecomesTheCurrentNumber) {
    const ConstantCase cases[] = {
        {"const:4", "299792458", 299792458.0L},
        {"const:5", "1.60217733E-19", 1.60217733e-19L},
        {"const:8", "6.62607015E-34", 6.62607015e-34L},
        {"const:7", "6.0221367E23", 6.0221367e23L},
        {"const:57", "10.2", 10.2L},
        {"dial:hex const:3", "9.81", 9.81L},  // no radix check
    };
    for (const ConstantCase& c : cases) {
        ScientificRig rig;
        rig.keys(c.keys);
        EXPECT_EQ(rig.face.display(), c.display) << c.keys;
        EXPECT_EQ(rig.s().entryText, c.display) << c.keys;
        EXPECT_EQ(rig.s().displayValue, c.value) << c.keys;
    }
}

TEST(ConstantChoice, ChosenAfterOperatorIsTheRightOperand) {
    ScientificRig rig;
    rig.keys("k5 kadd const:3 kdy");
    EXPECT_EQ(rig.face.display(), "14.81");
}

TEST(ConstantChoice, ReciprocalUsesTheFullValue) {
    ScientificRig rig;
    rig.keys("const:5 kds");
    EXPECT_EQ(rig.s().entryText, "6.24150636309403E18");
}

TEST(ConstantChoice, UnitAndNameCellsChangeNothing) {
    ScientificRig rig;
    rig.keys("k7");
    rig.calc.gird_csSelectCell(2, 4);
    rig.calc.gird_csSelectCell(0, 4);
    rig.calc.gird_csSelectCell(1, 0);
    EXPECT_EQ(rig.s().entryText, "7");
    EXPECT_EQ(rig.face.display(), "7");
}

}  // namespace
}  // namespace orv
