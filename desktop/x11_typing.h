#pragma once
// Typing any Unicode text with XTEST into the window that has the focus.
//
// A character that is on no key gets a key of its own: a spare keycode (one
// that no keyboard uses) is given the character's keysym. Clients translate
// keycodes lazily, with whatever map the server holds when they get round to
// the key, so a keycode is never given a new character while keys typed with
// its old one may still be unread: the characters of one text each keep
// their own keycode, and assignments are left in place afterwards (an
// unused keycode that types a character harms no one) and reused by the next
// texts. Only when a text needs more characters than there are spare
// keycodes are keycodes reassigned, after a pause for the target to catch up.
#include <map>
#include <string>
#include <vector>

#include "desktop/x11_connection.h"

namespace orv::desktop::x11 {

class KeyTyper {
public:
    explicit KeyTyper(Display* display) : display_(display) {}
    // Gives the borrowed keycodes back their empty mapping.
    ~KeyTyper();
    KeyTyper(const KeyTyper&) = delete;
    KeyTyper& operator=(const KeyTyper&) = delete;

    // Presses and releases the keys of `text`; false when some character
    // could not be put on any key.
    bool type(const std::u32string& text);

    // Presses and releases one key by keysym (space, Return).
    void tap(KeySym keysym);

private:
    struct Stroke {
        KeyCode code = 0;
        bool shift = false;
    };

    void readKeyboardMapping();
    std::optional<Stroke> existingStroke(KeySym keysym) const;
    std::optional<KeyCode> freeKeycode(const std::map<KeyCode, bool>& usedNow) const;
    void assign(KeyCode code, KeySym keysym);
    void press(const Stroke& stroke);

    Display* display_;
    int minKeycode_ = 8;
    int maxKeycode_ = 255;
    int symsPerCode_ = 0;
    std::vector<KeySym> map_;
    std::map<KeyCode, KeySym> borrowed_;    // spare keycodes given a character by us
    std::map<KeyCode, unsigned> lastUsed_;  // when each borrowed keycode last typed
    unsigned useCounter_ = 0;
};

// The keysym that types a code point.
KeySym keysymFor(char32_t point);

}  // namespace orv::desktop::x11
