#include "desktop/wayland_desktop.h"

#include <thread>

#include "desktop/utf8.h"
#include "desktop/wayland_worker.h"
#include "desktop/window_search.h"

namespace orv::desktop {

namespace {

using std::chrono::milliseconds;
using wl::Selection;
using wl::WaylandClient;

// How long a window may take to become active when asked.
constexpr milliseconds kActivateLimit{500};
// The pauses around synthesized chords: the time programs are given to see
// the chord held and to act on it.
constexpr milliseconds kChordHold{50};
constexpr milliseconds kChordSettle{50};
// Whole mode prepares the clipboard this long after the text is composed.
constexpr milliseconds kClipboardDelay{50};
// How long a copy with Ctrl+C may take to reach the clipboard.
constexpr milliseconds kCopyLimit{300};
// How long a pasting program may take to ask for the text.
constexpr milliseconds kPasteReadLimit{500};
// How long the owner of a selection may take to hand it over.
constexpr milliseconds kReadLimit{500};
// Character mode waits this long, running the calculator's events, once
// the text is typed.
constexpr int kCharacterModeWaitMs = 300;

// The two windows of one send: where the text goes, and the calculator's
// own window to come back to.
struct Route {
    std::optional<Toplevel> target;
    std::optional<Toplevel> own;
};

Route route(const WaylandClient& client) {
    return Route{client.windows().beneath(), client.windows().activeOwn()};
}

void comeBack(WaylandClient& client, const Route& route) {
    if (route.own) client.activate(route.own->id, kActivateLimit);
}

class WaylandDesktop final : public Desktop {
public:
    explicit WaylandDesktop(std::unique_ptr<wl::WaylandWorker> worker)
        : worker_(std::move(worker)) {}

    std::string unavailableReason() const override { return {}; }

    std::optional<NativeWindow> findTargetWindow(const Context&) override {
        const auto target =
            worker_->run([](WaylandClient& client) { return route(client).target; });
        if (!target) return std::nullopt;
        return target->id;
    }

    void sendToWindowBeneath(const SendRequest& request, const Context&, Host& host) override {
        if (request.mode == SendMode::Characters) {
            worker_->run([&](WaylandClient& client) { typeInto(client, request); });
            host.pause(kCharacterModeWaitMs, true);
        } else {
            std::this_thread::sleep_for(kClipboardDelay);
            worker_->run([&](WaylandClient& client) { pasteInto(client, request); });
        }
    }

    GrabResult grabFromWindowBeneath(const Context&, Host& host) override {
        GrabResult result;
        // The user's selection, wherever it was made; no key is needed.
        // A selection the calculator's own window holds (through XWayland)
        // is read from the window itself: it answers no one while it waits.
        result.text =
            host.ownsSelection() ? host.selectionText() : worker_->run([](WaylandClient& client) {
                return client.read(Selection::Primary, kReadLimit);
            });
        if (result.text && !result.text->empty()) return result;
        host.setKeepFormulaLine(true);
        worker_->run([](WaylandClient& client) { copyFrom(client); });
        host.setKeepFormulaLine(false);
        result.text =
            host.ownsClipboard() ? host.clipboardText() : worker_->run([](WaylandClient& client) {
                return client.read(Selection::Clipboard, kReadLimit);
            });
        return result;
    }

private:
    static void typeInto(WaylandClient& client, const SendRequest& request) {
        const Route way = route(client);
        // Keys go to the active window: without it active, nothing is typed.
        if (!way.target || !client.activate(way.target->id, kActivateLimit)) {
            comeBack(client, way);
            return;
        }
        client.type(decodeUtf8(request.text));
        if (request.space) client.tap(NamedKey::Space);
        if (request.enter) client.tap(NamedKey::Return);
        // The keys reach the target before the focus leaves it.
        client.roundtrip();
        comeBack(client, way);
    }

    static void pasteInto(WaylandClient& client, const SendRequest& request) {
        // The calculator holds the text from here on, as any copied text.
        client.offer(Selection::Clipboard, request.text);
        const Route way = route(client);
        if (!way.target) return;
        // Terminals paste the primary selection with Shift+Insert; Ctrl+V is
        // a key of their own there.
        const bool terminal = isTerminalClass(way.target->appId);
        if (terminal) client.offer(Selection::Primary, request.text);
        if (!client.activate(way.target->id, kActivateLimit)) {
            comeBack(client, way);
            return;
        }
        const auto before = client.handedOver();
        if (terminal)
            client.tap(NamedKey::Insert, kShiftMask, kChordHold);
        else
            client.tap(NamedKey::V, kControlMask, kChordHold);
        // The program asks for the text after the keys, and inserts it when
        // it has read it: the space and Enter wait for that.
        client.dispatchUntil([&] { return client.handedOver() != before; }, kPasteReadLimit);
        client.dispatchFor(kChordSettle);
        // The space and Enter follow the pasted text, which the program
        // has by now.
        if (request.space) {
            client.tap(NamedKey::Space);
            client.dispatchFor(kChordSettle);
        }
        if (request.enter) {
            client.tap(NamedKey::Return);
            client.dispatchFor(kChordSettle);
        }
        comeBack(client, way);
    }

    // Ctrl+C in the window beneath, never in a terminal (it interrupts the
    // program there); waits for the copy to reach the clipboard.
    static void copyFrom(WaylandClient& client) {
        const Route way = route(client);
        if (!way.target || isTerminalClass(way.target->appId)) return;
        if (client.activate(way.target->id, kActivateLimit)) {
            const auto before = client.changes(Selection::Clipboard);
            client.tap(NamedKey::C, kControlMask, kChordHold);
            client.dispatchUntil([&] { return client.changes(Selection::Clipboard) != before; },
                                 kCopyLimit);
        }
        comeBack(client, way);
    }

    std::unique_ptr<wl::WaylandWorker> worker_;
};

}  // namespace

std::unique_ptr<Desktop> openWaylandDesktop() {
    auto worker = wl::WaylandWorker::start();
    if (!worker) return nullptr;
    const bool complete = worker->run([](WaylandClient& client) {
        return client.followsWindows() && client.types() && client.reachesSelections();
    });
    if (!complete) return nullptr;
    return std::make_unique<WaylandDesktop>(std::move(worker));
}

}  // namespace orv::desktop
