// The fourteen cells of the display: a long text loses digits, never size.
#include "engine/display_cells.h"

#include <gtest/gtest.h>

#include "calculator_rig.h"

namespace orv {
namespace {

TEST(DisplayCells, EachKindOfLongText) {
    const struct {
        const char* text;
        const char* cells;
    } cases[] = {
        // fits: shown whole
        {"12345678901234", "12345678901234"},
        {"-1.5E-7", "-1.5E-7"},
        {"......", "......"},
        // digits before the point fit: the fraction is cut
        {"0.333333333333333", "0.333333333333"},
        {"3.1415926535897932384626433832795", "3.141592653589"},
        {"12345678901234.5", "12345678901234"},
        {"1,234,567.123456789", "1,234,567.1234"},
        // exponent form: the mantissa gives way to the exponent
        {"1.97926189010501E4930", "1.9792618E4930"},
        {"9.22337203685478E18", "9.223372036E18"},
        {"-9.22337203685478E18", "-9.22337203E18"},
        {"1.23456789012345E-20", "1.23456789E-20"},
        {"1234567891.2345E18", "1234567891E18"},  // a point left last goes too
        // an integer part that does not fit: the value's exponent form
        {"1082152022374638", "1.082152022E15"},
        {"-1082152022374638", "-1.08215202E15"},
        {"9460500000000000", "9.4605E15"},
        {"123456789012345.5", "1.23456789E14"},
        {"-12345678901234.5", "-1.23456789E13"},
        {"999999999999999999", "9.999999999E17"},  // cut, not rounded up
        // separators go first when the integer part does not fit
        {"1,234,567,890,123.5", "1234567890123."},
        {"12,345,678,901,234", "12345678901234"},
        {"1,082,152,022,374,638", "1.082152022E15"},
        {"-1,082,152,022,374,638", "-1.08215202E15"},
    };
    for (const auto& c : cases) EXPECT_EQ(displayCellText(c.text, true), c.cells) << c.text;
}

TEST(DisplayCells, OtherRadixesAreCutAtTheRight) {
    // In hexadecimal "E" is a digit, not an exponent.
    EXPECT_EQ(displayCellText("FFFFFFFFFFFFFE18", false), "FFFFFFFFFFFFFE");
    EXPECT_EQ(displayCellText("1111111111111111", false), "11111111111111");
    EXPECT_EQ(displayCellText("777", false), "777");
}

struct CellCase {
    const char* keys;
    const char* cells;
    const char* shown;
    bool negative;
};

class LongResults : public ::testing::TestWithParam<CellCase> {};

// The cells change; the lamp, the shown text, the tooltip and the flags do not.
TEST_P(LongResults, KeepTheirSizeInTheCells) {
    testing::ScientificRig rig;
    rig.keys(GetParam().keys);
    EXPECT_EQ(rig.face.display(), GetParam().cells);
    EXPECT_EQ(rig.s().shownText, GetParam().shown);
    EXPECT_TRUE(rig.face.lamp(Lamp::ErrorOn));
    EXPECT_EQ(rig.s().shownNegative, GetParam().negative);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LongResults,
    ::testing::Values(CellCase{"k1 k2 k3 k4 k5 k6 k7 k8 ksum k8 k7 k6 k5 k4 k3 k2 k1 kdy",
                               "1.082152022E15", "1082152022374638", false},
                      CellCase{"k1 k2 k3 k4 k5 k6 k7 k8 kzf ksum k8 k7 k6 k5 k4 k3 k2 k1 kdy",
                               "-1.08215202E15", "-1082152022374638", true},
                      CellCase{"k1 k7 k5 k4 kjc", "1.9792618E4930", "1.97926189010501E4930", false},
                      CellCase{"k1 k_shl k6 k3 kdy", "-9.22337203E18", "-9.22337203685478E18",
                               true},
                      CellCase{"k1 kdiv k3 kdy", "0.333333333333", "0.333333333333333", false}));

TEST(LongResults, TooltipAndFlagsFollowTheWholeText) {
    testing::ScientificRig rig;
    rig.keys("k1 k7 kjc");  // 355687428096000
    EXPECT_EQ(rig.face.display(), "3.55687428E14");
    EXPECT_EQ(rig.face.tooltip(), "355,687,428,096,000");
    // The point is in the cells only: the text has none in its first 14.
    EXPECT_FALSE(rig.s().pointEntered);
    rig.keys("c k1 k7 k5 k4 kjc");
    EXPECT_TRUE(rig.s().pointEntered);
}

TEST(LongResults, SeparatorsGoFirst) {
    testing::ScientificRig rig;
    rig.settings().separators = true;
    rig.keys("k1 k2 k3 k4 k5 k6 k7 ksum k1 k0 k0 k0 k0 k0 k0 kadd k8 k9 k0 k1 k2 k3 kp k5 kdy");
    EXPECT_EQ(rig.face.display(), "1234567890123.");
    EXPECT_EQ(rig.s().shownText, "1234567890123.5");
    rig.keys("ksum k1 k0 k0 k0 kdy");
    EXPECT_EQ(rig.face.display(), "1.23456789E15");
}

}  // namespace
}  // namespace orv
