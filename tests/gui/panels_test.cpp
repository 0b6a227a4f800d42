// The panels over the face in the real main window, offscreen: the formula
// panel, the constants grid and the income-tax panel, and the keyboard they
// take from the calculator while open.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "program_rig.h"
#include "shell/computer_kov.h"
#include "shell/constants_grid.h"
#include "shell/formula_panel.h"
#include "shell/labeled_edit.h"
#include "shell/tax_panel.h"
#include "shell/widgets/lcd_widget.h"

using namespace orv;

namespace {

// The program as main() wires it, with the panels' handles.
struct Program : orv::testing::ProgramRig {
    QByteArray settingsFile() const { return readFile(QStringLiteral("Numbrel.ini")); }
    Tcomputer_kov& start() {
        Tcomputer_kov& started = ProgramRig::start();
        started.activateWindow();
        if (!QTest::qWaitForWindowActive(&started)) qWarning("window not active");
        return started;
    }
    CalcState& state() const { return window()->calculator().state(); }
    QString shown() const { return QString::fromStdString(state().shownText); }
    void menu(const char* item) const {
        window()->displayMenu()->findChild<QAction*>(QLatin1String(item))->trigger();
    }
    template <typename T>
    T* child(const char* name) const {
        return window()->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name, Qt::MouseButton button = Qt::LeftButton) const {
        QWidget* widget = child<QWidget>(name);
        QVERIFY2(widget, name);
        QTest::mouseClick(widget, button);
    }
    // Types into whatever has the focus, as the keyboard would; Chinese
    // text arrives as an input method commits it.
    void type(const QString& text) const {
        QWidget* focus = QApplication::focusWidget();
        QWidget* receiver = focus ? focus : window();
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClicks(receiver, QString(c));
                continue;
            }
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(receiver, &commit);
        }
    }
};

// Answers every message box that opens while it lives, noting its text.
struct BoxAnswerer {
    QStringList texts;
    QTimer timer;
    BoxAnswerer() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer.start(20);
    }
};

constexpr const char* kAnnotated = "3〔长度〕*25〔宽度〕+45〔梁东西方向长度〕*25〔个数〕";
constexpr const char* kExample = "2+(18-10)/7^2+sin(1)+sqrt(sqrt(5),3)*2";

// Every visible text of a panel fits its control, and no two texts overlap.
void checkTextsFit(QWidget* panel) {
    QList<QWidget*> texts;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        QString text;
        QRect need;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            need = QRect(QPoint(0, 0), label->sizeHint());
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            text = box->text();
            need = QRect(QPoint(0, 0), box->sizeHint());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            const int width = button->fontMetrics().horizontalAdvance(text);
            need = QRect(0, 0, width, button->fontMetrics().height());
        } else {
            continue;
        }
        QVERIFY2(need.width() <= widget->width() && need.height() <= widget->height() + 1,
                 qPrintable(QStringLiteral("%1 is cut: needs %2x%3, has %4x%5")
                                .arg(text)
                                .arg(need.width())
                                .arg(need.height())
                                .arg(widget->width())
                                .arg(widget->height())));
        const QRect inPanel(widget->mapTo(panel, QPoint(0, 0)), widget->size());
        QVERIFY2(panel->rect().contains(inPanel),
                 qPrintable(text + QStringLiteral(" leaves the panel")));
        texts << widget;
    }
    for (QWidget* a : texts)
        for (QWidget* b : texts) {
            if (a == b || a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            const QRect ra(a->mapTo(panel, QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(panel, QPoint(0, 0)), b->size());
            QVERIFY2(!ra.intersects(rb),
                     qPrintable(a->objectName() + QStringLiteral(" overlaps ") + b->objectName()));
        }
}

}  // namespace

class PanelsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void formulaPanelOpensWithTheClipboard();
    void formulaPanelComputes_data();
    void formulaPanelComputes();
    void stepModeTakesSixClicks();
    void annotationsOnlyComputeNothing();
    void unbalancedBracketsAreReported();

    void constantsGridOpensAndHides();
    void chosenConstantIsTheNumber();
    void constantsGridLooksAsGiven();

    void taxExamples_data();
    void taxExamples();
    void taxFieldsAreStoredOnEveryChange();

    void typingGoesToTheOpenPanel_data();
    void typingGoesToTheOpenPanel();
    void closingOnePanelLeavesTheOtherTheKeys();

    void panelTextsFit();
};

void PanelsTest::formulaPanelOpensWithTheClipboard() {
    Program program;
    Tcomputer_kov& window = program.start();
    QVERIFY(window.keyPreview());
    QGuiApplication::clipboard()->setText(QStringLiteral("1+\n2"));
    program.menu("N9");
    FormulaPanel* panel = window.formulaPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->pos(), QPoint(8, 138));
    QVERIFY(!window.keyPreview());
    QCOMPARE(panel->input()->text(), QStringLiteral("1+ 2"));
    QCOMPARE(panel->input()->selectedText(), QStringLiteral("1+ 2"));
    QCOMPARE(QApplication::focusWidget(), panel->input());
    QCOMPARE(program.state().panelFormula, std::string("1+ 2"));

    // Closed and opened again: the clipboard replaces the text left selected.
    program.click("SpeedButton5");
    QVERIFY(panel->isHidden());
    QVERIFY(window.keyPreview());
    QGuiApplication::clipboard()->setText(QStringLiteral("7*6"));
    program.menu("N9");
    QCOMPARE(panel->input()->text(), QStringLiteral("7*6"));
    program.type(QStringLiteral("\r"));
    QCOMPARE(program.shown(), QStringLiteral("42"));
}

void PanelsTest::formulaPanelComputes_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("result");
    QTest::newRow("number against a bracket") << "2(3+4)" << false << "14";
    QTest::newRow("bracket against a number, Enter") << "(1+2)3" << true << "9";
    QTest::newRow("annotated in Chinese") << QString::fromUtf8(kAnnotated) << false << "1200";
    QTest::newRow("annotated, Enter") << QString::fromUtf8(kAnnotated) << true << "1200";
}

void PanelsTest::formulaPanelComputes() {
    QFETCH(QString, formula);
    QFETCH(bool, byEnter);
    QFETCH(QString, result);
    Program program;
    Tcomputer_kov& window = program.start();
    QGuiApplication::clipboard()->clear();
    program.menu("N9");
    program.type(formula);
    if (byEnter)
        QTest::keyClick(window.formulaPanel()->input(), Qt::Key_Return);
    else
        program.click("SpeedButton3");
    QCOMPARE(window.formulaPanel()->output()->text(), result);
    QCOMPARE(program.shown(), result);
    QCOMPARE(QString::fromStdString(program.state().entryText), result);
    QCOMPARE(static_cast<double>(program.state().displayValue), result.toDouble());
    // The result goes on as the current number: + 1 = adds to it.
    program.click("SpeedButton5");
    QTest::keyClick(&window, Qt::Key_Plus);
    QTest::keyClick(&window, Qt::Key_1);
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(program.shown(), QString::number(result.toInt() + 1));
}

void PanelsTest::stepModeTakesSixClicks() {
    Program program;
    Tcomputer_kov& window = program.start();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(kExample));
    program.menu("N9");
    FormulaPanel* panel = window.formulaPanel();
    QTest::mouseClick(panel->stepBox(), Qt::LeftButton);
    QVERIFY(panel->stepBox()->isChecked());
    QStringList shownSteps;
    for (int click = 1; click <= 5; ++click) {
        program.click("SpeedButton3");
        shownSteps << panel->output()->text();
        QCOMPARE(program.shown(), QStringLiteral("0."));
    }
    QCOMPARE(shownSteps.removeDuplicates(), 0);
    program.click("SpeedButton3");
    const QString number = panel->output()->text();
    QCOMPARE(number, QStringLiteral("4.796038684583395"));
    QCOMPARE(program.shown(), number);
    // A seventh click shows the same number again.
    program.click("SpeedButton3");
    QCOMPARE(panel->output()->text(), number);

    // An edit restarts from the typed formula: one step, not the number.
    panel->input()->setText(QStringLiteral("1+2*3+4"));
    program.click("SpeedButton3");
    QCOMPARE(panel->output()->text(), QStringLiteral("1+6+4"));
    // Toggling the box restarts too; without step mode one click finishes.
    QTest::mouseClick(panel->stepBox(), Qt::LeftButton);
    program.click("SpeedButton3");
    QCOMPARE(panel->output()->text(), QStringLiteral("11"));
}

