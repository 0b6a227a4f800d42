// The voice key and the display menu's output switch and output forms.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculator_rig.h"

namespace orv {
namespace {

using testing::ScientificRig;
using Setting = std::pair<std::string, std::string>;

TEST(VoiceKey, TogglesVoiceAndLampAndStoresIt) {
    ScientificRig rig(/*degrees=*/true, /*voice=*/true);
    ASSERT_TRUE(rig.face.lamp(Lamp::SoundOn));
    rig.keys("voice k5");
    EXPECT_FALSE(rig.s().voiceOn);
    EXPECT_FALSE(rig.face.lamp(Lamp::SoundOn));
    EXPECT_TRUE(rig.spoken().empty()) << "the key after it is silent";
    rig.keys("voice k6");
    EXPECT_TRUE(rig.s().voiceOn);
    EXPECT_TRUE(rig.face.lamp(Lamp::SoundOn));
    EXPECT_EQ(rig.spoken(), std::vector<std::string>{"6"});
    EXPECT_EQ(rig.face.settingsWritten(),
              (std::vector<Setting>{{"Device_sound", "0"}, {"Device_sound", "1"}}));
}

TEST(VoiceKey, OtherButtonsDoNothing) {
    ScientificRig rig(/*degrees=*/true, /*voice=*/true);
    rig.keys("voice:r voice:m");
    EXPECT_TRUE(rig.s().voiceOn);
    EXPECT_TRUE(rig.face.settingsWritten().empty());
}

TEST(VoiceKey, FailedWriteKeepsTheToggleAndWarns) {
    ScientificRig rig(/*degrees=*/true, /*voice=*/false);
    rig.face.failSettingWrites(true);
    rig.keys("voice");
    EXPECT_TRUE(rig.s().voiceOn);
    EXPECT_EQ(rig.face.events().boxes.size(), 2u);
    EXPECT_TRUE(rig.spoken().empty()) << "the key itself plays nothing";
}

TEST(OutputSwitch, TogglesAndStoresTextOneOrZero) {
    ScientificRig rig;
    rig.keys("k5 N3");
    EXPECT_TRUE(rig.s().autoOutputOn);
    rig.keys("N3");
    EXPECT_FALSE(rig.s().autoOutputOn);
    EXPECT_EQ(rig.face.settingsWritten(),
              (std::vector<Setting>{{"Device_AutoCopyTo", "1"}, {"Device_AutoCopyTo", "0"}}));
    EXPECT_EQ(rig.face.display(), "5");
}

TEST(OutputForms, ChooseTheFormOnlyWhileOutputIsOn) {
    ScientificRig rig;
    rig.keys("k5 N15");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::ArabicDigits)
        << "disabled while output is off";
    rig.keys("N3 N15");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::ChineseCapitals);
    rig.keys("N4");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::RmbCapitals);
    rig.keys("N5");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::RmbDigits);
    rig.keys("N3 N8");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::RmbDigits) << "kept while output is off";
    rig.keys("N3");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::RmbDigits);
    rig.keys("N8");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::ArabicDigits);
    EXPECT_EQ(rig.face.display(), "5");
    EXPECT_TRUE(rig.face.events().sent.empty());
    EXPECT_EQ(rig.face.settingsWritten().size(), 3u) << "only the switch is stored";
}

}  // namespace
}  // namespace orv
