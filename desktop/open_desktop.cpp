#include "desktop/desktop.h"
#include "desktop/none_desktop.h"
#include "desktop/session.h"

#ifdef ORVANTA_DESKTOP_X11
#include "desktop/x11_desktop.h"
#endif

namespace orv::desktop {

std::unique_ptr<Desktop> openDesktop(std::string_view guiPlatform) {
    SessionKind kind = classifySession(sessionEnvironment(guiPlatform));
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

}  // namespace orv::desktop
