#pragma once
// Windows kept on the screen: a window's place as the calculator sets it,
// moved in just far enough to lie inside the screen's available area. At a
// large scale a window may be bigger than the area: its top-left corner is
// then kept inside, so the part with the display and the caption shows.
#include <QRect>

class QWidget;

namespace orv {

// `wanted` moved (not resized) into `area` as far as it fits.
QRect fitInto(const QRect& wanted, const QRect& area);

// Moves a top-level window inside the available area of its screen; a
// window with a frame keeps its frame inside too.
void keepOnScreen(QWidget* window);

}  // namespace orv
