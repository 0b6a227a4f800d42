#include "shell/face/picture_set.h"

#include "shell/face/jpeg_decoder.h"

// Naming the dense set here keeps it in the program (the shell is a static
// library). Its data stays unread in the mapped program file until a scaled
// screen asks for a picture of it.
static void registerDenseResources() {
    Q_INIT_RESOURCE(pictures2x);
}

namespace orv {

PictureSet PictureSet::forScreenRatio(qreal devicePixelRatio) {
    const int density = devicePixelRatio > 1.0 ? 2 : 1;
    if (density == 2) {
        static const bool registered = (registerDenseResources(), true);
        (void)registered;
    }
    return PictureSet(density);
}

QString PictureSet::folder() const {
    return density_ == 1 ? QStringLiteral(":/pictures/") : QStringLiteral(":/pictures2x/");
}

QImage PictureSet::image(const QString& file) const {
    QImage picture = QImage(folder() + file).convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(density_);
    return picture;
}

QImage PictureSet::jpeg(const QString& name) const {
    QImage picture = decodeJpeg(loadjpeg(name, folder()));
    picture.setDevicePixelRatio(density_);
    return picture;
}

QImage PictureSet::cut(const QImage& picture, const QRect& layoutRect) {
    const int d = qRound(picture.devicePixelRatio());
    QImage part = picture.copy(QRect(layoutRect.topLeft() * d, layoutRect.size() * d));
    part.setDevicePixelRatio(d);
    return part;
}

}  // namespace orv
