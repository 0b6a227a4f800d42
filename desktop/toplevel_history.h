#pragma once
// The window beneath on a desktop that has no stacking order to read: the
// window the user worked in just before turning to the calculator. The
// compositor reports each top-level window, its title and program, and when
// it becomes active; the history keeps them in the order they were last
// active.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv::desktop {

struct Toplevel {
    std::uint64_t id = 0;
    std::string title;
    std::string appId;  // the program ("foot", "org.xfce.mousepad")
    bool active = false;
    bool wasActive = false;  // active at some time since the calculator began to watch
};

class ToplevelHistory {
public:
    void opened(std::uint64_t id);
    void titled(std::uint64_t id, std::string title);
    void named(std::uint64_t id, std::string appId);
    void activated(std::uint64_t id, bool active);
    void closed(std::uint64_t id);

    // The most recently active window that is not one of the calculator's
    // (title "Orvanta"); nullopt when no other window has been active since
    // the calculator began to watch.
    std::optional<Toplevel> beneath() const;

    // The calculator's window that is active now; nullopt when none is.
    std::optional<Toplevel> activeOwn() const;

    // The window active now, whoever's it is.
    std::optional<Toplevel> active() const;

    const Toplevel* find(std::uint64_t id) const;

private:
    Toplevel* entry(std::uint64_t id);

    // Most recently active first; windows never active yet at the end, in
    // the order they opened.
    std::vector<Toplevel> windows_;
};

}  // namespace orv::desktop
