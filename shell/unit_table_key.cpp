// The unit-table key and the unit-conversion window's refreshes.
#include "shell/computer_kov.h"
#include "shell/widgets/unit_table_window.h"

namespace orv {

namespace {

// The table window sits at the calculator's right edge when the key opens it.
constexpr int kUnitTableLeftOffset = 422;

}  // namespace

void Tcomputer_kov::kdwhsMouseDown() {
    if (auto* form2 = qobject_cast<TForm2*>(form2_)) form2->resetColumnWidths();
}

void Tcomputer_kov::kdwhsMouseUp() {
    if (!form2_) return;
    if (form2_->isVisible()) {
        form2_->close();
        return;
    }
    raise();
    form2_->move(x() + kUnitTableLeftOffset, form2_->y());
    form2_->show();
}

void Tcomputer_kov::refreshUnitTableWindow() {
    if (auto* form2 = qobject_cast<TForm2*>(form2_)) form2->refresh();
}

}  // namespace orv
