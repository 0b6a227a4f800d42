#include "desktop/x11_typing.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <thread>

namespace orv::desktop::x11 {

namespace {

// The server stamps events in milliseconds: after this long, synced, the
// next event carries a later time than the last.
constexpr auto kNextServerTime = std::chrono::microseconds(2000);

}  // namespace

KeySym keysymFor(char32_t point) {
    if (point == U'\n') return XK_Return;
    if (point == U'\t') return XK_Tab;
    // Latin-1 keysyms equal their code points; all others are 0x01000000 + U.
    if ((point >= 0x20 && point <= 0x7E) || (point >= 0xA0 && point <= 0xFF)) return point;
    return 0x01000000 | point;
}

KeyTyper::~KeyTyper() {
    restoreBorrowed();
}

void KeyTyper::restoreBorrowed() {
    if (borrowed_.empty()) return;
    KeySym none[2] = {NoSymbol, NoSymbol};
    for (const auto& [code, keysym] : borrowed_) XChangeKeyboardMapping(display_, code, 2, none, 1);
    XSync(display_, False);
    borrowed_.clear();
    lastUsed_.clear();
}

void KeyTyper::readKeyboardMapping() {
    XDisplayKeycodes(display_, &minKeycode_, &maxKeycode_);
    int perCode = 0;
    KeySym* syms = XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode_),
                                       maxKeycode_ - minKeycode_ + 1, &perCode);
    symsPerCode_ = syms ? perCode : 0;
    map_.assign(syms, syms + static_cast<size_t>(maxKeycode_ - minKeycode_ + 1) *
                                 static_cast<size_t>(symsPerCode_));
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

// Keycodes no keyboard uses, from the top where they usually are; then the
// borrowed keycodes whose characters `keep` does not need, those that typed
// longest ago first.
std::vector<KeyCode> KeyTyper::spareKeycodes(const std::vector<KeySym>& keep) const {
    std::vector<KeyCode> spare;
    const int codes = maxKeycode_ - minKeycode_ + 1;
    for (int i = codes - 1; i >= 0; --i) {
        bool empty = true;
        for (int level = 0; level < symsPerCode_ && empty; ++level)
            empty = map_[static_cast<size_t>(i * symsPerCode_ + level)] == NoSymbol;
        if (empty) spare.push_back(static_cast<KeyCode>(minKeycode_ + i));
    }
    std::vector<KeyCode> reusable;
    for (const auto& [code, keysym] : borrowed_)
        if (std::find(keep.begin(), keep.end(), keysym) == keep.end()) reusable.push_back(code);
    std::sort(reusable.begin(), reusable.end(),
              [this](KeyCode a, KeyCode b) { return lastUsed_.at(a) < lastUsed_.at(b); });
    spare.insert(spare.end(), reusable.begin(), reusable.end());
    return spare;
}

void KeyTyper::assign(KeyCode code, KeySym keysym) {
    // Both levels, so a held Shift still types the character.
    KeySym syms[2] = {keysym, keysym};
    XChangeKeyboardMapping(display_, code, 2, syms, 1);
    borrowed_[code] = keysym;
    lastUsed_[code] = useCounter_;
    const size_t row = static_cast<size_t>(code - minKeycode_) * symsPerCode_;
    for (int level = 0; level < symsPerCode_; ++level)
        map_[row + static_cast<size_t>(level)] = level < 2 ? keysym : NoSymbol;
}

std::optional<KeyTyper::Plan> KeyTyper::prepare(const std::u32string& text) {
    readKeyboardMapping();
    if (symsPerCode_ == 0) return std::nullopt;
    std::vector<KeySym> keysyms;
    std::vector<KeySym> missing;
    for (char32_t point : text) {
        const KeySym keysym = keysymFor(point);
        keysyms.push_back(keysym);
        if (!existingStroke(keysym) &&
            std::find(missing.begin(), missing.end(), keysym) == missing.end())
            missing.push_back(keysym);
    }
    const std::vector<KeyCode> spare = spareKeycodes(keysyms);
    if (spare.size() < missing.size()) return std::nullopt;
    Plan plan;
    for (size_t i = 0; i < missing.size(); ++i) assign(spare[i], missing[i]);
    plan.remapped = !missing.empty();
    for (KeySym keysym : keysyms) plan.strokes.push_back(*existingStroke(keysym));
    XSync(display_, False);
    return plan;
}

// A key pressed again right after its release gets a later server time.
void KeyTyper::separateFromLast(KeyCode code) {
    if (code != lastCode_) return;
    XSync(display_, False);
    std::this_thread::sleep_for(kNextServerTime);
}

void KeyTyper::pressAndRelease(const Stroke& stroke) {
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    const bool withShift = stroke.shift && shift;
    separateFromLast(withShift ? shift : stroke.code);
    if (withShift) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    XTestFakeKeyEvent(display_, stroke.code, True, CurrentTime);
    XTestFakeKeyEvent(display_, stroke.code, False, CurrentTime);
    if (withShift) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    lastCode_ = withShift ? shift : stroke.code;
    if (borrowed_.count(stroke.code)) lastUsed_[stroke.code] = ++useCounter_;
}

void KeyTyper::type(const Plan& plan) {
    lastCode_ = 0;
    for (const Stroke& stroke : plan.strokes) pressAndRelease(stroke);
    XSync(display_, False);
}

void KeyTyper::tap(KeySym keysym) {
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    if (!code) return;
    pressAndRelease(Stroke{code, false});
    XSync(display_, False);
}

}  // namespace orv::desktop::x11
