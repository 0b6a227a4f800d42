#pragma once
// The help window: the user manual as read-only text, kept above the
// calculator when shown.
#include <QWidget>

class QPlainTextEdit;

namespace orv {

// The manual's text.
QString helpText();

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The text box with the manual in it.
    QPlainTextEdit* memo();

protected:
    // Esc closes the window, as its close button does.
    void keyPressEvent(QKeyEvent* event) override;
    // Opens inside the screen, smaller than its design size where the
    // screen is smaller.
    void showEvent(QShowEvent* event) override;

private:
    void alignKeyboardTable();

    QPlainTextEdit* memo1_;
};

}  // namespace orv
