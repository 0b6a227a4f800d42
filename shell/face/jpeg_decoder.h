#pragma once
// The face and dial pictures are JPEG bytes embedded as Qt resources and
// decoded by libjpeg directly, not through Qt's image plugins.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace orv {

// The bytes of the embedded picture `name` (`folder` + "<name>.jpg", the 1x
// set by default); empty when there is no such resource.
QByteArray loadjpeg(const QString& name, const QString& folder = QStringLiteral(":/pictures/"));

// Decodes JPEG bytes into an RGB32 picture; a null image for bytes that are
// not a complete JPEG (a truncated file is refused, not shown half grey).
QImage decodeJpeg(const QByteArray& bytes);

}  // namespace orv
