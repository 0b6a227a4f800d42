#include "shell/panels/formula_panel.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QToolButton>

#include "engine/calculator.h"
#include "shell/widgets/labeled_edit.h"
#include "shell/widgets/look.h"
#include "shell/widgets/qt_text.h"

namespace orv {

namespace {

using look::kInfoBk;
using look::kMaroon;
using look::kNavy;

struct HelpLabel {
    const char* name;
    QPoint at;
    const char* text;
};

const HelpLabel kHelpLabels[] = {
    {"Label6", {5, 136}, "运算符：加(+)、减(-)、乘(*)、除(/)、左括号（、右括号）、乘方(^)"},
    {"Label7", {5, 152}, "函  数：正弦SIN( )、余弦COS( )、正切TAN( )、余切COT( )"},
    {"Label8", {53, 168}, "正割SEC( )、余割CSC( )、反正弦SINA( )、反余弦COSA( )"},
    {"Label9", {53, 183}, "反正切TANA( )、反余切COTA( )、反正割SECA( )、反余割CSCA( )"},
    {"Label10", {53, 198}, "x次方根SQRT(A，x)去x为开平方、自然对数LN( )、绝对值ABS( )"},
    {"Label11", {53, 215}, "以10为底的常用对数LG( )"},
};

QLabel* addLabel(QWidget* parent, const char* name, QPoint at, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(songFont(12));
    label->adjustSize();
    label->move(at);
    return label;
}

}  // namespace

QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return text;
}

FormulaPanel::FormulaPanel(Calculator& calc, QWidget* parent) : QFrame(parent), calc_(calc) {
    dressAsKeysPanel(this, QStringLiteral("bds_js"), QStringLiteral("表达式（公式）计算"));
    buildControls();
    buildHelpLabels();
    hide();
}

void FormulaPanel::buildControls() {
    addSunkenFrame(this, QStringLiteral("Bevel3"), QFrame::Box, {3, 3, 408, 234});
    // The bottom line of its 9-pixel box.
    addSunkenFrame(this, QStringLiteral("Bevel2"), QFrame::HLine, {4, 119 + 9 - 2, 406, 2});

    addLabel(this, "Label12", {107, 10},
             QStringLiteral("例: 2+(18-10)/7^2+sin(1)+sqrt(sqrt(5),3)*2"));

    for (auto [field, name, label, top] :
         {std::tuple{&inputGs_, "input_gs", QStringLiteral("输入公式:"), 24},
          std::tuple{&outGs_, "out_gs", QStringLiteral("计算结果："), 89}}) {
        *field = new LabeledEdit(QLatin1String(name), label, QRect(8, top, 398, 24), this);
        (*field)->setFont(songFont(16));
        (*field)->label()->setFont(songFont(12));
        (*field)->placeLabel();
        setColour(*field, QPalette::Base, kInfoBk);
    }
    inputGs_->installEventFilter(this);
    connect(inputGs_, &QLineEdit::textChanged, this, &FormulaPanel::inputChanged);
    connect(inputGs_, &QLineEdit::returnPressed, this, &FormulaPanel::computeFormulaPanel);
    connect(outGs_, &QLineEdit::textChanged, this, &FormulaPanel::resultChanged);

    compute_ = addPanelButton(this, "SpeedButton3", {160, 56, 81, 25}, QStringLiteral("计 算"));
    setColour(compute_, QPalette::ButtonText, kMaroon);
    connect(compute_, &QToolButton::clicked, this, &FormulaPanel::computeFormulaPanel);
    close_ = addPanelButton(this, "SpeedButton5", {332, 211, 78, 25}, QStringLiteral("关 闭"));
    connect(close_, &QToolButton::clicked, this, &FormulaPanel::closeClicked);

    setpGs_ = new QCheckBox(QStringLiteral("单步求解"), this);
    setpGs_->setObjectName(QStringLiteral("setp_gs"));
    setpGs_->setAccessibleName(setpGs_->text());
    setpGs_->setFont(songFont(13));
    setColour(setpGs_, QPalette::WindowText, kNavy);
    setColour(setpGs_, QPalette::ButtonText, kNavy);
    // Never narrower than its text; it ends inside the frame.
    const int width = std::max(73, setpGs_->sizeHint().width());
    setpGs_->setGeometry(std::min(336, 410 - width), 52, width,
                         std::max(17, setpGs_->sizeHint().height()));
    setpGs_->setFocusPolicy(Qt::TabFocus);
    connect(setpGs_, &QCheckBox::toggled, this, &FormulaPanel::stepModeClicked);
}

void FormulaPanel::buildHelpLabels() {
    for (const HelpLabel& label : kHelpLabels)
        addLabel(this, label.name, label.at, QString::fromUtf8(label.text));
}

void FormulaPanel::open(const QString& clipboard) {
    move(kShownAt);
    show();
    raise();
    if (keptSelectionStart_ >= 0) inputGs_->setSelection(keptSelectionStart_, keptSelectionLength_);
    inputGs_->insert(oneLine(clipboard));
    inputGs_->setFocus(Qt::OtherFocusReason);
    inputGs_->selectAll();
}

void FormulaPanel::closeClicked() {
    hide();
    emit closedByButton();
}

void FormulaPanel::computeFormulaPanel() {
    // A step may let pending events run while it searches for a bracket: a
    // second click meanwhile does not start a second computation.
    if (computing_) return;
    computing_ = true;
    calc_.computeFormulaPanel();
    const CalcState& state = calc_.state();
    outGs_->setText(qText(state.panelOutput));
    computing_ = false;
}

void FormulaPanel::inputChanged(const QString& text) {
    calc_.setFormulaPanelInput(text.toStdString());
}

void FormulaPanel::stepModeClicked(bool checked) {
    calc_.setFormulaPanelStepMode(checked);
}

void FormulaPanel::resultChanged(const QString& text) {
    calc_.setFormulaPanelResult(text.toStdString());
}

bool FormulaPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inputGs_ && event->type() == QEvent::FocusOut) {
        keptSelectionStart_ = inputGs_->selectionStart();
        keptSelectionLength_ = static_cast<int>(inputGs_->selectedText().size());
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace orv
