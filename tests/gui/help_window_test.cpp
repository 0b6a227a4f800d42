// The help window's text: its keyboard table stands in straight columns and
// the read-only text shows no caret.
#include "shell/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using namespace orv;

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void keyboardTableIsAligned();
    void noCaret();
};

void HelpWindowTest::keyboardTableIsAligned() {
    TForm1 form;
    form.show();
    QTextDocument* document = form.memo()->document();
    QSet<qreal> columns;
    QStringList rows;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const qsizetype tab = block.text().indexOf(QLatin1Char('\t'));
        if (tab < 0) continue;
        document->documentLayout()->blockBoundingRect(block);  // lays the block out
        const QTextLine line = block.layout()->lineAt(0);
        QVERIFY2(line.isValid() && line.textLength() > tab + 1, qPrintable(block.text()));
        const qreal x = line.cursorToX(static_cast<int>(tab + 1));
        columns.insert(x);
        rows << QStringLiteral("%1 at %2").arg(block.text()).arg(x);
    }
    QCOMPARE(rows.size(), 25);
    QVERIFY2(columns.size() == 1, qPrintable(rows.join(QLatin1Char('\n'))));
}

void HelpWindowTest::noCaret() {
    TForm1 form;
    form.show();
    QVERIFY(form.memo()->isReadOnly());
    QCOMPARE(form.memo()->cursorWidth(), 0);
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
