// The settings file as the real window reads and writes it, and the settings
// panel: its controls, opening, closing, dragging, and every option acting at
// once and coming back after a restart.
#include "shell/settings_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "program_rig.h"
#include "settings/settings_file.h"
#include "shell/computer_kov.h"
#include "shell/picture_box.h"
#include "shell/qt_translations.h"
#include "shell/widgets/up_down.h"

using namespace orv;

namespace {

// One program run after another in the same system folder, which starts
// without a settings file.
struct Program : testing::ProgramRig {
    Program() : ProgramRig(QByteArray()) { QFile::remove(settingsPath()); }
    QString settingsPath() const { return dir.filePath(QStringLiteral("Numbrel.ini")); }
    void writeSettings(const QByteArray& bytes) const {
        writeFile(QStringLiteral("Numbrel.ini"), bytes);
    }
    QByteArray settings() const { return readFile(QStringLiteral("Numbrel.ini")); }
    SettingsPanel* panel() const { return window()->settingsPanel(); }
    void openPanel() const {
        window()->displayMenu()->findChild<QAction*>(QStringLiteral("N12"))->trigger();
    }
};

// Answers every message box that opens while it lives, and notes each.
class BoxAnswerer {
public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        bool captionFits;
        QStringList buttons;
    };
    // `answer` picks the button for each box; by default Yes, else OK.
    explicit BoxAnswerer(std::function<QMessageBox::StandardButton(const Box&)> answer = {})
        : answer_(std::move(answer)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenBox(); });
        timer_.start();
    }
    const QList<Box>& boxes() const { return boxes_; }
    QStringList captions() const {
        QStringList list;
        for (const Box& box : boxes_) list << box.caption;
        return list;
    }

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // The title bar shows the caption and the program's name beside
        // three buttons of about 28 pixels.
        const QString title = box->windowTitle() + QStringLiteral(" \u2014 ") +
                              QGuiApplication::applicationDisplayName();
        const bool fits =
            box->width() >= QFontMetrics(box->font()).horizontalAdvance(title) + 3 * 28;
        QStringList buttons;
        // Without the mnemonic Qt adds: 否(&N) reads 否.
        for (QAbstractButton* button : box->buttons())
            buttons << button->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
        const Box seen{box->windowTitle(), box->text(), box->icon(), fits, buttons};
        boxes_ << seen;
        QMessageBox::StandardButton button =
            answer_ ? answer_(seen)
                    : (box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
        box->button(button)->click();
    }

    std::function<QMessageBox::StandardButton(const Box&)> answer_;
    QTimer timer_;
    QList<Box> boxes_;
};

// The keys of the "Setup" section as the file holds them.
QMap<QString, QString> setupKeys(const QByteArray& file) {
    QMap<QString, QString> keys;
    bool inSetup = false;
    for (QString line : QString::fromUtf8(file).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) inSetup = line == QLatin1String("[Setup]");
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inSetup && eq > 0) keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

}  // namespace

class SettingsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        // As main() does: the boxes' buttons in Chinese.
        QVERIFY(installQtChineseTranslations(*qApp));
    }

    void firstStartWritesTheFourKeys();
    void fileValuesLoad_data();
    void fileValuesLoad();
    void unwritableFileWarnsUntilSilenced();
    void unwritableFolderStartsWithOneWarning();
    void typedTextReadsBackExactly();
    void foreignLargeFileIsLeftAlone();

    void panelControlsAsLaidOut();
    void openCloseAndDrag();
    void spinnerAndFieldInStep();
    void everyOptionActsAndSurvivesARestart();
    void keysReleasedWhenABoxTakesTheMouse();
};

void SettingsPanelTest::firstStartWritesTheFourKeys() {
    Program program;
    BoxAnswerer boxes;
    program.start();
    const QMap<QString, QString> expected = {{"Device_AutoCopyTo", "0"},
                                             {"Device_find_windows", "1"},
                                             {"Device_gs1600", "1600"},
                                             {"Device_point", "-1"}};
    QCOMPARE(setupKeys(program.settings()), expected);
    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(program.calc().state().voiceOn);
    QVERIFY(program.calc().state().angleDegrees);
    QCOMPARE(program.panel()->edit1()->text(), QStringLiteral("-1"));
    QVERIFY(program.panel()->checkBox(8)->isChecked());
    QVERIFY(program.panel()->radioButton(1)->isChecked());
    QVERIFY(program.panel()->radioButton(5)->isChecked());
}

