#include "shell/help/help_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "shell/widgets/look.h"

namespace orv {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), memo1_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setGeometry(203, 143, 696, 568);

    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setReadOnly(true);
    memo1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1_->setPlainText(helpText());
    memo1_->setFont(songFont(16));
    alignKeyboardTable();
    // Read-only text shows no blinking caret; the keys still scroll it.
    memo1_->setCursorWidth(0);
    QPalette palette = memo1_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    memo1_->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo1_);
}

// The keyboard table's columns are parted by a tab: one tab stop just past
// the widest key lines the descriptions up in any font.
void HelpWindow::alignKeyboardTable() {
    const QFontMetrics metrics(memo1_->font());
    int widest = 0;
    for (const QString& line : helpText().split(QLatin1Char('\n'))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0) widest = std::max(widest, metrics.horizontalAdvance(line.left(tab)));
    }
    memo1_->setTabStopDistance(widest + metrics.horizontalAdvance(QStringLiteral("  ")));
}

}  // namespace orv
