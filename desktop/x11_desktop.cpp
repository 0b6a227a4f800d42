#include "desktop/x11_desktop.h"

#include <X11/keysym.h>

#include <chrono>
#include <thread>

#include "desktop/utf8.h"
#include "desktop/x11_connection.h"
#include "desktop/x11_selection.h"
#include "desktop/x11_selection_read.h"
#include "desktop/x11_typing.h"
#include "desktop/x11_windows.h"
#include "number/loop_limits.h"

extern "C" {
#include <xdo.h>
}

namespace orv::desktop {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The pauses around synthesized key chords: the time programs are given to
// see the chord held and to act on it.
constexpr milliseconds kChordHold{50};
constexpr milliseconds kChordSettle{50};
// Whole mode prepares the clipboard this long after the text is composed.
constexpr milliseconds kClipboardDelay{50};
// How long the owner of a selection may take to hand over its text.
constexpr milliseconds kSelectionReadLimit{1000};
// How long a pasting program may take to ask for the text.
constexpr milliseconds kPasteReadLimit{500};
// Character mode waits this long, running the calculator's events, before
// the calculator comes back in front.
constexpr int kCharacterModeWaitMs = 300;

// Windows vanish between being listed and being read: their errors are
// expected, and Xlib's default handler would end the program.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

class X11Desktop final : public Desktop {
public:
    X11Desktop(Display* display, xdo_t* xdo) : x_(display), xdo_(xdo), typer_(display) {}
    ~X11Desktop() override {
        xdo_free(xdo_);  // closes the display too
    }

    std::string unavailableReason() const override { return {}; }

    std::optional<NativeWindow> findTargetWindow(const Context& context) override {
        discardEvents();
        const auto windows = x11::stackedClientWindows(x_);
        return desktop::findTargetWindow(windows, SearchOptions{context.skipStayOnTop});
    }

    void sendToWindowBeneath(const SendRequest& request, const Context& context,
                             Host& host) override {
        const auto target = findTargetWindow(context);
        if (request.mode == SendMode::Characters) {
            if (target) typeInto(static_cast<Window>(*target), request, context);
            host.pause(kCharacterModeWaitMs, true);
        } else {
            std::this_thread::sleep_for(kClipboardDelay);
            if (target)
                pasteInto(static_cast<Window>(*target), request, context, host);
            else
                host.setClipboardText(request.text);
        }
        bringBack(context);
    }

    GrabResult grabFromWindowBeneath(const Context& context, Host& host) override {
        const auto target = findTargetWindow(context);
        GrabResult result;
        if (XGetSelectionOwner(x_.display, XA_PRIMARY) != None) {
            // The user's selection, wherever it was made; no key is needed.
            result.text = takeText(XA_PRIMARY, host.ownsSelection(),
                                   [&host] { return host.selectionText(); });
            if (result.text && !result.text->empty()) {
                bringBack(context);
                return result;
            }
        }
        if (target && isTerminal(static_cast<Window>(*target))) {
            // Ctrl+C would interrupt the terminal's program instead of copying.
            bringBack(context);
            return {};
        }
        if (target && focus(static_cast<Window>(*target))) {
            host.setKeepFormulaLine(true);
            chord("ctrl+c", nullptr);
            host.setKeepFormulaLine(false);
        }
        bringBack(context);
        result.text = takeText(x_.atoms.clipboard, host.ownsClipboard(),
                               [&host] { return host.clipboardText(); });
        return result;
    }

private:
    // The selection's text, read only one byte past the grab's limit: a
    // selection of many megabytes would otherwise be read whole, keeping the
    // window waiting, only to be refused. The calculator's own selection is
    // read through the calculator.
    template <class FromHost>
    std::optional<std::string> takeText(Atom selection, bool ours, FromHost fromHost) {
        if (ours) return fromHost();
        return x11::readSelectionText(x_, selection, kGrabByteLimit + 1,
                                      Clock::now() + kSelectionReadLimit);
    }

