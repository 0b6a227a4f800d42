#include "shell/banner_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace orv {

namespace {

QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder gbk("GBK");
    if (gbk.isValid()) {
        text = gbk.decode(bytes);
        if (!gbk.hasError()) return text;
    }
    return QString::fromUtf8(bytes);
}

bool createBanner(const QString& path, const QString& defaultLine) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const QByteArray line = defaultLine.toUtf8() + '\n';
    return file.write(line) == line.size() && file.flush();
}

}  // namespace

QString bannerLineOf(const QByteArray& bytes) {
    QString text = decodeText(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    QString line = end < 0 ? text : text.left(end);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return line;
}

Banner readBanner(const QString& path, const QString& defaultLine) {
    if (!QFileInfo::exists(path) && !createBanner(path, defaultLine)) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(path).isDir()) return {};
    return {true, bannerLineOf(file.readAll())};
}

}  // namespace orv
