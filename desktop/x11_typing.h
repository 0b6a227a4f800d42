#pragma once
// Typing any Unicode text with XTEST into the window that has the focus.
//
// A character that is on no key gets a key of its own: a spare keycode (one
// that no keyboard uses) is given the character's keysym. Programs take a
// new mapping some time after it is made, and translate keycodes with
// whatever map they hold when they get round to the key, so every character
// of a text is put on its key before the first key is typed (the caller
// gives the target time to take the mapping), no keycode changes while a
// text is typed, and assignments stay in place afterwards for the next
// texts. A text that needs more spare keycodes than there are is not typed
// at all: the caller sends it another way.
//
// Each key event gets its own server time: a program that reads a release
// and a press of one key at the same instant as auto-repeat (LibreOffice's
// X11 back end) would drop the second of two equal characters otherwise.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/x11_connection.h"

namespace orv::desktop::x11 {

class KeyTyper {
public:
    struct Stroke {
        KeyCode code = 0;
        bool shift = false;
    };
    struct Plan {
        std::vector<Stroke> strokes;
        bool remapped = false;  // some keycode was given a new character for this text
    };

    explicit KeyTyper(Display* display) : display_(display) {}
    // Gives the borrowed keycodes back their empty mapping.
    ~KeyTyper();
    KeyTyper(const KeyTyper&) = delete;
    KeyTyper& operator=(const KeyTyper&) = delete;

    // Puts every character of `text` on a key; nullopt (and no mapping
    // changed) when the spare keycodes are too few for it.
    std::optional<Plan> prepare(const std::u32string& text);

    // Presses and releases the planned keys.
    void type(const Plan& plan);

    // Presses and releases one key by keysym (space, Return).
    void tap(KeySym keysym);

    // Gives every borrowed keycode its empty mapping back.
    void restoreBorrowed();

private:
    void readKeyboardMapping();
    std::optional<Stroke> existingStroke(KeySym keysym) const;
    std::vector<KeyCode> spareKeycodes(const std::vector<KeySym>& keep) const;
    void assign(KeyCode code, KeySym keysym);
    void pressAndRelease(const Stroke& stroke);
    void separateFromLast(KeyCode code);

    Display* display_;
    int minKeycode_ = 8;
    int maxKeycode_ = 255;
    int symsPerCode_ = 0;
    std::vector<KeySym> map_;
    std::map<KeyCode, KeySym> borrowed_;    // spare keycodes given a character by us
    std::map<KeyCode, unsigned> lastUsed_;  // when each borrowed keycode last typed
    unsigned useCounter_ = 0;
    KeyCode lastCode_ = 0;  // the key released last, within one text
};

// The keysym that types a code point.
KeySym keysymFor(char32_t point);

}  // namespace orv::desktop::x11
