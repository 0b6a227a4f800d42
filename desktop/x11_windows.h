#pragma once
// The desktop's top-level client windows as the search rules see them.
#include <string>
#include <vector>

#include "desktop/window_search.h"
#include "desktop/x11_connection.h"

namespace orv::desktop::x11 {

// Client windows from the top of the stacking order down: the window
// manager's stacking list while one runs, else the root's children (frames
// are looked through to the client inside them).
std::vector<WindowInfo> stackedClientWindows(const Connection& x);

// Whether two windows belong to one client connection (one program): a
// selection may be owned by a hidden window of the program, not the one shown.
bool sameClient(const Connection& x, Window a, Window b);

// Whether two windows belong to one program: one client connection, or
// connections of one process (LibreOffice reads selections through a
// connection of its own).
bool sameProgram(const Connection& x, Window a, Window b);

// WM_CLASS instance and class of a window ("xterm", "XTerm").
std::vector<std::string> windowClass(const Connection& x, Window window);

}  // namespace orv::desktop::x11
