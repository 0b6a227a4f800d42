// Qt cuts a window to a mask given in layout pixels; on a scaled screen that
// gives the outline's curves in steps of whole layout pixels. The dense set's
// mask cuts them at the screen's own pixels, through the platform window.
#include <qpa/qplatformwindow.h>

#include <QGuiApplication>
#include <QWindow>

#include "face/face_layout.h"
#include "shell/window/calculator_window.h"
#include "shell/window/window_shape.h"

namespace orv {

void CalculatorWindow::refineOutline() {
    // Only X11 windows take a mask; other platforms would warn about it.
    if (denseMask_.isNull() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QWindow* window = windowHandle();
    if (!window || !window->handle()) return;
    window->handle()->setMask(
        deviceOutlineRegion(denseMask_, kMaskControlRect.height, devicePixelRatioF()));
}

}  // namespace orv
