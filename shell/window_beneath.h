#pragma once
// The calculator's link to the window beneath it: the output of the equals
// key typed into it, the grab of its selection, and the one-time word that
// the session keeps other windows out of reach. The desktop backend does the
// windowing system's part; this class gives it the calculator's clipboard,
// waits and settings.
#include <functional>
#include <memory>
#include <string>

#include "desktop/desktop.h"

class QWidget;

namespace orv {

class Calculator;

class WindowBeneath final : private desktop::Host {
public:
    // `stayOnTop` tells whether the calculator keeps above other windows now.
    WindowBeneath(QWidget& window, Calculator& calc, std::function<bool()> stayOnTop);
    ~WindowBeneath() override;

    // Sends one result in the way the output settings ask.
    void send(const std::string& text);
    // Takes the selection of the window beneath and computes with it.
    void grab();

    // Empty while other windows are within reach; otherwise what the user is told.
    std::string unavailableReason();

private:
    desktop::Desktop& backend();
    desktop::Context context() const;
    // Puts the reason on the formula line the first time; false afterwards.
    bool sayUnavailableOnce();

    std::optional<std::string> clipboardText() override;
    std::optional<std::string> selectionText() override;
    bool ownsSelection() override;
    bool ownsClipboard() override;
    void setClipboardText(const std::string& text) override;
    void pause(int ms, bool runEvents) override;
    void setKeepFormulaLine(bool on) override;
    void tell(const std::string& line) override;

    QWidget& window_;
    Calculator& calc_;
    std::function<bool()> stayOnTop_;
    std::unique_ptr<desktop::Desktop> backend_;
    bool unavailableSaid_ = false;
};

}  // namespace orv
