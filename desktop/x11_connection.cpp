#include "desktop/x11_connection.h"

#include <poll.h>

namespace orv::desktop::x11 {

Atoms::Atoms(Display* d)
    : clientListStacking(XInternAtom(d, "_NET_CLIENT_LIST_STACKING", False)),
      supportingWmCheck(XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False)),
      wmName(XInternAtom(d, "_NET_WM_NAME", False)),
      utf8String(XInternAtom(d, "UTF8_STRING", False)),
      wmState(XInternAtom(d, "_NET_WM_STATE", False)),
      wmStateAbove(XInternAtom(d, "_NET_WM_STATE_ABOVE", False)),
      windowType(XInternAtom(d, "_NET_WM_WINDOW_TYPE", False)),
      typeDock(XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False)),
      typeDesktop(XInternAtom(d, "_NET_WM_WINDOW_TYPE_DESKTOP", False)),
      icccmWmState(XInternAtom(d, "WM_STATE", False)),
      activeWindow(XInternAtom(d, "_NET_ACTIVE_WINDOW", False)),
      clipboard(XInternAtom(d, "CLIPBOARD", False)),
      targets(XInternAtom(d, "TARGETS", False)),
      timestamp(XInternAtom(d, "TIMESTAMP", False)),
      text(XInternAtom(d, "TEXT", False)),
      textPlainUtf8(XInternAtom(d, "text/plain;charset=utf-8", False)),
      textPlain(XInternAtom(d, "text/plain", False)),
      multiple(XInternAtom(d, "MULTIPLE", False)) {}

Connection::Connection(Display* opened)
    : display(opened), root(DefaultRootWindow(opened)), atoms(opened) {}

namespace {

struct RawProperty {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned char* data = nullptr;
    ~RawProperty() {
        if (data) XFree(data);
    }
};

bool readProperty(Display* display, Window window, Atom property, Atom type, RawProperty& raw) {
    unsigned long after = 0;
    // 64 K longs is far more than any list or title we read.
    const int status = XGetWindowProperty(display, window, property, 0, 65536, False, type,
                                          &raw.type, &raw.format, &raw.items, &after, &raw.data);
    return status == Success && raw.data && raw.type == type;
}

}  // namespace

std::vector<unsigned long> longsProperty(Display* display, Window window, Atom property,
                                         Atom type) {
    RawProperty raw;
    if (!readProperty(display, window, property, type, raw) || raw.format != 32) return {};
    // Format-32 data arrives as an array of longs, whatever the long's size.
    const auto* values = reinterpret_cast<const unsigned long*>(raw.data);
    return std::vector<unsigned long>(values, values + raw.items);
}

std::optional<std::string> bytesProperty(Display* display, Window window, Atom property,
                                         Atom type) {
    RawProperty raw;
    if (!readProperty(display, window, property, type, raw) || raw.format != 8) return {};
    return std::string(reinterpret_cast<const char*>(raw.data), raw.items);
}

std::optional<Window> runningWindowManager(const Connection& x) {
    const auto check = longsProperty(x.display, x.root, x.atoms.supportingWmCheck, XA_WINDOW);
    if (check.empty()) return std::nullopt;
    const Window candidate = check.front();
    // The check window names itself while its manager runs; a stale id is
    // gone, or (reused) names nothing.
    const auto self = longsProperty(x.display, candidate, x.atoms.supportingWmCheck, XA_WINDOW);
    if (self.empty() || self.front() != candidate) return std::nullopt;
    return candidate;
}

bool waitForEvents(Display* display, std::chrono::steady_clock::time_point deadline) {
    while (!XPending(display)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(left.count()));
    }
    return true;
}

}  // namespace orv::desktop::x11
