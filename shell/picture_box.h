#pragma once
// A picture control of the face: shows its picture (or nothing, letting what
// lies beneath show through) and reports the mouse in its own coordinates.
#include <QImage>
#include <QWidget>

class QPainter;

namespace orv {

// The mark of the control that has the keyboard focus, inside `area`.
void drawFocusMark(QPainter& painter, const QRect& area);

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& name, QWidget* parent);

    void setPicture(const QImage& picture);
    // Shows nothing of its own again: the face beneath shows through.
    void clearPicture();
    const QImage& picture() const { return picture_; }

signals:
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);
    // A left press and release; the second click of a double click is not one.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool clickPending_ = false;
};

}  // namespace orv
