#pragma once
// Asking a program whether it has handled its events so far: the window
// manager's ping (_NET_WM_PING), answered by the program's event loop. The
// events the server queued for it before the ping (a keyboard mapping that
// changed) have been read when the answer comes.
#include <chrono>

#include "desktop/x11_connection.h"

namespace orv::desktop::x11 {

// Whether the window's program answers pings (lists _NET_WM_PING in WM_PROTOCOLS).
bool answersPing(const Connection& x, Window window);

// Pings the window and waits for its answer, at most until `deadline`;
// false when none came.
bool pingAndWait(const Connection& x, Window window,
                 std::chrono::steady_clock::time_point deadline);

}  // namespace orv::desktop::x11
