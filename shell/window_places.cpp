#include "shell/window_places.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>

namespace orv {

namespace {

std::optional<QPoint> readPoint(const QSettings& file, const QString& group) {
    bool xRead = false;
    bool yRead = false;
    const int x = file.value(group + QStringLiteral("/X")).toInt(&xRead);
    const int y = file.value(group + QStringLiteral("/Y")).toInt(&yRead);
    if (!xRead || !yRead) return std::nullopt;
    return QPoint(x, y);
}

QString pointLines(const char* group, const std::optional<QPoint>& point) {
    if (!point) return {};
    return QStringLiteral("[%1]\nX=%2\nY=%3\n")
        .arg(QLatin1String(group))
        .arg(point->x())
        .arg(point->y());
}

}  // namespace

WindowPlaces readWindowPlaces(const QString& path) {
    WindowPlaces places;
    if (!QFileInfo(path).isFile()) return places;
    const QSettings file(path, QSettings::IniFormat);
    places.main = readPoint(file, QStringLiteral("Main"));
    places.miniWindow = file.value(QStringLiteral("Main/MiniWindow")).toInt() == 1;
    places.mini = readPoint(file, QStringLiteral("MiniWindow"));
    places.unitTable = readPoint(file, QStringLiteral("UnitTable"));
    return places;
}

bool writeWindowPlaces(const QString& path, const WindowPlaces& places) {
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QString text = pointLines("Main", places.main);
    if (!places.main) text += QStringLiteral("[Main]\n");
    text += QStringLiteral("MiniWindow=%1\n").arg(places.miniWindow ? 1 : 0);
    text += pointLines("MiniWindow", places.mini) + pointLines("UnitTable", places.unitTable);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.toUtf8());
    return file.commit();
}

bool liesOnAScreen(const QRect& visible, const QList<QRect>& screens) {
    const qint64 area = qint64(visible.width()) * visible.height();
    if (area <= 0) return false;
    for (const QRect& screen : screens) {
        const QRect common = screen.intersected(visible);
        if (2 * qint64(common.width()) * common.height() >= area) return true;
    }
    return false;
}

QList<QRect> screenGeometries() {
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens()) geometries << screen->geometry();
    return geometries;
}

}  // namespace orv
