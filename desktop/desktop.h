#pragma once
// Working beside other programs: typing results into the window beneath the
// calculator, taking that window's selection, and standing in for the
// system's calculator. One interface; a backend per windowing system (X11,
// Wayland compositors that offer the wlroots protocols, the remote-desktop
// portal's keyboard for GNOME and KDE, a clipboard-only one for Wayland
// desktops that offer neither, and "none" for sessions without any display).
// Nothing here knows Qt or the calculator: the shell connects them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/window_search.h"

namespace orv::desktop {

// What the calculator's window and settings contribute to a send or a grab.
struct Context {
    NativeWindow ownWindow = 0;  // the calculator's main window
    bool skipStayOnTop = true;   // CheckBox8
    bool stayOnTop = true;       // CheckBox2: re-asserted when the calculator is back
};

enum class SendMode { Characters, Whole };

struct SendRequest {
    std::string text;  // UTF-8
    SendMode mode = SendMode::Characters;
    bool space = false;  // a space after the text (CheckBox4)
    bool enter = false;  // then Enter (CheckBox5)
};

// The calculator's side of a send or a grab.
class Host {
public:
    virtual ~Host() = default;
    // The clipboard's text; nullopt when it cannot be read.
    virtual std::optional<std::string> clipboardText() = 0;
    // The primary selection's text (X11); nullopt when it cannot be read.
    virtual std::optional<std::string> selectionText() = 0;
    // Whether one of the calculator's own windows holds the primary selection
    // or the clipboard: only the calculator itself can read those then (its
    // windows answer no one while a grab runs).
    virtual bool ownsSelection() = 0;
    virtual bool ownsClipboard() = 0;
    // Puts the text on the clipboard, owned by the calculator from now on.
    virtual void setClipboardText(const std::string& text) = 0;
    // Waits; with runEvents the calculator's pending window events run meanwhile.
    virtual void pause(int ms, bool runEvents) = 0;
    // Set while the calculator synthesizes Ctrl+C, so that its own key map
    // ignores the keys should they reach it.
    virtual void setKeepFormulaLine(bool on) = 0;
    // Puts a line on the formula line: what the user must do where the
    // desktop does not let the calculator type.
    virtual void tell(const std::string& line) = 0;
};

struct GrabResult {
    std::optional<std::string> text;  // nullopt: nothing could be taken
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Empty when this session lets the calculator reach other windows;
    // otherwise the reason, for the user.
    virtual std::string unavailableReason() const = 0;

    // The window beneath the calculator, or none.
    virtual std::optional<NativeWindow> findTargetWindow(const Context& context) = 0;

    // Types or pastes the request's text into the window beneath, then
    // brings the calculator back in front.
    virtual void sendToWindowBeneath(const SendRequest& request, const Context& context,
                                     Host& host) = 0;

    // The text the user selected in the window beneath.
    virtual GrabResult grabFromWindowBeneath(const Context& context, Host& host) = 0;
};

// The backend for this session. `guiPlatform` is the name of the platform the
// calculator's own windows run on ("xcb", "wayland", "offscreen", ...): other
// windows can only be reached through the same windowing system.
std::unique_ptr<Desktop> openDesktop(std::string_view guiPlatform);

// Whether the backend must be opened when the calculator starts rather than
// at its first use: on Wayland the window beneath is the one the user left
// for the calculator, which only a backend watching from the start knows.
bool opensAtStart(std::string_view guiPlatform);

}  // namespace orv::desktop
