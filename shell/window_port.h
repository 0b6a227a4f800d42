#pragma once
// The calculator's port as the main window answers it. The window does not
// inherit the port: this adapter forwards every method to it, so a method the
// window lacks is a compile error here rather than a silent default.
#include "engine/port.h"

namespace orv {

class Tcomputer_kov;

class WindowPort final : public Port {
public:
    explicit WindowPort(Tcomputer_kov& window) : window_(window) {}

    void drawDisplay(const std::string& text) override;
    void showLamp(Lamp lamp, bool visible) override;
    void showFormulaLine(const std::string& text) override;
    void setDisplayTooltip(const std::string& text) override;
    void speak(const std::string& code) override;
    void pause(int ms, bool runEvents) override;
    void processEvents() override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void sendToWindowBeneath(const std::string& text) override;
    BoxAnswer messageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                         BoxButtons buttons) override;
    void unitTableChanged() override;
    WriteFailure writeSetting(const std::string& key, const std::string& value) override;
    void showConstantsTable(bool visible) override;
    void showDialPicture(int base) override;
    bool storeHistoryEntry(const HistoryEntry& entry) override;
    bool clearStoredHistory() override;

private:
    Tcomputer_kov& window_;
};

}  // namespace orv
