#pragma once
// The backend for Wayland desktops that let no program type into another
// or see which window the user worked in (GNOME and KDE without a granted
// remote-desktop keyboard): the result goes on the clipboard and the user is
// told to paste it; the grab takes the selection the desktop hands to the
// calculator's window. It never guesses a window from the X11 stacking
// order, which there holds only the X programs.
#include "desktop/desktop.h"

namespace orv::desktop {

// What the formula line says after a result was copied instead of typed.
inline constexpr std::string_view kCopiedText = "已复制，请按 Ctrl+V 粘贴";

class ClipboardDesktop final : public Desktop {
public:
    std::string unavailableReason() const override { return {}; }
    std::optional<NativeWindow> findTargetWindow(const Context&) override { return std::nullopt; }
    void sendToWindowBeneath(const SendRequest& request, const Context& context,
                             Host& host) override;
    GrabResult grabFromWindowBeneath(const Context& context, Host& host) override;
};

}  // namespace orv::desktop
