// The real main window, offscreen: keys clicked by name and typed on the
// keyboard drive the LCD; press pictures, start-up files, window modes, menu
// and help window.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "program_rig.h"
#include "shell/computer_kov.h"
#include "shell/face_layout.h"
#include "shell/help_window.h"
#include "shell/jpeg_decoder.h"
#include "shell/picture_box.h"
#include "shell/widgets/lcd_widget.h"
#include "shell/window_shape.h"

using namespace orv;

namespace {

using Program = testing::ProgramRig;

// The pressed face's copy of a key rectangle (MAIN_DOWN starts at face row 138).
QImage pressedFace(QRect rect) {
    return decodeJpeg(loadjpeg(QStringLiteral("MAIN_DOWN"))).copy(rect.translated(0, -138));
}

}  // namespace

class ShellWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void everyKeyIsOnTheFace();
    void clickedKeysDriveTheLcd();
    void pressPictures_data();
    void pressPictures();
    void leftPressRightReleaseRestores();

    void keyboardDrivesTheKeys();
    void typedOperatorsMultiplyAndDivide();
    void hexRowsOnlyInHexMode();
    void ctrlCIgnoredWhileGrabbing();
    void keysGoNowhereWithoutKeyPreview();

    void startUpFiles();
    void changedBannerAndGbkBanner();
    void unusableBannerIsReportedAndStartGoesOn();
    void settingsAtStart();
    void voiceKeyWritesItsSetting();

    void miniWindowToggles();
    void dragByTheFace();
    void stayOnTopOptionReappliesTheOutline();
    void displayMenuItems();
    void outputSwitchEnablesTheForms();
    void helpWindowOpensAboveTheCalculator();
    void minimiseWithoutTrayKeepsTheWindow();
};

void ShellWindowTest::everyKeyIsOnTheFace() {
    Program program;
    Tcomputer_kov& window = program.start();
    QCOMPARE(window.objectName(), QStringLiteral("computer_kov"));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(faceKeys().size(), size_t(63));
    for (const FaceKey& key : faceKeys()) {
        const QString name = QString::fromLatin1(key.name.data(), key.name.size());
        PictureBox* box = program.key(qPrintable(name));
        QVERIFY2(box, qPrintable(name));
        QCOMPARE(box->geometry(), QRect(key.rect.x, key.rect.y, key.rect.width, key.rect.height));
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
        // The hint, and for a key with a right-button function a last line
        // with the keyboard's way to it.
        QString hint = QString::fromUtf8(key.hint.data(), key.hint.size());
        if (!rightButtonFunction(key.name).empty())
            hint += QStringLiteral("\n键盘: Tab 选中此键, 空格按下, Shift+空格为右键(%1)")
                        .arg(QString::fromUtf8(rightButtonFunction(key.name).data()));
        if (!key.hint.empty()) QCOMPARE(box->toolTip(), hint);
        QVERIFY2(box->picture().isNull(), "keys show the face through until first pressed");
    }
    QCOMPARE(program.key("k_shl")->toolTip().section(QLatin1Char('\n'), 0, 1),
             QString::fromUtf8("<<左位移:请不要输入过大值\n小技巧:鼠标右击位移一次"));
    QCOMPARE(program.key("k_shr")->toolTip().section(QLatin1Char('\n'), 0, 1),
             QString::fromUtf8(">>右位移\n小技巧:鼠标右击位移一次"));
    QCOMPARE(program.key("Image5")->toolTip(), QStringLiteral("进制转换"));
    // The window is cut to the outline: the top row is never part of it.
    QVERIFY(!window.appliedShape().contains(QPoint(200, 0)));
    QVERIFY(window.appliedShape().contains(QPoint(200, 300)));
}

