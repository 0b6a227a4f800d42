// The angle key: the mode flip, the conversion of the shown number, the
// indicators, and the stored setting.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculator_rig.h"

namespace orv {
namespace {

using testing::ScientificRig;
using Setting = std::pair<std::string, std::string>;

TEST(AngleKey, RadiansToDegreesAndBack) {
    ScientificRig rig(/*degrees=*/false);
    rig.keys("k1 jd_hd");
    EXPECT_TRUE(rig.s().angleDegrees);
    EXPECT_EQ(rig.s().entryText, "57.295779513082321");
    EXPECT_EQ(rig.face.display(), "57.29577951308");
    EXPECT_TRUE(rig.face.lamp(Lamp::AngleJd));
    EXPECT_FALSE(rig.face.lamp(Lamp::AngleHd));
    rig.keys("jd_hd");
    EXPECT_FALSE(rig.s().angleDegrees);
    EXPECT_EQ(rig.s().entryText, "1");
    EXPECT_FALSE(rig.face.lamp(Lamp::AngleJd));
    EXPECT_TRUE(rig.face.lamp(Lamp::AngleHd));
    EXPECT_EQ(rig.face.settingsWritten(),
              (std::vector<Setting>{{"Device_angle", "1"}, {"Device_angle", "0"}}));
}

TEST(AngleKey, DegreesToRadians) {
    ScientificRig rig;
    rig.keys("k1 k8 k0 jd_hd");
    EXPECT_EQ(rig.s().entryText, "3.141592653589793");
    EXPECT_EQ(rig.s().displayValue, 180 * 0.017453292519943295769L);
    rig.keys("c k1 ksin:r");  // radians now: arcsin 1 is pi/2
    EXPECT_EQ(rig.s().entryText, "1.570796326794897");
}

TEST(AngleKey, ErrorTextAndZeroShowZero) {
    for (const char* keys : {"k2 ksin:r jd_hd", "jd_hd"}) {
        ScientificRig rig;
        rig.keys(keys);
        EXPECT_FALSE(rig.s().angleDegrees) << keys;
        EXPECT_EQ(rig.face.display(), "0") << keys;
        EXPECT_EQ(rig.s().entryText, "0") << keys;
    }
}

TEST(AngleKey, OutsideDecimalOnlyStoresTheUnchangedMode) {
    ScientificRig rig;
    rig.keys("dial:hex kf kf");
    rig.keys("jd_hd");
    EXPECT_TRUE(rig.s().angleDegrees);
    EXPECT_FALSE(rig.face.lamp(Lamp::AngleJd));
    EXPECT_FALSE(rig.face.lamp(Lamp::AngleHd));
    EXPECT_EQ(rig.face.display(), "FF");
    EXPECT_EQ(rig.face.settingsWritten(), (std::vector<Setting>{{"Device_angle", "1"}}));
}

TEST(AngleKey, AfterEqualsTheConvertedNumberStartsANewEntry) {
    ScientificRig rig;
    rig.keys("k2 kadd k3 kdy jd_hd");
    EXPECT_FALSE(rig.s().afterEquals);
    EXPECT_EQ(rig.s().operandText, "");
    EXPECT_EQ(rig.s().entryText, "0.087266462599716");
}

TEST(AngleKey, ClearsTheShownNegativeFlag) {
    ScientificRig rig;
    rig.keys("k1 kzf jd_hd");
    EXPECT_EQ(rig.s().entryText, "-0.017453292519943");
    EXPECT_FALSE(rig.s().shownNegative);
}

TEST(AngleKey, RestartsTheFormulaPanelStepsInEveryRadix) {
    ScientificRig rig;
    rig.state().panelInput = "1+2*3";
    rig.state().panelFormula = "1+6";
    rig.keys("dial:bin jd_hd");
    EXPECT_EQ(rig.s().panelFormula, "1+2*3");
}

TEST(AngleKey, OnlyTheLeftButtonActs) {
    ScientificRig rig;
    rig.state().panelInput = "9";
    rig.keys("k1 jd_hd:r jd_hd:m");
    EXPECT_TRUE(rig.s().angleDegrees);
    EXPECT_EQ(rig.s().entryText, "1");
    EXPECT_EQ(rig.s().panelFormula, "");
    EXPECT_TRUE(rig.face.settingsWritten().empty());
}

TEST(AngleKey, OverflowingConversionTakesTheErrorPath) {
    ScientificRig rig(/*degrees=*/false);
    rig.state().displayValue = 1e4931L;
    rig.keys("jd_hd");
    EXPECT_TRUE(rig.s().angleDegrees) << "the mode is switched all the same";
    EXPECT_EQ(rig.face.display(), "......");
    EXPECT_EQ(rig.s().displayValue, 0);
}

TEST(AngleKey, FailedWriteWarnsUntilSilenced) {
    ScientificRig rig;
    rig.face.failSettingWrites(true);
    rig.face.answerBoxesWith(BoxAnswer::Yes);
    rig.keys("jd_hd");
    EXPECT_FALSE(rig.s().angleDegrees) << "the change holds for the run";
    ASSERT_EQ(rig.face.events().boxes.size(), 2u);
    EXPECT_EQ(rig.face.events().boxes[0],
              "软件参数设置失败!\n\r错误产生原因可能是系统操作员权限不足!");
    EXPECT_EQ(rig.face.events().boxes[1], "是否继续提示该警告信息!");

    rig.face.answerBoxesWith(BoxAnswer::No);
    rig.keys("jd_hd");
    EXPECT_EQ(rig.face.events().boxes.size(), 4u);
    EXPECT_FALSE(rig.calc.settings().warnOnSaveFailure);
    rig.keys("jd_hd");
    EXPECT_EQ(rig.face.events().boxes.size(), 4u);
}

}  // namespace
}  // namespace orv
