#include "shell/widgets/up_down.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>
#include <tuple>

namespace orv {

UpDown::UpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(maximum),
      position_(std::clamp(0, minimum, maximum)),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
    setFocusPolicy(Qt::StrongFocus);
    for (auto [button, arrow, delta] :
         {std::tuple{up_, Qt::UpArrow, 1}, std::tuple{down_, Qt::DownArrow, -1}}) {
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // The control keeps the focus, so its arrow keys work after a click.
        button->setFocusPolicy(Qt::NoFocus);
        const int d = delta;
        connect(button, &QToolButton::clicked, this, [this, d] { step(d); });
    }
}

void UpDown::setPosition(int position) {
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDown::step(int delta) {
    const int next = position_ + delta;
    if (next < minimum_ || next > maximum_) return;
    emit changing(next);
    position_ = next;
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up) {
        step(1);
    } else if (event->key() == Qt::Key_Down) {
        step(-1);
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace orv
