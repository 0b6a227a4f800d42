#pragma once
// The calculator's port without a window: it records everything the core
// shows, speaks, sends and asks, so a key sequence can be replayed and checked.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/port.h"

namespace orv {

class HeadlessFace : public Port {
public:
    // What happened since the last clearEvents().
    struct Events {
        std::vector<std::string> spoken;
        std::vector<std::string> sent;
        std::vector<std::string> boxes;
        std::vector<int> pauses;
    };

    void drawDisplay(const std::string& text) override { display_ = text; }
    void showLamp(Lamp lamp, bool visible) override;
    void showFormulaLine(const std::string& text) override { formulaLine_ = text; }
    void setDisplayTooltip(const std::string& text) override { tooltip_ = text; }
    void speak(const std::string& code) override;
    void pause(int ms, bool runEvents) override;
    // Queued actions run only in the pauses that let events run, so a replayed
    // sequence does not depend on how often the evaluator polls.
    void processEvents() override {}
    std::string clipboardText() override { return clipboard_; }
    const std::string& clipboard() const { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    void sendToWindowBeneath(const std::string& text) override { events_.sent.push_back(text); }
    BoxAnswer messageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                         BoxButtons buttons) override;
    void unitTableChanged() override { ++unitTableChanges_; }
    WriteFailure writeSetting(const std::string& key, const std::string& value) override;
    void showConstantsTable(bool visible) override { constantsVisible_ = visible; }
    void showDialPicture(int base) override { dialPicture_ = base; }
    bool storeHistoryEntry(const HistoryEntry& entry) override;
    bool clearStoredHistory() override;

    // Runs `action` inside the next pause that lets events run, as a key
    // pressed during a read-out would.
    void queueDuringPause(std::function<void()> action) { queued_.push_back(std::move(action)); }
    // The answer the next message boxes get (Ok by default).
    void answerBoxesWith(BoxAnswer answer) { boxAnswer_ = answer; }
    // Makes every settings write fail.
    void failSettingWrites(bool fail) {
        failWrites_ = fail ? WriteFailure::NoPermission : WriteFailure::None;
    }
    void failSettingWrites(WriteFailure why) { failWrites_ = why; }
    // Makes keeping the history beyond the run fail.
    void failHistoryStore(bool fail) { failHistory_ = fail; }
    // The results kept beyond the run, oldest first (nothing is written to disk).
    const std::vector<HistoryEntry>& storedHistory() const { return storedHistory_; }

    const std::string& display() const { return display_; }
    const std::string& formulaLine() const { return formulaLine_; }
    const std::string& tooltip() const { return tooltip_; }
    bool lamp(Lamp lamp) const { return lamps_[static_cast<size_t>(lamp)]; }
    bool constantsTableVisible() const { return constantsVisible_; }
    int dialPicture() const { return dialPicture_; }
    int unitTableChanges() const { return unitTableChanges_; }
    const std::vector<std::pair<std::string, std::string>>& settingsWritten() const {
        return settings_;
    }
    const Events& events() const { return events_; }
    void clearEvents() { events_ = {}; }

private:
    std::string display_;
    std::string formulaLine_;
    std::string tooltip_;
    std::string clipboard_;
    bool lamps_[static_cast<size_t>(Lamp::Count)] = {};
    bool constantsVisible_ = false;
    int dialPicture_ = 1;
    int unitTableChanges_ = 0;
    WriteFailure failWrites_ = WriteFailure::None;
    bool failHistory_ = false;
    std::vector<HistoryEntry> storedHistory_;
    BoxAnswer boxAnswer_ = BoxAnswer::Ok;
    std::vector<std::pair<std::string, std::string>> settings_;
    std::deque<std::function<void()>> queued_;
    Events events_;
};

}  // namespace orv
