#include "desktop/x11_windows.h"

#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <sys/types.h>

#include <algorithm>
#include <optional>

namespace orv::desktop::x11 {

namespace {

bool hasWmState(const Connection& x, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(x.display, window, x.atoms.icccmWmState, 0, 0, False,
                                          AnyPropertyType, &type, &format, &items, &after, &data);
    if (data) XFree(data);
    return status == Success && type != None;
}

std::vector<Window> children(const Connection& x, Window parent) {
    Window root = 0, parentOut = 0;
    Window* list = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x.display, parent, &root, &parentOut, &list, &count)) return {};
    std::vector<Window> result(list, list + count);  // bottom to top
    if (list) XFree(list);
    return result;
}

// The client inside a frame: the first window below it that carries WM_STATE.
std::optional<Window> clientBelow(const Connection& x, Window frame, int depth) {
    if (depth == 0) return std::nullopt;
    const auto inside = children(x, frame);
    for (auto it = inside.rbegin(); it != inside.rend(); ++it)
        if (hasWmState(x, *it)) return *it;
    for (auto it = inside.rbegin(); it != inside.rend(); ++it)
        if (auto client = clientBelow(x, *it, depth - 1)) return client;
    return std::nullopt;
}

std::vector<Window> clientsFromTree(const Connection& x) {
    std::vector<Window> clients;
    for (Window child : children(x, x.root)) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x.display, child, &attributes)) continue;
        // Menus, tooltips and drag images are no one's window beneath.
        if (attributes.override_redirect) continue;
        if (hasWmState(x, child)) {
            clients.push_back(child);
        } else if (auto client = clientBelow(x, child, 3)) {
            clients.push_back(*client);
        } else {
            clients.push_back(child);  // no window manager: top-level windows are the clients
        }
    }
    return clients;
}

std::string windowTitle(const Connection& x, Window window) {
    auto title = bytesProperty(x.display, window, x.atoms.wmName, x.atoms.utf8String);
    if (!title) {
        XTextProperty property{};
        if (XGetWMName(x.display, window, &property) && property.value) {
            title = std::string(reinterpret_cast<const char*>(property.value), property.nitems);
            XFree(property.value);
        }
    }
    std::string text = title.value_or("");
    if (text.size() > kTitleLimit) text.resize(kTitleLimit);
    return text;
}

bool listHas(const std::vector<unsigned long>& list, Atom atom) {
    return std::find(list.begin(), list.end(), atom) != list.end();
}

WindowInfo describe(const Connection& x, Window window) {
    WindowInfo info;
    info.id = window;
    XWindowAttributes attributes;
    info.viewable =
        XGetWindowAttributes(x.display, window, &attributes) && attributes.map_state == IsViewable;
    if (!info.viewable) return info;
    info.title = windowTitle(x, window);
    const auto state = longsProperty(x.display, window, x.atoms.wmState, XA_ATOM);
    info.stayOnTop = listHas(state, x.atoms.wmStateAbove);
    const auto types = longsProperty(x.display, window, x.atoms.windowType, XA_ATOM);
    info.panel = listHas(types, x.atoms.typeDock) || listHas(types, x.atoms.typeDesktop);
    return info;
}

}  // namespace

std::vector<WindowInfo> stackedClientWindows(const Connection& x) {
    std::vector<Window> bottomToTop;
    if (runningWindowManager(x)) {
        for (unsigned long id :
             longsProperty(x.display, x.root, x.atoms.clientListStacking, XA_WINDOW))
            bottomToTop.push_back(id);
    }
    if (bottomToTop.empty()) bottomToTop = clientsFromTree(x);
    std::vector<WindowInfo> topToBottom;
    topToBottom.reserve(bottomToTop.size());
    for (auto it = bottomToTop.rbegin(); it != bottomToTop.rend(); ++it)
        topToBottom.push_back(describe(x, *it));
    return topToBottom;
}

bool sameClient(const Connection& x, Window a, Window b) {
    // The server hands each connection a range of resource ids: the bits
    // outside the connection setup's resource-id mask name the client.
    // Xlib keeps that mask in the display's fourth private field.
    const XID mask = reinterpret_cast<_XPrivDisplay>(x.display)->private4;
    return a != None && b != None && (a & ~mask) == (b & ~mask);
}

namespace {

// The process of the client that made `window`, as the server knows it
// (the X-Resource extension); nullopt where the server cannot tell.
std::optional<pid_t> clientProcess(Display* display, Window window) {
    int eventBase = 0;
    int errorBase = 0;
    if (!XResQueryExtension(display, &eventBase, &errorBase)) return std::nullopt;
    XResClientIdSpec spec{window, XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue* ids = nullptr;
    if (XResQueryClientIds(display, 1, &spec, &count, &ids) != Success) return std::nullopt;
    std::optional<pid_t> pid;
    for (long i = 0; i < count; ++i) {
        if (XResGetClientIdType(&ids[i]) != XRES_CLIENT_ID_PID) continue;
        const pid_t found = XResGetClientPid(&ids[i]);
        if (found > 0) pid = found;
    }
    XResClientIdsDestroy(count, ids);
    return pid;
}

}  // namespace

bool sameProgram(const Connection& x, Window a, Window b) {
    if (a == None || b == None) return false;
    if (sameClient(x, a, b)) return true;
    const auto first = clientProcess(x.display, a);
    return first && first == clientProcess(x.display, b);
}

std::vector<std::string> windowClass(const Connection& x, Window window) {
    XClassHint hint{};
    std::vector<std::string> names;
    if (!XGetClassHint(x.display, window, &hint)) return names;
    if (hint.res_name) {
        names.emplace_back(hint.res_name);
        XFree(hint.res_name);
    }
    if (hint.res_class) {
        names.emplace_back(hint.res_class);
        XFree(hint.res_class);
    }
    return names;
}

}  // namespace orv::desktop::x11
