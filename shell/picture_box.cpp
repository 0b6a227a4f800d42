#include "shell/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace orv {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureBox::clearPicture() {
    picture_ = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull() && !hasFocus()) return;
    QPainter painter(this);
    // A dense picture on a screen of a fractional ratio is scaled down.
    if (picture_.devicePixelRatio() != devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
    if (hasFocus()) drawFocusMark(painter, rect());
}

void drawFocusMark(QPainter& painter, const QRect& area) {
    // Two colours, so the mark shows on the dark keys and the light face alike.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), 3));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(QColor(0, 90, 255), 1, Qt::DashLine));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    clickPending_ = event->button() == Qt::LeftButton;
    emit mousePressed(event->button(), event->position().toPoint());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clickPending_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    clickPending_ = false;
    emit mouseReleased(event->button(), event->position().toPoint());
    if (click) emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is still a press (a key fires again),
    // but its release is no click.
    clickPending_ = false;
    emit mousePressed(event->button(), event->position().toPoint());
}

}  // namespace orv
