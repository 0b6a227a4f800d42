// Moving and hiding the window: face drag, the small display-only window,
// the display's menu, the notification-area icon and stay-on-top.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

#include "face/face_layout.h"
#include "shell/widgets/picture_box.h"
#include "shell/widgets/qt_text.h"
#include "shell/window/calculator_window.h"
#include "shell/window/window_shape.h"
#include "words/output_form.h"

namespace orv {

namespace {

struct MenuEntry {
    const char* name;
    const char* caption;  // nullptr: a separator
};

// An output form's item: its caption is the form's own (menuCaption).
constexpr const char* kOutputFormItem = "";

const MenuEntry kDisplayMenu[] = {
    {"N1", "帮助"},
    {"N3", "数据自动输入其它窗口"},
    {"N6", nullptr},
    {"N8", kOutputFormItem},
    {"N15", kOutputFormItem},
    {"N4", kOutputFormItem},
    {"N5", kOutputFormItem},
    {"N7", nullptr},
    {"N9", "* 表达式（公式）计算 *"},
    {"N19", "* 个人所得税计算 *"},
    {"N10", nullptr},
    {"N12", "参数设置"},
    {"N16", "设为系统默认计算器"},
    {"N11", nullptr},
    {"N2", "关闭计算器"},
};

// A picture from the 1x set, with its dense twin when the screen is scaled.
QIcon setIcon(const PictureSet& pictures, std::initializer_list<QString> files) {
    QIcon icon;
    for (const QString& file : files) {
        icon.addFile(QStringLiteral(":/pictures/") + file);
        if (pictures.density() > 1) icon.addFile(pictures.folder() + file);
    }
    return icon;
}

QIcon menuPicture(const PictureSet& pictures, int index) {
    return setIcon(pictures, {QStringLiteral("menu%1.png").arg(index)});
}

}  // namespace

void CalculatorWindow::buildMenus() {
    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    // The four forms exclude each other: all four draw the same round mark.
    auto* forms = new QActionGroup(popupMenu1_);
    forms->setExclusive(true);
    for (const MenuEntry& entry : kDisplayMenu) {
        const QString name = QLatin1String(entry.name);
        const std::optional<OutputForm> form = outputFormNamed(entry.name);
        const QString caption = form ? qText(menuCaption(*form)) : QString::fromUtf8(entry.caption);
        QAction* action =
            entry.caption ? popupMenu1_->addAction(caption) : popupMenu1_->addSeparator();
        action->setObjectName(name);
        menuItems_.insert(name, action);
        if (!entry.caption) continue;
        if (form || name == QLatin1String("N3")) {
            action->setCheckable(true);
            if (form) forms->addAction(action);
            connect(action, &QAction::triggered, this, [this, name] {
                calc_.chooseMenuItem(name.toStdString());
                syncDisplayMenu();
            });
        }
    }
    connect(menuItems_.value(QStringLiteral("N1")), &QAction::triggered, this,
            &CalculatorWindow::openHelp);
    connect(menuItems_.value(QStringLiteral("N2")), &QAction::triggered, this, &QWidget::close);
    connect(menuItems_.value(QStringLiteral("N16")), &QAction::triggered, this,
            &CalculatorWindow::offerSystemCalculator);

    trayPopMenu_ = new QMenu(this);
    trayPopMenu_->setObjectName(QStringLiteral("TrayPopMenu"));
    QAction* show = trayPopMenu_->addAction(QStringLiteral("显示计算器"));
    show->setObjectName(QStringLiteral("N20"));
    QAction* close = trayPopMenu_->addAction(QStringLiteral("关闭计算器"));
    close->setObjectName(QStringLiteral("N21"));
    connect(show, &QAction::triggered, this, &CalculatorWindow::showFromTray);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

// The output switch and the output form live in the calculator; the menu
// shows them.
void CalculatorWindow::syncDisplayMenu() {
    const bool on = calc_.state().autoOutputOn;
    QAction* n3 = menuItems_.value(QStringLiteral("N3"));
    n3->setChecked(on);
    n3->setIcon(menuPicture(pictures_, on ? 0 : 1));
    for (OutputForm form : {OutputForm::ArabicDigits, OutputForm::ChineseCapitals,
                            OutputForm::RmbCapitals, OutputForm::RmbDigits}) {
        const std::string_view name = menuItemName(form);
        QAction* item = menuItems_.value(QString::fromLatin1(name.data(), name.size()));
        const bool chosen = calc_.settings().outputForm == form;
        item->setEnabled(on);
        item->setChecked(chosen);
        item->setIcon(chosen ? menuPicture(pictures_, 2) : QIcon());
    }
}

void CalculatorWindow::applyIcons() {
    setWindowIcon(setIcon(pictures_, {QStringLiteral("icon_32.png")}));
    trayIcon_->setIcon(
        setIcon(pictures_, {QStringLiteral("icon_16.png"), QStringLiteral("icon_32.png"),
                            QStringLiteral("icon_64.png")}));
}

void CalculatorWindow::buildTrayIcon() {
    trayIcon_ = new QSystemTrayIcon(this);
    applyIcons();
    trayIcon_->setToolTip(QStringLiteral("Orvanta"));
    trayIcon_->setContextMenu(trayPopMenu_);
    connect(trayIcon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) trayIconPressed();
            });
    trayIcon_->show();
}

