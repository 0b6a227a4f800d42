#include "shell/widgets/labeled_edit.h"

#include <QLabel>

namespace orv {

namespace {

// The gap between a label and its field.
constexpr int kLabelSpacing = 3;

}  // namespace

QString spokenName(QString label) {
    label = label.trimmed();
    while (label.endsWith(QLatin1Char(':')) || label.endsWith(QChar(0xFF1A))) label.chop(1);
    return label;
}

LabeledEdit::LabeledEdit(const QString& name, const QString& label, const QRect& geometry,
                         QWidget* parent)
    : QLineEdit(parent), label_(new QLabel(label, parent)) {
    setObjectName(name);
    label_->setObjectName(name + QStringLiteral("_label"));
    label_->setBuddy(this);
    setAccessibleName(spokenName(label));
    setGeometry(geometry);
    placeLabel();
}

void LabeledEdit::placeLabel() {
    label_->adjustSize();
    label_->move(x(), y() - label_->height() - kLabelSpacing);
}

}  // namespace orv
