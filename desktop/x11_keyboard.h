#pragma once
// The keys held on the keyboard while the calculator types. A key the user
// still holds (the Enter that asked for the result) would swallow the typed
// press of the same key and take the user's release to the window beneath.
#include <chrono>

#include "desktop/x11_connection.h"

namespace orv::desktop::x11 {

// Waits until no key is down, at most until `deadline`; false when some key
// is still held then.
bool waitForKeysUp(Display* display, std::chrono::steady_clock::time_point deadline);

// Releases the keys still down through XTEST. The focus still lies with the
// calculator, so its own key map sees the releases.
void releaseHeldKeys(Display* display);

}  // namespace orv::desktop::x11
