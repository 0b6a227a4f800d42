#pragma once
// The constants table over the face: names, values and units of the core's
// constants, a title row that stays while the rows scroll, and a value column
// whose cells are chosen by a click.
#include <QTableWidget>

namespace orv {

class ConstantsGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ConstantsGrid(QWidget* parent);

    // Where the right button of the pi key opens it.
    static constexpr QPoint kShownAt{4, 114};

    // The keyboard's way through the values: the row `rows` below the
    // current one (above for a negative count) is chosen, as a press on
    // its value would choose it.
    void stepChoice(int rows);

signals:
    // A cell of the grid (column, row counted with the title row as row 0)
    // was chosen, by a press or by moving the current cell.
    void cellChosen(int column, int row);
    // The mouse left the grid, which has hidden itself.
    void mouseLeft();

protected:
    void leaveEvent(QEvent* event) override;
    // A screen reader learns of the cells only while the table shows.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fill();
    void applyLook();
    int textWidthNeeded(int column) const;
    void fitColumns();
    void forgetAccessibleInterface();
};

}  // namespace orv
