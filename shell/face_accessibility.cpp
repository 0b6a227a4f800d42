#include "shell/face_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <array>

#include "engine/calculator.h"
#include "shell/computer_kov.h"
#include "shell/face_layout.h"
#include "shell/picture_box.h"

namespace orv {

namespace {

// The display's value, kept with the widget for its accessible interface.
constexpr const char* kReadingValue = "readingValue";
// The control that announces each new reading of the display.
constexpr const char* kAnnouncerName = "display_announcer";

struct SpokenLabel {
    std::string_view control;
    const char* spoken;
};

// Labels that are pictures or symbols are given as words; the Latin function
// and logic labels are said as they are written.
constexpr SpokenLabel kSpokenLabels[] = {
    {"k0", "0"},        {"k1", "1"},           {"k2", "2"},           {"k3", "3"},
    {"k4", "4"},        {"k5", "5"},           {"k6", "6"},           {"k7", "7"},
    {"k8", "8"},        {"k9", "9"},           {"ka", "A"},           {"kb", "B"},
    {"kc", "C"},        {"kd", "D"},           {"ke", "E"},           {"kf", "F"},
    {"kp", "小数点"},   {"kzf", "正负号"},     {"kadd", "加"},        {"ksub", "减"},
    {"ksum", "乘"},     {"kdiv", "除"},        {"kdy", "等于"},       {"kmod", "Mod"},
    {"kand", "And"},    {"kor", "Or"},         {"kxor", "Xor"},       {"knot", "Not"},
    {"kint", "Int"},    {"k_shl", "左移"},     {"k_shr", "右移"},     {"mdiv", "存储除"},
    {"msum", "存储乘"}, {"msub", "存储减"},    {"madd", "存储加"},    {"mc", "存储清除"},
    {"mr", "存储调用"}, {"ms", "存储"},        {"voice", "语音开关"}, {"tg", "退格"},
    {"ce", "清除"},     {"c", "归零"},         {"ksin", "sin"},       {"kcos", "cos"},
    {"ktan", "tan"},    {"kcot", "cot"},       {"ksec", "sec"},       {"kcsc", "csc"},
    {"ksinh", "sinh"},  {"kcosh", "cosh"},     {"ktanh", "tanh"},     {"kcoth", "coth"},
    {"ksech", "sech"},  {"kcsch", "csch"},     {"kpf", "平方"},       {"klf", "立方"},
    {"kycf", "n次方"},  {"pi", "圆周率"},      {"klog", "log"},       {"kds", "倒数"},
    {"kjc", "阶乘"},    {"jd_hd", "角度弧度"}, {"kdwhs", "单位换算"},
};

// In the order of orv::Lamp.
constexpr const char* kLampWords[] = {"语音", "存储", "溢出", "角度", "弧度",
                                      "加",   "减",   "乘",   "除"};
static_assert(std::size(kLampWords) == static_cast<size_t>(Lamp::Count));

// Read in the order the lamps sit along the display, left to right.
constexpr Lamp kLampReadingOrder[] = {Lamp::SoundOn, Lamp::MemOn,   Lamp::ErrorOn,
                                      Lamp::AngleJd, Lamp::AngleHd, Lamp::AddOn,
                                      Lamp::SubOn,   Lamp::SumOn,   Lamp::DivOn};

// In the order of orv::Radix, with a point inside each base's click area of
// the dial (the dial's own pixels).
struct DialChoicePlace {
    const char* name;
    QPoint clickAt;
};
constexpr DialChoicePlace kDialChoices[] = {
    {"十六进制", {9, 45}}, {"十进制", {35, 9}}, {"八进制", {75, 15}}, {"二进制", {87, 52}}};

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A click of the left button on a picture control, as the mouse gives it.
void clickPicture(PictureBox* box, QPoint at) {
    emit box->mousePressed(Qt::LeftButton, at);
    emit box->mouseReleased(Qt::LeftButton, at);
    emit box->clicked();
}

// A right-button click on a picture control.
void rightClickPicture(PictureBox* box, QPoint at) {
    emit box->mousePressed(Qt::RightButton, at);
    emit box->mouseReleased(Qt::RightButton, at);
}

// A pictured key, the grab hand or the minimise button: a push button whose
// press action is a left click. A key with a right-button function offers
// it as a second action, named for what it does.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureBox* box)
        : QAccessibleWidget(box, QAccessible::Button) {
        const std::string_view does = rightButtonFunction(box->objectName().toStdString());
        rightAction_ = fromUtf8(does);
    }

    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (!rightAction_.isEmpty()) names << rightAction_;
        return names + QAccessibleWidget::actionNames();
    }
    QString localizedActionDescription(const QString& action) const override {
        if (!rightAction_.isEmpty() && action == rightAction_)
            return QStringLiteral("右键: ") + rightAction_;
        return QAccessibleWidget::localizedActionDescription(action);
    }
    void doAction(const QString& action) override {
        auto* box = static_cast<PictureBox*>(widget());
        if (action == pressAction() && box->isEnabled())
            clickPicture(box, box->rect().center());
        else if (!rightAction_.isEmpty() && action == rightAction_ && box->isEnabled())
            rightClickPicture(box, box->rect().center());
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QString rightAction_;
};

// A text that is read, never edited (the display and the formula line):
// no editable state, no editing interface, its words through the text
// interface and as its value.
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    virtual QString shownText() const = 0;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? shownText() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = shownText();
        if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
        return all.mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// The display: a status element whose value is the number alone (or the
// error text); the lit lamps are its description.
class DisplayAccessible : public ReadOnlyTextAccessible {
public:
    explicit DisplayAccessible(QWidget* display)
        : ReadOnlyTextAccessible(display, QAccessible::StatusBar) {}
    QString shownText() const override { return widget()->property(kReadingValue).toString(); }
};

// The formula line: read-only text, its contents the line.
class FormulaLineAccessible : public ReadOnlyTextAccessible {
public:
    explicit FormulaLineAccessible(QLineEdit* line)
        : ReadOnlyTextAccessible(line, QAccessible::StaticText) {}
    QString shownText() const override { return static_cast<QLineEdit*>(widget())->text(); }
};

// Speaks each new reading of the display: a notification whose name is the
// reading, shown anew for each one, which screen readers say whatever has
// the focus.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
};

