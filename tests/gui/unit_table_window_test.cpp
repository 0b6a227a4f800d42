// The unit-conversion window with the real calculator, offscreen: hidden
// after start-up, opened and closed by the unit key, following the shown
// number, and a click on a unit making it the main unit.
#include "shell/widgets/unit_table_window.h"

#include <QHeaderView>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

#include "program_rig.h"
#include "shell/picture_box.h"
#include "shell/screen_fit.h"
#include "shell/widgets/unit_grid.h"

using namespace orv;

namespace {

const QRgb kRingColour = qRgb(255, 100, 0);

// The program as main() starts it, with the unit table's own handles.
struct Program : testing::ProgramRig {
    bool shownByCreation = false;

    Program() {
        create();
        shownByCreation = unitTable()->isVisible();
        window()->show();
    }
    UnitGrid* grid() const { return unitTable()->grid(); }
    QString cell(int column, int row) const { return grid()->cellText(column, row); }
    void clickCell(int column, int row) const {
        const QRect cell = grid()->visualRect(grid()->model()->index(row - 1, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void clickDial(QPoint at) const {
        QTest::mouseClick(window()->findChild<PictureBox*>("Image5"), Qt::LeftButton, {}, at);
    }
    // Whether the ring colour appears inside the cell's picture.
    bool ringAt(int column, int row) const {
        const QRect rect = grid()->visualRect(grid()->model()->index(row - 1, column));
        const QImage cell = grid()->viewport()->grab(rect).toImage();
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                if (cell.pixel(x, y) == kRingColour) return true;
        return false;
    }
};

}  // namespace

class UnitTableWindowTest : public QObject {
    Q_OBJECT
private slots:
    void hiddenAfterStartUp();
    void unitKeyOpensAndCloses();
    void tableFollowsTheShownNumber();
    void clickChoosesTheMainUnit_data();
    void clickChoosesTheMainUnit();
    void ringsOnlyInDecimal();
    void unitKeyPressResetsColumnWidths();
    void titlesAndLayout();
    void gridHintShowsWhileTheCalculatorIsActive();
};

void UnitTableWindowTest::hiddenAfterStartUp() {
    Program program;
    QVERIFY(program.shownByCreation);
    QVERIFY(!program.unitTable()->isVisible());
    QCOMPARE(program.unitTable()->pos(), program.window()->pos() + QPoint(20, 20));
    QCOMPARE(program.unitTable()->objectName(), QStringLiteral("Form2"));
}

void UnitTableWindowTest::unitKeyOpensAndCloses() {
    Program program;
    const QPoint main = program.window()->pos();
    // The right button does nothing on this key.
    program.click("kdwhs", Qt::RightButton);
    QVERIFY(!program.unitTable()->isVisible());
    program.click("kdwhs");
    QVERIFY(program.unitTable()->isVisible());
    // At the calculator's right edge, its top where it was, as far as the
    // screen has room: a window without a border must not open off it.
    const QRect wanted(main + QPoint(422, 20), program.unitTable()->size());
    const QRect area = program.window()->screen()->availableGeometry();
    QCOMPARE(program.unitTable()->pos(), fitInto(wanted, area).topLeft());
    QVERIFY(area.contains(program.unitTable()->geometry()));
    // Where it fits, the design place itself; larger than the area, its
    // corner stays inside.
    QCOMPARE(fitInto(QRect(10, 20, 30, 40), QRect(0, 0, 100, 100)), QRect(10, 20, 30, 40));
    QCOMPARE(fitInto(QRect(90, -5, 30, 40), QRect(0, 0, 100, 100)), QRect(70, 0, 30, 40));
    QCOMPARE(fitInto(QRect(50, 50, 300, 40), QRect(0, 0, 100, 100)), QRect(0, 50, 300, 40));
    program.click("kdwhs");
    QVERIFY(!program.unitTable()->isVisible());
}

void UnitTableWindowTest::tableFollowsTheShownNumber() {
    Program program;
    program.type("1");
    program.click("kdwhs");
    QCOMPARE(program.cell(0, 1), QStringLiteral("1 米"));
    QCOMPARE(program.cell(0, 6), QStringLiteral("0.001 公里"));
    QCOMPARE(program.cell(0, 12), QStringLiteral("39.37 英寸"));
    QCOMPARE(program.cell(0, 16), QStringLiteral("0.000539665 海里"));
    QCOMPARE(program.cell(9, 1), QStringLiteral("8192 位(Bit)"));
    QCOMPARE(program.cell(10, 1), QStringLiteral(" 1°0′0″"));
    QCOMPARE(program.cell(4, 5), QString());
    // While showing, the window follows every display update.
    program.type("2");
    QCOMPARE(program.cell(0, 12), QStringLiteral("472.44 英寸"));
    // Hidden, it reads nothing; shown again, it catches up.
    program.click("kdwhs");
    program.type("5");
    QCOMPARE(program.cell(0, 12), QStringLiteral("472.44 英寸"));
    program.click("kdwhs");
    QCOMPARE(program.cell(0, 12), QStringLiteral("4921.25 英寸"));
}

void UnitTableWindowTest::clickChoosesTheMainUnit_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("mainUnit");
    QTest::addColumn<int>("checkedRow");
    QTest::addColumn<QString>("checkedText");
    QTest::newRow("inch") << 0 << 12 << 12 << 1 << QStringLiteral("0.025400050800102 米");
    QTest::newRow("inch reads 1") << 0 << 12 << 12 << 12 << QStringLiteral("1 英寸");
    QTest::newRow("blank force cell") << 4 << 5 << 1 << 1 << QStringLiteral("1 公斤(力)");
    QTest::newRow("fahrenheit") << 8 << 2 << 2 << 1
                                << QStringLiteral("-17.222222222222222 摄氏温度(℃)");
    QTest::newRow("degrees column") << 10 << 1 << 0 << 1 << QStringLiteral(" 1°0′0″");
}

void UnitTableWindowTest::clickChoosesTheMainUnit() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, mainUnit);
    QFETCH(int, checkedRow);
    QFETCH(QString, checkedText);
    Program program;
    program.type("1");
    program.click("kdwhs");
    program.clickCell(column, row);
    QCOMPARE(program.calc().units().mainUnitRow(column), mainUnit);
    QCOMPARE(program.cell(column, checkedRow), checkedText);
    if (mainUnit > 0) QVERIFY(program.ringAt(column, mainUnit));
    if (mainUnit != 1 && column != 10) QVERIFY(!program.ringAt(column, 1));
    // The calculator's display does not change.
    QCOMPARE(program.cells(), QStringLiteral("1"));
}