void ShellWindowTest::clickedKeysDriveTheLcd() {
    Program program;
    program.start();
    QCOMPARE(program.cells(), QStringLiteral("0."));
    for (const char* key : {"k1", "kadd", "k2", "ksum", "k3", "kdy"}) program.click(key);
    QCOMPARE(program.cells(),
             QString::fromStdString(program.window()->calculator().state().displayCells));
    QVERIFY2(program.cells().startsWith(QLatin1Char('7')), qPrintable(program.cells()));
    // The 7 sits in the cell left of the point, drawn from its glyph.
    const int cell = program.cells().size() - 1;
    const QImage shown = program.lcd()->grab().toImage().copy(LcdWidget::cellRect(cell));
    const QImage glyph = program.lcd()->glyph(QStringLiteral("D7"));
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             glyph.convertToFormat(QImage::Format_RGB32));
    QVERIFY(!program.lampShown("add_on") && !program.lampShown("sum_on"));
}

void ShellWindowTest::pressPictures_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("pressedPicture");
    QTest::newRow("left on a digit") << "k7" << int(Qt::LeftButton) << true;
    QTest::newRow("right on a digit") << "k7" << int(Qt::RightButton) << false;
    QTest::newRow("right on sin") << "ksin" << int(Qt::RightButton) << true;
    QTest::newRow("right on tan") << "ktan" << int(Qt::RightButton) << false;
    QTest::newRow("right on a shift key") << "k_shl" << int(Qt::RightButton) << true;
    QTest::newRow("right on the unit key") << "kdwhs" << int(Qt::RightButton) << false;
}

void ShellWindowTest::pressPictures() {
    QFETCH(QString, key);
    QFETCH(int, button);
    QFETCH(bool, pressedPicture);
    Program program;
    program.start();
    PictureBox* box = program.key(qPrintable(key));
    QTest::mousePress(box, Qt::MouseButton(button));
    if (pressedPicture) {
        QCOMPARE(box->picture(), pressedFace(box->geometry()));
    } else {
        QVERIFY(box->picture().isNull());
    }
    QTest::mouseRelease(box, Qt::MouseButton(button));
    if (key == QLatin1String("kdwhs")) {
        QVERIFY2(box->picture().isNull(), "the unit key ignores the right button completely");
    } else {
        // The release restores the released face's rectangle, whatever the button.
        const QImage face = program.window()->findChild<PictureBox*>("Image2")->picture();
        QCOMPARE(box->picture(), face.copy(box->geometry()));
    }
}

void ShellWindowTest::leftPressRightReleaseRestores() {
    Program program;
    program.start();
    PictureBox* box = program.key("k5");
    QTest::mousePress(box, Qt::LeftButton);
    const QImage pressed = box->picture();
    QTest::mouseRelease(box, Qt::RightButton);
    const QImage released = box->picture();
    QVERIFY(!pressed.isNull() && !released.isNull());
    QVERIFY(pressed != released);
    // Released picture == the face beneath.
    const QImage face =
        program.window()->findChild<PictureBox*>("Image2")->picture().copy(box->geometry());
    QCOMPARE(released, face);
}

void ShellWindowTest::keyboardDrivesTheKeys() {
    Program program;
    Tcomputer_kov& window = program.start();
    QTest::keyClick(&window, Qt::Key_4);
    QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(&window, Qt::Key_8);
    QTest::keyClick(&window, Qt::Key_Return);
    QVERIFY2(program.cells().startsWith(QStringLiteral("12")), qPrintable(program.cells()));
    // Ctrl+S stores, Ctrl+C clears the memory (its lamp says so).
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(program.lampShown("mem_on"));
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(program.cells(), QStringLiteral("0."));
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    QVERIFY2(program.cells().startsWith(QStringLiteral("12")), qPrintable(program.cells()));
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!program.lampShown("mem_on"));
    // A key press shows the pressed picture, its release the released one.
    QTest::keyPress(&window, Qt::Key_9);
    const QImage pressed = program.key("k9")->picture();
    QTest::keyRelease(&window, Qt::Key_9);
    QVERIFY(!pressed.isNull() && pressed != program.key("k9")->picture());
}

