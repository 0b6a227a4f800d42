#include "desktop/portal_desktop.h"

#include "desktop/unicode_keysym.h"
#include "desktop/utf8.h"

namespace orv::desktop {

namespace {

// The time the desktop is given to move the focus after Alt+Tab: the
// portal's keys go to whichever window has it.
constexpr int kFocusSettleMs = 150;

}  // namespace

void PortalDesktop::sendToWindowBeneath(const SendRequest& request, const Context&, Host& host) {
    if (!haveKeyboard(host) || !typeBeneath(request, host)) {
        copyInstead(request, host);
        return;
    }
    // Whole mode leaves the result on the clipboard as well, as it does
    // where it pastes.
    if (request.mode == SendMode::Whole) host.setClipboardText(request.text);
}

GrabResult PortalDesktop::grabFromWindowBeneath(const Context& context, Host& host) {
    return clipboard_.grabFromWindowBeneath(context, host);
}

// The user is asked at the first result only: a refusal or a missing
// portal holds until the calculator is started again. A session the
// desktop ended is started again, restored from the kept grant.
bool PortalDesktop::haveKeyboard(Host& host) {
    if (refused_ || missing_ || asking_) return false;
    if (keyboard_ && keyboard_->started()) return true;
    if (!keyboard_) keyboard_ = PortalKeyboard::connect();
    if (!keyboard_) {
        missing_ = true;
        return false;
    }
    asking_ = true;
    std::optional<std::string> newToken;
    const PortalAnswer answer =
        keyboard_->start(tokens_.load(), newToken, [&host] { host.pause(0, true); });
    asking_ = false;
    switch (answer) {
        case PortalAnswer::Granted:
            if (newToken) tokens_.save(*newToken);
            return true;
        case PortalAnswer::Refused:
            refused_ = true;
            tokens_.forget();
            return false;
        case PortalAnswer::Missing:
            missing_ = true;
            return false;
    }
    return false;
}

// The window the user left for the calculator is the previous one in the
// desktop's order: Alt+Tab goes there, and again comes back.
bool PortalDesktop::typeBeneath(const SendRequest& request, Host& host) {
    if (!switchWindow()) return false;
    host.pause(kFocusSettleMs, false);
    bool typed = true;
    for (char32_t c : decodeUtf8(request.text)) {
        const std::uint32_t keysym = keysymForCharacter(c);
        if (keysym != 0 && !(typed = tap(keysym))) break;
    }
    if (typed && request.space) typed = tap(kKeysymSpace);
    if (typed && request.enter) typed = tap(kKeysymReturn);
    if (!typed) return false;
    host.pause(kFocusSettleMs, false);
    return switchWindow();
}

bool PortalDesktop::tap(std::uint32_t keysym) {
    return keyboard_->key(keysym, true) && keyboard_->key(keysym, false);
}

bool PortalDesktop::switchWindow() {
    if (!keyboard_->key(kKeysymAltLeft, true)) return false;
    const bool tabbed = tap(kKeysymTab);
    return keyboard_->key(kKeysymAltLeft, false) && tabbed;
}

void PortalDesktop::copyInstead(const SendRequest& request, Host& host) const {
    host.setClipboardText(request.text);
    host.tell(std::string(refused_ ? kRefusedText : kCopiedText));
}

}  // namespace orv::desktop
