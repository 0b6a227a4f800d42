// What a screen reader gets from the pictured face, read through Qt's
// accessibility interfaces as an assistive technology would: every key is a
// named button that can be pressed, the display reads its whole text and its
// lit lamps, and the dial offers the four bases. The panels' parts are named
// by their own captions, and what is hidden is not reported as showing.
#include "shell/face_accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QSet>
#include <QtTest>

#include "program_rig.h"
#include "shell/computer_kov.h"
#include "shell/constants_grid.h"
#include "shell/face_layout.h"

using namespace orv;

namespace {

// The program started as main() starts it, voice off.
struct Program : testing::ProgramRig {
    Program() { start(); }

    QAccessibleInterface* accessible(const char* name) const {
        QObject* control = window()->findChild<QWidget*>(QString::fromLatin1(name));
        return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    }
    QString displayValue() const { return accessible("screen_font")->text(QAccessible::Value); }
    QString displayLamps() const {
        return accessible("screen_font")->text(QAccessible::Description);
    }
    void press(const char* key) const {
        QAccessibleInterface* button = accessible(key);
        QVERIFY2(button && button->actionInterface(), key);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

class FaceAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QAccessible::setActive(true);
    }
    void everyKeyIsANamedButton();
    void keysAreNamedAsSpoken_data();
    void keysAreNamedAsSpoken();
    void pressingAKeyWorksTheCalculator();
    void displayReadsItsWholeTextAndLamps();
    void displayReadsTheErrorTheFaceShows();
    void rightButtonIsASecondAction();
    void keysTakeTheFocus();
    void formulaLineIsReadOnlyText();
    void settingsGroupsAreNamedByTheirCaptions();
    void unitTableNamedOnceAndHiddenTableQuiet();
    void dialOffersTheFourBases();
};

void FaceAccessibilityTest::everyKeyIsANamedButton() {
    Program program;
    QSet<QString> names;
    for (const FaceKey& key : faceKeys()) {
        const QByteArray control = QByteArray(key.name.data(), key.name.size());
        QAccessibleInterface* button = program.accessible(control.constData());
        QVERIFY2(button, control.constData());
        QCOMPARE(button->role(), QAccessible::Button);
        const QString name = button->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), control.constData());
        QVERIFY2(!names.contains(name), qPrintable(name + " names two keys"));
        names.insert(name);
        QVERIFY2(button->actionInterface(), control.constData());
        // The hint is the description, so the right button's function is heard.
        const QString description = button->text(QAccessible::Description);
        if (!key.hint.empty())
            QCOMPARE(description, program.window()->findChild<QWidget*>(control)->toolTip());
        if (key.hint.find("右键") != std::string_view::npos)
            QVERIFY2(description.contains(QStringLiteral("右键")), control.constData());
    }
    QCOMPARE(program.accessible("input_hand")->role(), QAccessible::Button);
    QVERIFY(!program.accessible("input_hand")->text(QAccessible::Name).isEmpty());
    QVERIFY(!program.accessible("Image7")->text(QAccessible::Name).isEmpty());
    QCOMPARE(program.accessible("show_gs")->text(QAccessible::Name), QStringLiteral("公式"));
}

void FaceAccessibilityTest::keysAreNamedAsSpoken_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("rightButton");  // part of the description, if any
    QTest::newRow("digit") << QByteArray("k7") << QStringLiteral("7") << QString();
    QTest::newRow("hex digit") << QByteArray("kf") << QStringLiteral("F") << QString();
    QTest::newRow("add") << QByteArray("kadd") << QStringLiteral("加") << QString();
    QTest::newRow("equals") << QByteArray("kdy") << QStringLiteral("等于") << QString();
    QTest::newRow("sine") << QByteArray("ksin") << QStringLiteral("sin")
                          << QStringLiteral("右键取反");
    QTest::newRow("memory add") << QByteArray("madd") << QStringLiteral("存储加") << QString();
    QTest::newRow("voice") << QByteArray("voice") << QStringLiteral("语音开关") << QString();
    QTest::newRow("square") << QByteArray("kpf") << QStringLiteral("平方")
                            << QStringLiteral("平方根");
    QTest::newRow("pi") << QByteArray("pi") << QStringLiteral("圆周率") << QStringLiteral("常数表");
    QTest::newRow("shift left") << QByteArray("k_shl") << QStringLiteral("左移")
                                << QStringLiteral("右击");
}