void SettingsPanelTest::fileValuesLoad_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("precision");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("separators");
    QTest::addColumn<int>("capture");
    QTest::addColumn<int>("outputType");

    QTest::newRow("missing keys") << QByteArray("[Setup]\n") << "-1" << true << false << 1 << 5;
    QTest::newRow("empty values")
        << QByteArray("[Setup]\nDevice_sound=\nDevice_1000=\nDevice_point=\nDevice_capture=\n")
        << "-1" << true << false << 1 << 5;
    QTest::newRow("not numbers")
        << QByteArray(
               "[Setup]\nDevice_sound=abc\nDevice_1000=yes\nDevice_point=abc\n"
               "Device_capture=x\nDevice_output_type=whole\n")
        << "-1" << true << false << 1 << 5;
    QTest::newRow("out of range")
        << QByteArray("[Setup]\nDevice_point=99\nDevice_capture=7\nDevice_output_type=9\n") << "-1"
        << true << false << 1 << 5;
    QTest::newRow("every kind set")
        << QByteArray(
               "[Setup]\nDevice_sound=0\nDevice_1000=1\nDevice_point=7\n"
               "Device_capture=3\nDevice_output_type=2\n")
        << "7" << false << true << 3 << 7;
    QTest::newRow("CRLF line ends")
        << QByteArray(
               "[Setup]\r\nDevice_sound=0\r\nDevice_1000=1\r\nDevice_point=15\r\n"
               "Device_capture=4\r\n")
        << "15" << false << true << 4 << 5;
    QTest::newRow("UTF-8 byte order mark")
        << QByteArray("\xEF\xBB\xBF[Setup]\nDevice_sound=0\nDevice_point=2\nDevice_capture=2\n")
        << "2" << false << false << 2 << 5;
}

void SettingsPanelTest::fileValuesLoad() {
    QFETCH(QByteArray, file);
    QFETCH(QString, precision);
    QFETCH(bool, voice);
    QFETCH(bool, separators);
    QFETCH(int, capture);
    QFETCH(int, outputType);
    Program program;
    program.writeSettings(file);
    BoxAnswerer boxes;
    program.start();
    QVERIFY2(boxes.boxes().isEmpty(), "a file we can write never warns");
    SettingsPanel* panel = program.panel();
    QCOMPARE(panel->edit1()->text(), precision);
    QCOMPARE(QString::fromStdString(program.calc().settings().precision), precision);
    QCOMPARE(program.calc().state().voiceOn, voice);
    QCOMPARE(!program.window()->lampControl(Lamp::SoundOn)->isHidden(), voice);
    QCOMPARE(panel->checkBox(1)->isChecked(), separators);
    QCOMPARE(program.calc().settings().separators, separators);
    QVERIFY(panel->radioButton(capture)->isChecked());
    QCOMPARE(captureModeNumber(program.calc().settings().captureMode), capture);
    QVERIFY(panel->radioButton(outputType)->isChecked());
    QCOMPARE(program.calc().settings().outputType, outputType == 7 ? 2 : 1);
    // What was there stays, byte for byte, ahead of the keys written back.
    const QByteArray after = program.settings();
    const QByteArray bom("\xEF\xBB\xBF");
    QCOMPARE(after.startsWith(bom), file.startsWith(bom));
    // Keys written back end their lines as the file does.
    if (file.contains("\r\n")) QCOMPARE(after.count("\r\n"), after.count('\n'));
    for (const QByteArray& line : file.split('\n')) {
        // Empty values of the keys written back are the ones that change.
        if (line.endsWith('=') || line.isEmpty()) continue;
        QVERIFY2(after.contains(line), line.constData());
    }
}

