// The desktop calculator: the main window, then the help window and the
// unit-conversion window, then the message loop until the main window closes.
#include <QApplication>

#include "shell/program_windows.h"
#include "shell/qt_translations.h"
#include "shell/start_without_display.h"

int main(int argc, char** argv) {
    if (const auto exitCode = orv::answerBeforeTheWindow(argc, argv)) return *exitCode;
    orv::keepWindowsOnX11();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvanta"));
    orv::installQtChineseTranslations(app);
    // Hiding to the notification area closes no window; only the main
    // window's close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    orv::ProgramWindows windows;
    QObject::connect(&windows.computer_kov, &orv::Tcomputer_kov::closed, &app, &QApplication::quit);
    windows.computer_kov.show();
    return app.exec();
}
