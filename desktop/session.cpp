#include "desktop/session.h"

#include <cstdlib>

namespace orv::desktop {

namespace {

std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

SessionEnvironment sessionEnvironment(std::string_view guiPlatform) {
    SessionEnvironment environment;
    environment.display = environmentText("DISPLAY");
    environment.waylandDisplay = environmentText("WAYLAND_DISPLAY");
    environment.sessionType = environmentText("XDG_SESSION_TYPE");
    environment.guiPlatform = std::string(guiPlatform);
    return environment;
}

SessionKind classifySession(const SessionEnvironment& environment) {
    const std::string& platform = environment.guiPlatform;
    if (platform == "wayland" || platform.starts_with("wayland-")) return SessionKind::Wayland;
    if (!platform.empty() && platform != "xcb") return SessionKind::NoDisplay;
    const bool waylandAround = !environment.waylandDisplay.empty() ||
                               environment.sessionType == "wayland" ||
                               environment.xServerIsXWayland;
    if (!environment.display.empty())
        return waylandAround ? SessionKind::XWayland : SessionKind::X11;
    return environment.waylandDisplay.empty() ? SessionKind::NoDisplay : SessionKind::Wayland;
}

std::string unavailableText(SessionKind kind) {
    switch (kind) {
        case SessionKind::X11:
            return "";
        case SessionKind::XWayland:
        case SessionKind::Wayland:
            return "当前Wayland会话不允许向其它窗口输出数据或抓取其它窗口的数据";
        case SessionKind::NoDisplay:
            break;
    }
    return "当前会话没有可用的X显示, 不能向其它窗口输出数据或抓取其它窗口的数据";
}

}  // namespace orv::desktop