void SettingsPanelTest::unwritableFileWarnsUntilSilenced() {
    Program program;
    // A folder where the file should be: no one, not even root, can write it.
    QVERIFY(QDir(program.dir.path()).mkdir(QStringLiteral("Numbrel.ini")));
    bool silence = false;
    BoxAnswerer boxes([&silence](const BoxAnswerer::Box& box) {
        if (box.caption == QStringLiteral("提示"))
            return silence ? QMessageBox::No : QMessageBox::Yes;
        return QMessageBox::Ok;
    });
    program.start();
    // Six refused writes at a first start (two of them empty values first):
    // one warning and its question say it for all.
    QCOMPARE(boxes.captions(), (QStringList{QStringLiteral("警告"), QStringLiteral("提示")}));
    const BoxAnswerer::Box warning = boxes.boxes().at(0);
    QCOMPARE(warning.text, QStringLiteral("软件参数设置失败!\n错误产生原因: 设置文件无法读取!"));
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(boxes.boxes().at(1).text, QStringLiteral("是否继续提示该警告信息!"));
    QCOMPARE(boxes.boxes().at(1).icon, QMessageBox::Question);
    QVERIFY2(boxes.boxes().at(1).captionFits, "the title bar has room for the caption");

    program.openPanel();
    silence = true;
    QTest::mouseClick(program.panel()->checkBox(1), Qt::LeftButton);
    QCOMPARE(boxes.boxes().size(), 4);
    QVERIFY(program.calc().settings().separators);
    QTest::mouseClick(program.panel()->checkBox(3), Qt::LeftButton);
    QTest::mouseClick(program.panel()->radioButton(4), Qt::LeftButton);
    QCOMPARE(boxes.boxes().size(), 4);
    QVERIFY(program.calc().settings().withFormula);
    QCOMPARE(program.calc().settings().captureMode, CaptureMode::Quotient);
}

void SettingsPanelTest::unwritableFolderStartsWithOneWarning() {
    Program program;
    // A folder that cannot be made: a plain file stands where it would go.
    program.writeFile(QStringLiteral("blocker"), "");
    qputenv("ORVANTA_SYSTEM_DIR", program.dir.filePath(QStringLiteral("blocker/orvanta")).toUtf8());
    BoxAnswerer boxes;
    program.start();
    // The settings' warning and its question once, then the banner's report.
    QTRY_COMPARE(boxes.boxes().size(), 3);
    QCOMPARE(boxes.captions().mid(0, 2),
             (QStringList{QStringLiteral("警告"), QStringLiteral("提示")}));
    QVERIFY2(boxes.boxes().at(2).text.contains(QStringLiteral("Brelnum.ini")),
             qPrintable(boxes.boxes().at(2).text));
    // Qt's own buttons speak the boxes' language.
    QCOMPARE(boxes.boxes().at(0).buttons, QStringList{QStringLiteral("确定")});
    QStringList yesNo = boxes.boxes().at(1).buttons;
    yesNo.sort();
    QStringList expected{QStringLiteral("是"), QStringLiteral("否")};
    expected.sort();
    QCOMPARE(yesNo, expected);
    QTest::qWait(50);
    QCOMPARE(boxes.boxes().size(), 3);
    QCOMPARE(program.lcd()->shownText(), std::string("0."));
}

void SettingsPanelTest::typedTextReadsBackExactly() {
    const QByteArray before =
        "; kept\r\n[Setup]\r\nDevice_sound=0\r\nDevice_gs_0=0\r\n"
        "unknown=stays\r\n[Other]\r\nDevice_gs_0=other\r\n";
    const std::string cases[] = {
        "1\n[Setup]\nDevice_sound=1",   "a=b; c", "[Setup]", ";comment", "  spaced  ", "\\n\r\t",
        std::string(5000, 'x') + "结束"};
    for (const std::string& typed : cases) {
        Program program;
        program.writeSettings(before);
        program.start();
        program.calc().LabeledEdit5Change(typed);
        const QByteArray after = program.settings();
        // Only the key's own line changed.
        QList<QByteArray> oldLines = before.split('\n');
        QList<QByteArray> newLines = after.split('\n');
        QCOMPARE(newLines.size(), oldLines.size() + 4);  // the keys written back at start
        for (const QByteArray& line : oldLines)
            if (!line.startsWith("Device_gs_0=0")) QVERIFY2(newLines.contains(line), line.data());
        program.start();
        QCOMPARE(program.calc().settings().taxDeductions, typed);
        QVERIFY(!program.calc().state().voiceOn);
        const SetupSnapshot read = SettingsFile(program.settingsPath().toStdString()).read();
        QCOMPARE(read.text("unknown"), std::string("stays"));
    }
}

