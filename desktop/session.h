#pragma once
// Which kind of session the calculator runs in, and so which windowing
// system it must use to reach other programs' windows.
#include <string>
#include <string_view>

namespace orv::desktop {

enum class SessionKind {
    X11,        // an X server and nothing above it: its stacking order is what the user sees
    XWayland,   // a Wayland session; the calculator's windows are X11 windows through XWayland
    Wayland,    // a Wayland session without X, or the calculator's windows are Wayland windows
    NoDisplay,  // no windowing system (a console, an offscreen test)
};

struct SessionEnvironment {
    std::string display;             // $DISPLAY
    std::string waylandDisplay;      // $WAYLAND_DISPLAY
    std::string sessionType;         // $XDG_SESSION_TYPE
    std::string guiPlatform;         // the calculator's window platform; empty when it has none
    bool xServerIsXWayland = false;  // the X server says it is XWayland
};

SessionEnvironment sessionEnvironment(std::string_view guiPlatform);

SessionKind classifySession(const SessionEnvironment& environment);

// In a Wayland session the X11 stacking order holds only the X programs, not
// what the user sees: it must never choose where the calculator types.
inline bool isWaylandSession(SessionKind kind) {
    return kind == SessionKind::XWayland || kind == SessionKind::Wayland;
}

// What the user is told, once, when the session keeps other windows out of
// reach; empty for X11.
std::string unavailableText(SessionKind kind);

}  // namespace orv::desktop
