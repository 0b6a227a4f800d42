#include "desktop/x11_selection.h"

#include <algorithm>

#include "desktop/utf8.h"
#include "desktop/x11_windows.h"

namespace orv::desktop::x11 {

SelectionServer::SelectionServer(const Connection& x, std::string utf8Text)
    : x_(x), text_(std::move(utf8Text)) {
    window_ = XCreateSimpleWindow(x_.display, x_.root, -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(x_.display, window_, PropertyChangeMask);
}

SelectionServer::~SelectionServer() {
    for (Atom selection : owned_)
        if (XGetSelectionOwner(x_.display, selection) == window_)
            XSetSelectionOwner(x_.display, selection, None, ownedSince_);
    XDestroyWindow(x_.display, window_);
    XSync(x_.display, False);
}

// Ownership wants a real timestamp (clients compare them): an empty append
// to a property of our window brings back the server's time.
Time SelectionServer::serverTime() {
    XChangeProperty(x_.display, window_, x_.atoms.timestamp, XA_ATOM, 32, PropModeAppend, nullptr,
                    0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    XEvent event;
    while (waitForEvents(x_.display, deadline)) {
        if (XCheckTypedWindowEvent(x_.display, window_, PropertyNotify, &event))
            return event.xproperty.time;
        XNextEvent(x_.display, &event);  // nothing else is waited for yet
    }
    return CurrentTime;
}

bool SelectionServer::own(Atom selection) {
    if (ownedSince_ == CurrentTime) ownedSince_ = serverTime();
    XSetSelectionOwner(x_.display, selection, window_, ownedSince_);
    if (XGetSelectionOwner(x_.display, selection) != window_) return false;
    owned_.push_back(selection);
    return true;
}

bool SelectionServer::convert(Window requestor, Atom target, Atom property) {
    const Atoms& a = x_.atoms;
    if (target == a.targets) {
        const Atom formats[] = {a.targets, a.timestamp, a.utf8String, a.textPlainUtf8,
                                a.text,    XA_STRING,   a.textPlain};
        XChangeProperty(x_.display, requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(formats), std::size(formats));
        return true;
    }
    if (target == a.timestamp) {
        const long time = static_cast<long>(ownedSince_);
        XChangeProperty(x_.display, requestor, property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
        return true;
    }
    std::string bytes = text_;
    Atom type = target;
    if (target == a.utf8String || target == a.text) {
        type = a.utf8String;
    } else if (target == XA_STRING || target == a.textPlain) {
        // Latin-1 only: a text beyond it is refused in this format.
        bytes.clear();
        for (char32_t point : decodeUtf8(text_)) {
            if (point > 0xFF) return false;
            bytes += static_cast<char>(point);
        }
    } else if (target != a.textPlainUtf8) {
        return false;
    }
    XChangeProperty(x_.display, requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    if (reader_ == None || sameProgram(x_, requestor, reader_)) {
        ++textsHandedOut_;
        lastCountedRead_ = std::chrono::steady_clock::now();
    }
    return true;
}

void SelectionServer::answer(const XSelectionRequestEvent& request) {
    // Obsolete clients name no property: the target's name stands in.
    const Atom property = request.property == None ? request.target : request.property;
    const bool owned = std::find(owned_.begin(), owned_.end(), request.selection) != owned_.end();
    const bool done = owned && convert(request.requestor, request.target, property);
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = x_.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = done ? property : None;
    reply.xselection.time = request.time;
    XSendEvent(x_.display, request.requestor, False, NoEventMask, &reply);
    XFlush(x_.display);
}

void SelectionServer::serve(std::chrono::steady_clock::time_point deadline, int stopAtTexts) {
    XFlush(x_.display);
    // Nothing more to hand out once the text was read or someone else owns the selection.
    while (!(stopAtTexts > 0 && (textsHandedOut_ >= stopAtTexts || owned_.empty())))
        if (!handleNext(deadline)) return;
}

void SelectionServer::serveUntilQuiet(std::chrono::steady_clock::time_point deadline,
                                      std::chrono::milliseconds quiet) {
    XFlush(x_.display);
    while (!owned_.empty()) {
        auto until = deadline;
        if (textsHandedOut_ > 0) until = std::min(deadline, lastCountedRead_ + quiet);
        if (!handleNext(until)) return;
    }
}

bool SelectionServer::handleNext(std::chrono::steady_clock::time_point deadline) {
    if (!waitForEvents(x_.display, deadline)) return false;
    XEvent event;
    XNextEvent(x_.display, &event);
    if (event.type == SelectionRequest && event.xselectionrequest.owner == window_) {
        answer(event.xselectionrequest);
    } else if (event.type == SelectionClear && event.xselectionclear.window == window_) {
        std::erase(owned_, event.xselectionclear.selection);
    } else if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
    }
    return true;
}

}  // namespace orv::desktop::x11
