#pragma once
// The formula panel over the key area: a formula typed or pasted into
// input_gs is cleaned up and computed by the core, in one go or one
// rewriting step per click, and a number it ends in goes to the display.
// The panel's texts live in the calculator's state (panelInput, panelOutput,
// panelFormula, panelStepMode); the fields and the state change together.
#include <QFrame>

class QCheckBox;
class QToolButton;

namespace orv {

class Calculator;
class LabeledEdit;

class FormulaPanel : public QFrame {
    Q_OBJECT
public:
    FormulaPanel(Calculator& calc, QWidget* parent);

    static constexpr QPoint kShownAt{8, 138};

    // Opening (the caller switches key preview off first): shows the panel,
    // pastes `clipboard` over the input field's selection, then focuses the
    // field with its whole text selected.
    void open(const QString& clipboard);
    // "关 闭".
    void closeClicked();
    // "计 算", and Enter in the input field.
    void computeFormulaPanel();

    LabeledEdit* input() const { return inputGs_; }
    LabeledEdit* output() const { return outGs_; }
    QCheckBox* stepBox() const { return setpGs_; }

signals:
    // The close button hid the panel.
    void closedByButton();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildHelpLabels();
    void inputChanged(const QString& text);
    void stepModeClicked(bool checked);
    void resultChanged(const QString& text);

    Calculator& calc_;
    LabeledEdit* inputGs_ = nullptr;
    LabeledEdit* outGs_ = nullptr;
    QCheckBox* setpGs_ = nullptr;
    QToolButton* compute_ = nullptr;
    QToolButton* close_ = nullptr;
    bool computing_ = false;
    // The input field's selection when it last lost the focus: an edit
    // field keeps it while unfocused, so the next opening pastes over it.
    int keptSelectionStart_ = -1;
    int keptSelectionLength_ = 0;
};

// A clipboard text as one line for the input field: line breaks and tabs
// become spaces, which the clean-up removes.
QString oneLine(QString text);

}  // namespace orv
