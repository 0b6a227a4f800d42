// The panels that lie over the face: opening them from the display's menu
// and the pi key, and the keyboard they take while open.
#include <QAction>
#include <QApplication>
#include <QClipboard>

#include "shell/panels/constants_grid.h"
#include "shell/panels/formula_panel.h"
#include "shell/panels/tax_panel.h"
#include "shell/widgets/labeled_edit.h"
#include "shell/widgets/qt_text.h"
#include "shell/window/calculator_window.h"
#include "tools/income_tax.h"

namespace orv {

void CalculatorWindow::buildPanels() {
    connect(menuItems_.value(QStringLiteral("N9")), &QAction::triggered, this,
            &CalculatorWindow::openFormulaPanel);
    connect(menuItems_.value(QStringLiteral("N19")), &QAction::triggered, this,
            &CalculatorWindow::openTaxPanel);
}

ConstantsGrid* CalculatorWindow::constantsGrid() {
    if (girdCs_) return girdCs_;
    girdCs_ = new ConstantsGrid(this);
    connect(girdCs_, &ConstantsGrid::cellChosen, this,
            [this](int column, int row) { calc_.chooseConstantCell(column, row); });
    connect(girdCs_, &ConstantsGrid::mouseLeft, this, [this] { calc_.constantsTableHidden(); });
    return girdCs_;
}

FormulaPanel* CalculatorWindow::formulaPanel() {
    if (bdsJs_) return bdsJs_;
    bdsJs_ = new FormulaPanel(calc_, this);
    connect(bdsJs_, &FormulaPanel::closedByButton, this, &CalculatorWindow::panelClosed);
    return bdsJs_;
}

TaxPanel* CalculatorWindow::taxPanel() {
    if (grsdsPanel_) return grsdsPanel_;
    grsdsPanel_ = new TaxPanel(calc_, this);
    connect(grsdsPanel_, &TaxPanel::closedByButton, this, &CalculatorWindow::panelClosed);
    loadTaxPanelFields(calc_.settings().taxBase, calc_.settings().taxDeductions);
    return grsdsPanel_;
}

// The calculator has read the fields' values and stored what a first start
// stores (an empty base, then "1600"); the fields only show them.
void CalculatorWindow::loadTaxPanelFields(const std::string& base, const std::string& deductions) {
    const QSignalBlocker quietBase(grsdsPanel_->base());
    const QSignalBlocker quietDeductions(grsdsPanel_->deductions());
    grsdsPanel_->base()->setText(qText(base));
    if (grsdsPanel_->base()->text().isEmpty()) grsdsPanel_->base()->setText(qText(kDefaultTaxBase));
    grsdsPanel_->deductions()->setText(qText(deductions));
}

void CalculatorWindow::openFormulaPanel() {
    keyPreview_ = false;
    formulaPanel()->open(QGuiApplication::clipboard()->text());
}

void CalculatorWindow::openTaxPanel() {
    keyPreview_ = false;
    taxPanel()->open();
}

// With both panels open, closing one leaves the other's fields to the keys.
void CalculatorWindow::panelClosed() {
    keyPreview_ = (!bdsJs_ || bdsJs_->isHidden()) && (!grsdsPanel_ || grsdsPanel_->isHidden());
}

void CalculatorWindow::showConstantsTable(bool visible) {
    if (visible) {
        constantsGrid()->move(ConstantsGrid::kShownAt);
        girdCs_->show();
        girdCs_->raise();
    } else if (girdCs_) {
        girdCs_->hide();
    }
}

}  // namespace orv