class DialAccessible;

// One base of the radix dial: a radio button that is checked while it is
// the calculator's base; pressing it turns the dial to it.
class DialChoiceAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    DialChoiceAccessible(DialAccessible* dial, int radix) : dial_(dial), radix_(radix) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? radixChoiceName(radix_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override;

private:
    DialAccessible* dial_;
    int radix_;
};

// The radix dial: a group of four choices, its value the base in use.
class DialAccessible : public QAccessibleWidget {
public:
    explicit DialAccessible(PictureBox* dial, Tcomputer_kov* face)
        : QAccessibleWidget(dial, QAccessible::Grouping), face_(face) {}
    // The choices live in Qt's cache of interfaces, which may already have
    // deleted them when the program ends: they are looked up by id.
    ~DialAccessible() override {
        for (QAccessible::Id id : choiceIds_)
            if (id && QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(choiceIds_.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        QAccessible::Id& id = choiceIds_[static_cast<size_t>(index)];
        if (QAccessibleInterface* known = id ? QAccessible::accessibleInterface(id) : nullptr)
            return known;
        auto* choice = new DialChoiceAccessible(const_cast<DialAccessible*>(this), index);
        id = QAccessible::registerAccessibleInterface(choice);
        return choice;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (choiceIds_[static_cast<size_t>(i)] &&
                QAccessible::accessibleInterface(choiceIds_[static_cast<size_t>(i)]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return radixChoiceName(currentRadix());
        return QAccessibleWidget::text(t);
    }

    int currentRadix() const {
        return face_ ? static_cast<int>(face_->calculator().state().radixMode) : -1;
    }
    void choose(int radix) {
        clickPicture(static_cast<PictureBox*>(widget()), kDialChoices[radix].clickAt);
    }
    QRect choiceRect(int radix) const {
        // A square around the choice's click point, in screen coordinates.
        const QPoint at = widget()->mapToGlobal(kDialChoices[radix].clickAt);
        return QRect(at - QPoint(8, 8), QSize(17, 17));
    }

private:
    QPointer<Tcomputer_kov> face_;
    mutable std::array<QAccessible::Id, 4> choiceIds_{};
};

bool DialChoiceAccessible::isValid() const {
    return dial_->isValid();
}
QWindow* DialChoiceAccessible::window() const {
    return dial_->window();
}
QAccessibleInterface* DialChoiceAccessible::parent() const {
    return dial_;
}
QRect DialChoiceAccessible::rect() const {
    return dial_->choiceRect(radix_);
}
QAccessible::State DialChoiceAccessible::state() const {
    QAccessible::State state;
    state.checkable = true;
    state.checked = dial_->currentRadix() == radix_;
    state.invisible = dial_->state().invisible;
    return state;
}
void DialChoiceAccessible::doAction(const QString& action) {
    if (action == pressAction()) dial_->choose(radix_);
}

bool isPictureButton(const QString& name) {
    return findFaceKey(name.toStdString()) || name == QLatin1String("input_hand") ||
           name == QLatin1String("Image7");
}

QAccessibleInterface* faceAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("orv::LcdWidget"))
        return new DisplayAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("QLineEdit") && object->objectName() == QLatin1String("show_gs"))
        return new FormulaLineAccessible(static_cast<QLineEdit*>(object));
    // A hidden table is one object without cells; shown, Qt's own table
    // with its cells serves (the grid asks anew at each change).
    if (className == QLatin1String("orv::ConstantsGrid") &&
        static_cast<QWidget*>(object)->isHidden())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Table);
    if (object->objectName() == QLatin1String(kAnnouncerName) && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<QWidget*>(object));
    if (className != QLatin1String("orv::PictureBox")) return nullptr;
    auto* box = static_cast<PictureBox*>(object);
    if (box->objectName() == QLatin1String("Image5"))
        return new DialAccessible(box, qobject_cast<Tcomputer_kov*>(box->parentWidget()));
    if (isPictureButton(box->objectName())) return new PictureButtonAccessible(box);
    if (box->property("lamp").isValid()) return new QAccessibleWidget(box, QAccessible::StaticText);
    return nullptr;
}

}  // namespace