// A typed "*" multiplies and a typed "/" divides, with the press picture of
// the operator key, wherever the layout puts them (Shift+8 on a US keyboard).
void ShellWindowTest::typedOperatorsMultiplyAndDivide() {
    Program program;
    Tcomputer_kov& window = program.start();
    QTest::keyClick(&window, Qt::Key_3);
    QTest::keyPress(&window, Qt::Key_Asterisk, Qt::ShiftModifier);
    const QImage pressed = program.key("ksum")->picture();
    QTest::keyRelease(&window, Qt::Key_Asterisk, Qt::ShiftModifier);
    QVERIFY(!pressed.isNull() && pressed != program.key("ksum")->picture());
    QTest::keyClick(&window, Qt::Key_4);
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(program.cells(), QStringLiteral("12"));
    QTest::keyClick(&window, Qt::Key_8);
    QTest::keyClick(&window, Qt::Key_Slash);
    QTest::keyClick(&window, Qt::Key_2);
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(program.cells(), QStringLiteral("4"));
}

void ShellWindowTest::hexRowsOnlyInHexMode() {
    Program program;
    Tcomputer_kov& window = program.start();
    QTest::keyClick(&window, Qt::Key_C);
    QCOMPARE(program.cells(), QStringLiteral("0."));
    window.calculator().state().radixMode = Radix::Hex;
    QTest::keyClick(&window, Qt::Key_C);
    QVERIFY2(program.cells().contains(QLatin1Char('C')), qPrintable(program.cells()));
}

void ShellWindowTest::ctrlCIgnoredWhileGrabbing() {
    Program program;
    Tcomputer_kov& window = program.start();
    QTest::keyClick(&window, Qt::Key_5);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(program.lampShown("mem_on"));
    window.calculator().state().keepFormulaLine = true;
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(program.lampShown("mem_on"));
    window.calculator().state().keepFormulaLine = false;
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!program.lampShown("mem_on"));
}

void ShellWindowTest::keysGoNowhereWithoutKeyPreview() {
    Program program;
    Tcomputer_kov& window = program.start();
    QVERIFY(window.keyPreview());
    window.setKeyPreview(false);
    QTest::keyClick(&window, Qt::Key_5);
    QCOMPARE(program.cells(), QStringLiteral("0."));
    window.setKeyPreview(true);
    QTest::keyClick(&window, Qt::Key_5);
    QCOMPARE(program.cells(), QStringLiteral("5"));
}

void ShellWindowTest::startUpFiles() {
    Program program("");
    program.start();
    // The banner file is made with the welcome line, which the formula line shows.
    QCOMPARE(QString::fromUtf8(program.readFile("Brelnum.ini")).trimmed(),
             QString::fromUtf8("欢迎使用Orvanta V2.1版"));
    QCOMPARE(program.formulaLine(), QString::fromUtf8("欢迎使用Orvanta V2.1版"));
    QCOMPARE(program.window()->calculator().state().bannerText,
             std::string("欢迎使用Orvanta V2.1版"));
    // A settings file without the output switch gets it written as off.
    QVERIFY(program.readFile("Numbrel.ini").contains("Device_AutoCopyTo=0"));
    QVERIFY(program.lampShown("sound_on") && program.lampShown("angle_jd") &&
            !program.lampShown("angle_hd"));
}

void ShellWindowTest::changedBannerAndGbkBanner() {
    {
        const QByteArray banner = QString::fromUtf8("我的计算器\r\n第二行不显示\r\n").toUtf8();
        Program program("[Setup]\nDevice_sound=0\n", &banner);
        program.start();
        QCOMPARE(program.formulaLine(), QString::fromUtf8("我的计算器"));
    }
    {
        // "欢迎" in GBK, as older versions wrote the file.
        const QByteArray banner("\xbb\xb6\xd3\xad\r\n");
        Program program("[Setup]\nDevice_sound=0\n", &banner);
        program.start();
        if (!QStringDecoder("GBK").isValid()) QSKIP("no GBK decoder on this platform");
        QCOMPARE(program.formulaLine(), QString::fromUtf8("欢迎"));
    }
}

void ShellWindowTest::unusableBannerIsReportedAndStartGoesOn() {
    Program program;
    QDir(program.dir.path()).mkdir("Brelnum.ini");  // a folder cannot be read as the banner
    QString reported;
    QTimer::singleShot(50, [&reported] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            reported = box->text();
            box->accept();
        }
    });
    program.start();
    QTRY_VERIFY(!reported.isEmpty());
    QVERIFY2(reported.contains(program.dir.filePath("Brelnum.ini")), qPrintable(reported));
    QCOMPARE(program.cells(), QStringLiteral("0."));
    QCOMPARE(program.formulaLine(), QString());
    QVERIFY(program.window()->keyPreview());
}

