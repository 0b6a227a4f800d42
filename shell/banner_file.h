#pragma once
// The banner file: its first line is the idle text of the formula line.
#include <QString>

namespace orv {

inline constexpr char kBannerFileName[] = "Brelnum.ini";

struct Banner {
    bool usable = false;  // false: it could neither be created nor read
    QString firstLine;
};

// Reads the banner file `path`, creating it with the default line when it is
// missing. UTF-8; a file that is not valid UTF-8 is read as GBK when the
// platform can decode GBK (files written by older versions).
Banner readBanner(const QString& path, const QString& defaultLine);

// The first line of the file's bytes, without its line end.
QString bannerLineOf(const QByteArray& bytes);

}  // namespace orv
