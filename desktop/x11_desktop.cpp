#include "desktop/x11_desktop.h"

#include <X11/keysym.h>

#include <chrono>
#include <limits>
#include <thread>

#include "desktop/utf8.h"
#include "desktop/x11_connection.h"
#include "desktop/x11_input_method.h"
#include "desktop/x11_keyboard.h"
#include "desktop/x11_ping.h"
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
// How long a pasting program may take to ask for the text; longer when the
// user's clipboard comes back afterwards, since a late request would then
// paste the user's text in place of the result.
constexpr milliseconds kPasteReadLimit{500};
constexpr milliseconds kKeptPasteReadLimit{3000};
// After the pasting program's last read of the text, how long it may take
// to read once more before the user's clipboard comes back.
constexpr milliseconds kPasteReadsQuiet{300};
// Character mode waits this long, running the calculator's events, before
// the calculator comes back in front.
constexpr int kCharacterModeWaitMs = 300;
// How long the keys the user still holds (the Enter that asked for the
// result) get to come up before the calculator types; those still down
// then are released for the user.
constexpr milliseconds kHeldKeysLimit{500};
// How long a program may take to read a changed keyboard mapping: it
// answers a ping once it has; one that does not answer pings gets the settle time.
constexpr milliseconds kMappingLimit{500};
constexpr milliseconds kMappingSettle{50};
// How long the program beneath may take to copy its selection after Ctrl+C.
// The wait ends as soon as it has copied; only a program that never copies
// costs the whole of it. An office program on a busy machine took longer
// than 1.5 s now and then, and the grab then failed for no fault of the user.
constexpr milliseconds kCopyLimit{3000};

// Windows vanish between being listed and being read: their errors are
// expected, and Xlib's default handler would end the program.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

