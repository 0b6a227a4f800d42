#include "desktop/x11_selection_read.h"

#include <algorithm>

namespace orv::desktop::x11 {

namespace {

using Deadline = std::chrono::steady_clock::time_point;

// A window of our own that the owner writes the text to.
class Receiver {
public:
    explicit Receiver(const Connection& x)
        : display_(x.display),
          window_(XCreateSimpleWindow(x.display, x.root, -10, -10, 1, 1, 0, 0, 0)),
          property_(XInternAtom(x.display, "ORVANTA_SELECTION", False)),
          incr_(XInternAtom(x.display, "INCR", False)) {
        XSelectInput(display_, window_, PropertyChangeMask);
    }
    ~Receiver() {
        // An owner still sending pieces gives up once the window is gone.
        XDestroyWindow(display_, window_);
        XFlush(display_);
    }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    std::optional<std::string> read(Atom selection, Atom target, std::size_t maxBytes,
                                    Deadline deadline) {
        XConvertSelection(display_, selection, target, property_, window_, CurrentTime);
        XFlush(display_);
        XEvent event;
        const auto answered = [&](const XEvent& e) { return e.xselection.selection == selection; };
        if (!waitFor(SelectionNotify, answered, event, deadline)) return std::nullopt;
        if (event.xselection.property == None) return std::nullopt;
        Piece first = take(maxBytes + 1);
        if (first.type != incr_) return cut(std::move(first.bytes), maxBytes);
        // A large text comes in pieces, each asked for by deleting the last.
        XDeleteProperty(display_, window_, property_);
        XFlush(display_);
        return readPieces(maxBytes, deadline);
    }

private:
    struct Piece {
        Atom type = None;
        std::string bytes;
    };

    template <class Wanted>
    bool waitFor(int type, Wanted wanted, XEvent& event, Deadline deadline) {
        for (;;) {
            // Nothing else is waited for on this connection meanwhile: other
            // events are let go.
            while (XPending(display_) > 0) {
                XNextEvent(display_, &event);
                if (event.type == type && event.xany.window == window_ && wanted(event))
                    return true;
            }
            if (!waitForEvents(display_, deadline)) return false;
        }
    }

    // The property's first `bytes` bytes, deleted once read whole.
    Piece take(std::size_t bytes) {
        Piece piece;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        const long longs = static_cast<long>((bytes + 3) / 4);
        if (XGetWindowProperty(display_, window_, property_, 0, longs, True, AnyPropertyType,
                               &piece.type, &format, &items, &after, &data) != Success)
            return piece;
        if (data && format == 8) piece.bytes.assign(reinterpret_cast<char*>(data), items);
        if (data) XFree(data);
        return piece;
    }

    std::optional<std::string> readPieces(std::size_t maxBytes, Deadline deadline) {
        std::string text;
        const auto newValue = [&](const XEvent& e) {
            return e.xproperty.atom == property_ && e.xproperty.state == PropertyNewValue;
        };
        XEvent event;
        while (text.size() <= maxBytes) {
            if (!waitFor(PropertyNotify, newValue, event, deadline)) return std::nullopt;
            Piece piece = take(maxBytes + 1 - text.size());
            if (piece.bytes.empty()) break;  // the empty piece ends the text
            text += piece.bytes;
        }
        return cut(std::move(text), maxBytes);
    }

    static std::string cut(std::string text, std::size_t maxBytes) {
        if (text.size() > maxBytes) text.resize(maxBytes);
        return text;
    }

    Display* display_;
    Window window_;
    Atom property_;
    Atom incr_;
};

std::string latin1ToUtf8(const std::string& latin1) {
    std::string utf8;
    for (char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

}  // namespace

std::optional<std::string> readSelectionText(const Connection& x, Atom selection,
                                             std::size_t maxBytes, Deadline deadline) {
    Receiver receiver(x);
    if (auto text = receiver.read(selection, x.atoms.utf8String, maxBytes, deadline)) return text;
    // Older programs offer Latin-1 only; each byte may take two in UTF-8.
    if (auto text = receiver.read(selection, XA_STRING, maxBytes, deadline)) {
        std::string utf8 = latin1ToUtf8(*text);
        if (utf8.size() > maxBytes) utf8.resize(maxBytes);
        return utf8;
    }
    return std::nullopt;
}

}  // namespace orv::desktop::x11