void SettingsPanelTest::foreignLargeFileIsLeftAlone() {
    Program program;
    QByteArray big = "[Setup]\nDevice_sound=0\nDevice_point=3\n";
    big.append(QByteArray(1024 * 1024, ';'));
    program.writeSettings(big);
    BoxAnswerer boxes;
    program.start();
    // Said once on the formula line, where the banner would be; no box.
    QVERIFY2(program.formulaLine().contains(QStringLiteral("1MB")),
             qPrintable(program.formulaLine()));
    QVERIFY2(program.calc().state().voiceOn, "read as defaults");
    QCOMPARE(program.panel()->edit1()->text(), QStringLiteral("-1"));
    program.openPanel();
    QTest::mouseClick(program.panel()->checkBox(1), Qt::LeftButton);
    QVERIFY(program.calc().settings().separators);
    QTest::qWait(50);
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(program.settings(), big);
    // The next key puts the banner back: the notice is not repeated.
    program.click("k1");
    program.click("c");
    QCOMPARE(program.formulaLine(), QString::fromUtf8(kDefaultBanner));
}

void SettingsPanelTest::panelControlsAsLaidOut() {
    Program program;
    program.start();
    SettingsPanel* panel = program.panel();
    QVERIFY(panel->isHidden());
    QCOMPARE(panel->objectName(), QStringLiteral("Panel1"));
    QCOMPARE(panel->size(), QSize(337, 365));
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(0xC0, 0xDC, 0xC0));
    QCOMPARE(panel->cursor().shape(), Qt::SizeAllCursor);
    struct Place {
        const char* name;
        const char* parent;
        QPoint at;
        QString text;
    };
    const Place places[] = {
        {"Button1", "Panel1", {136, 338}, "确 定"},
        {"GroupBox2", "Panel1", {8, 8}, "参数设置"},
        {"GroupBox4", "GroupBox2", {8, 19}, "显示设置"},
        {"Label15", "GroupBox4", {8, 20}, "小数位精度设置"},
        {"Edit1", "GroupBox4", {151, 17}, "-1"},
        {"UpDown1", "GroupBox4", {176, 15}, ""},
        {"CheckBox1", "GroupBox4", {8, 45}, "显示千位分隔符"},
        {"CheckBox2", "GroupBox4", {152, 45}, "窗口总在最前面"},
        {"GroupBox3", "GroupBox2", {8, 91}, "数据自动输出下层软件窗口设置"},
        {"CheckBox3", "GroupBox3", {8, 17}, "连同公式一起输出"},
        {"CheckBox4", "GroupBox3", {8, 37}, "输出时末尾加空格"},
        {"CheckBox5", "GroupBox3", {152, 17}, "输出后自动换行"},
        {"CheckBox6", "GroupBox3", {152, 37}, "复制到系统剪贴板"},
        {"GroupBox5", "GroupBox2", {8, 155}, "抓取公式数据设置"},
        {"RadioButton1", "GroupBox5", {8, 19}, "离散数据自动求和"},
        {"RadioButton2", "GroupBox5", {8, 38}, "离散数据自动求差"},
        {"RadioButton3", "GroupBox5", {152, 18}, "离散数据自动求积"},
        {"RadioButton4", "GroupBox5", {152, 38}, "离散数据自动求商"},
        {"GroupBox8", "GroupBox2", {8, 219}, "采用何种方式输出数据到下层软件窗口?"},
        {"RadioButton5", "GroupBox8", {8, 19}, "按字符方式输出"},
        {"RadioButton7", "GroupBox8", {152, 18}, "整体输出"},
        {"GroupBox6", "Panel1", {16, 267}, "其它设置"},
        {"CheckBox7", "GroupBox6", {8, 16}, "计算结果复制到剪贴板"},
        {"CheckBox8", "GroupBox6", {8, 36}, "搜索下层软件窗口时忽略置顶的软件窗口"},
    };
    for (const Place& place : places) {
        auto* widget = panel->findChild<QWidget*>(QLatin1String(place.name));
        QVERIFY2(widget, place.name);
        QCOMPARE(widget->parentWidget()->objectName(), QLatin1String(place.parent));
        QCOMPARE(widget->pos(), place.at);
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget)) text = box->title();
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = edit->text();
        QCOMPARE(text, place.text);
        // Nothing clipped: a text fits its control, the control its box.
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
            qobject_cast<QLabel*>(widget))
            QVERIFY2(widget->width() >= widget->sizeHint().width(), place.name);
        QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), place.name);
        // A screen reader hears what the control is.
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<UpDown*>(widget))
            QVERIFY2(!widget->accessibleName().isEmpty() || !text.isEmpty(), place.name);
    }
    QCOMPARE(panel->edit1()->accessibleName(), QStringLiteral("小数位精度设置"));
    QVERIFY(panel->edit1()->isReadOnly());
    QCOMPARE(panel->findChild<QGroupBox*>("GroupBox2")->palette().color(QPalette::WindowText),
             QColor(0x80, 0x00, 0x00));
    QCOMPARE(panel->findChild<QGroupBox*>("GroupBox5")->palette().color(QPalette::WindowText),
             QColor(0xFF, 0x00, 0x00));
    QCOMPARE(panel->checkBox(3)->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(panel->edit1()->palette().color(QPalette::Text), QColor(Qt::black));
    QVERIFY2(panel->checkBox(2)->isChecked(), "stays on top from the start");
}