    // The focus, given directly: it is in place when the call returns, with
    // or without a window manager (which follows it).
    bool focus(Window window) {
        XSetInputFocus(x_.display, window, RevertToParent, CurrentTime);
        XSync(x_.display, False);
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(x_.display, &focused, &revert);
        return focused == window;
    }

    void typeInto(Window target, const SendRequest& request, const Context& context) {
        // Keys go to the focused window: without the focus, nothing is typed.
        if (!focus(target)) return;
        typer_.type(decodeUtf8(request.text));
        if (request.space) typer_.tap(XK_space);
        if (request.enter) typer_.tap(XK_Return);
        focus(static_cast<Window>(context.ownWindow));
    }

    void pasteInto(Window target, const SendRequest& request, const Context& context, Host& host) {
        x11::SelectionServer server(x_, request.text);
        server.own(x_.atoms.clipboard);
        // Terminals paste the primary selection with Shift+Insert; Ctrl+V is
        // a key of their own there.
        const bool terminal = isTerminal(target);
        if (terminal) server.own(XA_PRIMARY);
        if (focus(target)) {
            chord(terminal ? "shift+Insert" : "ctrl+v", &server);
            server.serve(Clock::now() + kPasteReadLimit, 1);
            // The space and Enter follow the pasted text, which the program
            // has by now.
            if (request.space) tapServing(XK_space, server);
            if (request.enter) tapServing(XK_Return, server);
            focus(static_cast<Window>(context.ownWindow));
        }
        // The calculator holds the text from here on, as any copied text.
        host.setClipboardText(request.text);
    }

    void tapServing(KeySym key, x11::SelectionServer& server) {
        typer_.tap(key);
        server.serve(Clock::now() + kChordSettle);
    }

    // Holds a chord (libxdo's names: "ctrl+v") for the time programs need,
    // answering selection requests meanwhile when a server is given.
    void chord(const char* keys, x11::SelectionServer* server) {
        auto wait = [&](milliseconds time) {
            if (server)
                server->serve(Clock::now() + time);
            else
                std::this_thread::sleep_for(time);
        };
        xdo_send_keysequence_window_down(xdo_, CURRENTWINDOW, keys, 0);
        wait(kChordHold);
        xdo_send_keysequence_window_up(xdo_, CURRENTWINDOW, keys, 0);
        wait(kChordSettle);
    }

    // The calculator in front again: the focus, the top of the stack and,
    // with stay-on-top set, the window manager told so once more.
    void bringBack(const Context& context) {
        const auto own = static_cast<Window>(context.ownWindow);
        if (!own) return;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x_.display, own, &attributes) ||
            attributes.map_state != IsViewable)
            return;
        focus(own);
        if (context.stayOnTop && x11::runningWindowManager(x_)) {
            XEvent message{};
            message.xclient.type = ClientMessage;
            message.xclient.window = own;
            message.xclient.message_type = x_.atoms.wmState;
            message.xclient.format = 32;
            message.xclient.data.l[0] = 1;  // add
            message.xclient.data.l[1] = static_cast<long>(x_.atoms.wmStateAbove);
            message.xclient.data.l[3] = 2;  // asked for by the user's program
            XSendEvent(x_.display, x_.root, False,
                       SubstructureRedirectMask | SubstructureNotifyMask, &message);
        }
        XRaiseWindow(x_.display, own);
        XSync(x_.display, False);
    }

    bool isTerminal(Window window) {
        for (const std::string& name : x11::windowClass(x_, window))
            if (isTerminalClass(name)) return true;
        return false;
    }

    // Events of this connection nobody waits for (mapping changes after
    // typing) are dropped before each use.
    void discardEvents() {
        XEvent event;
        while (XPending(x_.display)) {
            XNextEvent(x_.display, &event);
            if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
        }
    }

    x11::Connection x_;
    xdo_t* xdo_;
    x11::KeyTyper typer_;
};

}  // namespace

std::unique_ptr<Desktop> openX11Desktop() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    XSetErrorHandler(ignoreXError);
    xdo_t* xdo = xdo_new_with_opened_display(display, nullptr, 1);
    if (!xdo) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<X11Desktop>(display, xdo);
}

}  // namespace orv::desktop
