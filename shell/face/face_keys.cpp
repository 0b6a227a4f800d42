// The pictured keys: press and release pictures, and the press forwarded to
// the calculator.
#include "face/face_layout.h"
#include "shell/widgets/lcd_widget.h"
#include "shell/widgets/picture_box.h"
#include "shell/window/calculator_window.h"

namespace orv {

MouseButton toCalcButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        default:
            return MouseButton::Middle;
    }
}

void CalculatorWindow::showPressedPicture(PictureBox* key) {
    key->setPicture(PictureSet::cut(image3_, key->geometry()));
    key->repaint();
}

void CalculatorWindow::showReleasedPicture(PictureBox* key) {
    key->setPicture(PictureSet::cut(image2_, key->geometry()));
    key->repaint();
}

void CalculatorWindow::pictureKeyPressed(const QString& control, Qt::MouseButton button) {
    const std::string name = control.toStdString();
    const FaceKey* key = findFaceKey(name);
    PictureBox* box = keys_.value(control);
    if (!key || !box) return;
    const bool left = button == Qt::LeftButton;
    // The unit key answers the left button only, pictures included.
    if (key->releasedOnLeftOnly && !left) return;
    // The pressed picture is on screen before the operation starts.
    if (left || (button == Qt::RightButton && key->pressedOnRight)) showPressedPicture(box);
    calc_.press(name, toCalcButton(button));
    if (control == QLatin1String("kdwhs")) unitTableKeyPressed();
}

void CalculatorWindow::pictureKeyReleased(const QString& control, Qt::MouseButton button) {
    const FaceKey* key = findFaceKey(control.toStdString());
    PictureBox* box = keys_.value(control);
    if (!key || !box) return;
    if (key->releasedOnLeftOnly && button != Qt::LeftButton) return;
    showReleasedPicture(box);
    if (control == QLatin1String("kdwhs")) unitTableKeyReleased();
}

}  // namespace orv
