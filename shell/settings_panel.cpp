#include "shell/settings_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "engine/calculator.h"
#include "number/number_text.h"
#include "settings/setup_keys.h"
#include "shell/qt_text.h"
#include "shell/song_font.h"
#include "shell/widgets/up_down.h"

namespace orv {

namespace {

const QColor kMoneyGreen(192, 220, 192);
const QColor kMaroon(128, 0, 0);
const QColor kRed(255, 0, 0);

// Texts in black whatever the box around them shows its title in.
void useBlackText(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget->setPalette(palette);
}

// A press on a control is the control's own: it neither drags nor closes
// the panel beneath.
void keepMouseToItself(QWidget* widget) {
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

int precisionPosition(const std::string& text) {
    const auto value = parseNumber(text);
    if (!value || *value < setup::kPrecisionMin || *value > setup::kPrecisionMax)
        return setup::kPrecisionMin;
    return static_cast<int>(*value);
}

}  // namespace

SettingsPanel::SettingsPanel(Calculator& calc, QWidget* parent) : QWidget(parent), calc_(calc) {
    setObjectName(QStringLiteral("Panel1"));
    setAccessibleName(QStringLiteral("参数设置"));
    setGeometry(kLeft, kTop, kWidth, kHeight);
    setCursor(Qt::SizeAllCursor);
    setFont(songFont(12));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kMoneyGreen);
    palette.setColor(QPalette::Button, kMoneyGreen);
    setPalette(palette);
    useBlackText(this);