void ShellWindowTest::settingsAtStart() {
    Program program("[Setup]\nDevice_sound=0\nDevice_angle=0\nDevice_AutoCopyTo=1\n");
    program.start();
    QVERIFY(!program.lampShown("sound_on"));
    QVERIFY(program.lampShown("angle_hd") && !program.lampShown("angle_jd"));
    QVERIFY(program.window()->calculator().state().autoOutputOn);
    QVERIFY(!program.window()->calculator().state().angleDegrees);
}

void ShellWindowTest::voiceKeyWritesItsSetting() {
    Program program;
    program.start();
    program.click("voice");
    QVERIFY(program.lampShown("sound_on"));
    QVERIFY(program.readFile("Numbrel.ini").contains("Device_sound=1"));
    program.click("voice");
    QVERIFY(!program.lampShown("sound_on"));
    QVERIFY(program.readFile("Numbrel.ini").contains("Device_sound=0"));
}

void ShellWindowTest::miniWindowToggles() {
    Program program;
    Tcomputer_kov& window = program.start();
    const QRegion outline = window.appliedShape();
    QTest::mouseClick(program.lcd(), Qt::LeftButton);
    QVERIFY(window.miniWindowOn());
    QCOMPARE(window.appliedShape(), QRegion(20, 25, 388, 92));
    // The second press of a double click does not toggle back.
    QTest::mouseDClick(program.lcd(), Qt::LeftButton);
    QVERIFY(window.miniWindowOn());
    // Keys still work from the keyboard.
    QTest::keyClick(&window, Qt::Key_3);
    QCOMPARE(program.cells(), QStringLiteral("3"));
    QTest::mouseClick(program.lcd(), Qt::LeftButton);
    QVERIFY(!window.miniWindowOn());
    QCOMPARE(window.appliedShape(), outline);
    QVERIFY(!window.dragState().snappedX && !window.dragState().snappedY);
}

