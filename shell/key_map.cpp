#include "shell/key_map.h"

#include <array>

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
    {{0x6B, 0xBB}, "madd"}, {{0x6D, 0xBD}, "msub"}, {{0x6A, 0}, "msum"}, {{0x6F, 0}, "mdiv"},
    {{0x43, 0}, "mc"},      {{0x52, 0x0D}, "mr"},   {{0x53, 0}, "ms"},
};

// The hexadecimal rows come last: they are tested after all others.
const KeyRow kPlainRows[] = {
    {{0x30, 0x60}, "k0"},
    {{0x31, 0x61}, "k1"},
    {{0x32, 0x62}, "k2"},
    {{0x33, 0x63}, "k3"},
    {{0x34, 0x64}, "k4"},
    {{0x35, 0x65}, "k5"},
    {{0x36, 0x66}, "k6"},
    {{0x37, 0x67}, "k7"},
    {{0x38, 0x68}, "k8"},
    {{0x39, 0x69}, "k9"},
    {{0xBE, 0x6E}, "kp"},
    {{0xDC, 0}, "kzf"},
    {{0x6B, 0xBB}, "kadd"},
    {{0x6D, 0xBD}, "ksub"},
    {{0x6A, 0}, "ksum"},
    {{0x6F, 0}, "kdiv"},
    {{0x0D, 0}, "kdy"},
    {{0x1B, 0x22}, "c"},
    {{0x23, 0}, "ce"},
    {{0x08, 0}, "tg"},
    // The bracket keys press the shift keys with the right button, which
    // shifts by one bit at once instead of leaving a pending shift.
    {{0xDB, 0}, "k_shl", kRight},
    {{0xDD, 0}, "k_shr", kRight},
    {{0x70, 0}, kHelpControl},
    {{0x41, 0}, "ka", MouseButton::Left, true},
    {{0x42, 0}, "kb", MouseButton::Left, true},
    {{0x43, 0}, "kc", MouseButton::Left, true},
    {{0x44, 0}, "kd", MouseButton::Left, true},
    {{0x45, 0}, "ke", MouseButton::Left, true},
    {{0x46, 0}, "kf", MouseButton::Left, true},
};

constexpr int kCtrlC = 0x43;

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
