#pragma once
// A keyboard layout made for one text: every character the text needs sits
// on a key of its own, beside the few keys that are pressed by name (Enter,
// the modifiers, the paste and copy chords). Programs turn keys into
// characters through the layout they were given, so a text in any script
// types exactly, without depending on the user's layout or input method.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orv::desktop {

enum class NamedKey { Return, Space, Tab, Control, Shift, Alt, Insert, V, C };

// Modifier masks of the layout's modifiers, as a keyboard reports them.
inline constexpr std::uint32_t kShiftMask = 1u << 0;
inline constexpr std::uint32_t kControlMask = 1u << 2;
inline constexpr std::uint32_t kAltMask = 1u << 3;

struct TypingKeymap {
    std::string text;                                 // the layout in the XKB text format, NUL-free
    std::map<char32_t, std::uint32_t> characterKeys;  // evdev key code of each character
    std::map<NamedKey, std::uint32_t> namedKeys;      // evdev key code of each named key

    // The key that types `character`; nullopt when the layout lacks it.
    std::optional<std::uint32_t> keyFor(char32_t character) const;
    std::uint32_t keyFor(NamedKey key) const { return namedKeys.at(key); }
};

// How many distinct characters one layout holds: key codes stop at 255 for
// the sake of X11 programs (XWayland), and the named keys take some.
std::size_t typingKeymapCapacity();

// Whether a character can be typed at all (control characters other than
// line feed and tab, surrogates and values beyond Unicode cannot).
bool isTypeable(char32_t character);

// The layout for `characters` (each typeable, at most the capacity; repeats
// are fine). Line feed types Enter and tab types Tab.
TypingKeymap buildTypingKeymap(const std::u32string& characters);

// Splits `text` into consecutive pieces that each fit one layout, leaving out
// what cannot be typed.
std::vector<std::u32string> splitForKeymaps(const std::u32string& text);

}  // namespace orv::desktop
