#include "headless/headless_face.h"

#include "voice/voice_codes.h"

namespace orv {

void HeadlessFace::showLamp(Lamp lamp, bool visible) {
    lamps_[static_cast<size_t>(lamp)] = visible;
}

void HeadlessFace::speak(const std::string& code) {
    // Only codes that have a prompt make a sound.
    if (promptResource(code)) events_.spoken.push_back(code);
}

void HeadlessFace::pause(int ms, bool runEvents) {
    events_.pauses.push_back(ms);
    if (!runEvents) return;
    while (!queued_.empty()) {
        auto action = std::move(queued_.front());
        queued_.pop_front();
        action();
    }
}

BoxAnswer HeadlessFace::messageBox(const std::string& text, const std::string&, BoxIcon,
                                   BoxButtons) {
    events_.boxes.push_back(text);
    return boxAnswer_;
}

WriteFailure HeadlessFace::writeSetting(const std::string& key, const std::string& value) {
    if (failWrites_ != WriteFailure::None) return failWrites_;
    settings_.emplace_back(key, value);
    return WriteFailure::None;
}

bool HeadlessFace::storeHistoryEntry(const HistoryEntry& entry) {
    if (failHistory_) return false;
    storedHistory_.push_back(entry);
    return true;
}

bool HeadlessFace::clearStoredHistory() {
    if (failHistory_) return false;
    storedHistory_.clear();
    return true;
}

}  // namespace orv
