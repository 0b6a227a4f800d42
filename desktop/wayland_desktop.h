#pragma once
// The backend for Wayland compositors that offer the wlroots protocols.
#include <memory>

#include "desktop/desktop.h"

namespace orv::desktop {

// nullptr when there is no compositor or it lacks a protocol the backend
// needs (window list, virtual keyboard, data control).
std::unique_ptr<Desktop> openWaylandDesktop();

}  // namespace orv::desktop
