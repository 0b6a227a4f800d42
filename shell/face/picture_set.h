#pragma once
// The face's pictures come in two embedded sets: one device pixel per layout
// pixel, and twice as dense for scaled displays. A screen at ratio 1 gets the
// first; any larger ratio gets the dense set, which painting scales down
// smoothly at a fractional ratio. Every picture carries its density as its
// device pixel ratio, so all geometry stays in layout pixels.
#include <QImage>
#include <QRect>
#include <QString>

namespace orv {

class PictureSet {
public:
    // The set drawn for a screen of this device pixel ratio.
    static PictureSet forScreenRatio(qreal devicePixelRatio);

    // Device pixels per layout pixel of the set's pictures: 1 or 2.
    int density() const { return density_; }
    bool operator==(const PictureSet& other) const { return density_ == other.density_; }

    // The resource folder, ending in a slash (":/pictures/").
    QString folder() const;
    // A picture file of the set (PNG), as RGB32 with the set's density.
    QImage image(const QString& file) const;
    // A JPEG picture of the set by its resource name, decoded with libjpeg; a
    // null image when it is missing or broken.
    QImage jpeg(const QString& name) const;

    // The part of `picture` under `layoutRect`, keeping its density.
    static QImage cut(const QImage& picture, const QRect& layoutRect);

private:
    explicit PictureSet(int density) : density_(density) {}
    int density_;
};

}  // namespace orv