void FaceAccessibilityTest::keysAreNamedAsSpoken() {
    QFETCH(QByteArray, control);
    QFETCH(QString, spoken);
    QFETCH(QString, rightButton);
    Program program;
    QAccessibleInterface* button = program.accessible(control.constData());
    QVERIFY(button);
    QCOMPARE(button->text(QAccessible::Name), spoken);
    if (!rightButton.isEmpty())
        QVERIFY(button->text(QAccessible::Description).contains(rightButton));
}

void FaceAccessibilityTest::pressingAKeyWorksTheCalculator() {
    Program program;
    for (const char* key : {"k1", "k2", "kadd", "k3", "kdy"}) program.press(key);
    QCOMPARE(QString::fromStdString(program.window()->calculator().state().shownText),
             QStringLiteral("15"));
}

void FaceAccessibilityTest::displayReadsItsWholeTextAndLamps() {
    Program program;
    QAccessibleInterface* display = program.accessible("screen_font");
    QVERIFY(display);
    QCOMPARE(display->role(), QAccessible::StatusBar);
    QCOMPARE(display->text(QAccessible::Name), QStringLiteral("显示屏"));
    QVERIFY(display->state().readOnly && !display->state().editable);
    // Degrees are the angle setting at a first start.
    QCOMPARE(program.displayValue(), QStringLiteral("0."));
    QCOMPARE(program.displayLamps(), QStringLiteral("角度"));

    // The value follows each key, the lamps are the description.
    for (const char* key : {"k7", "ms"}) program.press(key);
    QCOMPARE(program.displayValue(), QStringLiteral("7"));
    QCOMPARE(program.displayLamps(), QStringLiteral("存储 角度"));
    QAccessibleTextInterface* reading = display->textInterface();
    QVERIFY(reading);
    QCOMPARE(reading->text(0, reading->characterCount()), QStringLiteral("7"));

    // A result longer than the 14 cells is read whole, not as the cells show it.
    for (const char* key : {"c", "k1", "kdiv", "k3", "kdy"}) program.press(key);
    const std::string shown = program.window()->calculator().state().shownText;
    QVERIFY2(shown.size() > 14, shown.c_str());
    QCOMPARE(program.displayValue(), text(shown));
}

void FaceAccessibilityTest::displayReadsTheErrorTheFaceShows() {
    // With two decimals, 1 / 0 keeps 0 as its number while the formula line
    // under it says the division failed: the error is what is read.
    testing::ProgramRig rig("[Setup]\nDevice_sound=0\nDevice_point=2\n");
    rig.start();
    for (const char* key : {"k1", "kdiv", "k0", "kdy"}) rig.click(key);
    QCOMPARE(rig.formulaLine(), QString::fromUtf8(kDivisionByZeroMessage));
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(rig.lcd());
    QCOMPARE(display->text(QAccessible::Value), QString::fromUtf8(kDivisionByZeroMessage));
    QCOMPARE(display->text(QAccessible::Description), QStringLiteral("角度"));
    // The next number is read as a number again.
    rig.click("k5");
    QCOMPARE(display->text(QAccessible::Value), QStringLiteral("5"));

    // A function that fails (1/x of 0) takes the error path: the cells show
    // the error mark (at full precision; two decimals make it a 0).
    Program program;
    for (const char* key : {"k0", "kds"}) program.press(key);
    QCOMPARE(program.cells(), QStringLiteral("......"));
    QCOMPARE(program.displayValue(), displayErrorText());
}

void FaceAccessibilityTest::rightButtonIsASecondAction() {
    Program program;
    QAccessibleActionInterface* sine = program.accessible("ksin")->actionInterface();
    QCOMPARE(sine->actionNames().value(1), QStringLiteral("反正弦"));
    QVERIFY(!sine->localizedActionDescription(QStringLiteral("反正弦")).isEmpty());
    program.press("k1");
    sine->doAction(QStringLiteral("反正弦"));
    QCOMPARE(program.displayValue(), QStringLiteral("90"));
    // Every key whose hint names a right-button function has it; others not.
    for (const FaceKey& key : faceKeys()) {
        const QByteArray control = QByteArray(key.name.data(), key.name.size());
        const QStringList actions =
            program.accessible(control.constData())->actionInterface()->actionNames();
        const bool named = !rightButtonFunction(key.name).empty();
        QVERIFY2(named == (actions.size() > 1 &&
                           actions[1] != QAccessibleActionInterface::setFocusAction()),
                 control.constData());
        const bool hinted = key.hint.find("右键") != std::string_view::npos ||
                            key.name == "k_shl" || key.name == "k_shr";
        QCOMPARE(named, hinted);
    }
}

