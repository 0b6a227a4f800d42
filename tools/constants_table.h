#pragma once
// The table of constants and densities that the right button of the pi key
// opens: a name, a value text and a unit per row, below a title row.
#include <optional>
#include <string>
#include <string_view>

#include "number/real.h"

namespace orv {

struct ConstantRow {
    std::string_view name;
    std::string_view value;  // the cell text, and what is read when the value is chosen
    std::string_view unit;   // empty for pi, e and g
};

inline constexpr int kConstantColumns = 3;
inline constexpr int kConstantRows = 118;  // rows 1..118; row 0 holds the titles
inline constexpr int kConstantValueColumn = 1;

// Row 1..kConstantRows.
const ConstantRow& constantRow(int row);

// Text of any cell of the grid: row 0 the titles (leading spaces included),
// rows 1..kConstantRows the names, values and units.
std::string_view constantCellText(int column, int row);

// The value text a click on cell (column, row) picks: only value cells
// (column 1, rows 1..kConstantRows) pick one; every other cell picks nothing.
std::optional<std::string_view> constantValueText(int column, int row);

// What choosing a value does to the calculator. The caller, on a click:
//   displayValue := choice.value; entryText := choice.text; kov_play(choice.text).
// Nothing else changes: no voice prompt, no radix check (in hexadecimal the
// decimal text is entered and shown as it is), operandText, pendingOp and
// afterEquals stay, so a value chosen after an operator key becomes the right
// operand. The grid stays open. choice.text is formatValue(choice.value):
// 1.60217733e-19 shows as 1.60217733E-19.
struct ConstantChoice {
    Real value;
    std::string text;
};
std::optional<ConstantChoice> chooseConstant(int column, int row);

}  // namespace orv
