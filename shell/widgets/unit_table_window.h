#pragma once
// The unit-conversion table window: a borderless window beside the
// calculator whose grid lists the shown number in every unit of eleven
// quantities; a click on a unit makes it the column's main unit.
#include <QWidget>

class QScrollArea;

namespace orv {

class Calculator;
class UnitGrid;
class UnitTable;
struct CalcState;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 400;
    static constexpr int kClientHeight = 398;
    static constexpr int kScrollBarHeight = 18;
    static constexpr QPoint kOffsetFromMainWindow{20, 20};

    // FormCreate: the grid with its titles, placed 20, 20 from the main
    // window's corner and shown (the main window's first show closes it).
    TForm2(Calculator& calc, const QWidget* mainWindow);

    // Reads the table's cells into the grid, only while the window shows:
    // hidden, it reads nothing, so the table computes nothing.
    void refresh();
    // The unit key's press: every column back to the default width.
    void resetColumnWidths();
    // The user chose cell (column, row): the calculator's choice of a main
    // unit, then the grid drawn again.
    void gridSelectCell(int column, int row);

    UnitGrid* grid();
    QScrollArea* scrollArea();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ensureContents();
    QWidget* buildCanvas();
    void buildNotes(QWidget* canvas);
    void styleScrollBar();

    const QWidget* mainWindow_;
    Calculator& calc_;
    const UnitTable& units_;
    const CalcState& state_;
    UnitGrid* grid_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
};

}  // namespace orv
