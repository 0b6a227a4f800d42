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

signals:
    // A cell of the grid (column, row counted with the title row as row 0)
    // was chosen, by a press or by moving the current cell.
    void cellChosen(int column, int row);
    // The mouse left the grid, which has hidden itself.
    void mouseLeft();

protected:
    void leaveEvent(QEvent* event) override;

private:
    void fill();
    void applyLook();
    int textWidthNeeded(int column) const;
    void fitColumns();
};

}  // namespace orv
