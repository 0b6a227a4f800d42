// Where the windows were: kept in window.ini of the state folder and used
// again at the next start when the place is on a screen that is there now.
#include "face/face_layout.h"
#include "files/state_dir.h"
#include "shell/window/calculator_window.h"

namespace orv {

namespace {

QRect faceAt(QPoint place) {
    return QRect(place, QSize(kFaceRect.width, kFaceRect.height));
}

QRect miniWindowAt(QPoint place) {
    return QRect(place + QPoint(kMiniWindowRect.x, kMiniWindowRect.y),
                 QSize(kMiniWindowRect.width, kMiniWindowRect.height));
}

}  // namespace

void CalculatorWindow::restoreWindowPlaces() {
    windowPlacesPath_ = QString::fromStdString(stateFilePath(kWindowPlacesFileName));
    if (windowPlacesPath_.isEmpty()) return;
    places_ = readWindowPlaces(windowPlacesPath_);
    const QList<QRect> screens = screenGeometries();
    if (places_.miniWindow) {
        if (places_.mini && liesOnAScreen(miniWindowAt(*places_.mini), screens))
            move(*places_.mini);
        displayClicked();
    } else if (places_.main && liesOnAScreen(faceAt(*places_.main), screens)) {
        move(*places_.main);
    }
}

void CalculatorWindow::restoreUnitTablePlace() {
    if (!unitTableWindow_ || !places_.unitTable) return;
    const QRect table(*places_.unitTable, unitTableWindow_->size());
    if (liesOnAScreen(table, screenGeometries())) unitTableWindow_->move(*places_.unitTable);
}

void CalculatorWindow::keepWindowPlaces() {
    if (windowPlacesPath_.isEmpty()) return;
    (miniWindowOn_ ? places_.mini : places_.main) = pos();
    places_.miniWindow = miniWindowOn_;
    if (unitTableWindow_) places_.unitTable = unitTableWindow_->pos();
    // A place that cannot be kept is only lost for the next start.
    writeWindowPlaces(windowPlacesPath_, places_);
}

}  // namespace orv