void SettingsPanelTest::openCloseAndDrag() {
    Program program;
    program.start();
    SettingsPanel* panel = program.panel();
    program.openPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->pos(), QPoint(46, 44));

    QTest::mouseClick(panel->button1(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    program.openPanel();
    // A right press on a control is the control's; on the background it closes.
    QTest::mousePress(panel->checkBox(4), Qt::RightButton);
    QTest::mousePress(panel->findChild<QGroupBox*>("GroupBox3"), Qt::RightButton, {},
                      QPoint(200, 50));
    QTest::mousePress(panel->edit1(), Qt::RightButton);
    QVERIFY(panel->isVisible());
    QVERIFY(!panel->checkBox(4)->isChecked());
    QTest::mousePress(panel, Qt::RightButton, {}, QPoint(3, 3));
    QVERIFY(!panel->isVisible());

    // Dragged by its background, moving with the mouse; a press on a
    // control does not drag.
    program.openPanel();
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(4, 200));
    QVERIFY(panel->dragging());
    QTest::mouseMove(panel, QPoint(24, 190));
    QCOMPARE(panel->pos(), QPoint(66, 34));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(24, 190));
    QVERIFY(!panel->dragging());
    QTest::mousePress(panel->checkBox(5), Qt::LeftButton);
    QVERIFY(!panel->dragging());
    QTest::mouseRelease(panel->checkBox(5), Qt::LeftButton);
    // The menu opens it at its place again; a press on the face closes it.
    program.openPanel();
    QCOMPARE(panel->pos(), QPoint(46, 44));
    QTest::mousePress(program.window()->findChild<PictureBox*>("Image2"), Qt::LeftButton, {},
                      QPoint(420, 10));
    QVERIFY(!panel->isVisible());
}

void SettingsPanelTest::spinnerAndFieldInStep() {
    Program program;
    program.writeSettings("[Setup]\nDevice_sound=0\nDevice_point=3\n");
    program.start();
    program.openPanel();
    SettingsPanel* panel = program.panel();
    QCOMPARE(panel->edit1()->text(), QStringLiteral("3"));
    QTest::mouseClick(panel->upDown1()->upButton(), Qt::LeftButton);
    QCOMPARE(panel->edit1()->text(), QStringLiteral("4"));
    QCOMPARE(setupKeys(program.settings()).value("Device_point"), QStringLiteral("4"));
    for (int i = 0; i < 20; ++i) QTest::mouseClick(panel->upDown1()->downButton(), Qt::LeftButton);
    QCOMPARE(panel->edit1()->text(), QStringLiteral("-1"));
    for (int i = 0; i < 20; ++i) QTest::mouseClick(panel->upDown1()->upButton(), Qt::LeftButton);
    QCOMPARE(panel->edit1()->text(), QStringLiteral("15"));
    QCOMPARE(panel->upDown1()->position(), 15);
    // From the keyboard too.
    panel->upDown1()->setFocus();
    QTest::keyClick(panel->upDown1(), Qt::Key_Down);
    QCOMPARE(panel->edit1()->text(), QStringLiteral("14"));
    // The display rounds to the places chosen from the next number on.
    QTest::keyClick(panel->upDown1(), Qt::Key_Down);
    for (int i = 0; i < 12; ++i) QTest::mouseClick(panel->upDown1()->downButton(), Qt::LeftButton);
    QCOMPARE(panel->edit1()->text(), QStringLiteral("1"));
    for (const char* key : {"k2", "kdiv", "k3", "kdy"})
        QTest::mouseClick(program.window()->findChild<PictureBox*>(key), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(program.calc().state().shownText), QStringLiteral("0.7"));
}