void PanelsTest::annotationsOnlyComputeNothing() {
    Program program;
    Tcomputer_kov& window = program.start();
    BoxAnswerer boxes;
    QGuiApplication::clipboard()->setText(QStringLiteral("6*7"));
    program.menu("N9");
    program.click("SpeedButton3");
    QCOMPARE(program.shown(), QStringLiteral("42"));
    FormulaPanel* panel = window.formulaPanel();
    panel->input()->setText(QStringLiteral("（注解）( )"));
    program.click("SpeedButton3");
    QCOMPARE(panel->output()->text(), QString());
    QCOMPARE(program.shown(), QStringLiteral("42"));
    program.click("SpeedButton3");
    QCOMPARE(panel->output()->text(), QString());
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
}

void PanelsTest::unbalancedBracketsAreReported() {
    Program program;
    Tcomputer_kov& window = program.start();
    BoxAnswerer boxes;
    QGuiApplication::clipboard()->setText(QStringLiteral("(1+2"));
    program.menu("N9");
    program.click("SpeedButton3");
    QTRY_COMPARE(boxes.texts,
                 QStringList{QStringLiteral("输入的表达式中括号有问题！请仔细检查！")});
    QCOMPARE(window.formulaPanel()->output()->text(), QString());
    QCOMPARE(program.shown(), QStringLiteral("0."));
}

void PanelsTest::constantsGridOpensAndHides() {
    Program program;
    Tcomputer_kov& window = program.start();
    ConstantsGrid* grid = window.constantsGrid();
    QCOMPARE(grid->objectName(), QStringLiteral("gird_cs"));
    QVERIFY(grid->isHidden());
    QTest::keyClick(&window, Qt::Key_5);
    program.click("pi", Qt::RightButton);
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->pos(), QPoint(4, 114));
    QCOMPARE(program.shown(), QStringLiteral("5"));
    // The mouse leaving the grid hides it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    QVERIFY(grid->isHidden());
    QVERIFY(!program.state().constantsTableVisible);
    // The left button hides it too, and then the key enters pi.
    program.click("pi", Qt::RightButton);
    QVERIFY(grid->isVisible());
    program.click("pi");
    QVERIFY(grid->isHidden());
    QVERIFY2(program.shown().startsWith(QStringLiteral("3.14159265358979")),
             qPrintable(program.shown()));
}

