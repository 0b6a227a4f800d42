#pragma once
// The help window: the user manual as read-only text, kept above the
// calculator when shown.
#include <QWidget>

class QPlainTextEdit;

namespace orv {

// The manual's text.
QString helpText();

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QPlainTextEdit* memo() const { return memo1_; }

private:
    void alignKeyboardTable();

    QPlainTextEdit* memo1_;
};

}  // namespace orv
