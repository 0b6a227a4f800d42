// Choosing a value in the constants table: it becomes the current number,
// so a value picked after an operator key is the right operand.
#include "engine/calculator.h"
#include "tools/constants_table.h"

namespace orv {

void Calculator::chooseConstantCell(int column, int row) {
    const auto choice = chooseConstant(column, row);
    if (!choice) return;
    s_.displayValue = choice->value;
    s_.entryText = choice->text;
    showOnDisplay(choice->text);
}

}  // namespace orv
