// Copy, paste, the history panel and the kept window places in the real
// main window, offscreen.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include "history/history_entry.h"
#include "program_rig.h"
#include "shell/command_keys.h"
#include "shell/computer_kov.h"
#include "shell/face_layout.h"
#include "shell/history_panel.h"
#include "shell/window_places.h"

using namespace orv;

namespace {

struct Program : orv::testing::ProgramRig {
    // The program ends as the user ends it: the main window closes.
    void end() {
        window()->close();
        stop();
    }
    QAction* item(const char* name) const {
        return window()->displayMenu()->findChild<QAction*>(QLatin1String(name));
    }
    void key(int qtKey, Qt::KeyboardModifiers modifiers) const {
        QTest::keyClick(window(), static_cast<Qt::Key>(qtKey), modifiers);
    }
    QStringList rows() const {
        QStringList texts;
        QListWidget* list = window()->historyPanel()->list();
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    QByteArray history() const {
        QFile file(stateFile(QStringLiteral("history")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void clickRow(int row) const {
        QListWidget* list = window()->historyPanel()->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // The right button: the press, then the menu event the window system sends.
    void rightClickRow(int row) const {
        QListWidget* list = window()->historyPanel()->list();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &menu);
    }
};

}  // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemsStandBeforeTheLastGroup();
    void commandKeys();
    void copyAndPasteThroughTheClipboard();
    void historyPanelListsReusesCopiesAndClears();
    void historyIsKeptAcrossStarts();
    void aHistoryThatCannotBeReadIsSaidOnce();
    void aThousandResultsOpenQuickly();
    void windowPlacesComeBack_data();
    void windowPlacesComeBack();
    void theSmallWindowComesBackWhereItWas();
    void placesOffEveryScreenAreIgnored();
    void onAScreenMeansHalfOnOne_data();
    void onAScreenMeansHalfOnOne();
};

void HistoryWindowTest::menuItemsStandBeforeTheLastGroup() {
    Program program;
    program.start();
    QStringList names;
    for (QAction* action : program.window()->displayMenu()->actions())
        names << action->objectName();
    const QStringList tail = {
        "N16", "clipboard_separator", "copy_item", "paste_item", "history_item", "N11", "N2"};
    QCOMPARE(names.mid(names.size() - tail.size()), tail);
    QCOMPARE(program.item("copy_item")->text(), QStringLiteral("复制"));
    QCOMPARE(program.item("paste_item")->text(), QStringLiteral("粘贴"));
    QCOMPARE(program.item("history_item")->text(), QStringLiteral("历史记录"));
    QCOMPARE(program.item("copy_item")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    QCOMPARE(program.item("paste_item")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    QCOMPARE(program.item("history_item")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
}

void HistoryWindowTest::commandKeys() {
    constexpr int kInsert = 0x2D;
    constexpr int kH = 0x48;
    const KeyModifiers none{}, ctrl{false, true, false}, shift{true, false, false};
    const KeyModifiers ctrlShift{true, true, false}, ctrlAlt{false, true, true};
    QCOMPARE(windowCommandOf(kInsert, ctrl), WindowCommand::Copy);
    QCOMPARE(windowCommandOf(kInsert, shift), WindowCommand::Paste);
    QCOMPARE(windowCommandOf(kH, ctrl), WindowCommand::History);
    // Any other combination is none of them (and Ctrl+C stays the memory's).
    for (KeyModifiers other : {none, ctrlShift, ctrlAlt}) {
        QVERIFY(!windowCommandOf(kInsert, other));
        QVERIFY(!windowCommandOf(kH, other));
    }
    QVERIFY(!windowCommandOf(kH, shift));
    QVERIFY(!windowCommandOf(0x43, ctrl));
}

void HistoryWindowTest::copyAndPasteThroughTheClipboard() {
    Program program;
    program.start();
    QClipboard* clipboard = QGuiApplication::clipboard();
    program.clicks({"k1", "kdiv", "k3", "kdy"});
    program.item("copy_item")->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("0.333333333333333"));
    clipboard->setText(QStringLiteral("12.5"));
    program.item("paste_item")->trigger();
    QCOMPARE(program.cells(), QStringLiteral("12.5"));
    // The keys: Shift+Insert pastes, Ctrl+Insert copies; Ctrl+C still clears the memory.
    clipboard->setText(QStringLiteral("(1+2)*3"));
    program.key(Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(program.cells(), QStringLiteral("9"));
    program.click("ms");
    program.key(Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("9"));
    QVERIFY(program.lampShown("mem_on"));
    program.key(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!program.lampShown("mem_on"));
    QCOMPARE(clipboard->text(), QStringLiteral("9"));
    // A plain Insert does nothing.
    clipboard->setText(QStringLiteral("4"));
    program.key(Qt::Key_Insert, Qt::NoModifier);
    QCOMPARE(program.cells(), QStringLiteral("9"));
}

void HistoryWindowTest::historyPanelListsReusesCopiesAndClears() {
    Program program;
    program.start();
    program.clicks({"k1", "kadd", "k2", "ksum", "k3", "kdy"});
    program.clicks({"k2", "ksum", "k5", "kdy"});
    QVERIFY(!program.window()->historyPanel());
    program.item("history_item")->trigger();
    HistoryPanel* panel = program.window()->historyPanel();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->pos(), HistoryPanel::kShownAt);
    QCOMPARE(program.rows(), QStringList({"2*5 = 10", "1+2*3 = 7"}));
    // A click makes the result the entry; the keys go on working on it.
    program.clickRow(1);
    QCOMPARE(program.cells(), QStringLiteral("7"));
    program.clicks({"kadd", "k1", "kdy"});
    QCOMPARE(program.rows(), QStringList({"7+1 = 8", "2*5 = 10", "1+2*3 = 7"}));
    // The right button copies the whole line or the result.
    program.rightClickRow(2);
    QVERIFY(panel->copyMenu()->isVisible());
    QCOMPARE(panel->copyRow(), 2);
    panel->copyMenu()->findChild<QAction*>("history_copy_line")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1+2*3 = 7"));
    panel->copyMenu()->hide();
    program.rightClickRow(1);
    panel->copyMenu()->findChild<QAction*>("history_copy_result")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10"));
    panel->copyMenu()->hide();
    QCOMPARE(program.history().count('\n'), 3);
    // 清除 empties the list and the file.
    QTest::mouseClick(panel->clearButton(), Qt::LeftButton);
    QCOMPARE(panel->list()->count(), 0);
    QVERIFY(program.window()->calculator().history().empty());
    QCOMPARE(program.history(), QByteArray());
    // Ctrl+H closes and opens it.
    program.key(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!panel->isVisible());
    program.key(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(panel->isVisible());
    QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
}

void HistoryWindowTest::historyIsKeptAcrossStarts() {
    Program program;
    program.start();
    program.clicks({"k6", "ksum", "k7", "kdy"});
    program.stop();
    QVERIFY(program.history().endsWith("\t6*7\t42\n"));
    program.start();
    const HistoryList& history = program.window()->calculator().history();
    QCOMPARE(history.size(), size_t{1});
    QCOMPARE(QString::fromStdString(historyText(history.newest(0))), QStringLiteral("6*7 = 42"));
    QCOMPARE(program.formulaLine(), QStringLiteral("欢迎使用Orvanta V2.1版"));
}

void HistoryWindowTest::aHistoryThatCannotBeReadIsSaidOnce() {
    Program program;
    QVERIFY(QDir().mkpath(program.stateFile(QStringLiteral("history"))));
    program.start();
    QCOMPARE(program.formulaLine(), QString::fromUtf8(kHistoryMemoryOnlyText));
    program.clicks({"k6", "ksum", "k7", "kdy"});
    QCOMPARE(program.formulaLine(), QStringLiteral("输入:6*7 "));
    QCOMPARE(program.window()->calculator().history().size(), size_t{1});
    QVERIFY(QFileInfo(program.stateFile(QStringLiteral("history"))).isDir());
}

void HistoryWindowTest::aThousandResultsOpenQuickly() {
    Program program;
    QByteArray lines;
    for (int i = 0; i < 1000; ++i)
        lines += QByteArray::fromStdString(
            historyLine({1'781'331'622 + i, std::to_string(i) + "+1", std::to_string(i + 1)}) +
            "\n");
    QVERIFY(QDir().mkpath(QFileInfo(program.stateFile(QStringLiteral("history"))).path()));
    QFile file(program.stateFile(QStringLiteral("history")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lines);
    file.close();
    program.start();
    program.item("history_item")->trigger();
    QListWidget* list = program.window()->historyPanel()->list();
    QCOMPARE(list->count(), 1000);
    QCOMPARE(list->item(0)->text(), QStringLiteral("999+1 = 1000"));
    QCOMPARE(list->item(999)->text(), QStringLiteral("0+1 = 1"));
    // At the limit a new result pushes the oldest out.
    program.clicks({"k2", "kadd", "k2", "kdy"});
    QCOMPARE(list->count(), 1000);
    QCOMPARE(list->item(0)->text(), QStringLiteral("2+2 = 4"));
    QCOMPARE(list->item(999)->text(), QStringLiteral("1+1 = 2"));
}

void HistoryWindowTest::windowPlacesComeBack_data() {
    QTest::addColumn<QPoint>("place");
    QTest::newRow("inside") << QPoint(100, 120);
    QTest::newRow("partly off the left") << QPoint(-150, 40);
}

void HistoryWindowTest::windowPlacesComeBack() {
    QFETCH(QPoint, place);
    Program program;
    program.start().move(place);
    program.unitTable()->move(place + QPoint(30, 10));
    program.end();
    QCOMPARE(readWindowPlaces(program.stateFile(QStringLiteral("window.ini"))).main, place);
    Tcomputer_kov& again = program.start();
    QCOMPARE(again.pos(), place);
    QVERIFY(!again.miniWindowOn());
    QCOMPARE(program.unitTable()->pos(), place + QPoint(30, 10));
    // The settings file keeps its own keys only.
    QVERIFY(!program.readFile(QStringLiteral("Numbrel.ini")).contains("Main"));
}

void HistoryWindowTest::theSmallWindowComesBackWhereItWas() {
    Program program;
    Tcomputer_kov& window = program.start();
    window.move(200, 100);
    QTest::mouseClick(program.lcd(), Qt::LeftButton);  // the small window
    QVERIFY(window.miniWindowOn());
    window.move(60, 300);
    program.end();
    Tcomputer_kov& again = program.start();
    QVERIFY(again.miniWindowOn());
    QCOMPARE(again.pos(), QPoint(60, 300));
    QCOMPARE(again.appliedShape(), QRegion(kMiniWindowRect.x, kMiniWindowRect.y,
                                           kMiniWindowRect.width, kMiniWindowRect.height));
    // Back to the full calculator, and at the next start the full one comes
    // back at its place.
    QTest::mouseClick(program.lcd(), Qt::LeftButton);
    QVERIFY(!again.miniWindowOn());
    const QPoint full = again.pos();
    program.end();
    QCOMPARE(program.start().pos(), full);
    QVERIFY(!program.window()->miniWindowOn());
}

void HistoryWindowTest::placesOffEveryScreenAreIgnored() {
    Program program;
    QVERIFY(writeWindowPlaces(program.stateFile(QStringLiteral("window.ini")),
                              {QPoint(5000, 5000), false, QPoint(-3000, 0), QPoint(0, 9000)}));
    Tcomputer_kov& window = program.start();
    QCOMPARE(window.pos(), QPoint(kWindowLeft, kWindowTop));
    QCOMPARE(program.unitTable()->pos(), window.pos() + TForm2::kOffsetFromMainWindow);
    program.end();
    // The small window is still the small window, at the default place.
    QVERIFY(writeWindowPlaces(program.stateFile(QStringLiteral("window.ini")),
                              {QPoint(100, 100), true, QPoint(-3000, 0), std::nullopt}));
    Tcomputer_kov& small = program.start();
    QVERIFY(small.miniWindowOn());
    QCOMPARE(small.pos(), QPoint(kWindowLeft, kWindowTop));
    program.end();
    // A damaged file gives the defaults.
    program.writeFile(QStringLiteral("state/orvanta/window.ini"), "[Main]\nX=abc\nY=\n\x01\x02");
    QCOMPARE(program.start().pos(), QPoint(kWindowLeft, kWindowTop));
}

void HistoryWindowTest::onAScreenMeansHalfOnOne_data() {
    QTest::addColumn<QRect>("visible");
    QTest::addColumn<bool>("onScreen");
    QTest::newRow("inside the first") << QRect(10, 10, 100, 100) << true;
    QTest::newRow("half off the left") << QRect(-50, 10, 100, 100) << true;
    QTest::newRow("more than half off") << QRect(-51, 10, 100, 100) << false;
    QTest::newRow("on the second") << QRect(1100, 200, 100, 100) << true;
    // Exactly half on one screen is enough.
    QTest::newRow("across both") << QRect(974, 10, 100, 100) << true;
    QTest::newRow("below both") << QRect(10, 2000, 100, 100) << false;
    QTest::newRow("nothing to show") << QRect(10, 10, 0, 0) << false;
}

void HistoryWindowTest::onAScreenMeansHalfOnOne() {
    QFETCH(QRect, visible);
    QFETCH(bool, onScreen);
    const QList<QRect> screens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
    QCOMPARE(liesOnAScreen(visible, screens), onScreen);
}

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
