#include "shell/start/system_dir.h"

#include <QDir>

namespace orv {

namespace {

QString chosenDir() {
    const QString own = qEnvironmentVariable("ORVANTA_SYSTEM_DIR");
    if (!own.isEmpty()) return own;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/orvanta");
}

}  // namespace

QString systemDir() {
    QString dir = QDir::cleanPath(chosenDir());
    // A root folder stays "/" after cleaning; paths are built as dir + "/file".
    if (dir.endsWith(QLatin1Char('/'))) dir.chop(1);
    QDir().mkpath(dir.isEmpty() ? QStringLiteral("/") : dir);
    return dir;
}

}  // namespace orv
