// Everything the mouse reaches, by keyboard too: the display's menu by the
// Menu key or Shift+F10, Esc on whatever panel is open, Tab across the face
// and Space (Shift+Space for the right button) on the control in focus.
// The key map keeps every key it names; these take only keys it leaves.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "shell/computer_kov.h"
#include "shell/constants_grid.h"
#include "shell/face_accessibility.h"
#include "shell/face_layout.h"
#include "shell/formula_panel.h"
#include "shell/picture_box.h"
#include "shell/settings_panel.h"
#include "shell/tax_panel.h"
#include "shell/widgets/lcd_widget.h"

namespace orv {

namespace {

bool opensMenu(const QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

bool isSpace(const QKeyEvent* key, bool& rightButton) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    rightButton = mods == Qt::ShiftModifier;
    return key->key() == Qt::Key_Space && (mods == Qt::NoModifier || rightButton);
}

// A control's top edge decides its row when it lies within this many
// pixels of the row's first control: the face's columns of keys do not
// share one pitch.
constexpr int kRowTolerance = 20;

}  // namespace

void Tcomputer_kov::orderTabStops() {
    QList<QWidget*> stops{image7_, screenFont_, inputHand_, dialImage5_};
    for (PictureBox* key : std::as_const(keys_)) stops.append(key);
    for (QWidget* stop : std::as_const(stops)) stop->setFocusPolicy(Qt::TabFocus);
    std::sort(stops.begin(), stops.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    // Rows from the top, each read left to right.
    QList<QWidget*> reading;
    for (qsizetype first = 0; first < stops.size();) {
        qsizetype end = first;
        while (end < stops.size() && stops[end]->y() <= stops[first]->y() + kRowTolerance) ++end;
        QList<QWidget*> row = stops.mid(first, end - first);
        std::sort(row.begin(), row.end(),
                  [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        reading += row;
        first = end;
    }
    for (qsizetype i = 1; i < reading.size(); ++i) setTabOrder(reading[i - 1], reading[i]);
}

void Tcomputer_kov::openDisplayMenu() {
    syncDisplayMenu();
    const QPoint at = screenFont_->mapToGlobal(QPoint(0, screenFont_->height()));
    popupMenu1_->popup(at);
    // The first item lit, so the arrow keys start from the top.
    for (QAction* action : popupMenu1_->actions()) {
        if (action->isSeparator() || !action->isEnabled() || !action->isVisible()) continue;
        popupMenu1_->setActiveAction(action);
        break;
    }
}

bool Tcomputer_kov::closeOpenPanel() {
    const QWidget* focus = QApplication::focusWidget();
    if (form2_ && form2_->isVisible() && focus && focus->window() == form2_) {
        form2_->close();
        return true;
    }
    if (girdCs_ && girdCs_->isVisible()) {
        calc_.state().constantsTableVisible = false;
        girdCs_->hide();
        return true;
    }
    if (panel1_ && panel1_->isVisible()) {
        panel1_->hide();
        return true;
    }
    if (bdsJs_ && bdsJs_->isVisible()) {
        bdsJs_->SpeedButton5Click();
        return true;
    }
    if (grsdsPanel_ && grsdsPanel_->isVisible()) {
        grsdsPanel_->BitBtn2Click();
        return true;
    }
    return false;
}

// Space on the control in focus: a key is pressed and released as by the
// left button (Shift: the right button); the display, the grab hand, the
// minimise button and the dial do what their click does.
bool Tcomputer_kov::pressFocusedControl(QKeyEvent* key, bool press) {
    bool right = false;
    if (!isSpace(key, right)) return false;
    QWidget* focus = focusWidget();
    if (!focus || focus->window() != this || !focus->isVisible()) return false;
    if (key->isAutoRepeat()) return true;
    const QString name = focus->objectName();
    if (keys_.contains(name)) {
        // The release goes with the press's button, whatever Shift does between.
        if (press) spaceButton_ = right ? Qt::RightButton : Qt::LeftButton;
        if (press)
            keyMouseDown(name, spaceButton_);
        else
            keyMouseUp(name, spaceButton_);
        return true;
    }
    if (press)
        return focus == screenFont_ || focus == inputHand_ || focus == image7_ ||
               focus == dialImage5_;
    if (focus == screenFont_) {
        screen_fontClick();
    } else if (focus == inputHand_) {
        input_handClick();
    } else if (focus == image7_) {
        Image7MouseDown(Qt::LeftButton);
        Image7MouseUp(Qt::LeftButton);
    } else if (focus == dialImage5_) {
        const int next = (static_cast<int>(calc_.state().radixMode) + 1) % 4;
        const QPoint at = dialChoicePoint(next);
        calc_.Image5MouseDown(MouseButton::Left, at.x(), at.y());
    } else {
        return false;
    }
    return true;
}

bool Tcomputer_kov::keyboardReach(QKeyEvent* key, bool press) {
    if (press && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
        closeOpenPanel()) {
        escapeClosedPanel_ = true;
        return true;
    }
    // The release of the Esc that closed a panel is no release of the clear key.
    if (!press && key->key() == Qt::Key_Escape && escapeClosedPanel_) {
        if (!key->isAutoRepeat()) escapeClosedPanel_ = false;
        return true;
    }
    if (!keyPreview_) return false;
    // The arrow keys are no keys of the map: while the constants table
    // shows, they walk its values.
    if (press && girdCs_ && girdCs_->isVisible() &&
        (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        girdCs_->stepChoice(key->key() == Qt::Key_Down ? 1 : -1);
        return true;
    }
    if (press && opensMenu(key)) {
        openDisplayMenu();
        return true;
    }
    return pressFocusedControl(key, press);
}

}  // namespace orv
