#include "desktop/x11_input_method.h"

namespace orv::desktop::x11 {

bool inputMethodRunning(const Connection& x) {
    const Atom servers = XInternAtom(x.display, "XIM_SERVERS", False);
    // The list outlives a server that ended; its selection does not.
    for (unsigned long server : longsProperty(x.display, x.root, servers, XA_ATOM))
        if (XGetSelectionOwner(x.display, static_cast<Atom>(server)) != None) return true;
    return false;
}

}  // namespace orv::desktop::x11
