#include "shell/help_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orv {

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window), memo1_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setGeometry(203, 143, 696, 568);

    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setReadOnly(true);
    memo1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1_->setPlainText(helpText());
    QFont font(QStringLiteral("SimSun"));
    font.setPixelSize(16);
    memo1_->setFont(font);
    QPalette palette = memo1_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    memo1_->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo1_);
}

}  // namespace orv
