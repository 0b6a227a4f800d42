#include "shell/widgets/unit_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "engine/calculator.h"
#include "shell/widgets/look.h"
#include "tools/unit_table.h"

namespace orv {

namespace {

constexpr int kTextOffset = 4;

// The text's top-left corner sits 4 pixels in from the cell's; it is not
// clipped to the cell, so a long value runs on until the next cell covers it.
void drawCellText(QPainter* painter, const QRect& cell, const QString& text, QColor colour) {
    painter->setPen(colour);
    const QRect from(cell.topLeft() + QPoint(kTextOffset, kTextOffset), QSize(1, 1));
    painter->drawText(from, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                      text);
}

}  // namespace

UnitCellDelegate::UnitCellDelegate(const UnitTable& units, const CalcState& state,
                                   UnitCellLook look, QObject* parent)
    : QStyledItemDelegate(parent), units_(units), state_(state), look_(look) {}

bool UnitCellDelegate::isMainUnitCell(int column, int row) const {
    return state_.radixMode == Radix::Dec && UnitTable::hasMainUnit(column) &&
           units_.mainUnitRow(column) == row;
}

void UnitCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QRect cell = option.rect;
    painter->save();
    painter->fillRect(cell, look_.background);
    if (isMainUnitCell(index.column(), index.row() + 1)) {
        painter->setPen(QPen(look_.ring, 1));
        painter->setBrush(look_.background);
        // One pixel in from every side of the cell; Qt's outline covers the
        // rectangle's right and bottom edges too, hence -3.
        painter->drawEllipse(
            QRect(cell.left() + 1, cell.top() + 1, cell.width() - 3, cell.height() - 3));
    }
    painter->setFont(option.font);
    drawCellText(painter, cell, index.data().toString(), look_.text);
    painter->restore();
}

UnitGridHeader::UnitGridHeader(UnitCellLook look, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), look_(look) {}

void UnitGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const QRect cell = rect.adjusted(0, 0, -UnitGrid::kGridLine, -UnitGrid::kGridLine);
    painter->save();
    painter->fillRect(cell, look_.background);
    painter->setPen(gridLine_);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setFont(font());
    const QString title =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    drawCellText(painter, cell, title, look_.text);
    painter->restore();
}

UnitGrid::UnitGrid(const UnitTable& units, const CalcState& state, QWidget* parent)
    : QTableWidget(UnitTable::kMaxUnitRows, UnitTable::kColumns, parent) {
    const UnitCellLook look{palette().color(QPalette::ToolTipBase), orv::look::kPurple,
                            orv::look::kOrange};
    auto* header = new UnitGridHeader(look, this);
    setHorizontalHeader(header);
    setItemDelegate(new UnitCellDelegate(units, state, look, this));

    QStringList titles;
    for (int column = 0; column < UnitTable::kColumns; ++column) {
        const std::string_view title = UnitTable::title(column);
        titles << QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
        for (int row = 0; row < UnitTable::kMaxUnitRows; ++row)
            setItem(row, column, new QTableWidgetItem);
    }
    setHorizontalHeaderLabels(titles);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowSection);
    verticalHeader()->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(kColumnSection);
    header->setFixedHeight(kRowSection);
    resetColumnWidths();

    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    header->setGridLineColor(QColor(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))));

    // The first unit cell is where the focus starts, as the grid always had it.
    setCurrentCell(0, 0);
    reporting_ = true;
}

void UnitGrid::setCellText(int column, int row, const QString& text) {
    item(row - 1, column)->setText(text);
}

QString UnitGrid::cellText(int column, int row) const {
    return item(row - 1, column)->text();
}

void UnitGrid::resetColumnWidths() {
    for (int column = 0; column < columnCount(); ++column)
        horizontalHeader()->resizeSection(column, kColumnSection);
}

void UnitGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    if (reporting_ && current.isValid()) emit cellSelected(current.column(), current.row() + 1);
}

// Only the left button chooses a cell.
void UnitGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

}  // namespace orv
