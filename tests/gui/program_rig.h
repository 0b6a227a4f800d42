#pragma once
// One start of the program as main() wires it, in a fresh system folder,
// with the handles the window tests reach for: keys clicked by name, the LCD's
// cells, the formula line, the lamps and the files the program writes.
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "shell/picture_box.h"
#include "shell/program_windows.h"
#include "shell/widgets/lcd_widget.h"

namespace orv::testing {

// Voice off, so the equals key does not read out and wait.
inline const QByteArray kQuietSettings = "[Setup]\nDevice_sound=0\n";

class ProgramRig {
public:
    // `settings` becomes the settings file and `banner`, when given, the
    // banner file; the windows are made by create() or start().
    explicit ProgramRig(const QByteArray& settings = kQuietSettings,
                        const QByteArray* banner = nullptr) {
        qputenv("ORVANTA_SYSTEM_DIR", dir.path().toUtf8());
        // The history and the window places of this rig's starts only.
        qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toUtf8());
        writeFile(QStringLiteral("Numbrel.ini"), settings);
        if (banner) writeFile(QStringLiteral("Brelnum.ini"), *banner);
    }

    // Fresh windows (the earlier ones go), the main window not shown yet.
    ProgramWindows& create() {
        windows_ = std::make_unique<ProgramWindows>();
        return *windows_;
    }
    // Fresh windows with the main window shown, as the program starts.
    Tcomputer_kov& start() {
        create().computer_kov.show();
        return windows_->computer_kov;
    }
    // The program ends: every window goes.
    void stop() { windows_.reset(); }

    Tcomputer_kov* window() const { return windows_ ? &windows_->computer_kov : nullptr; }
    TForm1* help() const { return windows_ ? &windows_->form1 : nullptr; }
    TForm2* unitTable() const { return windows_ ? &windows_->form2 : nullptr; }
    Calculator& calc() const { return windows_->computer_kov.calculator(); }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.fileName()));
        file.write(bytes);
    }
    // A file of the state folder ("orvanta/history", "orvanta/window.ini").
    QString stateFile(const QString& name) const {
        return dir.filePath(QStringLiteral("state/orvanta/") + name);
    }
    QByteArray readFile(const QString& name) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The value of `key` in the settings file's "Setup" section, as plain text.
    QString savedSetup(const QString& key) const {
        bool inSetup = false;
        for (const QByteArray& raw : readFile(QStringLiteral("Numbrel.ini")).split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QLatin1Char('[')))
                inSetup = line == QLatin1String("[Setup]");
            else if (inSetup && line.startsWith(key + QLatin1Char('=')))
                return line.mid(key.size() + 1);
        }
        return {};
    }

    PictureBox* key(const char* name) const { return window()->findChild<PictureBox*>(name); }
    void click(const char* name, Qt::MouseButton button = Qt::LeftButton) const {
        PictureBox* box = key(name);
        QVERIFY2(box, name);
        QTest::mouseClick(box, button);
    }
    void clicks(const QStringList& names) const {
        for (const QString& name : names) click(qPrintable(name));
    }
    // Digit keys, one click per character.
    void type(const char* digits) const {
        for (const char* d = digits; *d; ++d) click(QByteArray("k").append(*d).constData());
    }

    LcdWidget* lcd() const { return window()->findChild<LcdWidget*>("screen_font"); }
    // The LCD's lit cells, left to right.
    QString cells() const {
        QString text;
        for (int k = LcdWidget::kCells - 1; k >= 0; --k)
            if (!lcd()->cellText(k).isNull()) text += lcd()->cellText(k);
        return text;
    }
    QString formulaLine() const { return window()->findChild<QLineEdit*>("show_gs")->text(); }
    bool lampShown(const char* name) const {
        return !window()->findChild<QWidget*>(name)->isHidden();
    }

    QTemporaryDir dir;

private:
    std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace orv::testing
