#include "shell/settings_file.h"

#include <QSettings>

namespace orv {

namespace {

QString setupKey(const QString& key) {
    return QStringLiteral("Setup/") + key;
}

}  // namespace

bool SettingsFile::write(const QString& key, const QString& value) const {
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(setupKey(key), value);
    file.sync();
    return file.status() == QSettings::NoError;
}

QString SettingsFile::readText(const QString& key) const {
    QSettings file(path_, QSettings::IniFormat);
    return file.value(setupKey(key)).toString();
}

bool SettingsFile::readBool(const QString& key, bool fallback) const {
    bool numeric = false;
    const int value = readText(key).trimmed().toInt(&numeric);
    return numeric ? value != 0 : fallback;
}

}  // namespace orv
