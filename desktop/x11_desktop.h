#pragma once
// The X11 backend (Xlib, XTEST and libxdo behind this plain header, whose
// macros would clash with other headers).
#include <memory>

#include "desktop/desktop.h"

namespace orv::desktop {

// Null when no X display can be opened.
std::unique_ptr<Desktop> openX11Desktop();

}  // namespace orv::desktop