void FaceAccessibilityTest::keysTakeTheFocus() {
    Program program;
    QAccessibleInterface* seven = program.accessible("k7");
    QVERIFY(seven->state().focusable);
    QVERIFY(program.accessible("screen_font")->state().focusable);
}

void FaceAccessibilityTest::formulaLineIsReadOnlyText() {
    Program program;
    QAccessibleInterface* line = program.accessible("show_gs");
    QVERIFY(line->state().readOnly);
    QVERIFY(!line->state().editable);
    QVERIFY(!line->editableTextInterface());
    QCOMPARE(line->text(QAccessible::Value), program.formulaLine());
}

void FaceAccessibilityTest::settingsGroupsAreNamedByTheirCaptions() {
    Program program;
    program.window()->N12Click();
    QStringList names;
    for (const char* group :
         {"GroupBox2", "GroupBox4", "GroupBox3", "GroupBox5", "GroupBox8", "GroupBox6"})
        names << program.accessible(group)->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{QStringLiteral("参数设置"), QStringLiteral("显示设置"),
                                 QStringLiteral("数据自动输出下层软件窗口设置"),
                                 QStringLiteral("抓取公式数据设置"),
                                 QStringLiteral("采用何种方式输出数据到下层软件窗口?"),
                                 QStringLiteral("其它设置")}));
}

void FaceAccessibilityTest::unitTableNamedOnceAndHiddenTableQuiet() {
    Program program;
    // The unit table: its grid has the title as its name, said once.
    program.click("kdwhs");
    QVERIFY(program.unitTable()->isVisible());
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(
        program.unitTable()->findChild<QWidget*>(QStringLiteral("grid")));
    const QString title = QStringLiteral("常用单位(度量衡)换算表");
    QCOMPARE(grid->text(QAccessible::Name), title);
    int titles = 0;
    for (QLabel* label : program.unitTable()->findChildren<QLabel*>())
        titles += QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name) == title;
    QCOMPARE(titles, 1);

    // The constants table: no cells while hidden, its cells while shown.
    QAccessibleInterface* hidden =
        QAccessible::queryAccessibleInterface(program.window()->constantsGrid());
    QVERIFY(hidden->state().invisible);
    for (int i = 0; i < hidden->childCount(); ++i) QVERIFY(hidden->child(i)->state().invisible);
    program.click("pi", Qt::RightButton);
    QAccessibleInterface* shown =
        QAccessible::queryAccessibleInterface(program.window()->constantsGrid());
    QVERIFY(shown->tableInterface());
    QVERIFY(!shown->tableInterface()->cellAt(0, 1)->state().invisible);
    program.window()->closeOpenPanel();
    QAccessibleInterface* again =
        QAccessible::queryAccessibleInterface(program.window()->constantsGrid());
    QVERIFY(!again->tableInterface());
}

void FaceAccessibilityTest::dialOffersTheFourBases() {
    Program program;
    QAccessibleInterface* dial = program.accessible("Image5");
    QVERIFY(dial);
    QCOMPARE(dial->childCount(), 4);
    QStringList bases;
    for (int i = 0; i < dial->childCount(); ++i) {
        QCOMPARE(dial->child(i)->role(), QAccessible::RadioButton);
        bases << dial->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(bases, (QStringList{QStringLiteral("十六进制"), QStringLiteral("十进制"),
                                 QStringLiteral("八进制"), QStringLiteral("二进制")}));
    QVERIFY(dial->child(1)->state().checked);  // decimal at start

    // Choosing a base turns the dial: 12 in decimal reads 1100 in binary.
    for (const char* key : {"k1", "k2"}) program.press(key);
    dial->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(dial->child(3)->state().checked);
    QVERIFY(!dial->child(1)->state().checked);
    QCOMPARE(dial->text(QAccessible::Value), QStringLiteral("二进制"));
    QCOMPARE(program.displayValue(), QStringLiteral("1100"));
}

QTEST_MAIN(FaceAccessibilityTest)
#include "face_accessibility_test.moc"
