// The calculator stays within reach: keys typed at the unit table reach the
// calculator, and the full face grown back from the small window at a
// screen corner lies on the screen.
#include <QScreen>
#include <QtTest>

#include "face/face_layout.h"
#include "program_rig.h"
#include "shell/units/unit_table_window.h"
#include "shell/widgets/lcd_widget.h"
#include "shell/widgets/picture_box.h"
#include "shell/widgets/unit_grid.h"
#include "shell/window/calculator_window.h"

using namespace orv;

namespace {

struct Program : orv::testing::ProgramRig {
    Program() { start(); }
    QString shown() const { return QString::fromStdString(calc().state().shownText); }
};

}  // namespace

class WindowReachTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void unitTableHandsKeysOn();
    void restoredFaceStaysOnScreen_data();
    void restoredFaceStaysOnScreen();
};

void WindowReachTest::unitTableHandsKeysOn() {
    Program program;
    QTest::mouseClick(program.window()->findChild<PictureBox*>("kdwhs"), Qt::LeftButton);
    QVERIFY(program.unitTable()->isVisible());
    QVERIFY(program.unitTable()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // Keys that arrive at the table anyway (a click put its grid in focus).
    UnitGrid* grid = program.unitTable()->grid();
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    program.unitTable()->activateWindow();
    QWidget* receiver = QApplication::focusWidget();
    if (!receiver || receiver->window() != program.unitTable()) receiver = program.unitTable();
    QTest::keyClick(receiver, Qt::Key_4);
    QTest::keyClick(receiver, Qt::Key_2);
    QCOMPARE(program.shown(), QStringLiteral("42"));
    // Each key once: the calculator's own window maps only its own keys.
    QTest::keyClick(program.window(), Qt::Key_7);
    QCOMPARE(program.shown(), QStringLiteral("427"));
}

void WindowReachTest::restoredFaceStaysOnScreen_data() {
    QTest::addColumn<QString>("corner");
    QTest::newRow("bottom right") << "br";
    QTest::newRow("top left") << "tl";
}

void WindowReachTest::restoredFaceStaysOnScreen() {
    QFETCH(QString, corner);
    Program program;
    CalculatorWindow& window = *program.window();
    auto* lcd = window.findChild<LcdWidget*>("screen_font");
    QTest::mouseClick(lcd, Qt::LeftButton);
    QVERIFY(window.miniWindowOn());
    const QRect area = window.screen()->availableGeometry();
    const QRect mini(kMiniWindowRect.x, kMiniWindowRect.y, kMiniWindowRect.width,
                     kMiniWindowRect.height);
    // The small window placed against the corner, as dragging it there does.
    if (corner == QLatin1String("br"))
        window.move(area.right() + 1 - mini.right() - 1, area.bottom() + 1 - mini.bottom() - 1);
    else
        window.move(area.left() - mini.left(), area.top() - mini.top());
    QTest::mouseClick(lcd, Qt::LeftButton);
    QVERIFY(!window.miniWindowOn());
    const QRect face(window.pos(), QSize(kFaceRect.width, kFaceRect.height));
    QVERIFY2(area.contains(face), qPrintable(QStringLiteral("face at %1,%2 off %3x%4")
                                                 .arg(face.x())
                                                 .arg(face.y())
                                                 .arg(area.width())
                                                 .arg(area.height())));
}

QTEST_MAIN(WindowReachTest)
#include "window_reach_test.moc"
