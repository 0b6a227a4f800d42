#pragma once
// The keyboard map: which pictured key a keyboard key works, as a table of
// Windows virtual-key codes (the platform's own keys are translated into these
// codes first, see virtual_keys.h). The map keeps no state.
#include <string_view>
#include <vector>

#include "engine/calculator.h"

namespace orv {

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The help window's pseudo-control in the plain table (F1).
inline constexpr std::string_view kHelpControl = "Form1";

struct KeyDownCall {
    std::string_view control;
    MouseButton button;
    // Ctrl rows press, pause 100 ms without events, and release at once.
    bool releaseAfterPause;
};

inline constexpr int kCtrlComboPauseMs = 100;

// What a key-down does. `hexMode`: radixMode is hexadecimal;
// `keepFormulaLine`: a grab is sending its own Ctrl+C.
std::vector<KeyDownCall> keyDownCalls(int virtualKey, KeyModifiers modifiers, bool hexMode,
                                      bool keepFormulaLine);

// The controls whose released picture a key-up restores (modifiers play no part).
std::vector<std::string_view> keyUpControls(int virtualKey, bool hexMode);

}  // namespace orv