void SettingsPanelTest::everyOptionActsAndSurvivesARestart() {
    Program program;
    program.writeSettings("[Setup]\nDevice_sound=0\n");
    program.start();
    program.openPanel();
    SettingsPanel* panel = program.panel();
    for (int box : {1, 3, 4, 5, 6, 7, 8}) QTest::mouseClick(panel->checkBox(box), Qt::LeftButton);
    QTest::mouseClick(panel->radioButton(3), Qt::LeftButton);
    QTest::mouseClick(panel->radioButton(7), Qt::LeftButton);
    QTest::mouseClick(panel->upDown1()->upButton(), Qt::LeftButton);
    QTest::mouseClick(panel->upDown1()->upButton(), Qt::LeftButton);
    QTest::mouseClick(panel->upDown1()->upButton(), Qt::LeftButton);
    QTest::mouseClick(panel->checkBox(2), Qt::LeftButton);

    const auto check = [&program](const char* when) {
        const CalcSettings& s = program.calc().settings();
        QVERIFY2(s.separators && s.withFormula && s.endWithSpace && s.pressEnter && s.copyOutput &&
                     s.copyShown,
                 when);
        QVERIFY2(!s.ignoreTopmost, when);
        QVERIFY2(s.captureMode == CaptureMode::Product && s.outputType == 2, when);
        QVERIFY2(s.precision == "2", when);
        SettingsPanel* panel = program.panel();
        for (int box : {1, 3, 4, 5, 6, 7}) QVERIFY2(panel->checkBox(box)->isChecked(), when);
        QVERIFY2(!panel->checkBox(8)->isChecked(), when);
        QVERIFY2(panel->radioButton(3)->isChecked() && panel->radioButton(7)->isChecked(), when);
        QCOMPARE(panel->edit1()->text(), QStringLiteral("2"));
    };
    check("at once");
    QVERIFY(!program.window()->stayOnTop());
    QVERIFY(!program.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The options change what the calculator does right away.
    for (const char* key : {"k1", "k2", "k3", "k4", "kp", "k5", "k6", "k7", "kdy"})
        QTest::mouseClick(program.window()->findChild<PictureBox*>(key), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(program.calc().state().displayCells),
             QStringLiteral("1,234.57"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1,234.57"));

    program.start();
    check("after a restart");
    QVERIFY2(program.window()->stayOnTop(), "stay-on-top is not stored");
    QVERIFY(program.panel()->checkBox(2)->isChecked());
}

void SettingsPanelTest::keysReleasedWhenABoxTakesTheMouse() {
    Program program;
    QVERIFY(QDir(program.dir.path()).mkdir(QStringLiteral("Numbrel.ini")));
    BoxAnswerer boxes;
    program.start();
    auto* voice = program.window()->findChild<PictureBox*>("voice");
    const int before = boxes.boxes().size();
    // The voice key's write fails: its warning takes the mouse before the release.
    QTest::mousePress(voice, Qt::LeftButton);
    QCOMPARE(boxes.boxes().size(), before + 2);
    const QImage face = program.window()->findChild<PictureBox*>("Image2")->picture();
    QCOMPARE(voice->picture(), face.copy(voice->geometry()));
}

QTEST_MAIN(SettingsPanelTest)
#include "settings_panel_test.moc"
