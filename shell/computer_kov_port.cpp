// The calculator's port, implemented with the window's real widgets.
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include "shell/computer_kov.h"
#include "shell/face_accessibility.h"
#include "shell/picture_box.h"
#include "shell/qt_text.h"
#include "shell/voice_player.h"
#include "shell/widgets/lcd_widget.h"
#include "shell/window_beneath.h"

namespace orv {

namespace {

QMessageBox::Icon boxIcon(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Error:
            return QMessageBox::Critical;
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case BoxButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case BoxButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

BoxAnswer boxAnswer(int button, BoxButtons buttons) {
    switch (button) {
        case QMessageBox::Yes:
            return BoxAnswer::Yes;
        case QMessageBox::No:
            return BoxAnswer::No;
        case QMessageBox::Cancel:
            return BoxAnswer::Cancel;
        case QMessageBox::Ok:
            return BoxAnswer::Ok;
        default:
            break;
    }
    // A box closed without a button answers as its escape button would.
    return buttons == BoxButtons::YesNo      ? BoxAnswer::No
           : buttons == BoxButtons::OkCancel ? BoxAnswer::Cancel
                                             : BoxAnswer::Ok;
}

// A line feed and a carriage return next to each other end one line (the
// core's boxes join lines either way round); Qt would make two breaks.
QString boxText(const std::string& text) {
    QString lines = qText(text);
    lines.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

// The window manager writes the caption (with the program's name that Qt
// adds) in the box's title bar beside its own buttons; a box sized for a
// short text alone would cut it. A spacer row keeps the box wide enough for
// the caption in a large title font and three title-bar buttons.
void fitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QString caption = box.windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && !caption.contains(program))
        caption += QStringLiteral(" \u2014 ") + program;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    constexpr int kTitleBarButtons = 3 * 28 + 40;
    const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarButtons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void Tcomputer_kov::drawDisplay(const std::string& text) {
    screenFont_->drawDisplay(text);
    updateDisplayReading();
}

void Tcomputer_kov::showLamp(Lamp lamp, bool visible) {
    lamps_[static_cast<size_t>(lamp)]->setVisible(visible);
    updateDisplayReading();
}

// The division by zero leaves a 0 drawn and says so on the formula line: the
// 0 is that error until a number is keyed in.
bool Tcomputer_kov::divisionErrorShown() const {
    const CalcState& s = calc_.state();
    return s.formulaLine == kDivisionByZeroMessage && s.entryText.empty();
}

void Tcomputer_kov::updateDisplayReading() {
    std::array<bool, static_cast<size_t>(Lamp::Count)> lit{};
    for (size_t i = 0; i < lit.size(); ++i) lit[i] = calc_.lampVisible(static_cast<Lamp>(i));
    const DisplayReading reading =
        displayReading(calc_.state().shownText, screenFont_->shownText(),
                       divisionErrorShown() ? calc_.state().formulaLine : std::string(), lit);
    announceDisplayReading(screenFont_, displayReading_, reading);
    displayReading_ = reading;
}

void Tcomputer_kov::showFormulaLine(const std::string& text) {
    showGs_->setText(qText(text));
    // A long formula shows its beginning, as the line has always done.
    showGs_->setCursorPosition(0);
    updateDisplayReading();
}

void Tcomputer_kov::setDisplayTooltip(const std::string& text) {
    screenFont_->setToolTip(qText(text));
}

void Tcomputer_kov::speak(const std::string& code) {
    voice_->splay(qText(code));
}

void Tcomputer_kov::pause(int ms, bool runEvents) {
    if (!runEvents) {
        QThread::msleep(static_cast<unsigned long>(std::max(ms, 0)));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::max(ms, 0), &loop, &QEventLoop::quit);
    loop.exec();
}

void Tcomputer_kov::processEvents() {
    QCoreApplication::processEvents();
}

std::string Tcomputer_kov::clipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void Tcomputer_kov::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(qText(text));
}

void Tcomputer_kov::sendToWindowBeneath(const std::string& text) {
    beneath_->send(text);
}

BoxAnswer Tcomputer_kov::messageBox(const std::string& text, const std::string& caption,
                                    BoxIcon icon, BoxButtons buttons) {
    QMessageBox box(boxIcon(icon), qText(caption), boxText(text), boxButtons(buttons), this);
    fitCaption(box);
    return boxAnswer(box.exec(), buttons);
}

WriteFailure Tcomputer_kov::writeSetting(const std::string& key, const std::string& value) {
    // A file that is not ours is never rewritten; the user was told once.
    WriteFailure why = WriteFailure::None;
    settingsFile_.write(key, value, &why);
    return why;
}

void Tcomputer_kov::showDialPicture(int base) {
    if (base < 0 || base >= static_cast<int>(dialPictures_.size())) return;
    dialShown_ = base;
    dialImage5_->setPicture(dialPictures_[static_cast<size_t>(base)]);
    dialImage5_->repaint();
    // The unit table's rings show only in the decimal radix.
    refreshUnitTableWindow();
}

void Tcomputer_kov::unitTableChanged() {
    refreshUnitTableWindow();
}

void WindowPort::drawDisplay(const std::string& text) {
    window_.drawDisplay(text);
}
void WindowPort::showLamp(Lamp lamp, bool visible) {
    window_.showLamp(lamp, visible);
}
void WindowPort::showFormulaLine(const std::string& text) {
    window_.showFormulaLine(text);
}
void WindowPort::setDisplayTooltip(const std::string& text) {
    window_.setDisplayTooltip(text);
}
void WindowPort::speak(const std::string& code) {
    window_.speak(code);
}
void WindowPort::pause(int ms, bool runEvents) {
    window_.pause(ms, runEvents);
}
void WindowPort::processEvents() {
    window_.processEvents();
}
std::string WindowPort::clipboardText() {
    return window_.clipboardText();
}
void WindowPort::setClipboardText(const std::string& text) {
    window_.setClipboardText(text);
}
void WindowPort::sendToWindowBeneath(const std::string& text) {
    window_.sendToWindowBeneath(text);
}
BoxAnswer WindowPort::messageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                                 BoxButtons buttons) {
    return window_.messageBox(text, caption, icon, buttons);
}
void WindowPort::unitTableChanged() {
    window_.unitTableChanged();
}
WriteFailure WindowPort::writeSetting(const std::string& key, const std::string& value) {
    return window_.writeSetting(key, value);
}
void WindowPort::showConstantsTable(bool visible) {
    window_.showConstantsTable(visible);
}
void WindowPort::showDialPicture(int base) {
    window_.showDialPicture(base);
}
bool WindowPort::storeHistoryEntry(const HistoryEntry& entry) {
    return window_.storeHistoryEntry(entry);
}
bool WindowPort::clearStoredHistory() {
    return window_.clearStoredHistory();
}

}  // namespace orv
