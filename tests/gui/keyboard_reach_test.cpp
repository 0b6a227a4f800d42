// Everything without a mouse: the display's menu by the Menu key and
// Shift+F10, Tab across the face and Space on the key in focus (Shift+Space
// for its right button), Esc on open panels and the help window, and the
// arrows through the constants table. The key map keeps its own keys.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include "program_rig.h"
#include "shell/computer_kov.h"
#include "shell/constants_grid.h"
#include "shell/face_layout.h"
#include "shell/formula_panel.h"
#include "shell/settings_panel.h"
#include "shell/tax_panel.h"

using namespace orv;

namespace {

struct Program : testing::ProgramRig {
    Program() {
        start();
        // The keyboard's window, as the window manager makes it.
        QApplication::setActiveWindow(window());
    }
    // A key typed to whatever has the focus, as the keyboard sends it.
    void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window();
        QTest::keyClick(to, key, modifiers);
    }
    QString focusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Tab until the control `name` has the focus; false after a whole round.
    bool tabTo(const char* name) const {
        for (int i = 0; i < 100; ++i) {
            if (focusName() == QLatin1String(name)) return true;
            typeKey(Qt::Key_Tab);
        }
        return false;
    }
    QString shown() const { return QString::fromStdString(calc().state().shownText); }
};

}  // namespace

class KeyboardReachTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void menuKeyAndShiftF10OpenTheDisplayMenu_data();
    void menuKeyAndShiftF10OpenTheDisplayMenu();
    void tabGoesRowByRowAndMarksTheFocus();
    void spaceAndShiftSpacePressTheFocusedKey();
    void mapKeysKeepTheirMeaningOnAFocusedKey();
    void escClosesWhatIsOpenElseClears();
    void escClosesTheHelpWindow();
    void arrowsWalkTheConstantsTable();
};

void KeyboardReachTest::menuKeyAndShiftF10OpenTheDisplayMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void KeyboardReachTest::menuKeyAndShiftF10OpenTheDisplayMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Program program;
    QMenu* menu = program.window()->displayMenu();
    program.typeKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(menu->isVisible());
    // At the display's lower left corner, the first item lit for the arrows.
    QWidget* display = program.lcd();
    QCOMPARE(menu->pos(), display->mapToGlobal(QPoint(0, display->height())));
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("N1"));
    // Down to the formula panel's item (the output forms are disabled while
    // output is off, the arrows pass over them), Enter: the panel opens.
    for (int i = 0; i < 2; ++i) QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("N9"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(program.window()->formulaPanel()->isVisible());
    QCOMPARE(program.shown(), QStringLiteral("0."));
}

void KeyboardReachTest::tabGoesRowByRowAndMarksTheFocus() {
    Program program;
    // The window itself has the keyboard at start: no control is marked.
    QCOMPARE(program.focusName(), QStringLiteral("computer_kov"));
    QStringList order;
    for (int i = 0; i < 80; ++i) {
        program.typeKey(Qt::Key_Tab);
        if (order.contains(program.focusName())) break;
        order << program.focusName();
    }
    // Every key, the display, the grab hand, the minimise button and the
    // dial; then the window itself, where the round starts again.
    QCOMPARE(order.size(), static_cast<qsizetype>(faceKeys().size()) + 5);
    QCOMPARE(order.last(), QStringLiteral("computer_kov"));
    const QStringList top{"Image7", "screen_font", "input_hand", "Image5", "mdiv",
                          "voice",  "tg",          "ce",         "c"};
    QCOMPARE(order.mid(0, top.size()), top);
    // The digits 7 8 9 come in one row, left to right, and 4 after them.
    QVERIFY(order.indexOf("k7") < order.indexOf("k8"));
    QVERIFY(order.indexOf("k8") < order.indexOf("k9"));
    QVERIFY(order.indexOf("k9") < order.indexOf("k4"));
    // Shift+Tab goes back.
    QVERIFY(program.tabTo("k8"));
    program.typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(program.focusName(), QStringLiteral("k7"));

    // The key in focus wears a mark the others do not.
    QWidget* k7 = program.key("k7");
    QWidget* k8 = program.key("k8");
    const QImage marked = k7->grab().toImage();
    const QImage plain = k8->grab().toImage();
    QCOMPARE(marked.pixelColor(0, k7->height() / 2), QColor(255, 255, 255));
    QVERIFY(plain.pixelColor(0, k8->height() / 2) != QColor(255, 255, 255));
}