void ShellWindowTest::dragByTheFace() {
    Program program;
    Tcomputer_kov& window = program.start();
    QWidget unitTable;
    unitTable.move(400, 300);
    window.setUnitTableWindow(&unitTable);
    const QPoint start = window.pos();
    auto* layer = window.findChild<PictureBox*>("Image4");
    QTest::mousePress(layer, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseMove(layer, QPoint(130, 60));
    QTest::mouseRelease(layer, Qt::LeftButton, {}, QPoint(130, 60));
    QCOMPARE(window.pos(), start + QPoint(30, 40));
    QCOMPARE(unitTable.pos(), QPoint(430, 340));
    // A right-button press does not start a drag.
    QTest::mousePress(layer, Qt::RightButton, {}, QPoint(100, 20));
    QTest::mouseMove(layer, QPoint(150, 80));
    QCOMPARE(window.pos(), start + QPoint(30, 40));
}

void ShellWindowTest::stayOnTopOptionReappliesTheOutline() {
    Program program;
    Tcomputer_kov& window = program.start();
    const QRegion outline = window.appliedShape();
    QTest::mouseClick(program.lcd(), Qt::LeftButton);
    window.CheckBox2Click(false);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    // The option cuts the outline again, even over the small window.
    QCOMPARE(window.appliedShape(), outline);
    window.CheckBox2Click(true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void ShellWindowTest::displayMenuItems() {
    Program program;
    program.start();
    const QList<QAction*> items = program.window()->displayMenu()->actions();
    const QStringList names = {
        "N1",        "N3",         "N6",           "N8",  "N15", "N4",  "N5",
        "N7",        "N9",         "N19",          "N10", "N12", "N16", "clipboard_separator",
        "copy_item", "paste_item", "history_item", "N11", "N2"};
    const QStringList captions = {"帮助",
                                  "数据自动输入其它窗口",
                                  "",
                                  "阿拉伯数字形式",
                                  "中文大写形式",
                                  "人民币中文大写形式",
                                  "人民币阿拉伯数字形式",
                                  "",
                                  "* 表达式（公式）计算 *",
                                  "* 个人所得税计算 *",
                                  "",
                                  "参数设置",
                                  "设为系统默认计算器",
                                  "",
                                  "复制",
                                  "粘贴",
                                  "历史记录",
                                  "",
                                  "关闭计算器"};
    QCOMPARE(items.size(), names.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->isSeparator(), captions[i].isEmpty());
        if (!captions[i].isEmpty()) QCOMPARE(items[i]->text(), captions[i]);
    }
    const QList<QAction*> tray = program.window()->trayMenu()->actions();
    QCOMPARE(tray.size(), 2);
    QCOMPARE(tray[0]->text(), QStringLiteral("显示计算器"));
    QCOMPARE(tray[1]->text(), QStringLiteral("关闭计算器"));
    // Closing from either menu removes the icon and ends the program.
    for (bool fromTray : {false, true}) {
        Program again;
        again.start();
        auto* icon = again.window()->findChild<QSystemTrayIcon*>();
        QVERIFY(icon && icon->isVisible());
        QSignalSpy closed(again.window(), &Tcomputer_kov::closed);
        QMenu* menu = fromTray ? again.window()->trayMenu() : again.window()->displayMenu();
        menu->actions().last()->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!again.window()->isVisible());
        QVERIFY(!icon->isVisible());
    }
}

void ShellWindowTest::outputSwitchEnablesTheForms() {
    Program program;
    program.start();
    QMenu* menu = program.window()->displayMenu();
    auto item = [menu](const char* name) { return menu->findChild<QAction*>(name); };
    QVERIFY(!item("N3")->isChecked());
    QVERIFY(!item("N8")->isEnabled() && item("N8")->isChecked());
    item("N3")->trigger();
    QVERIFY(program.window()->calculator().state().autoOutputOn);
    QVERIFY(item("N3")->isChecked() && item("N15")->isEnabled());
    QVERIFY(program.readFile("Numbrel.ini").contains("Device_AutoCopyTo=1"));
    item("N15")->trigger();
    QVERIFY(item("N15")->isChecked() && !item("N8")->isChecked());
    QVERIFY(program.window()->calculator().settings().outputForm == OutputForm::N15);
}

void ShellWindowTest::helpWindowOpensAboveTheCalculator() {
    Program program;
    Tcomputer_kov& window = program.start();
    QVERIFY(!program.help()->isVisible());
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(program.help()->isVisible());
    QVERIFY(program.help()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(program.help()->windowTitle(), QStringLiteral("Orvanta"));
    // Opening again shows the same window; the text is read-only.
    program.window()->displayMenu()->findChild<QAction*>("N1")->trigger();
    int helpWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<TForm1*>(top) != nullptr;
    QCOMPARE(helpWindows, 1);
    QVERIFY(program.help()->isVisible());
    QVERIFY(program.help()->memo()->isReadOnly());
    const QString text = program.help()->memo()->toPlainText();
    for (const char* fact :
         {"2.1", "1.9", "2.0", "Brelnum.ini", "窗口总在最前面", "数据自动输入其它窗口",
          "* 表达式（公式）计算 *", "Ctrl+Alt+C", "NumLock", "PageDown", "F1"})
        QVERIFY2(text.contains(QString::fromUtf8(fact)), fact);
    program.help()->close();
    QVERIFY(!program.help()->isVisible());
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(program.help()->isVisible());
}

void ShellWindowTest::minimiseWithoutTrayKeepsTheWindow() {
    if (QSystemTrayIcon::isSystemTrayAvailable()) QSKIP("a notification area is available here");
    Program program;
    Tcomputer_kov& window = program.start();
    PictureBox* button = program.key("Image7");
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(button->picture().isNull());  // the pressed picture beneath shows
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!button->picture().isNull());
    QVERIFY2(!window.isHidden(), "without a notification area the window must stay reachable");
}

QTEST_MAIN(ShellWindowTest)
#include "shell_window_test.moc"
