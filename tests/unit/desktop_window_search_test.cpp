#include <gtest/gtest.h>

#include <vector>

#include "desktop/session.h"
#include "desktop/utf8.h"
#include "desktop/window_search.h"

namespace orv::desktop {
namespace {

WindowInfo window(NativeWindow id, const char* title) {
    WindowInfo info;
    info.id = id;
    info.title = title;
    return info;
}

WindowInfo aboveAll(WindowInfo info) {
    info.stayOnTop = true;
    return info;
}

std::optional<NativeWindow> search(const std::vector<WindowInfo>& topToBottom,
                                   bool skipStayOnTop = true) {
    return findTargetWindow(topToBottom, SearchOptions{skipStayOnTop});
}

TEST(WindowSearch, TheFirstOrdinaryWindowBelowTheTopIsTheTarget) {
    EXPECT_EQ(search({aboveAll(window(1, "Orvanta")), window(2, "editor"), window(3, "xterm")}),
              2u);
    // The topmost window is never chosen, whatever it is.
    EXPECT_EQ(search({window(7, "editor"), window(8, "xterm")}), 8u);
    EXPECT_EQ(search({window(7, "editor")}), std::nullopt);
    EXPECT_EQ(search({}), std::nullopt);
}

TEST(WindowSearch, SkipsHiddenUntitledPanelAndOwnWindows) {
    WindowInfo hidden = window(2, "hidden");
    hidden.viewable = false;
    WindowInfo dock = window(3, "panel");
    dock.panel = true;
    const std::vector<WindowInfo> desktop = {
        aboveAll(window(1, "Orvanta")),
        hidden,
        dock,
        window(4, ""),
        window(5, "Orvanta"),  // the help window and the unit table carry the title too
        window(6, "Orvanta"),
        window(7, "Orvanta - notes"),
        window(8, "terminal")};
    EXPECT_EQ(search(desktop), 7u);
}

TEST(WindowSearch, StayOnTopWindowsArePassedOverOnlyWhileTheOptionIsSet) {
    const std::vector<WindowInfo> desktop = {
        aboveAll(window(1, "Orvanta")), aboveAll(window(2, "video player")), window(3, "editor")};
    EXPECT_EQ(search(desktop, true), 3u);
    EXPECT_EQ(search(desktop, false), 2u);
}

TEST(WindowSearch, SeveralWindowsOfThisProgramOnTopAreAllPassedOver) {
    // The calculator, its help window and its unit table, stacked in any
    // order above the program the user works in; some of them stay on top.
    const std::vector<WindowInfo> desktop = {window(1, "Orvanta"), aboveAll(window(2, "Orvanta")),
                                             window(3, "Orvanta"), aboveAll(window(4, "clock")),
                                             window(5, "editor"),  window(6, "xterm")};
    EXPECT_EQ(search(desktop, true), 5u);
    EXPECT_EQ(search(desktop, false), 4u);
}

TEST(WindowSearch, NoCandidateLeftMeansNoTarget) {
    WindowInfo hidden = window(3, "minimised");
    hidden.viewable = false;
    EXPECT_EQ(search({window(1, "Orvanta"), window(2, "Orvanta"), hidden, window(4, "")}),
              std::nullopt);
}

TEST(WindowSearch, TerminalsAreKnownByTheirWindowClass) {
    for (const char* name : {"xterm", "XTerm", "UXTerm", "gnome-terminal-server", "Konsole",
                             "kitty", "Alacritty", "URxvt", "xfce4-terminal", "st-256color"})
        EXPECT_TRUE(isTerminalClass(name)) << name;
    for (const char* name : {"", "gedit", "libreoffice-calc", "orvanta", "firefox", "Mousepad"})
        EXPECT_FALSE(isTerminalClass(name)) << name;
}

// Where Wayland is in the session, the X11 stacking order is not what the
// user sees, whatever the calculator's own windows use.
TEST(Session, AnyWaylandSignMakesItAWaylandSession) {
    struct Case {
        SessionEnvironment environment;
        SessionKind kind;
    };
    auto environment = [](const char* display, const char* wayland, const char* type,
                          const char* platform, bool xwaylandServer = false) {
        return SessionEnvironment{display, wayland, type, platform, xwaylandServer};
    };
    const Case cases[] = {
        {environment(":0", "", "", "xcb"), SessionKind::X11},
        {environment(":0", "", "x11", "xcb"), SessionKind::X11},
        {environment(":5", "", "", ""), SessionKind::X11},
        {environment(":0", "wayland-0", "", "xcb"), SessionKind::XWayland},
        {environment(":0", "", "wayland", "xcb"), SessionKind::XWayland},
        {environment(":0", "", "", "xcb", true), SessionKind::XWayland},
        {environment(":0", "wayland-0", "wayland", ""), SessionKind::XWayland},
        {environment(":0", "wayland-0", "", "wayland"), SessionKind::Wayland},
        {environment("", "wayland-0", "", "wayland-egl"), SessionKind::Wayland},
        {environment("", "wayland-0", "", ""), SessionKind::Wayland},
        {environment("", "", "", "xcb"), SessionKind::NoDisplay},
        {environment(":0", "", "", "offscreen"), SessionKind::NoDisplay},
        {environment(":0", "wayland-0", "", "offscreen"), SessionKind::NoDisplay},
        {environment("", "", "wayland", ""), SessionKind::NoDisplay},
        {environment("", "", "", ""), SessionKind::NoDisplay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.display + "|" + c.environment.waylandDisplay + "|" +
                     c.environment.sessionType + "|" + c.environment.guiPlatform + "|" +
                     std::to_string(c.environment.xServerIsXWayland));
        EXPECT_EQ(classifySession(c.environment), c.kind);
        EXPECT_EQ(isWaylandSession(c.kind),
                  c.kind == SessionKind::XWayland || c.kind == SessionKind::Wayland);
        EXPECT_EQ(unavailableText(c.kind).empty(), c.kind == SessionKind::X11);
    }
}

TEST(Utf8, DecodesChineseAndMarksBrokenBytes) {
    EXPECT_EQ(decodeUtf8("1+2=柒￥"), U"1+2=柒￥");
    EXPECT_EQ(decodeUtf8("a\xE6\x9F"), U"a\uFFFD\uFFFD");          // a cut-off character
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // an overlong "/"
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
}

}  // namespace
}  // namespace orv::desktop