QString spokenKeyLabel(std::string_view control) {
    for (const SpokenLabel& label : kSpokenLabels)
        if (label.control == control) return QString::fromUtf8(label.spoken);
    return {};
}

QString lampWord(Lamp lamp) {
    return QString::fromUtf8(kLampWords[static_cast<size_t>(lamp)]);
}

QString displayErrorText() {
    return QStringLiteral("错误");
}

DisplayReading displayReading(const std::string& shownText, const std::string& drawnText,
                              const std::string& errorMessage, std::span<const bool> lampsLit) {
    DisplayReading reading;
    // The error is what the face shows, whatever number was kept: the error
    // mark in the cells, or a message under them.
    reading.error = drawnText == kErrorText || !errorMessage.empty();
    reading.value = !reading.error          ? fromUtf8(shownText)
                    : !errorMessage.empty() ? fromUtf8(errorMessage)
                                            : displayErrorText();
    QStringList words;
    for (Lamp lamp : kLampReadingOrder) {
        const auto i = static_cast<size_t>(lamp);
        if (i < lampsLit.size() && lampsLit[i]) words << lampWord(lamp);
    }
    reading.lamps = words.join(QLatin1Char(' '));
    return reading;
}

void announceDisplayReading(QWidget* display, const DisplayReading& before,
                            const DisplayReading& now) {
    display->setProperty(kReadingValue, now.value);
    // Qt tells a screen reader of a changed description by itself.
    if (display->accessibleDescription() != now.lamps) display->setAccessibleDescription(now.lamps);
    if (before.value == now.value || !QAccessible::isActive()) return;
    QAccessibleTextUpdateEvent text(display, 0, before.value, now.value);
    QAccessible::updateAccessibility(&text);
    QAccessibleValueChangeEvent value(display, now.value);
    QAccessible::updateAccessibility(&value);
    if (auto* announcer = display->parentWidget()->findChild<QWidget*>(
            QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly)) {
        announcer->setAccessibleName(now.value);
        QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

QString radixChoiceName(int radix) {
    if (radix < 0 || radix >= static_cast<int>(std::size(kDialChoices))) return {};
    return QString::fromUtf8(kDialChoices[radix].name);
}

QPoint dialChoicePoint(int radix) {
    if (radix < 0 || radix >= static_cast<int>(std::size(kDialChoices))) return {};
    return kDialChoices[radix].clickAt;
}

void installFaceAccessibility() {
    static const bool installed = (QAccessible::installFactory(faceAccessibleFactory), true);
    (void)installed;
}

void describeFace(Tcomputer_kov& face) {
    installFaceAccessibility();
    for (const FaceKey& key : faceKeys()) {
        auto* box = face.findChild<PictureBox*>(fromUtf8(key.name), Qt::FindDirectChildrenOnly);
        if (!box) continue;
        box->setAccessibleName(spokenKeyLabel(key.name));
        // The hint names the right button's function where a key has one.
        box->setAccessibleDescription(box->toolTip());
    }
    for (size_t i = 0; i < static_cast<size_t>(Lamp::Count); ++i) {
        const Lamp lamp = static_cast<Lamp>(i);
        if (PictureBox* box = face.lampControl(lamp)) {
            box->setProperty("lamp", true);
            box->setAccessibleName(lampWord(lamp));
        }
    }
    if (auto* hand = face.findChild<PictureBox*>(QStringLiteral("input_hand"))) {
        hand->setAccessibleName(QStringLiteral("抓取"));
        hand->setAccessibleDescription(hand->toolTip());
    }
    if (auto* minimise = face.findChild<PictureBox*>(QStringLiteral("Image7")))
        minimise->setAccessibleName(minimise->toolTip());
    if (auto* dial = face.findChild<PictureBox*>(QStringLiteral("Image5")))
        dial->setAccessibleName(dial->toolTip());
    if (auto* formula = face.findChild<QLineEdit*>(QStringLiteral("show_gs")))
        formula->setAccessibleName(QStringLiteral("公式"));
    if (auto* display = face.findChild<QWidget*>(QStringLiteral("screen_font"))) {
        display->setAccessibleName(QStringLiteral("显示屏"));
        // Over the display, so a reader that looks finds it there; it
        // neither paints nor takes the mouse.
        auto* announcer = new QWidget(&face);
        announcer->setObjectName(QLatin1String(kAnnouncerName));
        announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
        announcer->setGeometry(display->geometry());
        announcer->setAccessibleName(display->property(kReadingValue).toString());
        announcer->show();
    }
}

}  // namespace orv
