#include "desktop/x11_ping.h"

#include <algorithm>

namespace orv::desktop::x11 {

namespace {

struct PingAtoms {
    Atom protocols, ping;
    explicit PingAtoms(Display* display)
        : protocols(XInternAtom(display, "WM_PROTOCOLS", False)),
          ping(XInternAtom(display, "_NET_WM_PING", False)) {}
};

bool isAnswer(const XEvent& event, const PingAtoms& atoms, Window window, Time stamp) {
    const XClientMessageEvent& message = event.xclient;
    return event.type == ClientMessage && message.message_type == atoms.protocols &&
           static_cast<Atom>(message.data.l[0]) == atoms.ping &&
           static_cast<Time>(message.data.l[1]) == stamp &&
           static_cast<Window>(message.data.l[2]) == window;
}

}  // namespace

bool answersPing(const Connection& x, Window window) {
    const PingAtoms atoms(x.display);
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(x.display, window, &protocols, &count)) return false;
    const bool found = std::find(protocols, protocols + count, atoms.ping) != protocols + count;
    XFree(protocols);
    return found;
}

bool pingAndWait(const Connection& x, Window window,
                 std::chrono::steady_clock::time_point deadline) {
    const PingAtoms atoms(x.display);
    // The answer goes to the root window, to whoever watches its children.
    XSelectInput(x.display, x.root, SubstructureNotifyMask);
    // A stamp of our own tells this ping's answer from an earlier one.
    static Time counter = 1;
    const Time stamp = ++counter;
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = atoms.protocols;
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(atoms.ping);
    ping.xclient.data.l[1] = static_cast<long>(stamp);
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(x.display, window, False, NoEventMask, &ping);
    XFlush(x.display);
    bool answered = false;
    while (!answered && waitForEvents(x.display, deadline)) {
        XEvent event;
        XNextEvent(x.display, &event);
        if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
        answered = isAnswer(event, atoms, window, stamp);
    }
    XSelectInput(x.display, x.root, NoEventMask);
    return answered;
}

}  // namespace orv::desktop::x11
