#include "shell/window/window_shape.h"

namespace orv {

namespace {

// Reads a mask row by row; pixels outside the picture are not white.
class MaskReader {
public:
    explicit MaskReader(const QImage& mask) : image_(mask.convertToFormat(QImage::Format_RGB32)) {}

    void selectRow(int y) {
        row_ = (y >= 0 && y < image_.height())
                   ? reinterpret_cast<const QRgb*>(image_.constScanLine(y))
                   : nullptr;
    }
    bool white(int x) const {
        if (!row_ || x < 0 || x >= image_.width()) return false;
        return (row_[x] & 0x00FFFFFFu) == 0x00FFFFFFu;
    }

private:
    QImage image_;
    const QRgb* row_ = nullptr;
};

}  // namespace

std::vector<QRect> outlineRects(const QImage& mask, int width, int height) {
    std::vector<QRect> rects;
    MaskReader reader(mask);
    for (int y = 1; y <= height; ++y) {
        reader.selectRow(y);
        int a = 0;
        int b = 0;
        int x = -1;
        do {
            ++x;
            while (reader.white(x) && x < width) a = ++x;
            while (!reader.white(x) && x < width) b = ++x;
            // a == b would add an empty rectangle, which changes nothing.
            if (a < b) rects.emplace_back(a, y, b - a, 1);
        } while (x < width);
    }
    return rects;
}

QRegion outlineRegion(const QImage& mask, int width, int height) {
    QRegion region;
    for (const QRect& rect : outlineRects(mask, width, height)) region += rect;
    return region;
}

}  // namespace orv

namespace orv {

QRegion deviceOutlineRegion(const QImage& denseMask, int layoutHeight, qreal ratio) {
    if (denseMask.isNull()) return {};
    const qreal density = denseMask.devicePixelRatio();
    QImage mask = denseMask.convertToFormat(QImage::Format_RGB32);
    if (!qFuzzyCompare(ratio, density)) {
        const QSize size(qRound(mask.width() * ratio / density),
                         qRound(mask.height() * ratio / density));
        mask = mask.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < mask.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(mask.scanLine(y));
            for (int x = 0; x < mask.width(); ++x)
                row[x] = qGray(row[x]) >= 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
    return outlineRegion(mask, mask.width(), qRound(layoutHeight * ratio));
}

}  // namespace orv
