#pragma once
// Which kind of session the calculator runs in, and so whether it may reach
// other programs' windows at all.
#include <string>
#include <string_view>

namespace orv::desktop {

enum class SessionKind {
    X11,        // an X server (XWayland included) that the calculator's windows use too
    Wayland,    // the calculator's windows are Wayland windows: others stay out of reach
    NoDisplay,  // no windowing system (a console, an offscreen test)
};

struct SessionEnvironment {
    std::string display;         // $DISPLAY
    std::string waylandDisplay;  // $WAYLAND_DISPLAY
    std::string guiPlatform;     // the calculator's window platform; empty when it has none
};

SessionEnvironment sessionEnvironment(std::string_view guiPlatform);

SessionKind classifySession(const SessionEnvironment& environment);

// What the user is told, once, when the session keeps other windows out of
// reach; empty for X11.
std::string unavailableText(SessionKind kind);

}  // namespace orv::desktop
