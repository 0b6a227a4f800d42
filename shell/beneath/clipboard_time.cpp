#include "shell/beneath/clipboard_time.h"

#include <QtGui/private/qtx11extras_p.h>

namespace orv {

void catchUpSelectionTime() {
    if (!QX11Info::isPlatformX11()) return;
    const quint32 now = QX11Info::getTimestamp();
    if (now) QX11Info::setAppTime(now);
}

}  // namespace orv
