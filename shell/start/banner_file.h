#pragma once
// The banner file: its first line is the idle text of the formula line.
#include <QString>

#include "settings/banner_text.h"

namespace orv {

struct Banner {
    bool usable = false;  // false: it could neither be created nor read
    QString firstLine;
};

// Reads the banner file `path`, creating it with the default line when it is
// missing. Its text is read as orvanta-cli reads it (bannerLineOf).
Banner readBanner(const QString& path, const QString& defaultLine);

// The first line of the file's bytes, without its line end.
QString bannerLineOf(const QByteArray& bytes);

}  // namespace orv
