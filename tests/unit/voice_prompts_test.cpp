// Which prompt codes the keys speak, the equals key's read-out with its
// pauses, voice off, and keys that run inside the read-out's pauses.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "calculator_rig.h"
#include "engine/calculator.h"
#include "headless/headless_face.h"
#include "headless/key_script.h"

namespace orv {
namespace {

using Codes = std::vector<std::string>;
using Pauses = std::vector<int>;

// The headless face, plus one action run right after a chosen pause, so a key
// can be pressed at a precise moment of the read-out (the face's own queue
// empties in the first pause).
class TimedFace : public HeadlessFace {
public:
    // Runs `action` after the `nth` pause from now (1 = the next one).
    void afterPause(int nth, std::function<void()> action) {
        pausesToGo_ = nth;
        action_ = std::move(action);
    }
    void pause(int ms, bool runEvents) override {
        HeadlessFace::pause(ms, runEvents);
        if (pausesToGo_ > 0 && --pausesToGo_ == 0) action_();
    }

private:
    int pausesToGo_ = 0;
    std::function<void()> action_;
};

// Voice on unless asked otherwise, degrees.
struct VoiceRig : testing::BasicRig<TimedFace> {
    explicit VoiceRig(bool voice = true) : BasicRig(true, voice) {}
};

std::string repeated(const std::string& key, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += key + " ";
    return script;
}

// --- What each key speaks ---------------------------------------------------

struct SpokenCase {
    const char* name;
    std::string setup;  // pressed before recording starts
    std::string keys;
    Codes spoken;
};

std::ostream& operator<<(std::ostream& out, const SpokenCase& c) {
    return out << c.name;
}

class KeyPrompts : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(KeyPrompts, SpeakExactlyTheseCodes) {
    VoiceRig rig;
    rig.keys(GetParam().setup);
    rig.face.clearEvents();
    rig.keys(GetParam().keys);
    EXPECT_EQ(rig.spoken(), GetParam().spoken) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Voice, KeyPrompts,
    ::testing::Values(
        // Digits speak only when the entry accepts them.
        SpokenCase{"Digits",
                   "",
                   "k1 k2 k3 k4 k5 k6 k7 k8 k9 k0",
                   {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}},
        SpokenCase{"LeadingZeroRefused", "", "k0 k0 k5 k0", {"5", "0"}},
        SpokenCase{"FifteenthDigitRefused", "", repeated("k7", 15), Codes(14, "7")},
        SpokenCase{"BinaryRefusesTwoToNine", "dial:bin", "k2 k1 k9 k0", {"1", "0"}},
        SpokenCase{"OctalRefusesEight", "dial:oct", "k8 k7", {"7"}},
        SpokenCase{"SecondPointRefused", "", "kp k5 kp", {".", "5"}},
        SpokenCase{"PointOutsideDecimalRefused", "dial:hex", "kp", {}},
        // The sign speaks when it adds a minus, never when it removes one.
        SpokenCase{"SignAddsRemovesAdds", "", "k5 kzf kzf kzf", {"5", "-", "-"}},
        SpokenCase{"SignOnZeroDoesNothing", "", "kzf k0 kzf", {}},
        SpokenCase{"SignNegatesResult", "k2 kadd k7 kdy", "kzf kzf", {"-"}},
        SpokenCase{"SignIgnoresOperandWhileAdding", "k2 kadd", "kzf", {}},
        SpokenCase{"Operators",
                   "",
                   "k1 kadd k2 ksub k3 ksum k4 kdiv k5",
                   {"1", "+", "2", "_", "3", "*", "4", "/", "5"}},
        SpokenCase{"OperatorReplaced", "", "k5 kadd ksum", {"5", "+", "*"}},
        SpokenCase{"ClearEntryAndClear", "", "k5 ce k6 c", {"5", "ce", "6", "c"}},
        // Keys without a prompt.
        SpokenCase{"HexLetters", "dial:hex", "ka kb kc kd ke kf k1", {"1"}},
        SpokenCase{"Backspace", "", "k1 k2 k3 tg tg", {"1", "2", "3"}},
        SpokenCase{"Memory", "", "k5 ms madd msub msum mdiv mr mc", {"5"}},
        SpokenCase{"LogicShiftPower",
                   "",
                   "k6 kmod k4 kor k3 kand k2 kxor k1 k_shl k1 k_shr k1 k_shl:r k_shr:r "
                   "kycf k2 kycf:r k2",
                   {"6", "4", "3", "2", "1", "1", "1", "2", "2"}},
        SpokenCase{"FunctionsOnSuccessAngleComplement",
                   "",
                   "k9 kpf:r ksin kds kint pi klog jd_hd knot",
                   {"9"}},
        SpokenCase{"Dial", "", "dial:hex dial:oct dial:bin dial:dec", {}},
        // The error prompt.
        SpokenCase{"FunctionFails", "", "k4 kzf kpf:r", {"4", "-", "se"}},
        SpokenCase{"SquareRefused", repeated("k9", 14), "kpf", {"se"}},
        SpokenCase{"PowerFailsAtEquals",
                   "",
                   "k0 kycf k1 kzf kdy",
                   {"1", "-", "se", "=", ".", ".", ".", ".", ".", "."}},
        SpokenCase{"DivisionByZeroInChain",
                   "",
                   "k1 kadd k5 kdiv k0 kadd",
                   {"1", "+", "5", "/", "0", "se", "+"}},
        SpokenCase{"DivisionByZeroSilencesEquals", "k5 kdiv k0", "kdy kdy", {"se"}}),
    [](const ::testing::TestParamInfo<SpokenCase>& info) { return info.param.name; });

// --- The read-out after equals ----------------------------------------------

struct ReadOutCase {
    const char* name;
    std::string setup;
    Codes spoken;  // from the equals key on
    Pauses pauses;
    std::string shown;  // what the display draws
    const char* precision = "-1";
    bool separators = false;
};

std::ostream& operator<<(std::ostream& out, const ReadOutCase& c) {
    return out << c.name;
}

class ReadOut : public ::testing::TestWithParam<ReadOutCase> {};

TEST_P(ReadOut, SpeaksShownTextWithItsPauses) {
    const ReadOutCase& c = GetParam();
    VoiceRig rig;
    rig.settings().precision = c.precision;
    rig.settings().separators = c.separators;
    rig.keys(c.setup);
    rig.face.clearEvents();
    rig.keys("kdy");
    EXPECT_EQ(rig.face.display(), c.shown);
    EXPECT_EQ(rig.spoken(), c.spoken);
    EXPECT_EQ(rig.pauses(), c.pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Voice, ReadOut,
    ::testing::Values(
        ReadOutCase{"NegativeDecimal",
                    "k2 ksub k1 k4 kp k5",
                    {"=", "-", "1", "2", ".", "5"},
                    {420, 280, 280, 280, 280, 280},
                    "-12.5"},
        // "E" has no prompt: skipped, but its pause is kept.
        ReadOutCase{"ExponentLetterSilentButTimed",
                    "k1 k0 kycf k2 k0",
                    {"=", "1", "2", "0"},
                    {420, 280, 280, 280, 280},
                    "1E20"},
        ReadOutCase{"HexSpeaksOnlyEquals", "dial:hex ka kadd k1", {"="}, {420}, "B"},
        ReadOutCase{"ErrorTextReadAsPoints",
                    "k2 kycf:r k0",
                    {"se", "=", ".", ".", ".", ".", ".", "."},
                    {420, 280, 280, 280, 280, 280, 280},
                    "......"},
        ReadOutCase{"RepeatedEqualsReadsAgain", "k2 kadd k7 kdy", {"=", "9"}, {420, 280}, "9"},
        // The read-out follows the shown text: rounded by the precision, and
        // without the separators the display adds.
        ReadOutCase{"RoundedByPrecision",
                    "k1 kdiv k3",
                    {"=", "0", ".", "3", "3"},
                    {420, 280, 280, 280, 280},
                    "0.33",
                    "2"},
        ReadOutCase{"WithoutSeparators",
                    "k1 k2 k3 k4 kadd k0",
                    {"=", "1", "2", "3", "4"},
                    {420, 280, 280, 280, 280},
                    "1,234",
                    "-1",
                    true}),
    [](const ::testing::TestParamInfo<ReadOutCase>& info) { return info.param.name; });

// --- Voice off --------------------------------------------------------------

TEST(VoiceOff, NothingSpokenAndEqualsDoesNotWait) {
    VoiceRig rig(false);
    rig.keys("k1 k2 kzf kp k5 kadd k0 kdy");
    EXPECT_EQ(rig.face.display(), "-12.5");
    rig.keys("k4 kzf kpf:r k0 kycf k1 kzf kdy");
    EXPECT_EQ(rig.face.display(), "......");
    rig.keys("k5 kdiv k0 kdy");
    EXPECT_EQ(rig.face.formulaLine(), kDivisionByZeroMessage);
    rig.keys("k2 kzf kzf tg c k1 ce ms mr kdy");
    EXPECT_EQ(rig.face.display(), "0");
    EXPECT_TRUE(rig.spoken().empty());
    EXPECT_TRUE(rig.pauses().empty());
}

TEST(VoiceOff, VoiceKeySilencesTheNextKey) {
    VoiceRig rig;
    rig.keys("k5 voice k6 voice k7");
    EXPECT_EQ(rig.spoken(), (Codes{"5", "7"}));
}

// --- Keys pressed during the read-out -----------------------------------------

TEST(ReadOutReentry, KeysInsideTheReadOutSpeakBetweenItsCodes) {
    VoiceRig rig;
    rig.keys("k5 kadd k7");
    rig.face.clearEvents();
    // After the pause that follows "1" of the result 12.
    rig.face.afterPause(2, [&] { rig.keys("k3 k4 k5"); });
    rig.keys("kdy");
    // The read-out keeps its two characters but takes each from the display
    // as it is then: the second character is now the 4 of 345.
    EXPECT_EQ(rig.spoken(), (Codes{"=", "1", "3", "4", "5", "4"}));
    EXPECT_EQ(rig.pauses(), (Pauses{420, 280, 280}));
    EXPECT_EQ(rig.face.display(), "345");
}

TEST(ReadOutReentry, VoiceOffDuringEqualsPauseSkipsTheReadOut) {
    VoiceRig rig;
    rig.keys("k5 kadd k7");
    rig.face.clearEvents();
    rig.face.afterPause(1, [&] { rig.keys("voice"); });
    rig.keys("kdy");
    EXPECT_FALSE(rig.s().voiceOn);
    EXPECT_EQ(rig.spoken(), (Codes{"="}));
    EXPECT_EQ(rig.pauses(), (Pauses{420}));
    // The formula line is still prepared for chaining from the result.
    EXPECT_EQ(rig.s().formulaText, "输入:12");
}

TEST(ReadOutReentry, VoiceOffMidReadOutSilencesTheRest) {
    VoiceRig rig;
    rig.keys("k1 k2 k3 kadd k0");
    rig.face.clearEvents();
    rig.face.afterPause(2, [&] { rig.keys("voice"); });
    rig.keys("kdy");
    EXPECT_EQ(rig.spoken(), (Codes{"=", "1"}));
}

}  // namespace
}  // namespace orv
