// The desktop calculator: the main window, then the help window and the
// unit-conversion window, then the message loop until the main window closes.
#include <QApplication>

#include "shell/computer_kov.h"
#include "shell/help_window.h"
#include "shell/start_without_display.h"
#include "shell/widgets/unit_table_window.h"

int main(int argc, char** argv) {
    if (const auto exitCode = orv::answerBeforeTheWindow(argc, argv)) return *exitCode;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvanta"));
    // Hiding to the notification area closes no window; only the main
    // window's close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    orv::Tcomputer_kov computer_kov;
    orv::TForm1 form1;
    computer_kov.setHelpWindow(&form1);
    // Shown by its own creation; the main window's first show closes it.
    orv::TForm2 form2(computer_kov.calculator().units(), computer_kov.calculator().state(),
                      &computer_kov);
    computer_kov.setUnitTableWindow(&form2);
    QObject::connect(&computer_kov, &orv::Tcomputer_kov::closed, &app, &QApplication::quit);

    computer_kov.show();
    return app.exec();
}
