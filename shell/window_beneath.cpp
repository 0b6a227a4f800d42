#include "shell/window_beneath.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "engine/calculator.h"
#include "formula/grab.h"
#include "shell/clipboard_time.h"
#include "shell/qt_text.h"

namespace orv {

WindowBeneath::WindowBeneath(QWidget& window, Calculator& calc, std::function<bool()> stayOnTop)
    : window_(window), calc_(calc), stayOnTop_(std::move(stayOnTop)) {
    if (desktop::opensAtStart(QGuiApplication::platformName().toStdString())) backend();
}

WindowBeneath::~WindowBeneath() = default;

// Opened with the first use: a calculator that never sends pays nothing for it.
desktop::Desktop& WindowBeneath::backend() {
    if (!backend_) backend_ = desktop::openDesktop(QGuiApplication::platformName().toStdString());
    return *backend_;
}

std::string WindowBeneath::unavailableReason() {
    return backend().unavailableReason();
}

desktop::Context WindowBeneath::context() const {
    desktop::Context context;
    context.ownWindow = static_cast<desktop::NativeWindow>(window_.effectiveWinId());
    context.skipStayOnTop = calc_.settings().ignoreTopmost;
    context.stayOnTop = stayOnTop_();
    return context;
}

bool WindowBeneath::sayUnavailableOnce() {
    if (unavailableSaid_) return false;
    unavailableSaid_ = true;
    calc_.setFormulaLine(unavailableReason());
    return true;
}

void WindowBeneath::send(const std::string& text) {
    if (!unavailableReason().empty()) {
        sayUnavailableOnce();
        return;
    }
    const CalcSettings& settings = calc_.settings();
    desktop::SendRequest request;
    request.text = text;
    request.mode =
        settings.outputType == 2 ? desktop::SendMode::Whole : desktop::SendMode::Characters;
    request.space = settings.endWithSpace;
    request.enter = settings.pressEnter;
    backend().sendToWindowBeneath(request, context(), *this);
}

void WindowBeneath::grab() {
    if (!unavailableReason().empty()) {
        // Said once; after that the hand answers as for an empty selection.
        if (!sayUnavailableOnce()) calc_.setFormulaLine(kGrabErrorText);
        return;
    }
    const desktop::GrabResult taken = backend().grabFromWindowBeneath(context(), *this);
    if (!taken.text) {
        calc_.setFormulaLine(kGrabErrorText);
        return;
    }
    calc_.grabSelection(*taken.text);
}

std::optional<std::string> WindowBeneath::clipboardText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
}

std::optional<std::string> WindowBeneath::selectionText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) return std::nullopt;
    return clipboard->text(QClipboard::Selection).toStdString();
}

bool WindowBeneath::ownsSelection() {
    return QGuiApplication::clipboard()->ownsSelection();
}

bool WindowBeneath::ownsClipboard() {
    return QGuiApplication::clipboard()->ownsClipboard();
}

void WindowBeneath::setClipboardText(const std::string& text) {
    // The backend held the clipboard for the paste a moment ago.
    catchUpSelectionTime();
    QGuiApplication::clipboard()->setText(qText(text), QClipboard::Clipboard);
}

// The window's events run meanwhile (it repaints, the clipboard answers),
// but the user's keys and clicks wait for the send to end: handled now, they
// would run while the equals key is still in progress and send every digit
// typed to the window beneath as a result.
void WindowBeneath::pause(int ms, bool runEvents) {
    if (!runEvents) {
        QThread::msleep(static_cast<unsigned long>(std::max(ms, 0)));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::max(ms, 0), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void WindowBeneath::setKeepFormulaLine(bool on) {
    calc_.state().keepFormulaLine = on;
}

void WindowBeneath::tell(const std::string& line) {
    calc_.setFormulaLine(line);
}

}  // namespace orv