class X11Desktop final : public Desktop {
public:
    X11Desktop(Display* display, xdo_t* xdo) : x_(display), xdo_(xdo), typer_(display) {}
    ~X11Desktop() override {
        // The borrowed keycodes go back while the display is still open.
        typer_.restoreBorrowed();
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
        if (target) letHeldKeysGo();
        if (request.mode == SendMode::Characters) {
            if (target) typeInto(static_cast<Window>(*target), request, context, host);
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
        if (!target) {
            // Nothing lies beneath to copy from: the user's selection,
            // wherever it was made, is the only text there is.
            if (XGetSelectionOwner(x_.display, XA_PRIMARY) != None) result.text = primaryText(host);
            bringBack(context);
            return result;
        }
        const auto window = static_cast<Window>(*target);
        letHeldKeysGo();
        if (isTerminal(window)) {
            // Ctrl+C would interrupt the terminal's program instead of
            // copying: only the terminal's own selection counts there.
            const Window owner = XGetSelectionOwner(x_.display, XA_PRIMARY);
            if (x11::sameClient(x_, owner, window)) result.text = primaryText(host);
        } else {
            // A selection elsewhere, or an old one of this program, is not
            // what the user points at now: the program copies what it has.
            result.text = copyFrom(window, host);
        }
        bringBack(context);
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

    std::optional<std::string> primaryText(Host& host) {
        return takeText(XA_PRIMARY, host.ownsSelection(), [&host] { return host.selectionText(); });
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

    void typeInto(Window target, const SendRequest& request, const Context& context, Host& host) {
        // Keys go to the focused window: without the focus, nothing is typed.
        if (!focus(target)) return;
        const std::u32string text = decodeUtf8(request.text);
        // Letters would open a composition in a running input method, and a
        // terminal behind XIM holds typed keys back until the next real one.
        const bool imRunning = x11::inputMethodRunning(x_);
        std::optional<x11::KeyTyper::Plan> plan;
        if (!(imRunning && (hasLetter(text) || isTerminal(target)))) plan = typer_.prepare(text);
        if (!plan) {
            // Too few spare keycodes, or keys an input method would take or
            // hold: the text goes whole, and the user's clipboard comes back after.
            pasteInto(target, request, context, host, true);
            return;
        }
        if (plan->remapped) waitForMapping(target);
        typer_.type(*plan);
        if (request.space) typer_.tap(XK_space);
        if (request.enter) typer_.tap(XK_Return);
        focus(static_cast<Window>(context.ownWindow));
    }

    void waitForMapping(Window target) {
        const auto deadline = Clock::now() + kMappingLimit;
        if (x11::answersPing(x_, target) && x11::pingAndWait(x_, target, deadline)) return;
        std::this_thread::sleep_for(kMappingSettle);
    }

    static bool hasLetter(const std::u32string& text) {
        for (char32_t point : text)
            if ((point >= U'a' && point <= U'z') || (point >= U'A' && point <= U'Z')) return true;
        return false;
    }

    void letHeldKeysGo() {
        if (!x11::waitForKeysUp(x_.display, Clock::now() + kHeldKeysLimit))
            x11::releaseHeldKeys(x_.display);
    }

    // Ctrl+C into the window, then its copy from the clipboard; nullopt
    // when it copied nothing in time. The clipboard the user had is put back.
    std::optional<std::string> copyFrom(Window target, Host& host) {
        const bool hadClipboard = XGetSelectionOwner(x_.display, x_.atoms.clipboard) != None;
        const std::optional<std::string> saved = hadClipboard ? host.clipboardText() : std::nullopt;
        // Owning the clipboard meanwhile tells when the program has copied:
        // it takes the clipboard from us.
        std::optional<std::string> copied;
        {
            x11::SelectionServer placeholder(x_, saved.value_or(""));
            if (placeholder.own(x_.atoms.clipboard) && focus(target)) {
                host.setKeepFormulaLine(true);
                chord("ctrl+c", &placeholder);
                host.setKeepFormulaLine(false);
                placeholder.serve(Clock::now() + kCopyLimit, std::numeric_limits<int>::max());
                if (!placeholder.ownsAny())
                    copied = takeText(x_.atoms.clipboard, host.ownsClipboard(),
                                      [&host] { return host.clipboardText(); });
            }
        }
        putBackClipboard(saved, host);
        return copied;
    }

    void putBackClipboard(const std::optional<std::string>& saved, Host& host) {
        if (saved) {
            host.setClipboardText(*saved);
            return;
        }
        // There was none: owning the clipboard a moment empties it.
        x11::SelectionServer nothing(x_, "");
        nothing.own(x_.atoms.clipboard);
    }

    // With `keepClipboard` the user's clipboard is put back afterwards;
    // otherwise the calculator holds the text from here on, as any copied text.
    void pasteInto(Window target, const SendRequest& request, const Context& context, Host& host,
                   bool keepClipboard = false) {
        std::optional<std::string> saved;
        if (keepClipboard && XGetSelectionOwner(x_.display, x_.atoms.clipboard) != None)
            saved = host.clipboardText();
        {
            x11::SelectionServer server(x_, request.text);
            server.countReadsOf(target);
            server.own(x_.atoms.clipboard);
            // Terminals paste the primary selection with Shift+Insert; Ctrl+V is
            // a key of their own there.
            const bool terminal = isTerminal(target);
            if (terminal) server.own(XA_PRIMARY);
            if (focus(target)) {
                chord(terminal ? "shift+Insert" : "ctrl+v", &server);
                const auto deadline =
                    Clock::now() + (keepClipboard ? kKeptPasteReadLimit : kPasteReadLimit);
                server.serve(deadline, 1);
                // The space and Enter follow the pasted text, which the program
                // has by now, or takes before it handles the keys that follow.
                if (request.space) tapServing(XK_space, server);
                if (request.enter) tapServing(XK_Return, server);
                focus(static_cast<Window>(context.ownWindow));
                // A read after the user's clipboard is back would paste the
                // user's text: the program's reads must be over by then.
                if (keepClipboard) server.serveUntilQuiet(deadline, kPasteReadsQuiet);
            }
        }
        if (keepClipboard)
            putBackClipboard(saved, host);
        else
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
