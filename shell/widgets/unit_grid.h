#pragma once
// The grid of the unit-conversion window: every cell, titles included, is
// drawn by the program (a pale cell, purple text, an orange ring round each
// column's main unit while the radix is decimal), and a newly chosen cell is
// reported as (column, row) with row 1 for the first unit.
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace orv {

class UnitTable;
struct CalcState;

// How one cell is drawn, shared by the title row and the unit rows.
struct UnitCellLook {
    QColor background;
    QColor text;
    QColor ring;
};

class UnitCellDelegate : public QStyledItemDelegate {
public:
    UnitCellDelegate(const UnitTable& units, const CalcState& state, UnitCellLook look,
                     QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    bool isMainUnitCell(int column, int row) const;

    const UnitTable& units_;
    const CalcState& state_;
    UnitCellLook look_;
};

// Row 0: the column titles. Dragging a border widens or narrows a column,
// dragging a title moves the column.
class UnitGridHeader : public QHeaderView {
public:
    UnitGridHeader(UnitCellLook look, QWidget* parent);
    void setGridLineColor(QColor color) { gridLine_ = color; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    UnitCellLook look_;
    QColor gridLine_;
};

class UnitGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 150;
    static constexpr int kRowHeight = 20;
    // Qt counts the grid line inside a section; the sizes above leave it out.
    static constexpr int kGridLine = 1;
    static constexpr int kColumnSection = kColumnWidth + kGridLine;
    static constexpr int kRowSection = kRowHeight + kGridLine;

    UnitGrid(const UnitTable& units, const CalcState& state, QWidget* parent);

    // Writes the table's texts into the unit rows (row 1..16).
    void setCellText(int column, int row, const QString& text);
    QString cellText(int column, int row) const;
    // Every column back to the default width.
    void resetColumnWidths();

signals:
    // The user clicked a cell or moved the focus onto it.
    void cellSelected(int column, int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Set once the starting cell is in place: taking it up is no choice of the user's.
    bool reporting_ = false;
};

}  // namespace orv
