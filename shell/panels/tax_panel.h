#pragma once
// The income-tax panel over the face: salary, tax-free base and other
// deductions in, pay after tax and tax out. The base and the deductions are
// stored on every change; the calculator's own number is never touched.
#include <QFrame>

class QGroupBox;
class QPushButton;

namespace orv {

class Calculator;
class LabeledEdit;

class TaxPanel : public QFrame {
    Q_OBJECT
public:
    // The calculator stores the base and the deductions and computes.
    TaxPanel(Calculator& calc, QWidget* parent);

    static constexpr QPoint kShownAt{8, 150};

    // Opening (the caller switches key preview off first): shows the panel
    // and puts the focus in the salary field.
    void open();
    // "计  算" and "关  闭".
    void computeClicked();
    void closeClicked();

    LabeledEdit* salary() const { return edits_[0]; }
    LabeledEdit* base() const { return edits_[1]; }
    LabeledEdit* deductions() const { return edits_[2]; }
    LabeledEdit* payAfterTax() const { return edits_[3]; }
    LabeledEdit* tax() const { return edits_[4]; }

signals:
    void closedByButton();

private:
    void buildFields(QGroupBox* group);
    void buildButtons(QGroupBox* group);

    Calculator& calc_;
    LabeledEdit* edits_[5] = {};
};

}  // namespace orv
