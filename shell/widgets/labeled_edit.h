#pragma once
// A single-line field with its label above it, the label naming the field
// for screen readers too.
#include <QLineEdit>

class QLabel;

namespace orv {

class LabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    // `geometry` is the field's; the label sits just above its left edge.
    LabeledEdit(const QString& name, const QString& label, const QRect& geometry, QWidget* parent);

    QLabel* label() const { return label_; }
    // Puts the label above the field again after a change of font.
    void placeLabel();

private:
    QLabel* label_;
};

// The text of a label as a spoken name: without a closing colon.
QString spokenName(QString label);

}  // namespace orv
