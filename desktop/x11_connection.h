#pragma once
// The X11 backend's own connection to the server and the atoms it uses.
// Included only by the backend's sources: Xlib's macros stay out of the rest.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace orv::desktop::x11 {

struct Atoms {
    explicit Atoms(Display* display);
    Atom clientListStacking, supportingWmCheck, wmName, utf8String, wmState, wmStateAbove,
        windowType, typeDock, typeDesktop, icccmWmState, activeWindow, clipboard, targets,
        timestamp, text, textPlainUtf8, textPlain, multiple;
};

struct Connection {
    Display* display = nullptr;
    Window root = 0;
    Atoms atoms;

    explicit Connection(Display* opened);
};

// Window properties; empty when the window has none (or has vanished).
std::vector<unsigned long> longsProperty(Display* display, Window window, Atom property, Atom type);
std::optional<std::string> bytesProperty(Display* display, Window window, Atom property, Atom type);

// The window manager's check window, when one runs now (its properties
// outlive it otherwise).
std::optional<Window> runningWindowManager(const Connection& x);

// Waits for the connection to have events, at most until `deadline`; false
// when none came.
bool waitForEvents(Display* display, std::chrono::steady_clock::time_point deadline);

}  // namespace orv::desktop::x11
