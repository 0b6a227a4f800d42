#pragma once
// A spin control without a field of its own: two arrow buttons stacked, which
// step a position between a minimum and a maximum. It asks before it steps,
// so its owner can act on the new position (and keep a field in step).
#include <QWidget>

class QToolButton;

namespace orv {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(int minimum, int maximum, QWidget* parent);

    int position() const { return position_; }
    // Sets the position (kept in range) without a signal.
    void setPosition(int position);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    // Steps by `delta` unless that leaves the range.
    void step(int delta);

signals:
    // A step to `position` is about to happen.
    void changing(int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int minimum_;
    int maximum_;
    int position_ = 0;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace orv
