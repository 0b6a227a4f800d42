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
    return {environmentText("DISPLAY"), environmentText("WAYLAND_DISPLAY"),
            std::string(guiPlatform)};
}

SessionKind classifySession(const SessionEnvironment& environment) {
    const std::string& platform = environment.guiPlatform;
    // Windows of another platform than the calculator's own cannot be stacked
    // against it: under Wayland, XWayland shows only the X programs.
    if (platform == "wayland" || platform.starts_with("wayland-")) return SessionKind::Wayland;
    if (!platform.empty() && platform != "xcb") return SessionKind::NoDisplay;
    if (!environment.display.empty()) return SessionKind::X11;
    return environment.waylandDisplay.empty() ? SessionKind::NoDisplay : SessionKind::Wayland;
}

std::string unavailableText(SessionKind kind) {
    switch (kind) {
        case SessionKind::X11:
            return "";
        case SessionKind::Wayland:
            return "当前Wayland会话不允许向其它窗口输出数据或抓取其它窗口的数据";
        case SessionKind::NoDisplay:
            break;
    }
    return "当前会话没有可用的X显示, 不能向其它窗口输出数据或抓取其它窗口的数据";
}

}  // namespace orv::desktop