void PanelsTest::chosenConstantIsTheNumber() {
    Program program;
    Tcomputer_kov& window = program.start();
    ConstantsGrid* grid = window.constantsGrid();
    program.click("pi", Qt::RightButton);
    const auto press = [grid](int row, int column) {
        grid->scrollToItem(grid->item(row - 1, column));
        const QRect cell = grid->visualItemRect(grid->item(row - 1, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    press(4, 1);
    QCOMPARE(program.shown(), QStringLiteral("299792458"));
    QCOMPARE(static_cast<double>(program.state().displayValue), 299792458.0);
    // 5 + (9.81 from the grid) = 14.81; the grid stays open meanwhile (Esc
    // would close it: Page Down clears).
    QTest::keyClick(&window, Qt::Key_PageDown);
    QTest::keyClick(&window, Qt::Key_5);
    QTest::keyClick(&window, Qt::Key_Plus);
    press(3, 1);
    QVERIFY(grid->isVisible());
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(program.shown(), QStringLiteral("14.81"));
    // A unit cell and a name cell choose nothing; the last row is reachable.
    press(57, 2);
    press(57, 0);
    QCOMPARE(program.shown(), QStringLiteral("14.81"));
    press(57, 1);
    QCOMPARE(program.shown(), QStringLiteral("10.2"));
    press(118, 1);
    QCOMPARE(program.shown(), QStringLiteral("0.2"));
    QVERIFY(grid->verticalScrollBar()->value() > 0);
    // The same cell pressed again enters its value again, after an operator.
    QTest::keyClick(&window, Qt::Key_Plus);
    press(118, 1);
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(program.shown(), QStringLiteral("0.4"));
}

void PanelsTest::constantsGridLooksAsGiven() {
    Program program;
    Tcomputer_kov& window = program.start();
    // As the pi key's right button shows it.
    program.click("pi", Qt::RightButton);
    ConstantsGrid* grid = window.constantsGrid();
    QCOMPARE(grid->size(), QSize(415, 227));
    QCOMPARE(grid->rowCount(), 118);
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(grid->horizontalHeader()->height(), 14);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("      数 值"));
    QCOMPARE(grid->item(7, 1)->text(), QStringLiteral("6.62607015e-34"));
    QCOMPARE(grid->item(7, 2)->text(), QStringLiteral("焦·秒"));
    // The given widths 180, 118 and 94, unless a text would be cut: then a
    // column with room to spare gives some of it up.
    const int given[] = {180, 118, 94};
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    int total = 0;
    for (int column = 0; column < 3; ++column) {
        const int width = grid->columnWidth(column);
        total += width;
        QVERIFY(std::abs(width - given[column]) <= 12);
        for (int row = 0; row < grid->rowCount(); ++row) {
            QCOMPARE(grid->rowHeight(row), 14);
            const QString text = grid->item(row, column)->text();
            const int need = grid->fontMetrics().horizontalAdvance(text) + 2 * margin;
            QVERIFY2(need <= width,
                     qPrintable(QStringLiteral("%1 is cut: %2").arg(text).arg(need)));
        }
    }
    QCOMPARE(total, 180 + 118 + 94);
    QVERIFY(grid->fontMetrics().height() <= 14);
    // Columns and scroll bar fit inside the grid: no sideways scrolling.
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(grid->viewport()->width() >= total);
}

void PanelsTest::taxExamples_data() {
    QTest::addColumn<QString>("salary");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("deductions");
    QTest::addColumn<QString>("pay");
    QTest::addColumn<QString>("tax");
    QTest::newRow("5000") << "5000"
                          << "1600"
                          << ""
                          << "4615"
                          << "385";
    QTest::newRow("3000") << "3000"
                          << "1600"
                          << ""
                          << "2885"
                          << "115";
    QTest::newRow("on the bound") << "2100"
                                  << "1600"
                                  << ""
                                  << "2075"
                                  << "25";
    QTest::newRow("above the bound") << "2101"
                                     << "1600"
                                     << ""
                                     << "2075.9"
                                     << "25.1";
    QTest::newRow("below the base") << "1000"
                                    << "1600"
                                    << ""
                                    << "1000"
                                    << "0";
    QTest::newRow("top bracket") << "121600"
                                 << "1600"
                                 << ""
                                 << "82975"
                                 << "38625";
    QTest::newRow("deductions") << "5300"
                                << "1600"
                                << "300"
                                << "4915"
                                << "385";
    QTest::newRow("empty salary") << ""
                                  << "1600"
                                  << ""
                                  << "0"
                                  << "0";
    QTest::newRow("not a number") << "abc"
                                  << "1600"
                                  << ""
                                  << "0"
                                  << "0";
}

void PanelsTest::taxExamples() {
    QFETCH(QString, salary);
    QFETCH(QString, base);
    QFETCH(QString, deductions);
    QFETCH(QString, pay);
    QFETCH(QString, tax);
    Program program;
    Tcomputer_kov& window = program.start();
    program.menu("N19");
    TaxPanel* panel = window.taxPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->pos(), QPoint(8, 150));
    QCOMPARE(QApplication::focusWidget(), panel->salary());
    program.type(salary);
    panel->base()->selectAll();
    QTest::keyClicks(panel->base(), base);
    QTest::keyClicks(panel->deductions(), deductions);
    program.click("BitBtn1");
    QCOMPARE(panel->payAfterTax()->text(), pay);
    QCOMPARE(panel->tax()->text(), tax);
    QCOMPARE(program.shown(), QStringLiteral("0."));
    program.click("BitBtn2");
    QVERIFY(panel->isHidden());
    QVERIFY(window.keyPreview());
}

void PanelsTest::taxFieldsAreStoredOnEveryChange() {
    Program program;
    Tcomputer_kov& window = program.start();
    TaxPanel* panel = window.taxPanel();
    QCOMPARE(panel->base()->text(), QStringLiteral("1600"));
    QVERIFY(program.settingsFile().contains("Device_gs1600=1600"));
    program.menu("N19");
    panel->base()->selectAll();
    QTest::keyClicks(panel->base(), QStringLiteral("35"));
    QVERIFY(program.settingsFile().contains("Device_gs1600=35"));
    QTest::keyClicks(panel->deductions(), QStringLiteral("120"));
    QVERIFY(program.settingsFile().contains("Device_gs_0=120"));
    program.stop();

    // Read back at the next start.
    Tcomputer_kov& again = program.start();
    QCOMPARE(again.taxPanel()->base()->text(), QStringLiteral("35"));
    QCOMPARE(again.taxPanel()->deductions()->text(), QStringLiteral("120"));
    // A cleared base is stored empty and shows 1600 at the next start.
    again.taxPanel()->base()->clear();
    QVERIFY(program.settingsFile().contains("Device_gs1600=\n") ||
            program.settingsFile().contains("Device_gs1600=\r\n"));
    program.stop();
    QCOMPARE(program.start().taxPanel()->base()->text(), QStringLiteral("1600"));
}

void PanelsTest::typingGoesToTheOpenPanel_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("field");
    QTest::newRow("formula panel") << "N9"
                                   << "input_gs";
    QTest::newRow("tax panel") << "N19"
                               << "LabeledEdit1";
}

