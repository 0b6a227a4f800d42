#pragma once
// The pictured liquid-crystal display: up to 14 glyph cells, right-aligned,
// composed in a hidden back buffer and copied to the visible picture in one go.
#include <QHash>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <array>
#include <string>

#include "shell/face/picture_set.h"

namespace orv {

class LcdWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCells = 14;
    static constexpr QSize kSize{361, 59};
    static constexpr QSize kGlyphSize{21, 48};
    static constexpr QRgb kBackground = 0xFFC6EAF4;  // RGB(198, 234, 244)

    explicit LcdWidget(QWidget* parent);

    // Cell k (0 = rightmost) inside the display.
    static QRect cellRect(int k);
    // The glyph resource that draws `ch`; empty for characters without one.
    static QString glyphName(QChar ch);
    // Every glyph resource name in loading order.
    static const std::array<const char*, 19>& glyphNames();

    // Loads the glyphs of a picture set ("<name>.png"; the 1x set by default)
    // and redraws the text shown; false if any glyph is missing.
    bool loadGlyphs(const PictureSet& pictures = PictureSet::forScreenRatio(1));
    const QImage& glyph(const QString& name) const;

    // Draws the first (at most 14) characters of `text`, the last one in the
    // rightmost cell; cells to the left stay empty.
    void drawDisplay(const std::string& text);

    // The character drawn in cell k (a null QChar for an empty cell).
    QChar cellText(int k) const { return cells_[static_cast<size_t>(k)]; }
    // The text last drawn, as it was given.
    const std::string& shownText() const { return text_; }
    const QImage& visiblePicture() const { return screenFont_; }

signals:
    void clicked();
    void rightPressed(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QHash<QString, QImage> glyphs_;
    QImage screenBack_;
    QImage screenFont_;
    std::string text_;
    std::array<QChar, kCells> cells_{};
    bool clickPending_ = false;
};

}  // namespace orv
