#pragma once
// Taking the clipboard right after another connection of ours owned it.

namespace orv {

// On X11 a selection owner names the time it took the selection, and the
// server refuses a time earlier than the last owner's: the calculator's last
// event may be older than the desktop backend's ownership during a paste.
// Moves the calculator's clock to the server's time now; nothing elsewhere.
void catchUpSelectionTime();

}  // namespace orv
