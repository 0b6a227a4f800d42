// The radix dial and the complement key.
#include <gtest/gtest.h>

#include <string>

#include "calculator_rig.h"

namespace orv {
namespace {

using testing::ScientificRig;

TEST(Dial, DecimalToHexadecimalAndBack) {
    ScientificRig rig;
    rig.keys("k2 k5 k5 dial:hex");
    EXPECT_EQ(rig.s().radixMode, Radix::Hex);
    EXPECT_EQ(rig.s().entryRadix, Radix::Hex);
    EXPECT_EQ(rig.face.display(), "FF");
    EXPECT_EQ(rig.s().entryText, "FF");
    EXPECT_EQ(rig.face.dialPicture(), 0);
    EXPECT_FALSE(rig.face.lamp(Lamp::AngleJd));
    EXPECT_FALSE(rig.face.lamp(Lamp::AngleHd));
    rig.state().displayValue = -1;  // must be read back from the shown text
    rig.keys("dial:dec");
    EXPECT_EQ(rig.face.display(), "255");
    EXPECT_EQ(rig.s().displayValue, 255);
    EXPECT_EQ(rig.face.dialPicture(), 1);
    EXPECT_TRUE(rig.face.lamp(Lamp::AngleJd));
    EXPECT_FALSE(rig.face.lamp(Lamp::AngleHd));
}

TEST(Dial, EveryBaseShowsItsTextAndPicture) {
    struct Case {
        const char* keys;
        const char* display;
        int picture;
        Radix radix;
    };
    const Case cases[] = {
        {"k8 dial:oct", "10", 2, Radix::Oct},
        {"k5 dial:bin", "101", 3, Radix::Bin},
        {"k5 dial:bin dial:oct", "5", 2, Radix::Oct},
        {"k1 k0 k1 dial:bin dial:hex", "65", 0, Radix::Hex},
        {"kp k9 dial:bin", "", 3, Radix::Bin},  // no binary digits for 0.9
    };
    for (const Case& c : cases) {
        ScientificRig rig;
        rig.keys(c.keys);
        EXPECT_EQ(rig.face.display(), c.display) << c.keys;
        EXPECT_EQ(rig.face.dialPicture(), c.picture) << c.keys;
        EXPECT_EQ(rig.s().radixMode, c.radix) << c.keys;
    }
}

TEST(Dial, DecimalShowsTheRadianIndicatorInRadianMode) {
    ScientificRig rig(/*degrees=*/false);
    rig.keys("dial:oct dial:dec");
    EXPECT_FALSE(rig.face.lamp(Lamp::AngleJd));
    EXPECT_TRUE(rig.face.lamp(Lamp::AngleHd));
}

TEST(Dial, SameBaseMovesTheShownTextIntoTheEntryOrOperand) {
    ScientificRig rig;
    rig.keys("k5 kadd");
    rig.state().entryText = "9";
    rig.keys("dial:dec");
    EXPECT_EQ(rig.s().entryText, "");
    EXPECT_EQ(rig.s().operandText, "5");

    ScientificRig idle;
    idle.keys("k7");
    idle.state().entryText = "";
    idle.keys("dial:dec");
    EXPECT_EQ(idle.s().entryText, "7");

    ScientificRig zero;
    zero.keys("dial:dec");
    EXPECT_EQ(zero.s().entryText, "") << "the zero text leaves an empty entry";
}

TEST(Dial, BoundsAreExclusive) {
    // Inside edges hit, the bounds themselves and the gaps miss.
    const struct {
        int x, y;
        bool hits;
        Radix radix;
    } probes[] = {
        {1, 26, true, Radix::Hex},   {17, 64, true, Radix::Hex},  {18, 40, false, Radix::Hex},
        {0, 40, false, Radix::Hex},  {9, 25, false, Radix::Hex},  {21, 1, true, Radix::Dec},
        {49, 17, true, Radix::Dec},  {20, 9, false, Radix::Dec},  {35, 18, false, Radix::Dec},
        {61, 1, true, Radix::Oct},   {89, 29, true, Radix::Oct},  {90, 10, false, Radix::Oct},
        {79, 36, true, Radix::Bin},  {95, 69, true, Radix::Bin},  {96, 50, false, Radix::Bin},
        {85, 35, false, Radix::Bin}, {19, 10, false, Radix::Hex}, {55, 50, false, Radix::Hex},
    };
    for (const auto& p : probes) {
        ScientificRig rig;
        // Start from another base than the probe's, so that a hit shows.
        rig.keys(p.radix == Radix::Hex ? "dial:bin" : "dial:hex");
        const Radix before = rig.s().radixMode;
        rig.calc.dialClick(MouseButton::Left, p.x, p.y);
        EXPECT_EQ(rig.s().radixMode, p.hits ? p.radix : before) << p.x << "," << p.y;
    }
}

TEST(Dial, MissOnlyResetsTheFormulaLineWhenSomethingIsShown) {
    ScientificRig rig;
    rig.keys("k5 kadd k3");
    ASSERT_NE(rig.face.formulaLine(), kDefaultBanner);
    rig.calc.dialClick(MouseButton::Left, 55, 50);
    EXPECT_EQ(rig.face.formulaLine(), kDefaultBanner);
    EXPECT_EQ(rig.s().entryText, "3");
    EXPECT_EQ(rig.s().pendingOp, PendingOp::Add);
}

TEST(Dial, OnlyTheLeftButtonActs) {
    ScientificRig rig;
    rig.keys("k5");
    rig.calc.dialClick(MouseButton::Right, 9, 45);
    rig.calc.dialClick(MouseButton::Middle, 9, 45);
    EXPECT_EQ(rig.s().radixMode, Radix::Dec);
    EXPECT_EQ(rig.face.display(), "5");
}

TEST(Dial, ErrorTextSwitchesCleanlyAndShowsZero) {
    for (const char* base : {"dial:hex", "dial:oct", "dial:bin"}) {
        ScientificRig rig;
        rig.keys(std::string("k2 ksin:r ") + base);
        EXPECT_NE(rig.s().radixMode, Radix::Dec) << base;
        EXPECT_EQ(rig.s().entryRadix, rig.s().radixMode) << base;
        EXPECT_EQ(rig.face.display(), "0.") << base;
        EXPECT_EQ(rig.s().entryText, "") << base;
    }
    ScientificRig back;
    back.keys("dial:oct");
    back.calc.errorPath();
    back.keys("dial:dec");
    EXPECT_EQ(back.s().radixMode, Radix::Dec);
    EXPECT_EQ(back.face.display(), "0.");
    EXPECT_EQ(back.s().displayValue, 0);
}

TEST(Dial, BeyondSixtyFourBitsStillConverts) {
    ScientificRig rig;
    rig.keys("k1 k0 k0 k0 k0 k0 k0 k0 k0 k0 k0 kpf dial:hex");  // 10^20
    EXPECT_EQ(rig.s().radixMode, Radix::Hex);
    EXPECT_NE(rig.face.display(), "......");
}

// --- the complement key ---

struct ComplementCase {
    const char* keys;
    const char* entry;
};

class Complement : public ::testing::TestWithParam<ComplementCase> {};

TEST_P(Complement, GivesTheWordComplement) {
    ScientificRig rig;
    rig.keys(GetParam().keys);
    EXPECT_EQ(rig.s().entryText, GetParam().entry);
    EXPECT_EQ(rig.face.display(), std::string(GetParam().entry).substr(0, 14));
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, Complement,
    ::testing::Values(ComplementCase{"k5 knot", "-6"}, ComplementCase{"k2 kp k5 knot", "-3"},
                      ComplementCase{"k3 kp k5 knot", "-5"}, ComplementCase{"knot", "-1"},
                      ComplementCase{"k5 kzf knot", "4"},
                      // only the low 32 bits: 2^32 + 5 complements like 5
                      ComplementCase{"k4 k2 k9 k4 k9 k6 k7 k3 k0 k1 knot", "-6"},
                      ComplementCase{"k2 k1 k4 k7 k4 k8 k3 k6 k4 k8 knot", "2147483647"}));

INSTANTIATE_TEST_SUITE_P(
    OtherBases, Complement,
    ::testing::Values(ComplementCase{"dial:hex k5 knot", "3FFA"},
                      ComplementCase{"dial:bin k1 k0 k1 knot", "11111111111010"},
                      ComplementCase{"dial:oct k5 knot", "37772"},
                      ComplementCase{"dial:hex knot", "3FFF"},  // zero
                      ComplementCase{"dial:hex k3 kf kf kf knot", "0."},
                      ComplementCase{"dial:hex k1 k0 k0 k0 k0 knot", "FFFF"},
                      // low 32 bits negative as a signed number: 2^32 - 1 - x
                      ComplementCase{"dial:hex k8 k0 k0 k0 k0 k0 k0 k0 knot", "7FFFFFFF"},
                      ComplementCase{"dial:hex kf kf kf kf kf kf kf kf knot", "0."},
                      ComplementCase{"dial:hex k1 k0 k0 k0 k0 k0 k0 k0 k5 knot", "3FFA"}));

TEST(ComplementKey, DropsThePendingOperationAndResetsTheFormulaLine) {
    ScientificRig rig;
    rig.keys("k5 kadd k3 knot");
    EXPECT_EQ(rig.s().pendingOp, PendingOp::None);
    EXPECT_EQ(rig.s().entryText, "-4");
    EXPECT_EQ(rig.s().operandText, "5");
}

TEST(ComplementKey, ErrorTextOnlyResetsTheFormulaLine) {
    for (const char* base : {"dial:dec", "dial:hex", "dial:oct", "dial:bin"}) {
        ScientificRig rig;
        rig.keys(std::string(base) + " k1 kadd k1");
        rig.calc.errorPath();
        rig.keys("knot");
        EXPECT_EQ(rig.face.display(), "......") << base;
        EXPECT_EQ(rig.s().entryText, "") << base;
        EXPECT_EQ(rig.s().pendingOp, PendingOp::Add) << base;
        EXPECT_EQ(rig.face.formulaLine(), kDefaultBanner) << base;
    }
}

TEST(ComplementKey, OnlyTheLeftButtonActs) {
    ScientificRig rig;
    rig.keys("k5 knot:r knot:m");
    EXPECT_EQ(rig.s().entryText, "5");
}

}  // namespace
}  // namespace orv
