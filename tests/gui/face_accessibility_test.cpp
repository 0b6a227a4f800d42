// What a screen reader gets from the pictured face, read through Qt's
// accessibility interfaces as an assistive technology would: every key is a
// named button that can be pressed, the display reads its whole text and its
// lit lamps, and the dial offers the four bases.
#include <QAccessible>
#include <QSet>
#include <QtTest>

#include "face/face_layout.h"
#include "program_rig.h"
#include "shell/window/calculator_window.h"

using namespace orv;

namespace {

// The program started as main() starts it, voice off.
struct Program : testing::ProgramRig {
    Program() { start(); }

    QAccessibleInterface* accessible(const char* name) const {
        QObject* control = window()->findChild<QWidget*>(QString::fromLatin1(name));
        return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    }
    QString displayReading() const { return accessible("screen_font")->text(QAccessible::Name); }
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
    QCOMPARE(display->role(), QAccessible::StaticText);
    // Degrees are the angle setting at a first start.
    QCOMPARE(program.displayReading(), QStringLiteral("0. 角度"));

    // The reading follows each key, lamps included.
    for (const char* key : {"k7", "ms"}) program.press(key);
    QCOMPARE(program.displayReading(), QStringLiteral("7 存储 角度"));

    // A result longer than the 14 cells is read whole, not as the cells show it.
    for (const char* key : {"c", "k1", "kdiv", "k3", "kdy"}) program.press(key);
    const std::string shown = program.window()->calculator().state().shownText;
    QVERIFY2(shown.size() > 14, shown.c_str());
    QVERIFY2(program.displayReading().startsWith(text(shown)),
             qPrintable(program.displayReading()));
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
    QVERIFY2(program.displayReading().startsWith(QStringLiteral("1100")),
             qPrintable(program.displayReading()));
}

QTEST_MAIN(FaceAccessibilityTest)
#include "face_accessibility_test.moc"
