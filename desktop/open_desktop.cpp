#include "desktop/clipboard_desktop.h"
#include "desktop/desktop.h"
#include "desktop/none_desktop.h"
#include "desktop/session.h"

#ifdef ORVANTA_DESKTOP_X11
#include "desktop/x11_desktop.h"
#include "desktop/x11_server_kind.h"
#endif
#ifdef ORVANTA_DESKTOP_WAYLAND
#include "desktop/wayland_desktop.h"
#endif
#ifdef ORVANTA_DESKTOP_PORTAL
#include "desktop/portal_desktop.h"
#endif

namespace orv::desktop {

namespace {

// The session as the environment tells it, and where it is silent about
// Wayland, as the X server tells it.
SessionKind sessionKind(std::string_view guiPlatform, bool askServer) {
    SessionEnvironment environment = sessionEnvironment(guiPlatform);
    SessionKind kind = classifySession(environment);
#ifdef ORVANTA_DESKTOP_X11
    if (kind == SessionKind::X11 && askServer) {
        environment.xServerIsXWayland = xServerIsXWayland();
        kind = classifySession(environment);
    }
#else
    (void)askServer;
#endif
    return kind;
}

// In a Wayland session the X11 stacking order holds only the X programs:
// the X11 backend is never used there, whatever else fails. Without the
// wlroots protocols the desktop's portal is asked at the first result; the
// portal backend copies the results itself where it is missing or refused.
std::unique_ptr<Desktop> openWaylandSessionDesktop() {
#ifdef ORVANTA_DESKTOP_WAYLAND
    if (auto wayland = openWaylandDesktop()) return wayland;
#endif
#ifdef ORVANTA_DESKTOP_PORTAL
    return std::make_unique<PortalDesktop>(RestoreTokenStore(RestoreTokenStore::defaultFile()));
#else
    return std::make_unique<ClipboardDesktop>();
#endif
}

}  // namespace

std::unique_ptr<Desktop> openDesktop(std::string_view guiPlatform) {
    SessionKind kind = sessionKind(guiPlatform, true);
    if (isWaylandSession(kind)) return openWaylandSessionDesktop();
#ifdef ORVANTA_DESKTOP_X11
    if (kind == SessionKind::X11) {
        if (auto x11 = openX11Desktop()) return x11;
        kind = SessionKind::NoDisplay;
    }
#else
    if (kind == SessionKind::X11) kind = SessionKind::NoDisplay;
#endif
    return std::make_unique<NoneDesktop>(unavailableText(kind));
}

bool opensAtStart(std::string_view guiPlatform) {
    return isWaylandSession(sessionKind(guiPlatform, false));
}

}  // namespace orv::desktop
