#include "shell/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orv {

namespace {

int fitAxis(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QRect fitInto(const QRect& wanted, const QRect& area) {
    QRect fitted = wanted;
    fitted.moveTo(fitAxis(wanted.x(), wanted.width(), area.x(), area.width()),
                  fitAxis(wanted.y(), wanted.height(), area.y(), area.height()));
    return fitted;
}

void keepOnScreen(QWidget* window) {
    // The screen the window's place lies on, or the primary one.
    QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen) screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Until the window manager has framed it the frame is not known: a
    // framed window keeps room for a caption of the usual height and a thin
    // border.
    QRect outer = window->frameGeometry();
    if (outer == window->geometry() && !window->windowFlags().testFlag(Qt::FramelessWindowHint))
        outer = window->geometry().adjusted(-4, -30, 4, 4);
    const QRect fitted = fitInto(outer, screen->availableGeometry());
    const QPoint by = fitted.topLeft() - outer.topLeft();
    if (!by.isNull()) window->move(window->pos() + by);
}

}  // namespace orv
