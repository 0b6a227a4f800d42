#include "desktop/x11_server_kind.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <string_view>

namespace orv::desktop {

namespace {

// Newer XWayland servers announce themselves with an extension of their own.
bool hasXWaylandExtension(Display* display) {
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(display, "XWAYLAND", &opcode, &event, &error);
}

// Older ones name their outputs after themselves ("XWAYLAND0").
bool hasXWaylandOutput(Display* display) {
    int event = 0, error = 0;
    if (!XRRQueryExtension(display, &event, &error)) return false;
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    if (!resources) return false;
    bool found = false;
    for (int i = 0; i < resources->noutput && !found; ++i) {
        XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[i]);
        if (!output) continue;
        found = std::string_view(output->name, static_cast<std::size_t>(output->nameLen))
                    .starts_with("XWAYLAND");
        XRRFreeOutputInfo(output);
    }
    XRRFreeScreenResources(resources);
    return found;
}

}  // namespace

bool xServerIsXWayland() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const bool xwayland = hasXWaylandExtension(display) || hasXWaylandOutput(display);
    XCloseDisplay(display);
    return xwayland;
}

}  // namespace orv::desktop
