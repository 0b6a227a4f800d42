// The window beneath, as far as it shows without a real desktop: a session
// that keeps other windows out of reach says so once and sends or takes
// nothing; the output-form items share one mark; the system calculator's
// replacement asks first, writes the user's entry on a yes only, and reports
// success only for a file really written.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "program_rig.h"
#include "shell/window/calculator_window.h"

using namespace orv;

namespace {

// The offscreen platform reaches no other window: what the user is told then.
const QString kNoDisplayText = QStringLiteral("当前会话没有可用的X显示");
const QString kGrabError = QStringLiteral("错误! 抓取的数据或公式无效!!!");

using testing::ProgramRig;

QAction* item(const ProgramRig& program, const char* name) {
    return program.window()->displayMenu()->findChild<QAction*>(name);
}

// Answers every message box that opens with `answer`, keeping their texts.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : answer_(answer) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texts << box->text();
            QAbstractButton* button = box->button(answer_);
            if (!button) button = box->button(QMessageBox::Ok);
            button->click();
        });
        timer_.start();
    }
    QStringList texts;

private:
    QMessageBox::StandardButton answer_;
    QTimer timer_;
};

// A desktop with the GNOME calculator installed system-wide.
struct XdgTree {
    QTemporaryDir dir;
    QString home() const { return dir.filePath("home"); }
    QString overridePath() const {
        return dir.filePath("home/applications/org.gnome.Calculator.desktop");
    }
    XdgTree() {
        QDir(dir.path()).mkpath("system/applications");
        QFile entry(dir.filePath("system/applications/org.gnome.Calculator.desktop"));
        if (entry.open(QIODevice::WriteOnly))
            entry.write(
                "[Desktop Entry]\nName=Calculator\nName[zh_CN]=计算器\n"
                "Icon=org.gnome.Calculator\nExec=gnome-calculator\nType=Application\n");
        qputenv("XDG_DATA_HOME", home().toUtf8());
        qputenv("XDG_DATA_DIRS", dir.filePath("system").toUtf8());
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
    }
    ~XdgTree() {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    QByteArray written() const {
        QFile file(overridePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace

class BeneathTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void outputInASessionWithoutOtherWindowsSaysSoOnce();
    void grabInASessionWithoutOtherWindowsSaysSoOnce();
    void outputFormsShareOneKindOfMark();
    void replacementAnsweredNoWritesNothing();
    void replacementWritesTheUsersEntryAndSaysSo();
    void replacementThatCannotWriteSaysItFailed();
};

void BeneathTest::outputInASessionWithoutOtherWindowsSaysSoOnce() {
    ProgramRig program("[Setup]\nDevice_sound=0\nDevice_AutoCopyTo=1\n");
    program.start();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    program.clicks({"k1", "kadd", "k2", "kdy"});
    QVERIFY2(program.formulaLine().startsWith(kNoDisplayText), qPrintable(program.formulaLine()));
    // Nothing was sent, and nothing else happened to the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    program.clicks({"k3", "kadd", "k4", "kdy"});
    QCOMPARE(program.formulaLine(), QStringLiteral("输入:3+4 "));
}

void BeneathTest::grabInASessionWithoutOtherWindowsSaysSoOnce() {
    ProgramRig program("[Setup]\nDevice_sound=0\n");
    program.start();
    program.clicks({"k5"});
    program.window()->grabClicked();
    QVERIFY2(program.formulaLine().startsWith(kNoDisplayText), qPrintable(program.formulaLine()));
    program.window()->grabClicked();
    QCOMPARE(program.formulaLine(), kGrabError);
    // The calculator is untouched.
    QCOMPARE(program.calc().state().entryText, std::string("5"));
}

void BeneathTest::outputFormsShareOneKindOfMark() {
    ProgramRig program("[Setup]\nDevice_sound=0\nDevice_AutoCopyTo=1\n");
    program.start();
    QActionGroup* group = item(program, "N8")->actionGroup();
    QVERIFY(group && group->isExclusive());
    for (const char* name : {"N8", "N15", "N4", "N5"}) {
        QCOMPARE(item(program, name)->actionGroup(), group);
        QVERIFY(item(program, name)->isEnabled());
    }
    item(program, "N4")->trigger();
    for (const char* name : {"N8", "N15", "N4", "N5"}) {
        const bool chosen = QLatin1String(name) == QLatin1String("N4");
        QCOMPARE(item(program, name)->isChecked(), chosen);
        QCOMPARE(item(program, name)->icon().isNull(), !chosen);
    }
    // Off and on again: the choice stays, and it is never stored.
    item(program, "N3")->trigger();
    QVERIFY(!item(program, "N4")->isEnabled());
    item(program, "N3")->trigger();
    QVERIFY(item(program, "N4")->isChecked());
    QFile file(program.dir.filePath("Numbrel.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QVERIFY(stored.contains("Device_AutoCopyTo=1"));
    QVERIFY2(!stored.contains("N4"), stored.constData());
}

void BeneathTest::replacementAnsweredNoWritesNothing() {
    XdgTree tree;
    ProgramRig program("[Setup]\nDevice_sound=0\n");
    program.start();
    BoxAnswerer no(QMessageBox::No);
    program.window()->offerSystemCalculator();
    QCOMPARE(no.texts, QStringList{QStringLiteral("确认替换掉系统自带的简易计算器吗?")});
    QVERIFY(!QFile::exists(tree.home()));
}

void BeneathTest::replacementWritesTheUsersEntryAndSaysSo() {
    XdgTree tree;
    ProgramRig program("[Setup]\nDevice_sound=0\n");
    program.start();
    BoxAnswerer yes(QMessageBox::Yes);
    program.window()->offerSystemCalculator();
    QCOMPARE(yes.texts.size(), 2);
    QVERIFY2(yes.texts[1].startsWith(QStringLiteral("替换成功!")), qPrintable(yes.texts[1]));
    QVERIFY2(yes.texts[1].contains(tree.overridePath()), qPrintable(yes.texts[1]));
    const QByteArray entry = tree.written();
    QVERIFY(entry.contains("Name=Calculator\n"));
    QVERIFY(entry.contains("Name[zh_CN]=计算器\n"));
    QVERIFY(entry.contains("Icon=org.gnome.Calculator\n"));
    QVERIFY(entry.contains("X-KDE-Shortcuts=Ctrl+Alt+C\n"));
    QVERIFY(!entry.contains("gnome-calculator"));
    QVERIFY(entry.contains("Exec="));
}

void BeneathTest::replacementThatCannotWriteSaysItFailed() {
    XdgTree tree;
    // A file where the applications folder should be: nothing can be
    // written there, not even by the superuser.
    QDir().mkpath(tree.home());
    QFile blocker(tree.home() + "/applications");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ProgramRig program("[Setup]\nDevice_sound=0\n");
    program.start();
    BoxAnswerer yes(QMessageBox::Yes);
    program.window()->offerSystemCalculator();
    QCOMPARE(yes.texts.size(), 2);
    QVERIFY2(!yes.texts[1].contains(QStringLiteral("成功")), qPrintable(yes.texts[1]));
    QVERIFY2(yes.texts[1].startsWith(QStringLiteral("替换失败!")), qPrintable(yes.texts[1]));
}

QTEST_MAIN(BeneathTest)
#include "beneath_test.moc"
