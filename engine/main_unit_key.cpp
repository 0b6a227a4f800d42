// The unit table window's click on a cell: the choice of a column's main unit.
#include "engine/calculator.h"

namespace orv {

void Calculator::chooseMainUnit(int column, int row) {
    if (column < 0 || column >= UnitTable::kColumns) return;
    units_.setMainUnitRow(column, row);
    // Outside the decimal radix the table keeps what it showed, as it does
    // while the display changes.
    if (s_.radixMode == Radix::Dec) units_.convertColumn(column, s_.conversionText);
}

}  // namespace orv