void KeyboardReachTest::spaceAndShiftSpacePressTheFocusedKey() {
    Program program;
    QVERIFY(program.tabTo("k9"));
    program.typeKey(Qt::Key_Space);
    QCOMPARE(program.shown(), QStringLiteral("9"));
    // The square key's right button is the square root.
    QVERIFY(program.tabTo("kpf"));
    program.typeKey(Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(program.shown(), QStringLiteral("3"));
    program.typeKey(Qt::Key_Space);
    QCOMPARE(program.shown(), QStringLiteral("9"));
    // Its pictures: pressed while Space is down, released after.
    PictureBox* square = program.key("kpf");
    QTest::keyPress(square, Qt::Key_Space);
    const QImage pressed = square->picture();
    QTest::keyRelease(square, Qt::Key_Space);
    QVERIFY(pressed != square->picture());

    // The hint says so too.
    QVERIFY2(square->toolTip().contains(QStringLiteral("Shift+空格")),
             qPrintable(square->toolTip()));
    QVERIFY(!program.key("k9")->toolTip().contains(QStringLiteral("Shift+空格")));

    // The display in focus: Space makes the small window and back.
    QVERIFY(program.tabTo("screen_font"));
    program.typeKey(Qt::Key_Space);
    QVERIFY(program.window()->miniWindowOn());
    program.typeKey(Qt::Key_Space);
    QVERIFY(!program.window()->miniWindowOn());
    // The dial in focus: Space turns it to the next base (decimal, octal).
    QVERIFY(program.tabTo("Image5"));
    program.typeKey(Qt::Key_Space);
    QCOMPARE(program.calc().state().radixMode, Radix::Oct);
}

void KeyboardReachTest::mapKeysKeepTheirMeaningOnAFocusedKey() {
    Program program;
    QVERIFY(program.tabTo("k5"));
    // Enter is the equals key whatever key has the focus; digits type.
    program.typeKey(Qt::Key_1);
    program.typeKey(Qt::Key_Plus);
    program.typeKey(Qt::Key_2);
    program.typeKey(Qt::Key_Return);
    QCOMPARE(program.shown(), QStringLiteral("3"));
    QCOMPARE(program.focusName(), QStringLiteral("k5"));
}

void KeyboardReachTest::escClosesWhatIsOpenElseClears() {
    Program program;
    program.type("42");
    // The settings panel: Esc closes it and keeps the number.
    program.window()->N12Click();
    QVERIFY(program.window()->settingsPanel()->isVisible());
    program.typeKey(Qt::Key_Escape);
    QVERIFY(!program.window()->settingsPanel()->isVisible());
    QCOMPARE(program.shown(), QStringLiteral("42"));
    // The formula panel takes the keys; Esc in its field closes it and gives
    // the keys back to the calculator.
    program.window()->N9Click();
    QVERIFY(program.window()->formulaPanel()->isVisible());
    QVERIFY(!program.window()->keyPreview());
    program.typeKey(Qt::Key_Escape);
    QVERIFY(!program.window()->formulaPanel()->isVisible());
    QVERIFY(program.window()->keyPreview());
    QCOMPARE(program.shown(), QStringLiteral("42"));
    // The income-tax panel likewise.
    program.window()->N19Click();
    program.typeKey(Qt::Key_Escape);
    QVERIFY(!program.window()->taxPanel()->isVisible());
    QVERIFY(program.window()->keyPreview());
    // Nothing open: Esc is the clear key.
    program.window()->setFocus();
    program.typeKey(Qt::Key_Escape);
    QCOMPARE(program.shown(), QStringLiteral("0."));
}

void KeyboardReachTest::escClosesTheHelpWindow() {
    Program program;
    program.typeKey(Qt::Key_F1);
    QTRY_VERIFY(program.help()->isVisible());
    QTest::keyClick(program.help()->memo(), Qt::Key_Escape);
    QVERIFY(!program.help()->isVisible());
}

void KeyboardReachTest::arrowsWalkTheConstantsTable() {
    Program program;
    QVERIFY(program.tabTo("pi"));
    program.typeKey(Qt::Key_Space, Qt::ShiftModifier);
    ConstantsGrid* table = program.window()->constantsGrid();
    QVERIFY(table->isVisible());
    // Down chooses the first value, Down again the second.
    program.typeKey(Qt::Key_Down);
    const QString first = table->item(0, 1)->text();
    QVERIFY2(first.startsWith(program.shown().left(4)), qPrintable(program.shown() + " " + first));
    program.typeKey(Qt::Key_Down);
    program.typeKey(Qt::Key_Up);
    QCOMPARE(table->currentRow(), 0);
    program.typeKey(Qt::Key_Escape);
    QVERIFY(!table->isVisible());
    QVERIFY(!program.calc().state().constantsTableVisible);
    QVERIFY2(first.startsWith(program.shown().left(4)), "Esc closed the table, did not clear");
}

QTEST_MAIN(KeyboardReachTest)
#include "keyboard_reach_test.moc"
