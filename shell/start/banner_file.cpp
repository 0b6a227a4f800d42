#include "shell/start/banner_file.h"

#include <QFile>
#include <QFileInfo>

namespace orv {

namespace {

bool createBanner(const QString& path, const QString& defaultLine) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const QByteArray line = defaultLine.toUtf8() + '\n';
    return file.write(line) == line.size() && file.flush();
}

}  // namespace

QString bannerLineOf(const QByteArray& bytes) {
    return QString::fromStdString(
        bannerLineOf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

Banner readBanner(const QString& path, const QString& defaultLine) {
    if (!QFileInfo::exists(path) && !createBanner(path, defaultLine)) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(path).isDir()) return {};
    return {true, bannerLineOf(file.readAll())};
}

}  // namespace orv
