#pragma once
// Where the windows were when the program last ran, in window.ini of the
// state folder: the main window's place, whether it was the small display
// window and that window's place, and the unit table's place. A place is
// used again only when its window would lie on a screen that is there now.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace orv {

struct WindowPlaces {
    std::optional<QPoint> main;       // the full calculator
    bool miniWindow = false;          // it was the small display window
    std::optional<QPoint> mini;       // the small display window
    std::optional<QPoint> unitTable;  // the unit-conversion window

    bool operator==(const WindowPlaces&) const = default;
};

// A missing or unreadable file, and any key that does not read, give no place.
WindowPlaces readWindowPlaces(const QString& path);
// Written whole through a temporary file and a rename; false when that failed.
bool writeWindowPlaces(const QString& path, const WindowPlaces& places);

// A window whose visible part is `visible` lies on a screen when at least
// half of that part is on one of `screens`.
bool liesOnAScreen(const QRect& visible, const QList<QRect>& screens);
// The geometries of the screens there are now.
QList<QRect> screenGeometries();

}  // namespace orv
