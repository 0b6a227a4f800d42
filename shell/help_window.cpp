#include "shell/help_window.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/screen_fit.h"
#include "shell/song_font.h"

namespace orv {

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window), memo1_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setGeometry(203, 143, 696, 568);

    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setReadOnly(true);
    memo1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The manual and its Song font are loaded when first needed, not at start.
QPlainTextEdit* TForm1::memo() {
    if (memo1_->document()->isEmpty()) {
        memo1_->setFont(songFont(16));
        memo1_->setPlainText(helpText());
        alignKeyboardTable();
    }
    return memo1_;
}

void TForm1::showEvent(QShowEvent* event) {
    memo();
    if (QScreen* where = screen()) {
        // Room for the frame the window manager adds.
        const QSize room = where->availableGeometry().size() - QSize(8, 34);
        if (width() > room.width() || height() > room.height())
            resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
    keepOnScreen(this);
    QWidget::showEvent(event);
}

// The keyboard table's columns are parted by a tab: one tab stop just past
// the widest key lines the descriptions up in any font.
void TForm1::alignKeyboardTable() {
    const QFontMetrics metrics(memo1_->font());
    int widest = 0;
    for (const QString& line : helpText().split(QLatin1Char('\n'))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0) widest = std::max(widest, metrics.horizontalAdvance(line.left(tab)));
    }
    memo1_->setTabStopDistance(widest + metrics.horizontalAdvance(QStringLiteral("  ")));
}

}  // namespace orv
