#include "desktop/clipboard_desktop.h"

namespace orv::desktop {

// Both output modes copy: typing is what this desktop refuses, and a result
// the user can paste is better than one that went nowhere.
void ClipboardDesktop::sendToWindowBeneath(const SendRequest& request, const Context&, Host& host) {
    host.setClipboardText(request.text);
    host.tell(std::string(kCopiedText));
}

// The desktop gives the calculator's window the user's selection when it
// has the focus, which it has while its hand is clicked; a text the user
// copied on purpose stands in when there is no selection.
GrabResult ClipboardDesktop::grabFromWindowBeneath(const Context&, Host& host) {
    GrabResult result;
    result.text = host.selectionText();
    if (!result.text || result.text->empty()) result.text = host.clipboardText();
    return result;
}

}  // namespace orv::desktop
