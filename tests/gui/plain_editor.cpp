// A plain Qt text editor for the end-to-end tests and the typing benchmark:
// a program of another process that the calculator types into. Every change
// of its text is written to the file named on the command line at once, so a
// test sees each character the moment it arrives.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QPlainTextEdit editor;
    editor.setWindowTitle(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("editor"));
    editor.resize(300, 120);
    QObject::connect(&editor, &QPlainTextEdit::textChanged, [&] {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(editor.toPlainText().toUtf8());
    });
    editor.show();
    return app.exec();
}
