#include "shell/constants_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include "shell/qt_text.h"
#include "shell/song_font.h"
#include "tools/constants_table.h"

namespace orv {

namespace {

constexpr int kWidth = 415;
constexpr int kHeight = 227;
constexpr int kRowHeight = 14;
constexpr int kColumnWidths[kConstantColumns] = {180, 118, 94};
const QColor kInfoBk(0xFF, 0xFF, 0xE1);
const QColor kPurple(0x80, 0x00, 0x80);

}  // namespace

ConstantsGrid::ConstantsGrid(QWidget* parent)
    : QTableWidget(kConstantRows, kConstantColumns, parent) {
    setObjectName(QStringLiteral("gird_cs"));
    setAccessibleName(QStringLiteral("常用常数表"));
    // The calculator keeps the keyboard: a digit typed next is a digit key,
    // not a search in the grid.
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCornerButtonEnabled(false);
    applyLook();
    fill();
    fitColumns();
    resize(kWidth, kHeight);
    hide();

    // A press chooses even the cell already current, so one value can be
    // picked again after an operator key; arrow keys and the like move the
    // current cell without a press.
    connect(this, &QTableWidget::cellPressed, this,
            [this](int row, int column) { emit cellChosen(column, row + 1); });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (row < 0 || QApplication::mouseButtons() != Qt::NoButton) return;
        emit cellChosen(column, row + 1);
    });
}

void ConstantsGrid::fill() {
    QStringList titles;
    for (int column = 0; column < kConstantColumns; ++column)
        titles << qText(constantCellText(column, 0));
    setHorizontalHeaderLabels(titles);
    for (int row = 1; row <= kConstantRows; ++row) {
        for (int column = 0; column < kConstantColumns; ++column) {
            auto* item = new QTableWidgetItem(qText(constantCellText(column, row)));
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            // The names are a fixed column: only values and units take the selection.
            if (column > 0) flags |= Qt::ItemIsSelectable;
            item->setFlags(flags);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (column == 0) item->setBackground(kInfoBk);
            setItem(row - 1, column, item);
        }
    }
}

void ConstantsGrid::applyLook() {
    setFont(songFont(12));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kInfoBk);
    colours.setColor(QPalette::Window, kInfoBk);
    colours.setColor(QPalette::Text, kPurple);
    colours.setColor(QPalette::WindowText, kPurple);
    setPalette(colours);
    setAutoFillBackground(true);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(kRowHeight);
    rows->setDefaultSectionSize(kRowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* titles = horizontalHeader();
    titles->setFont(songFont(12));
    titles->setSectionResizeMode(QHeaderView::Fixed);
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setMinimumSectionSize(0);
    titles->setFixedHeight(kRowHeight);
    titles->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: #FFFFE1; color: #800080; padding: 0px 2px;"
        " border: none; border-right: 1px solid #A0A0A0; border-bottom: 1px solid #A0A0A0; }"));
    verticalScrollBar()->setSingleStep(1);
}

int ConstantsGrid::textWidthNeeded(int column) const {
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    int widest = fontMetrics().horizontalAdvance(horizontalHeaderItem(column)->text());
    for (int row = 0; row < rowCount(); ++row)
        widest = std::max(widest, fontMetrics().horizontalAdvance(item(row, column)->text()));
    return widest + 2 * margin + 1;
}

// The given widths, except where a font wider than the one they were made
// for would cut a text: a column that needs more takes it from the spare
// room of the others, so the three together keep their width.
void ConstantsGrid::fitColumns() {
    int widths[kConstantColumns];
    int spare[kConstantColumns];
    for (int column = 0; column < kConstantColumns; ++column) {
        widths[column] = kColumnWidths[column];
        spare[column] = std::max(0, widths[column] - textWidthNeeded(column));
    }
    for (int column = 0; column < kConstantColumns; ++column) {
        int missing = std::max(0, textWidthNeeded(column) - widths[column]);
        for (int other = 0; other < kConstantColumns && missing > 0; ++other) {
            const int taken = std::min(missing, spare[other]);
            spare[other] -= taken;
            widths[other] -= taken;
            widths[column] += taken;
            missing -= taken;
        }
    }
    for (int column = 0; column < kConstantColumns; ++column)
        setColumnWidth(column, widths[column]);
}

void ConstantsGrid::stepChoice(int rows) {
    const int from = currentRow() < 0 ? (rows > 0 ? -1 : rowCount()) : currentRow();
    const int row = std::clamp(from + rows, 0, rowCount() - 1);
    // The value column: the one a press on a row's number chooses.
    setCurrentCell(row, 1);
}

// The interface made for the grid while hidden has no cells; the one made
// while shown has them. Qt keeps one per widget: drop it at each change.
void ConstantsGrid::forgetAccessibleInterface() {
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void ConstantsGrid::showEvent(QShowEvent* event) {
    forgetAccessibleInterface();
    QTableWidget::showEvent(event);
}

void ConstantsGrid::hideEvent(QHideEvent* event) {
    QTableWidget::hideEvent(event);
    forgetAccessibleInterface();
}

void ConstantsGrid::leaveEvent(QEvent* event) {
    QTableWidget::leaveEvent(event);
    if (!isVisible()) return;
    hide();
    emit mouseLeft();
}

}  // namespace orv
