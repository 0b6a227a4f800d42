#include "shell/widgets/lcd_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/picture_box.h"

namespace orv {

namespace {

constexpr std::array<const char*, 19> kGlyphNames = {
    "DP", "DF", "D0", "D1", "D2", "D3", "D4", "D5",  "D6",  "D7",
    "D8", "D9", "DA", "DB", "DC", "DD", "DE", "DFF", "DQW",
};

}  // namespace

LcdWidget::LcdWidget(QWidget* parent)
    : QWidget(parent),
      screenBack_(kSize, QImage::Format_RGB32),
      screenFont_(kSize, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("screen_font"));
    setFixedSize(kSize);
    screenBack_.fill(kBackground);
    screenFont_.fill(kBackground);
    // The display repaints its whole picture: nothing beneath needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect LcdWidget::cellRect(int k) {
    return QRect(334 - 25 * k, 11, kGlyphSize.width(), kGlyphSize.height());
}

QString LcdWidget::glyphName(QChar ch) {
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') return QStringLiteral("D") + ch;
    if (c >= u'A' && c <= u'E') return QStringLiteral("D") + ch;
    switch (c) {
        case u'F':
            return QStringLiteral("DFF");
        case u'-':
            return QStringLiteral("DF");
        case u'.':
            return QStringLiteral("DP");
        case u',':
            return QStringLiteral("DQW");
        default:
            return {};
    }
}

const std::array<const char*, 19>& LcdWidget::glyphNames() {
    return kGlyphNames;
}

bool LcdWidget::loadGlyphs(const PictureSet& pictures) {
    bool all = true;
    for (const char* name : kGlyphNames) {
        QImage glyph = pictures.image(QLatin1String(name) + QStringLiteral(".png"));
        all = all && !glyph.isNull();
        glyphs_.insert(QLatin1String(name), glyph);
    }
    // The buffers take the glyphs' density; what was shown is shown again.
    const int density = pictures.density();
    if (qRound(screenBack_.devicePixelRatio()) != density) {
        for (QImage* buffer : {&screenBack_, &screenFont_}) {
            *buffer = QImage(kSize * density, QImage::Format_RGB32);
            buffer->setDevicePixelRatio(density);
            buffer->fill(kBackground);
        }
        drawDisplay(text_);
    }
    return all;
}

const QImage& LcdWidget::glyph(const QString& name) const {
    static const QImage none;
    auto it = glyphs_.constFind(name);
    return it == glyphs_.constEnd() ? none : *it;
}

void LcdWidget::drawDisplay(const std::string& text) {
    text_ = text;
    const int n = std::min<int>(static_cast<int>(text.size()), kCells);
    screenBack_.fill(kBackground);
    cells_.fill(QChar());
    QPainter back(&screenBack_);
    back.setCompositionMode(QPainter::CompositionMode_Source);
    for (int k = 0; k < n; ++k) {
        const QChar ch = QLatin1Char(text[static_cast<size_t>(n - 1 - k)]);
        const QImage& picture = glyph(glyphName(ch));
        // A character without a glyph (none reaches here) leaves its cell empty.
        if (picture.isNull()) continue;
        cells_[static_cast<size_t>(k)] = ch;
        back.drawImage(QRect(cellRect(k).topLeft(), kGlyphSize), picture,
                       QRect(QPoint(0, 0), kGlyphSize * qRound(picture.devicePixelRatio())));
    }
    back.end();
    screenFont_ = screenBack_.copy();
    repaint();
}

void LcdWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A dense picture on a screen of a fractional ratio is scaled down.
    if (screenFont_.devicePixelRatio() != devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, screenFont_);
    if (hasFocus()) drawFocusMark(painter, rect());
}

void LcdWidget::mousePressEvent(QMouseEvent* event) {
    clickPending_ = event->button() == Qt::LeftButton;
    if (event->button() == Qt::RightButton) emit rightPressed(event->globalPosition().toPoint());
}

void LcdWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clickPending_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    clickPending_ = false;
    if (click) emit clicked();
}

void LcdWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a double click neither toggles nor counts as a click.
    clickPending_ = false;
    if (event->button() == Qt::RightButton) emit rightPressed(event->globalPosition().toPoint());
}

}  // namespace orv
