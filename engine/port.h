#pragma once
// Everything the core needs from its surroundings. The desktop shell
// implements it with real widgets; the headless face records every call.
// Every method is pure: a face that cannot do something yet says so in its
// own body instead of inheriting a silent default.
#include <string>

#include "history/history_entry.h"
#include "settings/settings_file.h"

namespace orv {

// The display's indicator lamps, in the order the headless face lists them.
enum class Lamp { SoundOn, MemOn, ErrorOn, AngleJd, AngleHd, AddOn, SubOn, SumOn, DivOn, Count };

enum class BoxIcon { None, Information, Warning, Error, Question };
enum class BoxButtons { Ok, YesNo, OkCancel };
enum class BoxAnswer { Ok, Yes, No, Cancel };

class Port {
public:
    virtual ~Port() = default;

    // Draws the first cells of `text` right-aligned in the display's cells
    // (at most 14 characters reach here).
    virtual void drawDisplay(const std::string& text) = 0;
    virtual void showLamp(Lamp lamp, bool visible) = 0;
    // The formula line `show_gs` now shows `text`.
    virtual void showFormulaLine(const std::string& text) = 0;
    virtual void setDisplayTooltip(const std::string& text) = 0;

    // Plays a voice prompt code; codes without a prompt play nothing.
    virtual void speak(const std::string& code) = 0;
    // Waits `ms` milliseconds; with runEvents, pending window events (keys
    // included) run during the wait.
    virtual void pause(int ms, bool runEvents) = 0;
    // Lets pending window events run once, without waiting.
    virtual void processEvents() = 0;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    // Types `text` into the window beneath the calculator.
    virtual void sendToWindowBeneath(const std::string& text) = 0;

    virtual BoxAnswer messageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                                 BoxButtons buttons) = 0;

    // The unit-conversion table's contents changed (the shell redraws it).
    virtual void unitTableChanged() = 0;

    // Writes one settings key ("Setup" section); WriteFailure::None when it
    // was written, else why not.
    virtual WriteFailure writeSetting(const std::string& key, const std::string& value) = 0;

    // The constants table is shown (true) or hidden.
    virtual void showConstantsTable(bool visible) = 0;

    // The radix dial shows the picture of this base.
    virtual void showDialPicture(int base) = 0;

    // A result was recorded (it is already the newest of the calculator's
    // history): keeps it beyond this run; false when it could not be kept.
    virtual bool storeHistoryEntry(const HistoryEntry& entry) = 0;
    // Forgets every kept result; false when that failed.
    virtual bool clearStoredHistory() = 0;
};

}  // namespace orv
