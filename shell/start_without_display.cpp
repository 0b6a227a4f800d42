#include "shell/start_without_display.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

namespace orv {

namespace {

constexpr const char* kUsage =
    "Usage: orvanta [--help] [--version] [Qt options]\n"
    "The Orvanta desktop calculator; it needs an X display (DISPLAY).\n"
    "Without one, run it as: xvfb-run orvanta\n"
    "For scripts and terminals: orvanta-cli --help\n";

// Qt is told to draw elsewhere (offscreen, vnc, ...): no X display is needed.
bool drawsOnX() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform == nullptr || *platform == '\0' ||
           std::string_view(platform).starts_with("xcb");
}

// Opening the connection is the one sure test: DISPLAY may name a server
// that is gone, or one this user may not use.
bool xDisplayOpens() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens;
}

}  // namespace

std::optional<int> answerBeforeTheWindow(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (argument == "--version") {
            std::cout << "orvanta " << ORVANTA_VERSION << '\n';
            return 0;
        }
    }
    if (!drawsOnX() || xDisplayOpens()) return std::nullopt;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        std::cerr << "orvanta: no X display (DISPLAY is not set); start it in an X session, "
                     "or without a screen as: xvfb-run orvanta\n";
    else
        std::cerr << "orvanta: cannot open the X display \"" << display
                  << "\"; start it in an X session, or without a screen as: xvfb-run orvanta\n";
    return 1;
}

void keepWindowsOnX11() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if ((platform == nullptr || *platform == '\0') && display != nullptr && *display != '\0')
        setenv("QT_QPA_PLATFORM", "xcb", 1);
}

}  // namespace orv
