// The desktop calculator: the main window, then the help window, then the
// message loop until the main window closes.
#include <QApplication>

#include "shell/computer_kov.h"
#include "shell/help_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvanta"));
    // Hiding to the notification area closes no window; only the main
    // window's close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    orv::Tcomputer_kov computer_kov;
    orv::TForm1 form1;
    computer_kov.setHelpWindow(&form1);
    QObject::connect(&computer_kov, &orv::Tcomputer_kov::closed, &app, &QApplication::quit);

    computer_kov.show();
    return app.exec();
}
