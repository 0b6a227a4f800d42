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

// The warning names what stopped the write; a refusal by the system keeps
// the wording it always had.
TEST(VoiceKey, TheWarningNamesTheCauseOfTheFailure) {
    const std::pair<WriteFailure, std::string> cases[] = {
        {WriteFailure::NoPermission, "错误产生原因可能是系统操作员权限不足!"},
        {WriteFailure::DiskFull, "错误产生原因: 磁盘空间不足!"},
        {WriteFailure::ReadOnlyFile, "错误产生原因: 设置文件被设为只读!"},
        {WriteFailure::Busy, "错误产生原因: 另一个程序正在写设置文件!"},
    };
    for (const auto& [why, cause] : cases) {
        ScientificRig rig(/*degrees=*/true, /*voice=*/false);
        rig.face.failSettingWrites(why);
        rig.keys("voice");
        ASSERT_EQ(rig.face.events().boxes.size(), 2u);
        EXPECT_EQ(rig.face.events().boxes[0], "软件参数设置失败!\n\r" + cause);
    }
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
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::N8) << "disabled while output is off";
    rig.keys("N3 N15");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::N15);
    rig.keys("N4");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::N4);
    rig.keys("N5");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::N5);
    rig.keys("N3 N8");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::N5) << "kept while output is off";
    rig.keys("N3");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::N5);
    rig.keys("N8");
    EXPECT_EQ(rig.calc.settings().outputForm, OutputForm::N8);
    EXPECT_EQ(rig.face.display(), "5");
    EXPECT_TRUE(rig.face.events().sent.empty());
    EXPECT_EQ(rig.face.settingsWritten().size(), 3u) << "only the switch is stored";
}

}  // namespace
}  // namespace orv
