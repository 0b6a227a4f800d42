#pragma once
// The backend for Wayland desktops that lend a keyboard through their
// remote-desktop portal (GNOME, KDE): the user grants it once; the result
// is typed into the window the user left for the calculator, reached with
// Alt+Tab. Where the portal is missing or the user refuses, the result is
// copied as by the clipboard-only backend.
#include <memory>
#include <string_view>

#include "desktop/clipboard_desktop.h"
#include "desktop/desktop.h"
#include "desktop/portal_keyboard.h"
#include "desktop/restore_token_store.h"

namespace orv::desktop {

// What the formula line says when the user refused the keyboard.
inline constexpr std::string_view kRefusedText = "未获准输入，已复制，请按 Ctrl+V 粘贴";

class PortalDesktop final : public Desktop {
public:
    explicit PortalDesktop(RestoreTokenStore tokens) : tokens_(std::move(tokens)) {}

    std::string unavailableReason() const override { return {}; }
    std::optional<NativeWindow> findTargetWindow(const Context&) override { return std::nullopt; }
    void sendToWindowBeneath(const SendRequest& request, const Context& context,
                             Host& host) override;
    GrabResult grabFromWindowBeneath(const Context& context, Host& host) override;

private:
    bool haveKeyboard(Host& host);
    bool typeBeneath(const SendRequest& request, Host& host);
    bool tap(std::uint32_t keysym);
    bool switchWindow();
    void copyInstead(const SendRequest& request, Host& host) const;

    RestoreTokenStore tokens_;
    ClipboardDesktop clipboard_;
    std::unique_ptr<PortalKeyboard> keyboard_;
    bool refused_ = false;
    bool missing_ = false;
    bool asking_ = false;
};

}  // namespace orv::desktop
