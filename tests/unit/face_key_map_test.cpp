// The keyboard map as a table: which pictured key a keyboard key works, with
// which button, and what a key-up restores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "face/key_map.h"
#include "face/virtual_key_codes.h"

namespace orv {
namespace {

std::string controls(const std::vector<KeyDownCall>& calls) {
    std::string names;
    for (const KeyDownCall& call : calls)
        names += (names.empty() ? "" : " ") + std::string(call.control);
    return names;
}

std::string controls(const std::vector<std::string_view>& list) {
    std::string names;
    for (std::string_view name : list) names += (names.empty() ? "" : " ") + std::string(name);
    return names;
}

constexpr KeyModifiers kPlain{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr KeyModifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr KeyModifiers kAlt{.alt = true};

struct Row {
    const char* name;
    int code;
    KeyModifiers modifiers;
    bool hex;
    const char* controls;  // space-separated, empty: nothing
    bool rightButton;
};

TEST(KeyMap, KeyDownRows) {
    const Row rows[] = {
        {"digit", vk::digit(7), kPlain, false, "k7", false},
        {"keypad digit", vk::padDigit(3), kPlain, false, "k3", false},
        {"shift+8 is the 8 key", vk::digit(8), kShift, false, "k8", false},
        {"keypad point", vk::kPadPoint, kPlain, false, "kp", false},
        {"equals key adds", vk::kEquals, kPlain, false, "kadd", false},
        {"keypad asterisk", vk::kPadMultiply, kPlain, false, "ksum", false},
        {"enter", vk::kReturn, kPlain, false, "kdy", false},
        {"escape", vk::kEscape, kPlain, false, "c", false},
        {"page down", vk::kPageDown, kPlain, false, "c", false},
        {"end", vk::kEnd, kPlain, false, "ce", false},
        {"backspace", vk::kBackspace, kPlain, false, "tg", false},
        {"backslash", vk::kBackslash, kPlain, false, "kzf", false},
        {"left bracket", vk::kBracketLeft, kPlain, false, "k_shl", true},
        {"right bracket", vk::kBracketRight, kPlain, false, "k_shr", true},
        {"F1", vk::kF1, kPlain, false, "Form1", false},
        {"C in decimal", vk::letter('C'), kPlain, false, "", false},
        {"C in hexadecimal", vk::letter('C'), kPlain, true, "kc", false},
        {"F in hexadecimal", vk::letter('F'), kPlain, true, "kf", false},
        {"arrow key", vk::kLeft, kPlain, false, "", false},
        {"ctrl+plus", vk::kPadAdd, kCtrl, false, "madd", false},
        {"ctrl+equals key", vk::kEquals, kCtrl, false, "madd", false},
        {"ctrl+minus", vk::kMinus, kCtrl, false, "msub", false},
        {"ctrl+keypad asterisk", vk::kPadMultiply, kCtrl, false, "msum", false},
        {"ctrl+keypad slash", vk::kPadDivide, kCtrl, false, "mdiv", false},
        {"ctrl+C", vk::letter('C'), kCtrl, true, "mc", false},
        {"ctrl+R", vk::letter('R'), kCtrl, false, "mr", false},
        {"ctrl+enter", vk::kReturn, kCtrl, false, "mr", false},
        {"ctrl+S", vk::letter('S'), kCtrl, false, "ms", false},
        {"ctrl+digit does nothing", vk::digit(5), kCtrl, false, "", false},
        {"ctrl+shift+plus is plain", vk::kEquals, kCtrlShift, false, "kadd", false},
        {"ctrl+alt+plus is plain", vk::kPadAdd, kCtrlAlt, false, "kadd", false},
        {"alt+digit is plain", vk::digit(2), kAlt, false, "k2", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<KeyDownCall> calls =
            keyDownCalls(row.code, row.modifiers, row.hex, false);
        EXPECT_EQ(controls(calls), row.controls);
        const bool ctrlAlone = row.modifiers.ctrl && !row.modifiers.shift && !row.modifiers.alt;
        for (const KeyDownCall& call : calls) {
            EXPECT_EQ(call.button == MouseButton::Right, row.rightButton);
            // Only the Ctrl rows release after their pause.
            EXPECT_EQ(call.releaseAfterPause, ctrlAlone);
        }
    }
}

TEST(KeyMap, CtrlCIsIgnoredWhileTheGrabSendsItsOwn) {
    EXPECT_TRUE(keyDownCalls(vk::letter('C'), kCtrl, false, true).empty());
    EXPECT_TRUE(keyDownCalls(vk::letter('C'), kCtrl, true, true).empty());
    // Ctrl+S still works during a grab.
    EXPECT_EQ(controls(keyDownCalls(vk::letter('S'), kCtrl, false, true)), "ms");
}

TEST(KeyMap, KeyUpRestoresPlainRowsOnly) {
    EXPECT_EQ(controls(keyUpControls(vk::kPadAdd, false)), "kadd");
    EXPECT_EQ(controls(keyUpControls(vk::kF1, false)), "") << "F1 has no release";
    EXPECT_EQ(controls(keyUpControls(vk::letter('A'), false)), "");
    EXPECT_EQ(controls(keyUpControls(vk::letter('A'), true)), "ka");
    EXPECT_EQ(controls(keyUpControls(vk::kBracketLeft, false)), "k_shl");
}

}  // namespace
}  // namespace orv
