// The keyboard map at work: the main window previews every key of its own
// widgets and turns it into the pictured key's press and release.
#include <QApplication>
#include <QKeyEvent>

#include "shell/computer_kov.h"
#include "shell/virtual_keys.h"

namespace orv {

void Tcomputer_kov::FormKeyDown(int virtualKey, KeyModifiers modifiers) {
    if (runWindowCommand(virtualKey, modifiers)) return;
    const bool hexMode = calc_.state().radixMode == Radix::Hex;
    for (const KeyDownCall& call :
         keyDownCalls(virtualKey, modifiers, hexMode, calc_.state().keepFormulaLine)) {
        if (call.control == kHelpControl) {
            N1Click();
            continue;
        }
        const QString control = QString::fromLatin1(call.control.data(), call.control.size());
        const Qt::MouseButton button =
            call.button == MouseButton::Right ? Qt::RightButton : Qt::LeftButton;
        keyMouseDown(control, button);
        if (call.releaseAfterPause) {
            pause(kCtrlComboPauseMs, false);
            keyMouseUp(control, button);
        }
    }
}

void Tcomputer_kov::FormKeyUp(int virtualKey) {
    const bool hexMode = calc_.state().radixMode == Radix::Hex;
    for (std::string_view control : keyUpControls(virtualKey, hexMode))
        keyMouseUp(QString::fromLatin1(control.data(), control.size()), Qt::LeftButton);
}

// A key event travels from the focused widget up to its window; only its
// first stop counts, so a key propagated to the parent is not mapped twice.
// The unit table window hands the keys it is given on to the calculator.
bool Tcomputer_kov::isFirstKeyReceiver(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    QWidget* top = widget->window();
    if (top != this && (!form2_ || top != form2_.data())) return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == top) return widget == focus;
    return widget == top;
}

bool Tcomputer_kov::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    const bool release = event->type() == QEvent::KeyRelease;
    if (!(press || release) || !isFirstKeyReceiver(watched)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (keyboardReach(key, press)) return true;
    if (!keyPreview_) return false;
    int virtualKey = virtualKeyOf(key->key(), key->modifiers().testFlag(Qt::KeypadModifier));
    if (press) {
        const KeyModifiers modifiers = keyModifiersOf(key->modifiers());
        // Ctrl alone keeps its own table: only the numeric pad's keys work
        // the memory there.
        const bool ctrlAlone = modifiers.ctrl && !modifiers.shift && !modifiers.alt;
        const int typed = ctrlAlone ? virtualKey : typedOperatorKey(virtualKey, key->text());
        if (typed != virtualKey) typedOperatorKeys_.insert(key->nativeScanCode(), typed);
        FormKeyDown(typed, modifiers);
    } else if (!key->isAutoRepeat()) {
        // A held key repeats its key-down alone, as the keyboard map expects.
        const int typed = typedOperatorKeys_.take(key->nativeScanCode());
        FormKeyUp(typed != 0 ? typed : virtualKey);
    }
    // The key is left to its receiver as well.
    return false;
}

}  // namespace orv