void UnitTableWindowTest::ringsOnlyInDecimal() {
    Program program;
    program.type("1");
    program.click("kdwhs");
    QVERIFY(program.ringAt(0, 1));
    QVERIFY(program.ringAt(9, 5));
    program.clickDial({8, 45});  // hexadecimal
    program.type("2");
    QVERIFY(!program.ringAt(0, 1));
    // The table keeps what it showed in the decimal radix.
    QCOMPARE(program.cell(0, 12), QStringLiteral("39.37 英寸"));
    program.clickDial({35, 9});  // decimal: 0x12 reads 18
    QVERIFY(program.ringAt(0, 1));
    QCOMPARE(program.cell(0, 1), QStringLiteral("18 米"));
}

void UnitTableWindowTest::unitKeyPressResetsColumnWidths() {
    Program program;
    program.click("kdwhs");
    QHeaderView* titles = program.grid()->horizontalHeader();
    titles->resizeSection(3, 300);
    titles->resizeSection(7, 40);
    program.click("kdwhs");
    program.click("kdwhs");
    for (int column = 0; column < 11; ++column)
        QCOMPARE(titles->sectionSize(column), UnitGrid::kColumnSection);
}

void UnitTableWindowTest::titlesAndLayout() {
    Program program;
    UnitGrid* grid = program.grid();
    QCOMPARE(program.unitTable()->size(), QSize(400, 398));
    QCOMPARE(grid->objectName(), QStringLiteral("grid"));
    QCOMPARE(grid->geometry(), QRect(13, 23, 1650, 357));
    QCOMPARE(grid->columnCount(), 11);
    QCOMPARE(grid->rowCount(), 16);  // and the title row
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("     长 度"));
    QCOMPARE(grid->model()->headerData(9, Qt::Horizontal).toString(),
             QStringLiteral("   电脑存储容量(KB)"));
    QVERIFY(grid->horizontalHeader()->sectionsMovable());
}

// The table opens without taking the focus from the calculator; its grid's
// hint must show all the same.
void UnitTableWindowTest::gridHintShowsWhileTheCalculatorIsActive() {
    Program program;
    program.click("kdwhs");
    QVERIFY(program.unitTable()->isVisible());
    program.window()->activateWindow();
    QTRY_VERIFY(program.window()->isActiveWindow());
    QVERIFY(!program.unitTable()->isActiveWindow());
    QWidget* viewport = program.grid()->viewport();
    QTest::mouseMove(viewport, QPoint(60, 30));
    QTest::mouseMove(viewport, QPoint(62, 32));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("在单位上点击鼠标")));
    QVERIFY(QToolTip::text().contains(QLatin1Char('\n')));
}

QTEST_MAIN(UnitTableWindowTest)
#include "unit_table_window_test.moc"
