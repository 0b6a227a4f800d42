#pragma once
// The unit-conversion table: eleven quantities, each column listing the shown
// number in every unit of that quantity.
//
// What a caller does:
// - The display pipeline, after it has stored `conversionText`, calls
//   convertColumn(k, conversionText) for k = 0, 1, ..., 10 (or refreshAll) on every
//   display update, but only while the radix is decimal: in the other radixes
//   the table keeps its last contents, and that check is the caller's.
// - The table window, when the user clicks cell (column, row): setMainUnitRow
//   (column, row), then convertColumn(column, conversionText) (also for column 10 and
//   for blank cells, where the main unit does not change).
// - A conversionText that does not read as a number (the error text "......")
//   leaves the whole table unchanged.
//
// Every value is computed in 80-bit extended: x * F[row] / F[main], multiply
// first. A cell whose conversion overflows that range reads "......" followed by
// its unit name, so the column still shows which unit failed.
#include <string>
#include <string_view>
#include <vector>

#include "number/real.h"

namespace orv {

class UnitTable {
public:
    static constexpr int kColumns = 11;
    static constexpr int kMaxUnitRows = 16;  // unit rows are 1..16; row 0 is the title row
    static constexpr int kTemperatureColumn = 8;
    static constexpr int kDegreesColumn = 10;  // degrees-minutes-seconds, no main unit

    // Text of a cell whose value cannot be represented.
    static constexpr std::string_view kOverflowText = "......";

    // Title of the column (row 0 of the table window), leading spaces included.
    static std::string_view title(int column);
    // Number of unit rows of the column: also the highest row a main unit may have.
    static int unitCount(int column);
    // Name of the unit in row 1..unitCount(column).
    static std::string_view unitName(int column, int row);
    // How many of this unit make one of the column's base unit (factor columns
    // 0-7 and 9 only; the formula columns 8 and 10 have no factors).
    static Real factor(int column, int row);
    static bool hasMainUnit(int column) { return column >= 0 && column < kDegreesColumn; }

    // Main units at their start values (row 1, row 5 for column 9), cells empty.
    UnitTable();

    // Recomputes every cell of `column` from the number shown on the display.
    void convertColumn(int column, std::string_view conversionText);
    // convertColumn for the columns 0..10 in order.
    void refreshAll(std::string_view conversionText);
    // The same as refreshAll as far as any reader can tell, but each column is
    // computed only when it is next read: the display calls this on every
    // update, while the table is looked at far less often.
    void follow(std::string_view conversionText);

    // The table window's rule for a click: a row 1..unitCount(column) of a
    // column 0-9 becomes the main unit; anything else (a blank cell, column
    // 10) leaves it. Returns whether the main unit was set. Does not refresh.
    bool setMainUnitRow(int column, int row);
    // The row the shown number is read in; 0 for column 10.
    int mainUnitRow(int column) const;

    // Cell texts of rows 1..unitCount(column), index 0 holding row 1. Empty
    // until the first refresh of the column.
    const std::vector<std::string>& cells(int column) const;
    // Cell text of row 1..kMaxUnitRows; rows below the column's units are empty.
    const std::string& cell(int column, int row) const;

private:
    void refreshFactorColumn(int column, Real x);
    void refreshTemperature(Real x);
    void refreshDegrees(Real x);

    void refreshIfStale(int column) const;

    std::vector<std::vector<std::string>> cells_;
    std::vector<int> mainUnitRow_;
    std::string followedText_;
    mutable std::vector<bool> stale_;
};

}  // namespace orv
