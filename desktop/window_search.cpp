#include "desktop/window_search.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "number/plain_text.h"

namespace orv::desktop {

namespace {

bool isCandidate(const WindowInfo& window, const SearchOptions& options) {
    if (!window.viewable || window.panel) return false;
    if (window.title.empty()) return false;
    if (options.skipStayOnTop && window.stayOnTop) return false;
    return window.title != kProductTitle;
}

}  // namespace

std::optional<NativeWindow> findTargetWindow(std::span<const WindowInfo> topToBottom,
                                             const SearchOptions& options) {
    for (size_t i = 1; i < topToBottom.size(); ++i)
        if (isCandidate(topToBottom[i], options)) return topToBottom[i].id;
    return std::nullopt;
}

bool isTerminalClass(std::string_view windowClass) {
    const std::string name = lowerAscii(windowClass);
    if (name.empty()) return false;
    // xterm, uxterm, gnome-terminal(-server), xfce4-terminal, mate-terminal,
    // lxterminal, qterminal, terminator, terminology, Eterm, ...
    if (name.find("term") != std::string::npos) return true;
    static constexpr std::array<std::string_view, 13> kOthers = {"konsole",
                                                                 "kitty",
                                                                 "alacritty",
                                                                 "st",
                                                                 "st-256color",
                                                                 "urxvt",
                                                                 "rxvt",
                                                                 "tilix",
                                                                 "guake",
                                                                 "yakuake",
                                                                 "foot",
                                                                 "sakura",
                                                                 "org.wezfurlong.wezterm"};
    return std::find(kOthers.begin(), kOthers.end(), name) != kOthers.end();
}

}  // namespace orv::desktop
