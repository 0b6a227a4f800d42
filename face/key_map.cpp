#include "face/key_map.h"

#include <array>

#include "face/virtual_key_codes.h"

namespace orv {

namespace {

struct KeyRow {
    std::array<int, 2> codes;  // 0 = unused
    std::string_view control;
    MouseButton button = MouseButton::Left;
    bool hexOnly = false;

    bool matches(int code) const { return code != 0 && (codes[0] == code || codes[1] == code); }
};

constexpr MouseButton kRight = MouseButton::Right;

const KeyRow kCtrlRows[] = {
    {{vk::kPadAdd, vk::kEquals}, "madd"}, {{vk::kPadSubtract, vk::kMinus}, "msub"},
    {{vk::kPadMultiply, 0}, "msum"},      {{vk::kPadDivide, 0}, "mdiv"},
    {{vk::letter('C'), 0}, "mc"},         {{vk::letter('R'), vk::kReturn}, "mr"},
    {{vk::letter('S'), 0}, "ms"},
};

// The hexadecimal rows come last: they are tested after all others.
const KeyRow kPlainRows[] = {
    {{vk::digit(0), vk::padDigit(0)}, "k0"},
    {{vk::digit(1), vk::padDigit(1)}, "k1"},
    {{vk::digit(2), vk::padDigit(2)}, "k2"},
    {{vk::digit(3), vk::padDigit(3)}, "k3"},
    {{vk::digit(4), vk::padDigit(4)}, "k4"},
    {{vk::digit(5), vk::padDigit(5)}, "k5"},
    {{vk::digit(6), vk::padDigit(6)}, "k6"},
    {{vk::digit(7), vk::padDigit(7)}, "k7"},
    {{vk::digit(8), vk::padDigit(8)}, "k8"},
    {{vk::digit(9), vk::padDigit(9)}, "k9"},
    {{vk::kPeriod, vk::kPadPoint}, "kp"},
    {{vk::kBackslash, 0}, "kzf"},
    {{vk::kPadAdd, vk::kEquals}, "kadd"},
    {{vk::kPadSubtract, vk::kMinus}, "ksub"},
    {{vk::kPadMultiply, 0}, "ksum"},
    {{vk::kPadDivide, 0}, "kdiv"},
    {{vk::kReturn, 0}, "kdy"},
    {{vk::kEscape, vk::kPageDown}, "c"},
    {{vk::kEnd, 0}, "ce"},
    {{vk::kBackspace, 0}, "tg"},
    // The bracket keys press the shift keys with the right button, which
    // shifts by one bit at once instead of leaving a pending shift.
    {{vk::kBracketLeft, 0}, "k_shl", kRight},
    {{vk::kBracketRight, 0}, "k_shr", kRight},
    {{vk::kF1, 0}, kHelpControl},
    {{vk::letter('A'), 0}, "ka", MouseButton::Left, true},
    {{vk::letter('B'), 0}, "kb", MouseButton::Left, true},
    {{vk::letter('C'), 0}, "kc", MouseButton::Left, true},
    {{vk::letter('D'), 0}, "kd", MouseButton::Left, true},
    {{vk::letter('E'), 0}, "ke", MouseButton::Left, true},
    {{vk::letter('F'), 0}, "kf", MouseButton::Left, true},
};

constexpr int kCtrlC = vk::letter('C');

bool ctrlAlone(KeyModifiers m) {
    return m.ctrl && !m.shift && !m.alt;
}

}  // namespace

std::vector<KeyDownCall> keyDownCalls(int virtualKey, KeyModifiers modifiers, bool hexMode,
                                      bool keepFormulaLine) {
    std::vector<KeyDownCall> calls;
    if (ctrlAlone(modifiers)) {
        if (virtualKey == kCtrlC && keepFormulaLine) return calls;
        for (const KeyRow& row : kCtrlRows)
            if (row.matches(virtualKey)) calls.push_back({row.control, row.button, true});
        return calls;
    }
    for (const KeyRow& row : kPlainRows) {
        if (row.hexOnly && !hexMode) continue;
        if (row.matches(virtualKey)) calls.push_back({row.control, row.button, false});
    }
    return calls;
}

std::vector<std::string_view> keyUpControls(int virtualKey, bool hexMode) {
    std::vector<std::string_view> controls;
    for (const KeyRow& row : kPlainRows) {
        if (row.control == kHelpControl || (row.hexOnly && !hexMode)) continue;
        if (row.matches(virtualKey)) controls.push_back(row.control);
    }
    return controls;
}

}  // namespace orv
