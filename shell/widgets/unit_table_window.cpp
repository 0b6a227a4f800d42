#include "shell/widgets/unit_table_window.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

#include "engine/calculator.h"
#include "shell/qt_text.h"
#include "shell/screen_fit.h"
#include "shell/widgets/unit_grid.h"
#include "tools/unit_table.h"

namespace orv {

namespace {

const QColor kMoneyGreen(192, 220, 192);
const QColor kSkyBlue(166, 202, 240);
const QColor kMaroon(128, 0, 0);
const QColor kYellow(255, 255, 0);

constexpr QRect kGridRect(13, 23, 1650, 357);

QFont songFont(int pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体")});
    font.setPixelSize(pixels);
    return font;
}

QLabel* addLabel(QWidget* canvas, const QString& text, QPoint at, int pixels, QColor colour) {
    auto* label = new QLabel(text, canvas);
    label->setFont(songFont(pixels));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at);
    label->adjustSize();
    return label;
}

}  // namespace

TForm2::TForm2(Calculator& calc, const QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      mainWindow_(mainWindow),
      calc_(calc),
      units_(calc.units()),
      state_(calc.state()) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Orvanta"));
    // Opening the table leaves the keyboard with the calculator, so typing
    // goes on while the table follows the number.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A click on it leaves the keyboard there too.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // So the grid's hint shows although the table never has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFixedSize(kClientWidth, kClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kMoneyGreen);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(songFont(11));

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setGeometry(rect());
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    move(mainWindow->pos() + kOffsetFromMainWindow);
    show();
}

QWidget* TForm2::buildCanvas() {
    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(true);
    canvas->setFixedSize(kGridRect.right() + 1, kGridRect.bottom() + 1);

    // The yellow title over its shadow one pixel down and right: one label
    // that draws both, so a screen reader hears the title once.
    const QString title = QStringLiteral("常用单位(度量衡)换算表");
    QLabel* heading = addLabel(canvas, title, {17, 3}, 16, kYellow);
    auto* shadow = new QGraphicsDropShadowEffect(heading);
    shadow->setBlurRadius(0);
    shadow->setOffset(1, 1);
    shadow->setColor(palette().color(QPalette::Dark));
    heading->setGraphicsEffect(shadow);
    buildNotes(canvas);

    grid_ = new UnitGrid(units_, state_, canvas);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setAccessibleName(title);
    grid_->setGeometry(kGridRect);
    grid_->setFont(songFont(12));
    grid_->horizontalHeader()->setFont(songFont(12));
    grid_->viewport()->setCursor(Qt::PointingHandCursor);
    grid_->setToolTip(
        QStringLiteral("在单位上点击鼠标,就可将该单位设置成为主单位.\n"
                       "如果数值太长显示不完整,可将光标置于第一行栏间,即可调整栏间距."));
    connect(grid_, &UnitGrid::cellSelected, this, &TForm2::gridSelectCell);
    return canvas;
}

void TForm2::buildNotes(QWidget* canvas) {
    addLabel(canvas, QStringLiteral("注1:黄色圈代表主单位(屏幕数据)"), {218, 8}, 12, kMaroon);
    addLabel(canvas, QStringLiteral("注2:数值中带\"E\"为科学计数法"), {427, 8}, 12, kMaroon);
}

void TForm2::styleScrollBar() {
    QScrollBar* bar = scrollArea_->horizontalScrollBar();
    bar->setTracking(true);
    bar->setSingleStep(UnitGrid::kColumnSection / 10);
    bar->setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: %1px; background: %2; }")
                           .arg(kScrollBarHeight)
                           .arg(kSkyBlue.name()));
}

// The grid, its titles and their Song font are made when the table is first
// opened: the show of its own creation, closed again before the calculator
// appears, makes nothing.
void TForm2::ensureContents() {
    if (grid_) return;
    scrollArea_->setWidget(buildCanvas());
    styleScrollBar();
}

UnitGrid* TForm2::grid() {
    ensureContents();
    return grid_;
}

QScrollArea* TForm2::scrollArea() {
    ensureContents();
    return scrollArea_;
}

void TForm2::showEvent(QShowEvent* event) {
    // Opened beside the calculator, wherever that is: never off the screen,
    // where a window without a border could not be moved back.
    keepOnScreen(this);
    QWidget::showEvent(event);
    if (mainWindow_->isVisible()) ensureContents();
    refresh();
}

void TForm2::refresh() {
    if (!isVisible() || !grid_) return;
    for (int column = 0; column < UnitTable::kColumns; ++column) {
        const std::vector<std::string>& texts = units_.cells(column);
        for (int row = 1; row <= UnitTable::kMaxUnitRows; ++row) {
            const bool unitRow = row <= static_cast<int>(texts.size());
            grid_->setCellText(column, row,
                               unitRow ? qText(texts[static_cast<size_t>(row - 1)]) : QString());
        }
    }
    // The rings depend on the radix and the main units, not only on the texts.
    grid_->viewport()->update();
}

void TForm2::resetColumnWidths() {
    grid()->resetColumnWidths();
}

void TForm2::gridSelectCell(int column, int row) {
    calc_.chooseMainUnit(column, row);
    refresh();
}

}  // namespace orv