void CalculatorWindow::faceMousePressed(Qt::MouseButton button, QPoint position) {
    if (auto* panel = findChild<QWidget*>(QStringLiteral("Panel1"))) panel->hide();
    if (button != Qt::LeftButton) return;
    faceDragging_ = true;
    dragStartX_ = position.x();
    dragStartY_ = position.y();
}

void CalculatorWindow::faceMouseMoved(QPoint position) {
    if (!faceDragging_) return;
    const QPoint cursor = QCursor::pos();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const DragStep step{x(),          y(),        position.x(), position.y(),   dragStartX_,
                        dragStartY_,  cursor.x(), cursor.y(),   screen.width(), screen.height(),
                        miniWindowOn_};
    const DragResult moved = dragMove(step, drag_);
    move(moved.left, moved.top);
    if (unitTableWindow_)
        unitTableWindow_->move(unitTableWindow_->pos() + QPoint(moved.followDx, moved.followDy));
}

void CalculatorWindow::faceMouseReleased(Qt::MouseButton) {
    const bool moved = faceDragging_;
    faceDragging_ = false;
    if (moved) keepWindowPlaces();
}

void CalculatorWindow::applyRegion(const QRegion& region) {
    appliedShape_ = region;
    setMask(region);
    update();
}

void CalculatorWindow::shape() {
    applyRegion(outlineRegion(image1_, kMaskControlRect.width, kMaskControlRect.height));
    refineOutline();
}

void CalculatorWindow::displayClicked() {
    if (!miniWindowOn_) {
        applyRegion(QRegion(kMiniWindowRect.x, kMiniWindowRect.y, kMiniWindowRect.width,
                            kMiniWindowRect.height));
        miniWindowOn_ = true;
        if (unitTableWindow_) unitTableWindow_->close();
        keepWindowPlaces();
        return;
    }
    shape();
    miniWindowOn_ = false;
    drag_ = DragState{};
    keepFaceOnScreen();
    if (unitTableWindow_) unitTableWindow_->move(pos() + QPoint(20, 20));
    keepWindowPlaces();
}

// The small window may sit at a screen edge; the whole face it grows back
// into must be on the screen, keys included.
void CalculatorWindow::keepFaceOnScreen() {
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where) return;
    const QRect area = where->availableGeometry();
    const QSize face(kFaceRect.width, kFaceRect.height);
    const int left = std::max(area.left(), std::min(x(), area.right() + 1 - face.width()));
    const int top = std::max(area.top(), std::min(y(), area.bottom() + 1 - face.height()));
    if (left != x() || top != y()) move(left, top);
}

void CalculatorWindow::displayRightPressed(QPoint) {
    popupMenu1_->popup(QCursor::pos());
}

// Pressing the minimise button shows its pressed picture beneath by taking
// the released one away; the release still belongs to the same control.
void CalculatorWindow::minimiseButtonPressed(Qt::MouseButton button) {
    if (button == Qt::LeftButton) image7_->clearPicture();
}

void CalculatorWindow::minimiseButtonReleased(Qt::MouseButton button) {
    if (button != Qt::LeftButton || !image7_->picture().isNull()) return;
    image7_->setPicture(pictures_.image(QStringLiteral("Image7.png")));
    // Without a notification area a hidden window could never come back.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else
        showMinimized();
}

void CalculatorWindow::reassertStayOnTop() {
    raise();
    activateWindow();
}

void CalculatorWindow::restoreFromTray() {
    if (isMinimized())
        showNormal();
    else
        show();
}

void CalculatorWindow::trayIconPressed() {
    restoreFromTray();
    activateWindow();
    if (stayOnTop_) reassertStayOnTop();
}

void CalculatorWindow::showFromTray() {
    restoreFromTray();
    raise();
}

void CalculatorWindow::openHelp() {
    if (!helpWindow_) return;
    // Above the calculator, which itself stays above everything else.
    if (!helpWindow_->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        helpWindow_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void CalculatorWindow::applyWindowFlags() {
    Qt::WindowFlags flags = Qt::FramelessWindowHint;
    // A tool window has no taskbar button; without a notification area the
    // taskbar is the way back from a minimised window, so keep the button.
    flags |= QSystemTrayIcon::isSystemTrayAvailable() ? Qt::Tool : Qt::Window;
    if (stayOnTop_) flags |= Qt::WindowStaysOnTopHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show();
}

void CalculatorWindow::stayOnTopClicked(bool checked) {
    stayOnTop_ = checked;
    applyWindowFlags();
    shape();
}

}  // namespace orv
