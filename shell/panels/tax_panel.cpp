#include "shell/panels/tax_panel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "engine/calculator.h"
#include "shell/widgets/labeled_edit.h"
#include "shell/widgets/look.h"
#include "shell/widgets/qt_text.h"
#include "tools/income_tax.h"

namespace orv {

namespace {

struct Field {
    const char* name;
    QPoint at;
    const char* label;
    bool output;
};

// In the order of TaxPanel::edits_.
const Field kFields[] = {
    {"LabeledEdit1", {16, 40}, "请输入您的工资金额", false},
    {"LabeledEdit2", {16, 80}, "请输入个人所得税基数", false},
    {"LabeledEdit5", {16, 120}, "其它可扣项目(如社保等)", false},
    {"LabeledEdit3", {248, 40}, "您的税后工资", true},
    {"LabeledEdit4", {248, 112}, "您所交纳的税额", true},
};

std::string fieldText(const LabeledEdit* edit) {
    return edit->text().toStdString();
}

}  // namespace

TaxPanel::TaxPanel(Calculator& calc, QWidget* parent) : QFrame(parent), calc_(calc) {
    setObjectName(QStringLiteral("grsds_panel"));
    setAccessibleName(QStringLiteral("个人所得税计算"));
    resize(417, 177);
    setAutoFillBackground(true);
    setFont(songFont(11));

    auto* group = new QGroupBox(QStringLiteral("个人所得税计算"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(8, 8, 401, 153);
    group->setFont(songFont(12));
    // The caption in red, the labels inside in black.
    group->setStyleSheet(QStringLiteral("QGroupBox { color: #FF0000; }"));
    buildFields(group);
    buildButtons(group);
    hide();
}

void TaxPanel::buildFields(QGroupBox* group) {
    for (size_t i = 0; i < std::size(kFields); ++i) {
        const Field& field = kFields[i];
        auto* edit = new LabeledEdit(QLatin1String(field.name), QString::fromUtf8(field.label),
                                     QRect(field.at, QSize(121, 20)), group);
        edit->setFont(songFont(12));
        edit->label()->setFont(songFont(12));
        edit->label()->setStyleSheet(QStringLiteral("color: #000000;"));
        edit->placeLabel();
        edit->setReadOnly(field.output);
        edits_[i] = edit;
    }
    base()->setText(qText(kDefaultTaxBase));
    connect(base(), &QLineEdit::textChanged, this,
            [this](const QString& text) { calc_.setTaxBase(text.toStdString()); });
    connect(deductions(), &QLineEdit::textChanged, this,
            [this](const QString& text) { calc_.setTaxDeductions(text.toStdString()); });
    for (LabeledEdit* input : {salary(), base(), deductions()})
        connect(input, &QLineEdit::returnPressed, this, &TaxPanel::computeClicked);
}

void TaxPanel::buildButtons(QGroupBox* group) {
    const std::tuple<const char*, int, QString, void (TaxPanel::*)()> buttons[] = {
        {"BitBtn1", 40, QStringLiteral("计  算"), &TaxPanel::computeClicked},
        {"BitBtn2", 112, QStringLiteral("关  闭"), &TaxPanel::closeClicked},
    };
    for (const auto& [name, top, text, handler] : buttons) {
        auto* button = new QPushButton(text, group);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(text);
        button->setFont(songFont(12));
        button->setGeometry(152, top, 75, 25);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
    }
}

void TaxPanel::open() {
    move(kShownAt);
    show();
    raise();
    salary()->setFocus(Qt::OtherFocusReason);
}

void TaxPanel::computeClicked() {
    const IncomeTaxTexts texts =
        calc_.computeIncomeTax(fieldText(salary()), fieldText(base()), fieldText(deductions()));
    payAfterTax()->setText(qText(texts.payAfterTax));
    tax()->setText(qText(texts.tax));
}

void TaxPanel::closeClicked() {
    hide();
    emit closedByButton();
}

}  // namespace orv
