#pragma once
// Whether the X server of $DISPLAY is XWayland, for sessions whose
// environment does not say so (WAYLAND_DISPLAY removed, a program started
// from elsewhere).

namespace orv::desktop {

bool xServerIsXWayland();

}  // namespace orv::desktop