    button1_ = new QPushButton(QStringLiteral("确 定"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setAccessibleName(QStringLiteral("确定"));
    button1_->setGeometry(136, 338, 73, 22);
    connect(button1_, &QPushButton::clicked, this, &SettingsPanel::Button1Click);

    QGroupBox* box2 = addGroupBox(this, "GroupBox2", QRect(8, 8, 321, 327), "参数设置", kMaroon);
    buildDisplayGroup(addGroupBox(box2, "GroupBox4", QRect(8, 19, 305, 70), "显示设置", kRed));
    buildOutputGroup(addGroupBox(box2, "GroupBox3", QRect(8, 91, 305, 62),
                                 "数据自动输出下层软件窗口设置", kRed));
    buildGrabGroup(
        addGroupBox(box2, "GroupBox5", QRect(8, 155, 305, 62), "抓取公式数据设置", kRed));
    buildOutputTypeGroup(addGroupBox(box2, "GroupBox8", QRect(8, 219, 305, 38),
                                     "采用何种方式输出数据到下层软件窗口?", kRed));
    buildOtherGroup();

    // The option that has the keyboard's focus is framed: the panel's green
    // hides the style's own faint mark.
    setStyleSheet(QStringLiteral(
        "QCheckBox, QRadioButton { border: 1px solid transparent; }"
        " QCheckBox:focus, QRadioButton:focus { border: 1px dashed rgb(0, 90, 255); }"));
    for (QWidget* child : findChildren<QWidget*>()) {
        keepMouseToItself(child);
        // The controls show the usual arrow; only the background drags.
        child->setCursor(Qt::ArrowCursor);
    }
    hide();
}

QGroupBox* SettingsPanel::addGroupBox(QWidget* parent, const char* name, QRect geometry,
                                      const char* title, QColor titleColor) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    box->setObjectName(QLatin1String(name));
    // Each group is read by its own caption, not by the panel's.
    box->setAccessibleName(QString::fromUtf8(title));
    box->setGeometry(geometry);
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, titleColor);
    palette.setColor(QPalette::Text, titleColor);
    box->setPalette(palette);
    return box;
}

QCheckBox* SettingsPanel::addCheckBox(QWidget* parent, int number, QPoint at, const char* text) {
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(QStringLiteral("CheckBox%1").arg(number));
    useBlackText(box);
    box->move(at);
    box->resize(box->sizeHint());
    checkBoxes_.insert(number, box);
    if (number == 2) {
        connect(box, &QCheckBox::clicked, this, &SettingsPanel::CheckBox2Clicked);
    } else {
        connect(box, &QCheckBox::clicked, this,
                [this, number](bool checked) { calc_.CheckBoxClick(number, checked); });
    }
    return box;
}

QRadioButton* SettingsPanel::addRadioButton(QWidget* parent, int number, QPoint at,
                                            const char* text) {
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(QStringLiteral("RadioButton%1").arg(number));
    useBlackText(button);
    button->move(at);
    button->resize(button->sizeHint());
    radioButtons_.insert(number, button);
    connect(button, &QRadioButton::clicked, this, [this, number](bool checked) {
        if (checked) calc_.RadioButtonClick(number);
    });
    return button;
}

void SettingsPanel::buildDisplayGroup(QGroupBox* group) {
    auto* label = new QLabel(QStringLiteral("小数位精度设置"), group);
    label->setObjectName(QStringLiteral("Label15"));
    useBlackText(label);
    label->move(8, 20);
    label->resize(label->sizeHint());

    edit1_ = new QLineEdit(QStringLiteral("-1"), group);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    useBlackText(edit1_);
    edit1_->setAccessibleName(label->text());
    edit1_->setGeometry(151, 17, 25, 21);
    edit1_->setReadOnly(true);
    edit1_->setAlignment(Qt::AlignCenter);
    edit1_->setTextMargins(0, 0, 0, 0);
    // Its menu has no items: a right press shows nothing.
    edit1_->setContextMenuPolicy(Qt::PreventContextMenu);
    label->setBuddy(edit1_);
    connect(edit1_, &QLineEdit::textChanged, this, &SettingsPanel::Edit1Change);

    upDown1_ = new UpDown(setup::kPrecisionMin, setup::kPrecisionMax, group);
    upDown1_->setObjectName(QStringLiteral("UpDown1"));
    upDown1_->setAccessibleName(label->text());
    upDown1_->upButton()->setAccessibleName(QStringLiteral("增加小数位"));
    upDown1_->downButton()->setAccessibleName(QStringLiteral("减少小数位"));
    upDown1_->setGeometry(176, 15, 18, 27);
    connect(upDown1_, &UpDown::changing, this, &SettingsPanel::UpDown1Changing);

    addCheckBox(group, 1, {8, 45}, "显示千位分隔符");
    addCheckBox(group, 2, {152, 45}, "窗口总在最前面")->setChecked(true);
}

void SettingsPanel::buildOutputGroup(QGroupBox* group) {
    addCheckBox(group, 3, {8, 17}, "连同公式一起输出");
    addCheckBox(group, 4, {8, 37}, "输出时末尾加空格");
    addCheckBox(group, 5, {152, 17}, "输出后自动换行");
    addCheckBox(group, 6, {152, 37}, "复制到系统剪贴板");
}

void SettingsPanel::buildGrabGroup(QGroupBox* group) {
    addRadioButton(group, 1, {8, 19}, "离散数据自动求和")->setChecked(true);
    addRadioButton(group, 2, {8, 38}, "离散数据自动求差");
    addRadioButton(group, 3, {152, 18}, "离散数据自动求积");
    addRadioButton(group, 4, {152, 38}, "离散数据自动求商");
}

void SettingsPanel::buildOutputTypeGroup(QGroupBox* group) {
    addRadioButton(group, 5, {8, 19}, "按字符方式输出")->setChecked(true);
    addRadioButton(group, 7, {152, 18}, "整体输出");
}

void SettingsPanel::buildOtherGroup() {
    QGroupBox* group = addGroupBox(this, "GroupBox6", QRect(16, 267, 305, 60), "其它设置", kRed);
    addCheckBox(group, 7, {8, 16}, "计算结果复制到剪贴板");
    addCheckBox(group, 8, {8, 36}, "搜索下层软件窗口时忽略置顶的软件窗口");
}

void SettingsPanel::showSettings(bool stayOnTop) {
    const CalcSettings& s = calc_.settings();
    const std::pair<int, bool> boxes[] = {
        {1, s.separators}, {2, stayOnTop},    {3, s.withFormula}, {4, s.endWithSpace},
        {5, s.pressEnter}, {6, s.copyOutput}, {7, s.copyShown},   {8, s.ignoreTopmost}};
    for (const auto& [number, checked] : boxes) {
        const QSignalBlocker quiet(checkBoxes_.value(number));
        checkBoxes_.value(number)->setChecked(checked);
    }
    for (int number : {captureModeNumber(s.captureMode), s.outputType == 2 ? 7 : 5}) {
        if (QRadioButton* button = radioButtons_.value(number)) {
            const QSignalBlocker quiet(button);
            button->setChecked(true);
        }
    }
    const QSignalBlocker quiet(edit1_);
    edit1_->setText(qText(s.precision));
    // The spinner starts where the field is, so its first step goes on from there.
    upDown1_->setPosition(precisionPosition(s.precision));
}

void SettingsPanel::open() {
    move(kLeft, kTop);
    show();
    raise();
    // Tab goes on through the options from the first; the keys of the key
    // map still reach the calculator.
    upDown1_->setFocus(Qt::OtherFocusReason);
}

// The field shows the position the step leads to, the number the user
// asked for.
void SettingsPanel::UpDown1Changing(int position) {
    edit1_->setText(QString::number(position));
}

void SettingsPanel::Edit1Change(const QString& text) {
    calc_.Edit1Change(text.toStdString());
}

void SettingsPanel::Button1Click() {
    hide();
}

void SettingsPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        hide();
    } else if (event->button() == Qt::LeftButton) {
        panelDragging_ = true;
        panelDragStartX_ = event->position().toPoint().x();
        panelDragStartY_ = event->position().toPoint().y();
    }
    event->accept();
}

void SettingsPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!panelDragging_) return;
    const QPoint at = event->position().toPoint();
    move(x() + at.x() - panelDragStartX_, y() + at.y() - panelDragStartY_);
}

void SettingsPanel::mouseReleaseEvent(QMouseEvent* event) {
    panelDragging_ = false;
    event->accept();
}

}  // namespace orv
