// Qt cuts a window to a mask given in layout pixels; on a scaled screen that
// gives the outline's curves in steps of whole layout pixels. The dense set's
// mask cuts them at the screen's own pixels, through the platform window.
#include <qpa/qplatformwindow.h>

#include <QGuiApplication>
#include <QWindow>

#include "shell/computer_kov.h"
#include "shell/face_layout.h"
#include "shell/window_shape.h"

namespace orv {

void Tcomputer_kov::refineOutline() {
    // Only X11 windows take a mask; other platforms would warn about it.
    if (denseMask_.isNull() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QWindow* window = windowHandle();
    if (!window || !window->handle()) return;
    window->handle()->setMask(
        deviceOutlineRegion(denseMask_, kMaskControlRect.height, devicePixelRatioF()));
}

}  // namespace orv
