// Where the windows were: kept in window.ini of the state folder and used
// again at the next start when the place is on a screen that is there now.
#include "history/state_dir.h"
#include "shell/computer_kov.h"
#include "shell/face_layout.h"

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

void Tcomputer_kov::restoreWindowPlaces() {
    windowPlacesPath_ = QString::fromStdString(stateFilePath(kWindowPlacesFileName));
    if (windowPlacesPath_.isEmpty()) return;
    places_ = readWindowPlaces(windowPlacesPath_);
    const QList<QRect> screens = screenGeometries();
    if (places_.miniWindow) {
        if (places_.mini && liesOnAScreen(miniWindowAt(*places_.mini), screens))
            move(*places_.mini);
        screen_fontClick();
    } else if (places_.main && liesOnAScreen(faceAt(*places_.main), screens)) {
        move(*places_.main);
    }
}

void Tcomputer_kov::restoreUnitTablePlace() {
    if (!form2_ || !places_.unitTable) return;
    const QRect table(*places_.unitTable, form2_->size());
    if (liesOnAScreen(table, screenGeometries())) form2_->move(*places_.unitTable);
}

void Tcomputer_kov::keepWindowPlaces() {
    if (windowPlacesPath_.isEmpty()) return;
    (miniWindowOn_ ? places_.mini : places_.main) = pos();
    places_.miniWindow = miniWindowOn_;
    if (form2_) places_.unitTable = form2_->pos();
    // A place that cannot be kept is only lost for the next start.
    writeWindowPlaces(windowPlacesPath_, places_);
}

}  // namespace orv
