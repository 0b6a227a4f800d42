// The panels that lie over the face: opening them from the display's menu
// and the pi key, and the keyboard they take while open.
#include <QAction>
#include <QApplication>
#include <QClipboard>

#include "settings/setup_keys.h"
#include "shell/computer_kov.h"
#include "shell/constants_grid.h"
#include "shell/formula_panel.h"
#include "shell/labeled_edit.h"
#include "shell/qt_text.h"
#include "shell/tax_panel.h"
#include "tools/income_tax.h"

namespace orv {

void Tcomputer_kov::buildPanels() {
    connect(menuItems_.value(QStringLiteral("N9")), &QAction::triggered, this,
            &Tcomputer_kov::N9Click);
    connect(menuItems_.value(QStringLiteral("N19")), &QAction::triggered, this,
            &Tcomputer_kov::N19Click);
}

ConstantsGrid* Tcomputer_kov::constantsGrid() {
    if (girdCs_) return girdCs_;
    girdCs_ = new ConstantsGrid(this);
    connect(girdCs_, &ConstantsGrid::cellChosen, this,
            [this](int column, int row) { calc_.gird_csSelectCell(column, row); });
    connect(girdCs_, &ConstantsGrid::mouseLeft, this,
            [this] { calc_.state().constantsTableVisible = false; });
    return girdCs_;
}

FormulaPanel* Tcomputer_kov::formulaPanel() {
    if (bdsJs_) return bdsJs_;
    bdsJs_ = new FormulaPanel(calc_, this);
    connect(bdsJs_, &FormulaPanel::closedByButton, this, &Tcomputer_kov::panelClosed);
    return bdsJs_;
}

TaxPanel* Tcomputer_kov::taxPanel() {
    if (grsdsPanel_) return grsdsPanel_;
    grsdsPanel_ = new TaxPanel(
        [this](const std::string& key, const std::string& text) {
            if (key == setup::kTaxBase)
                calc_.LabeledEdit2Change(text);
            else if (key == setup::kTaxDeductions)
                calc_.LabeledEdit5Change(text);
            else
                calc_.saveSetting(key, text);
        },
        this);
    connect(grsdsPanel_, &TaxPanel::closedByButton, this, &Tcomputer_kov::panelClosed);
    loadTaxPanelFields(calc_.settings().taxBase, calc_.settings().taxDeductions);
    return grsdsPanel_;
}

// The calculator has read the fields' values and stored what a first start
// stores (an empty base, then "1600"); the fields only show them.
void Tcomputer_kov::loadTaxPanelFields(const std::string& base, const std::string& deductions) {
    const QSignalBlocker quietBase(grsdsPanel_->base());
    const QSignalBlocker quietDeductions(grsdsPanel_->deductions());
    grsdsPanel_->base()->setText(qText(base));
    if (grsdsPanel_->base()->text().isEmpty()) grsdsPanel_->base()->setText(qText(kDefaultTaxBase));
    grsdsPanel_->deductions()->setText(qText(deductions));
}

void Tcomputer_kov::N9Click() {
    keyPreview_ = false;
    formulaPanel()->open(QGuiApplication::clipboard()->text());
}

void Tcomputer_kov::N19Click() {
    keyPreview_ = false;
    taxPanel()->open();
}

// With both panels open, closing one leaves the other's fields to the keys.
void Tcomputer_kov::panelClosed() {
    keyPreview_ = (!bdsJs_ || bdsJs_->isHidden()) && (!grsdsPanel_ || grsdsPanel_->isHidden());
}

void Tcomputer_kov::showConstantsTable(bool visible) {
    if (visible) {
        constantsGrid()->move(ConstantsGrid::kShownAt);
        girdCs_->show();
        girdCs_->raise();
    } else if (girdCs_) {
        girdCs_->hide();
    }
}

}  // namespace orv