void PanelsTest::typingGoesToTheOpenPanel() {
    QFETCH(QString, item);
    QFETCH(QString, field);
    Program program;
    Tcomputer_kov& window = program.start();
    QGuiApplication::clipboard()->clear();
    program.menu(qPrintable(item));
    program.type(QStringLiteral("12+3"));
    QCOMPARE(program.child<QLineEdit>(qPrintable(field))->text(), QStringLiteral("12+3"));
    QCOMPARE(program.shown(), QStringLiteral("0."));
    // Keys that reach the window itself (the focus moved off the fields) do
    // nothing either: Escape, Enter, Ctrl+S, digits.
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_9);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(program.shown(), QStringLiteral("0."));
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("mem_on"))->isHidden());
}

void PanelsTest::closingOnePanelLeavesTheOtherTheKeys() {
    Program program;
    Tcomputer_kov& window = program.start();
    QGuiApplication::clipboard()->clear();
    program.menu("N9");
    program.menu("N19");
    program.click("SpeedButton5");
    QVERIFY(!window.keyPreview());
    window.taxPanel()->salary()->setFocus();
    program.type(QStringLiteral("8"));
    QCOMPARE(window.taxPanel()->salary()->text(), QStringLiteral("8"));
    QCOMPARE(program.shown(), QStringLiteral("0."));
    program.click("BitBtn2");
    QVERIFY(window.keyPreview());
    QTest::keyClick(&window, Qt::Key_8);
    QCOMPARE(program.shown(), QStringLiteral("8"));
}

void PanelsTest::panelTextsFit() {
    Program program;
    Tcomputer_kov& window = program.start();
    program.menu("N9");
    program.menu("N19");
    checkTextsFit(window.formulaPanel());
    checkTextsFit(window.taxPanel());
    // Every field and button has a spoken name.
    for (QWidget* panel :
         {static_cast<QWidget*>(window.formulaPanel()), static_cast<QWidget*>(window.taxPanel())})
        for (QWidget* control : panel->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control))
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
}

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
