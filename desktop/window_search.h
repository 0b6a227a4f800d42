#pragma once
// The rules that pick the window beneath the calculator from the desktop's
// windows. They see only a list, so every windowing system can feed them and
// the tests can give them a made-up desktop.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orv::desktop {

// A window of the windowing system (an X11 window id; a HWND elsewhere).
using NativeWindow = std::uint64_t;

// The title every window of this program carries; the search passes over it.
inline constexpr std::string_view kProductTitle = "Orvanta";

struct WindowInfo {
    NativeWindow id = 0;
    std::string title;
    bool viewable = true;    // mapped and on screen (visible and enabled)
    bool stayOnTop = false;  // kept above ordinary windows
    bool panel = false;      // a dock, panel or the desktop itself: never a target
};

struct SearchOptions {
    bool skipStayOnTop = true;  // pass over stay-on-top windows (CheckBox8)
};

// The window beneath: walks `topToBottom` from its second window down and
// returns the first viewable window with a title that is not this program's
// and, with skipStayOnTop, not a stay-on-top window. The topmost window is
// never chosen: it is where the calculator itself sits while it is used.
std::optional<NativeWindow> findTargetWindow(std::span<const WindowInfo> topToBottom,
                                             const SearchOptions& options);

// Backends read at most this many bytes of a title.
inline constexpr std::size_t kTitleLimit = 255;

// Whether a window class (X11 WM_CLASS instance or class name) is a terminal
// emulator: there Ctrl+C interrupts the running program and Ctrl+V does not
// paste.
bool isTerminalClass(std::string_view windowClass);

}  // namespace orv::desktop
