// The settings panel in the main window, and the keys' pictures when a box
// or another window takes the mouse or the keyboard from a held key.
#include <QAction>

#include "shell/computer_kov.h"
#include "shell/picture_box.h"
#include "shell/settings_panel.h"

namespace orv {

void Tcomputer_kov::buildSettingsPanel() {
    connect(menuItems_.value(QStringLiteral("N12")), &QAction::triggered, this,
            &Tcomputer_kov::N12Click);
}

SettingsPanel* Tcomputer_kov::settingsPanel() {
    if (panel1_) return panel1_;
    panel1_ = new SettingsPanel(calc_, this);
    connect(panel1_, &SettingsPanel::CheckBox2Clicked, this, &Tcomputer_kov::CheckBox2Click);
    panel1_->showSettings(stayOnTop_);
    return panel1_;
}

void Tcomputer_kov::N12Click() {
    settingsPanel()->showSettings(stayOnTop_);
    panel1_->open();
}

void Tcomputer_kov::releaseHeldKeys() {
    // A key that was never pressed shows the face beneath and has no picture.
    for (PictureBox* key : std::as_const(keys_))
        if (!key->picture().isNull()) showReleasedPicture(key);
}

}  // namespace orv
