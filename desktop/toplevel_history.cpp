#include "desktop/toplevel_history.h"

#include <algorithm>
#include <utility>

#include "desktop/window_search.h"

namespace orv::desktop {

void ToplevelHistory::opened(std::uint64_t id) {
    if (!entry(id)) windows_.push_back(Toplevel{id, {}, {}, false, false});
}

void ToplevelHistory::titled(std::uint64_t id, std::string title) {
    if (Toplevel* window = entry(id)) window->title = std::move(title);
}

void ToplevelHistory::named(std::uint64_t id, std::string appId) {
    if (Toplevel* window = entry(id)) window->appId = std::move(appId);
}

void ToplevelHistory::activated(std::uint64_t id, bool active) {
    auto found = std::find_if(windows_.begin(), windows_.end(),
                              [id](const Toplevel& window) { return window.id == id; });
    if (found == windows_.end()) return;
    const bool becameActive = active && !found->active;
    found->active = active;
    if (!becameActive) return;
    found->wasActive = true;
    // One window is active at a time; the compositor's word that another one
    // stopped being active may come after this one's.
    for (Toplevel& window : windows_)
        if (window.id != id) window.active = false;
    std::rotate(windows_.begin(), found, found + 1);
}

void ToplevelHistory::closed(std::uint64_t id) {
    std::erase_if(windows_, [id](const Toplevel& window) { return window.id == id; });
}

std::optional<Toplevel> ToplevelHistory::beneath() const {
    for (const Toplevel& window : windows_)
        if (window.wasActive && window.title != kProductTitle) return window;
    return std::nullopt;
}

std::optional<Toplevel> ToplevelHistory::activeOwn() const {
    const auto now = active();
    if (now && now->title == kProductTitle) return now;
    return std::nullopt;
}

std::optional<Toplevel> ToplevelHistory::active() const {
    for (const Toplevel& window : windows_)
        if (window.active) return window;
    return std::nullopt;
}

const Toplevel* ToplevelHistory::find(std::uint64_t id) const {
    for (const Toplevel& window : windows_)
        if (window.id == id) return &window;
    return nullptr;
}

Toplevel* ToplevelHistory::entry(std::uint64_t id) {
    return const_cast<Toplevel*>(std::as_const(*this).find(id));
}

}  // namespace orv::desktop
