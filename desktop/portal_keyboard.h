#pragma once
// A keyboard lent by the desktop through its remote-desktop portal (the
// D-Bus service GNOME and KDE offer where no program may type into
// another): one session, granted by the user once, kept across runs with
// the restore token the portal hands out.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orv::desktop {

enum class PortalAnswer {
    Granted,  // the keyboard is ours until the session closes
    Refused,  // the user said no
    Missing,  // no portal, no session bus, or it failed
};

class PortalKeyboard {
public:
    // Runs while a portal answer is awaited (the user may take a while to
    // decide): the calculator's window keeps answering meanwhile.
    using Idle = std::function<void()>;

    // nullptr without a session bus.
    static std::unique_ptr<PortalKeyboard> connect();
    ~PortalKeyboard();
    PortalKeyboard(const PortalKeyboard&) = delete;
    PortalKeyboard& operator=(const PortalKeyboard&) = delete;

    // Creates a session, asks for the keyboard (restoring an earlier grant
    // when `restoreToken` is one) and starts it. On a grant, `newToken` is
    // the token that restores it next time, if the portal gave one.
    PortalAnswer start(const std::optional<std::string>& restoreToken,
                       std::optional<std::string>& newToken, const Idle& idle);

    // Presses or releases the key of an X keysym; false when the session
    // is gone.
    bool key(std::uint32_t keysym, bool pressed);

    bool started() const { return !session_.empty(); }

    struct Bus;

private:
    explicit PortalKeyboard(std::unique_ptr<Bus> bus);
    void close();

    std::unique_ptr<Bus> bus_;
    std::string session_;
};

}  // namespace orv::desktop
