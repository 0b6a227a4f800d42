// Moving and hiding the window: face drag, the small display-only window,
// the display's menu, the notification-area icon and stay-on-top.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

#include "shell/computer_kov.h"
#include "shell/face_layout.h"
#include "shell/picture_box.h"
#include "shell/window_shape.h"
#include "words/output_form.h"

namespace orv {

namespace {

struct MenuEntry {
    const char* name;
    const char* caption;  // nullptr: a separator
};

const MenuEntry kDisplayMenu[] = {
    {"N1", "帮助"},
    {"N3", "数据自动输入其它窗口"},
    {"N6", nullptr},
    {"N8", "阿拉伯数字形式"},
    {"N15", "中文大写形式"},
    {"N4", "人民币中文大写形式"},
    {"N5", "人民币阿拉伯数字形式"},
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

void Tcomputer_kov::buildMenus() {
    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    // The four forms exclude each other: all four draw the same round mark.
    auto* forms = new QActionGroup(popupMenu1_);
    forms->setExclusive(true);
    for (const MenuEntry& entry : kDisplayMenu) {
        const QString name = QLatin1String(entry.name);
        QAction* action = entry.caption ? popupMenu1_->addAction(QString::fromUtf8(entry.caption))
                                        : popupMenu1_->addSeparator();
        action->setObjectName(name);
        menuItems_.insert(name, action);
        if (!entry.caption) continue;
        if (outputFormNamed(entry.name) || name == QLatin1String("N3")) {
            action->setCheckable(true);
            if (outputFormNamed(entry.name)) forms->addAction(action);
            connect(action, &QAction::triggered, this, [this, name] {
                calc_.menuItem(name.toStdString());
                syncDisplayMenu();
            });
        }
    }
    connect(menuItems_.value(QStringLiteral("N1")), &QAction::triggered, this,
            &Tcomputer_kov::N1Click);
    connect(menuItems_.value(QStringLiteral("N2")), &QAction::triggered, this, &QWidget::close);
    connect(menuItems_.value(QStringLiteral("N16")), &QAction::triggered, this,
            &Tcomputer_kov::N16Click);

    trayPopMenu_ = new QMenu(this);
    trayPopMenu_->setObjectName(QStringLiteral("TrayPopMenu"));
    QAction* show = trayPopMenu_->addAction(QStringLiteral("显示计算器"));
    show->setObjectName(QStringLiteral("N20"));
    QAction* close = trayPopMenu_->addAction(QStringLiteral("关闭计算器"));
    close->setObjectName(QStringLiteral("N21"));
    connect(show, &QAction::triggered, this, &Tcomputer_kov::N20Click);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

// The output switch and the output form live in the calculator; the menu
// shows them.
void Tcomputer_kov::syncDisplayMenu() {
    const bool on = calc_.state().autoOutputOn;
    QAction* n3 = menuItems_.value(QStringLiteral("N3"));
    n3->setChecked(on);
    n3->setIcon(menuPicture(pictures_, on ? 0 : 1));
    for (OutputForm form : {OutputForm::N8, OutputForm::N15, OutputForm::N4, OutputForm::N5}) {
        const std::string_view name = menuItemName(form);
        QAction* item = menuItems_.value(QString::fromLatin1(name.data(), name.size()));
        const bool chosen = calc_.settings().outputForm == form;
        item->setEnabled(on);
        item->setChecked(chosen);
        item->setIcon(chosen ? menuPicture(pictures_, 2) : QIcon());
    }
}

void Tcomputer_kov::applyIcons() {
    setWindowIcon(setIcon(pictures_, {QStringLiteral("icon_32.png")}));
    trayIcon_->setIcon(
        setIcon(pictures_, {QStringLiteral("icon_16.png"), QStringLiteral("icon_32.png"),
                            QStringLiteral("icon_64.png")}));
}

void Tcomputer_kov::buildTrayIcon() {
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

void Tcomputer_kov::Image2MouseDown(Qt::MouseButton button, QPoint position) {
    if (auto* panel = findChild<QWidget*>(QStringLiteral("Panel1"))) panel->hide();
    if (button != Qt::LeftButton) return;
    faceDragging_ = true;
    dragStartX_ = position.x();
    dragStartY_ = position.y();
}

void Tcomputer_kov::Image2MouseMove(QPoint position) {
    if (!faceDragging_) return;
    const QPoint cursor = QCursor::pos();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const DragStep step{x(),          y(),        position.x(), position.y(),   dragStartX_,
                        dragStartY_,  cursor.x(), cursor.y(),   screen.width(), screen.height(),
                        miniWindowOn_};
    const DragResult moved = dragMove(step, drag_);
    move(moved.left, moved.top);
    if (form2_) form2_->move(form2_->pos() + QPoint(moved.followDx, moved.followDy));
}

void Tcomputer_kov::Image2MouseUp(Qt::MouseButton) {
    const bool moved = faceDragging_;
    faceDragging_ = false;
    if (moved) keepWindowPlaces();
}

void Tcomputer_kov::applyRegion(const QRegion& region) {
    appliedShape_ = region;
    setMask(region);
    update();
}

void Tcomputer_kov::shape() {
    applyRegion(outlineRegion(image1_, kMaskControlRect.width, kMaskControlRect.height));
    refineOutline();
}

void Tcomputer_kov::screen_fontClick() {
    if (!miniWindowOn_) {
        applyRegion(QRegion(kMiniWindowRect.x, kMiniWindowRect.y, kMiniWindowRect.width,
                            kMiniWindowRect.height));
        miniWindowOn_ = true;
        if (form2_) form2_->close();
        keepWindowPlaces();
        return;
    }
    shape();
    miniWindowOn_ = false;
    drag_ = DragState{};
    keepFaceOnScreen();
    if (form2_) form2_->move(pos() + QPoint(20, 20));
    keepWindowPlaces();
}

// The small window may sit at a screen edge; the whole face it grows back
// into must be on the screen, keys included.
void Tcomputer_kov::keepFaceOnScreen() {
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where) return;
    const QRect area = where->availableGeometry();
    const QSize face(kFaceRect.width, kFaceRect.height);
    const int left = std::max(area.left(), std::min(x(), area.right() + 1 - face.width()));
    const int top = std::max(area.top(), std::min(y(), area.bottom() + 1 - face.height()));
    if (left != x() || top != y()) move(left, top);
}

void Tcomputer_kov::screen_fontMouseDown(QPoint) {
    popupMenu1_->popup(QCursor::pos());
}

// Pressing the minimise button shows its pressed picture beneath by taking
// the released one away; the release still belongs to the same control.
void Tcomputer_kov::Image7MouseDown(Qt::MouseButton button) {
    if (button == Qt::LeftButton) image7_->clearPicture();
}

void Tcomputer_kov::Image7MouseUp(Qt::MouseButton button) {
    if (button != Qt::LeftButton || !image7_->picture().isNull()) return;
    image7_->setPicture(pictures_.image(QStringLiteral("Image7.png")));
    // Without a notification area a hidden window could never come back.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else
        showMinimized();
}

void Tcomputer_kov::reassertStayOnTop() {
    raise();
    activateWindow();
}

void Tcomputer_kov::restoreFromTray() {
    if (isMinimized())
        showNormal();
    else
        show();
}

void Tcomputer_kov::trayIconPressed() {
    restoreFromTray();
    activateWindow();
    if (stayOnTop_) reassertStayOnTop();
}

void Tcomputer_kov::N20Click() {
    restoreFromTray();
    raise();
}

void Tcomputer_kov::N1Click() {
    if (!helpWindow_) return;
    // Above the calculator, which itself stays above everything else.
    if (!helpWindow_->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        helpWindow_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void Tcomputer_kov::applyWindowFlags() {
    Qt::WindowFlags flags = Qt::FramelessWindowHint;
    // A tool window has no taskbar button; without a notification area the
    // taskbar is the way back from a minimised window, so keep the button.
    flags |= QSystemTrayIcon::isSystemTrayAvailable() ? Qt::Tool : Qt::Window;
    if (stayOnTop_) flags |= Qt::WindowStaysOnTopHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show();
}

void Tcomputer_kov::CheckBox2Click(bool checked) {
    stayOnTop_ = checked;
    applyWindowFlags();
    shape();
}

}  // namespace orv
