#pragma once
// Whether an input method (fcitx, IBus, ...) serves this display. With one
// running, the target's letters may open a composition instead of being
// typed; digits, signs and Chinese characters pass through untouched.
#include "desktop/x11_connection.h"

namespace orv::desktop::x11 {

// An input method server that announces itself on the root window
// (XIM_SERVERS) and still owns its selection.
bool inputMethodRunning(const Connection& x);

}  // namespace orv::desktop::x11
