#include "desktop/x11_typing.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace orv::desktop::x11 {

namespace {

// How long a target gets to read the keys typed with a keycode before that
// keycode is given another character within the same text.
constexpr auto kCatchUp = std::chrono::milliseconds(150);

}  // namespace

KeySym keysymFor(char32_t point) {
    if (point == U'\n') return XK_Return;
    if (point == U'\t') return XK_Tab;
    // Latin-1 keysyms equal their code points; all others are 0x01000000 + U.
    if ((point >= 0x20 && point <= 0x7E) || (point >= 0xA0 && point <= 0xFF)) return point;
    return 0x01000000 | point;
}

KeyTyper::~KeyTyper() {
    if (borrowed_.empty()) return;
    KeySym none[2] = {NoSymbol, NoSymbol};
    for (const auto& [code, keysym] : borrowed_) XChangeKeyboardMapping(display_, code, 2, none, 1);
    XSync(display_, False);
}

void KeyTyper::readKeyboardMapping() {
    XDisplayKeycodes(display_, &minKeycode_, &maxKeycode_);
    int perCode = 0;
    KeySym* syms = XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode_),
                                       maxKeycode_ - minKeycode_ + 1, &perCode);
    symsPerCode_ = perCode;
    map_.assign(syms, syms + static_cast<size_t>(maxKeycode_ - minKeycode_ + 1) *
                                 static_cast<size_t>(perCode));
    if (syms) XFree(syms);
    // Someone else may have remapped a keycode we borrowed: it is theirs now.
    for (auto it = borrowed_.begin(); it != borrowed_.end();) {
        const size_t row = static_cast<size_t>(it->first - minKeycode_) * symsPerCode_;
        if (symsPerCode_ == 0 || map_[row] != it->second) {
            lastUsed_.erase(it->first);
            it = borrowed_.erase(it);
        } else {
            ++it;
        }
    }
}

std::optional<KeyTyper::Stroke> KeyTyper::existingStroke(KeySym keysym) const {
    const int codes = maxKeycode_ - minKeycode_ + 1;
    for (int level = 0; level < 2 && level < symsPerCode_; ++level) {
        for (int i = 0; i < codes; ++i) {
            if (map_[static_cast<size_t>(i * symsPerCode_ + level)] == keysym)
                return Stroke{static_cast<KeyCode>(minKeycode_ + i), level == 1};
        }
    }
    return std::nullopt;
}

std::optional<KeyCode> KeyTyper::freeKeycode(const std::map<KeyCode, bool>& usedNow) const {
    const int codes = maxKeycode_ - minKeycode_ + 1;
    // Keycodes no keyboard uses come first, from the top, where they are usual.
    for (int i = codes - 1; i >= 0; --i) {
        bool empty = true;
        for (int level = 0; level < symsPerCode_ && empty; ++level)
            empty = map_[static_cast<size_t>(i * symsPerCode_ + level)] == NoSymbol;
        if (empty) return static_cast<KeyCode>(minKeycode_ + i);
    }
    // Then the borrowed keycode this text does not use that typed longest ago.
    std::optional<KeyCode> oldest;
    for (const auto& [code, keysym] : borrowed_) {
        if (usedNow.count(code)) continue;
        if (!oldest || lastUsed_.at(code) < lastUsed_.at(*oldest)) oldest = code;
    }
    return oldest;
}

void KeyTyper::assign(KeyCode code, KeySym keysym) {
    // Both levels, so a held Shift still types the character.
    KeySym syms[2] = {keysym, keysym};
    XChangeKeyboardMapping(display_, code, 2, syms, 1);
    borrowed_[code] = keysym;
    const size_t row = static_cast<size_t>(code - minKeycode_) * symsPerCode_;
    for (int level = 0; level < symsPerCode_; ++level)
        map_[row + static_cast<size_t>(level)] = level < 2 ? keysym : NoSymbol;
}

void KeyTyper::press(const Stroke& stroke) {
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    if (stroke.shift && shift) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    XTestFakeKeyEvent(display_, stroke.code, True, CurrentTime);
    XTestFakeKeyEvent(display_, stroke.code, False, CurrentTime);
    if (stroke.shift && shift) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    if (borrowed_.count(stroke.code)) lastUsed_[stroke.code] = ++useCounter_;
}

bool KeyTyper::type(const std::u32string& text) {
    readKeyboardMapping();
    if (symsPerCode_ == 0) return false;
    bool allTyped = true;
    std::map<KeyCode, bool> usedNow;  // keycodes this text has typed with so far
    for (char32_t point : text) {
        const KeySym keysym = keysymFor(point);
        std::optional<Stroke> stroke = existingStroke(keysym);
        if (!stroke) {
            std::optional<KeyCode> code = freeKeycode(usedNow);
            if (!code && !usedNow.empty()) {
                // Every spare keycode holds a character of this text: let the
                // target read what was typed before any of them changes.
                XSync(display_, False);
                std::this_thread::sleep_for(kCatchUp);
                usedNow.clear();
                code = freeKeycode(usedNow);
            }
            if (!code) {
                allTyped = false;
                continue;
            }
            assign(*code, keysym);
            stroke = Stroke{*code, false};
        }
        usedNow[stroke->code] = true;
        press(*stroke);
    }
    XSync(display_, False);
    return allTyped;
}

void KeyTyper::tap(KeySym keysym) {
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    if (!code) return;
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

}  // namespace orv::desktop::x11
