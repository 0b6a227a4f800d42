// The settings panel in the main window, and the keys' pictures when a box
// or another window takes the mouse or the keyboard from a held key.
#include <QAction>

#include "shell/panels/settings_panel.h"
#include "shell/widgets/picture_box.h"
#include "shell/window/calculator_window.h"

namespace orv {

void CalculatorWindow::buildSettingsPanel() {
    connect(menuItems_.value(QStringLiteral("N12")), &QAction::triggered, this,
            &CalculatorWindow::openSettingsPanel);
}

SettingsPanel* CalculatorWindow::settingsPanel() {
    if (panel1_) return panel1_;
    panel1_ = new SettingsPanel(calc_, this);
    connect(panel1_, &SettingsPanel::stayOnTopChanged, this, &CalculatorWindow::stayOnTopClicked);
    panel1_->showSettings(stayOnTop_);
    return panel1_;
}

void CalculatorWindow::openSettingsPanel() {
    settingsPanel()->showSettings(stayOnTop_);
    panel1_->open();
}

void CalculatorWindow::releaseHeldKeys() {
    // A key that was never pressed shows the face beneath and has no picture.
    for (PictureBox* key : std::as_const(keys_))
        if (!key->picture().isNull()) showReleasedPicture(key);
}

}  // namespace orv
