// Start-up reading of the settings and the settings controls' writers: what
// each loaded value does to the calculator, and what is stored straight back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calculator_rig.h"
#include "settings/setup_keys.h"

namespace orv {
namespace {

using testing::ScientificRig;
using Setting = std::pair<std::string, std::string>;
using Writes = std::vector<Setting>;

// The values a file with these keys gives (the snapshot keeps keys in lower case).
setup::SetupValues valuesOf(const std::map<std::string, std::string>& file) {
    std::map<std::string, std::string> lowered;
    for (const auto& [key, value] : file) {
        std::string lower = key;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        lowered[lower] = value;
    }
    return setup::readSetup(SetupSnapshot(std::move(lowered)));
}

TEST(SetupLoad, FirstStartStoresTheFourKeysAndStartsWithTheDefaults) {
    ScientificRig rig;
    rig.calc.loadSetup(valuesOf({}));
    EXPECT_EQ(rig.face.settingsWritten(), (Writes{{"Device_AutoCopyTo", "0"},
                                                  {"Device_find_windows", "1"},
                                                  {"Device_gs1600", ""},
                                                  {"Device_gs1600", "1600"},
                                                  {"Device_point", ""},
                                                  {"Device_point", "-1"}}));
    const CalcSettings& s = rig.calc.settings();
    EXPECT_TRUE(rig.s().voiceOn);
    EXPECT_TRUE(rig.face.lamp(Lamp::SoundOn));
    EXPECT_TRUE(rig.s().angleDegrees);
    EXPECT_TRUE(rig.face.lamp(Lamp::AngleJd));
    EXPECT_FALSE(rig.face.lamp(Lamp::AngleHd));
    EXPECT_FALSE(rig.s().autoOutputOn);
    EXPECT_EQ(s.precision, "-1");
    EXPECT_FALSE(s.separators);
    EXPECT_TRUE(s.ignoreTopmost);
    EXPECT_EQ(s.captureMode, CaptureMode::Sum);
    EXPECT_EQ(s.outputType, 1);
    EXPECT_EQ(s.taxBase, "1600");
    EXPECT_EQ(s.taxDeductions, "");
}

TEST(SetupLoad, ValuesThatDifferFromTheControlsAtCreationAreStoredAgain) {
    struct Case {
        std::map<std::string, std::string> file;
        Writes writes;
    };
    const std::vector<Case> cases = {
        // What a first start leaves: only the box that starts unchecked is stored again.
        {{{"Device_AutoCopyTo", "0"},
          {"Device_find_windows", "1"},
          {"Device_gs1600", "1600"},
          {"Device_point", "-1"}},
         {{"Device_find_windows", "1"}}},
        {{{"Device_AutoCopyTo", "1"},
          {"Device_1000", "1"},
          {"Device_input_bds", "5"},
          {"Device_input_space", "1"},
          {"Device_input_enter", "1"},
          {"Device_input_clip", "1"},
          {"Device_input_autoclip", "1"},
          {"Device_find_windows", "0"},
          {"Device_gs1600", "3500"},
          {"Device_gs_0", "200"},
          {"Device_capture", "3"},
          {"Device_output_type", "2"},
          {"Device_point", "7"}},
         {{"Device_1000", "1"},
          {"Device_input_bds", "1"},
          {"Device_input_space", "1"},
          {"Device_input_enter", "1"},
          {"Device_input_clip", "1"},
          {"Device_input_autoclip", "1"},
          {"Device_gs1600", "3500"},
          {"Device_gs_0", "200"},
          {"Device_capture", "3"},
          {"Device_output_type", "2"},
          {"Device_point", "7"}}},
        // Out of range or not a number: the control keeps its state, nothing is stored.
        {{{"Device_AutoCopyTo", "x"},
          {"Device_find_windows", "abc"},
          {"Device_capture", "9"},
          {"Device_output_type", "3"},
          {"Device_gs1600", "1600"},
          {"Device_point", "99"}},
         {{"Device_find_windows", "1"}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        ScientificRig rig;
        rig.calc.loadSetup(valuesOf(cases[i].file));
        EXPECT_EQ(rig.face.settingsWritten(), cases[i].writes) << "case " << i;
    }
}

TEST(SetupLoad, LoadedValuesReachTheCalculator) {
    ScientificRig rig;
    rig.calc.loadSetup(valuesOf({{"Device_AutoCopyTo", "1"},
                                 {"Device_1000", "1"},
                                 {"Device_input_bds", "1"},
                                 {"Device_input_space", "1"},
                                 {"Device_input_enter", "1"},
                                 {"Device_input_clip", "1"},
                                 {"Device_input_autoclip", "1"},
                                 {"Device_find_windows", "0"},
                                 {"Device_sound", "0"},
                                 {"Device_angle", "0"},
                                 {"Device_gs1600", "3500"},
                                 {"Device_gs_0", "200"},
                                 {"Device_capture", "4"},
                                 {"Device_output_type", "2"},
                                 {"Device_point", "2"}}));
    const CalcSettings& s = rig.calc.settings();
    EXPECT_TRUE(rig.s().autoOutputOn);
    EXPECT_EQ(s.outputForm, OutputForm::N8);
    EXPECT_TRUE(s.separators && s.withFormula && s.endWithSpace && s.pressEnter && s.copyOutput &&
                s.copyShown);
    EXPECT_FALSE(s.ignoreTopmost);
    EXPECT_FALSE(rig.s().voiceOn);
    EXPECT_FALSE(rig.face.lamp(Lamp::SoundOn));
    EXPECT_FALSE(rig.s().angleDegrees);
    EXPECT_TRUE(rig.face.lamp(Lamp::AngleHd));
    EXPECT_FALSE(rig.face.lamp(Lamp::AngleJd));
    EXPECT_EQ(s.taxBase, "3500");
    EXPECT_EQ(s.taxDeductions, "200");
    EXPECT_EQ(s.captureMode, CaptureMode::Quotient);
    EXPECT_EQ(s.outputType, 2);
    EXPECT_EQ(s.precision, "2");
    // Precision and separators act on the next number shown.
    rig.keys("k1 k2 k3 k4 k5 kp k6 k7 k8 kdy");
    EXPECT_EQ(rig.face.display(), "12,345.68");
}

TEST(SetupLoad, UnwritableFileWarnsOnceAtStartThenForEachWriteUntilSilenced) {
    ScientificRig rig;
    rig.face.failSettingWrites(true);
    rig.face.answerBoxesWith(BoxAnswer::Yes);
    rig.calc.loadSetup(valuesOf({}));
    // Six refused writes, one warning and its question for all of them.
    EXPECT_EQ(
        rig.face.events().boxes,
        (std::vector<std::string>{"软件参数设置失败!\n\r错误产生原因可能是系统操作员权限不足!",
                                  "是否继续提示该警告信息!"}));
    EXPECT_EQ(rig.calc.settings().precision, "-1") << "the values are in effect all the same";
    EXPECT_EQ(rig.calc.settings().taxBase, "1600");

    // Each later change warns on its own: the reading's quiet is over.
    rig.face.clearEvents();
    rig.calc.CheckBoxClick(3, true);
    rig.calc.CheckBoxClick(4, true);
    EXPECT_EQ(rig.face.events().boxes.size(), 4u);
    // A second reading (a new start) warns once again.
    rig.face.clearEvents();
    rig.calc.loadSetup(valuesOf({}));
    EXPECT_EQ(rig.face.events().boxes.size(), 2u);

    rig.face.clearEvents();
    rig.face.answerBoxesWith(BoxAnswer::No);
    EXPECT_TRUE(rig.calc.CheckBoxClick(1, true));
    EXPECT_EQ(
        rig.face.events().boxes,
        (std::vector<std::string>{"软件参数设置失败!\n\r错误产生原因可能是系统操作员权限不足!",
                                  "是否继续提示该警告信息!"}));
    EXPECT_TRUE(rig.calc.settings().separators);
    rig.calc.RadioButtonClick(2);
    rig.calc.Edit1Change("3");
    EXPECT_EQ(rig.face.events().boxes.size(), 2u) << "silenced for the rest of the run";
    EXPECT_EQ(rig.calc.settings().captureMode, CaptureMode::Difference);
    EXPECT_EQ(rig.calc.settings().precision, "3");
}

TEST(SettingsControls, EachWriterStoresItsKey) {
    struct Case {
        void (*change)(Calculator&);
        Setting written;
        bool (*inEffect)(const Calculator&);
    };
    const std::vector<Case> cases = {
        {[](Calculator& c) { c.CheckBoxClick(1, true); },
         {"Device_1000", "1"},
         [](const Calculator& c) { return c.settings().separators; }},
        {[](Calculator& c) { c.CheckBoxClick(3, true); },
         {"Device_input_bds", "1"},
         [](const Calculator& c) { return c.settings().withFormula; }},
        {[](Calculator& c) { c.CheckBoxClick(4, true); },
         {"Device_input_space", "1"},
         [](const Calculator& c) { return c.settings().endWithSpace; }},
        {[](Calculator& c) { c.CheckBoxClick(5, true); },
         {"Device_input_enter", "1"},
         [](const Calculator& c) { return c.settings().pressEnter; }},
        {[](Calculator& c) { c.CheckBoxClick(6, true); },
         {"Device_input_clip", "1"},
         [](const Calculator& c) { return c.settings().copyOutput; }},
        {[](Calculator& c) { c.CheckBoxClick(7, true); },
         {"Device_input_autoclip", "1"},
         [](const Calculator& c) { return c.settings().copyShown; }},
        {[](Calculator& c) { c.CheckBoxClick(8, false); },
         {"Device_find_windows", "0"},
         [](const Calculator& c) { return !c.settings().ignoreTopmost; }},
        {[](Calculator& c) { c.RadioButtonClick(4); },
         {"Device_capture", "4"},
         [](const Calculator& c) { return c.settings().captureMode == CaptureMode::Quotient; }},
        {[](Calculator& c) { c.RadioButtonClick(7); },
         {"Device_output_type", "2"},
         [](const Calculator& c) { return c.settings().outputType == 2; }},
        {[](Calculator& c) { c.Edit1Change("15"); },
         {"Device_point", "15"},
         [](const Calculator& c) { return c.settings().precision == "15"; }},
        {[](Calculator& c) { c.LabeledEdit2Change("5000"); },
         {"Device_gs1600", "5000"},
         [](const Calculator& c) { return c.settings().taxBase == "5000"; }},
        {[](Calculator& c) { c.LabeledEdit5Change("1\n[x]"); },
         {"Device_gs_0", "1\n[x]"},
         [](const Calculator& c) { return c.settings().taxDeductions == "1\n[x]"; }},
    };
    for (const Case& c : cases) {
        ScientificRig rig;
        c.change(rig.calc);
        EXPECT_EQ(rig.face.settingsWritten(), Writes{c.written}) << c.written.first;
        EXPECT_TRUE(c.inEffect(rig.calc)) << c.written.first;
    }
    ScientificRig rig;
    EXPECT_FALSE(rig.calc.CheckBoxClick(2, true)) << "stay-on-top is not stored";
    EXPECT_FALSE(rig.calc.RadioButtonClick(6));
    EXPECT_TRUE(rig.face.settingsWritten().empty());
}

}  // namespace
}  // namespace orv
