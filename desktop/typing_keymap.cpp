#include "desktop/typing_keymap.h"

#include <array>
#include <cstdio>
#include <set>
#include <string_view>

namespace orv::desktop {

namespace {

// XKB key codes are evdev codes + 8; X11 cannot go past 255.
constexpr std::uint32_t kEvdevOffset = 8;
constexpr std::uint32_t kFirstKeycode = 9;
constexpr std::uint32_t kLastKeycode = 255;

struct NamedKeyInfo {
    NamedKey key;
    const char* keysym;
};

constexpr std::array kNamedKeys{
    NamedKeyInfo{NamedKey::Return, "Return"}, NamedKeyInfo{NamedKey::Space, "space"},
    NamedKeyInfo{NamedKey::Tab, "Tab"},       NamedKeyInfo{NamedKey::Control, "Control_L"},
    NamedKeyInfo{NamedKey::Shift, "Shift_L"}, NamedKeyInfo{NamedKey::Alt, "Alt_L"},
    NamedKeyInfo{NamedKey::Insert, "Insert"}, NamedKeyInfo{NamedKey::V, "v"},
    NamedKeyInfo{NamedKey::C, "c"},
};

// Characters that are named keys already.
std::optional<NamedKey> namedKeyOf(char32_t character) {
    switch (character) {
        case U'\n':
            return NamedKey::Return;
        case U'\t':
            return NamedKey::Tab;
        case U' ':
            return NamedKey::Space;
        default:
            return std::nullopt;
    }
}

std::string keyName(std::uint32_t keycode) {
    char name[8];
    std::snprintf(name, sizeof name, "<I%03u>", keycode);
    return name;
}

// "U4E03": XKB's name for the keysym of a code point (Latin-1 characters get
// their classic keysyms from it, the rest the Unicode keysym range).
std::string keysymName(char32_t character) {
    char name[16];
    std::snprintf(name, sizeof name, "U%04X", static_cast<unsigned>(character));
    return name;
}

}  // namespace

std::optional<std::uint32_t> TypingKeymap::keyFor(char32_t character) const {
    if (const auto named = namedKeyOf(character)) return keyFor(*named);
    const auto found = characterKeys.find(character);
    if (found == characterKeys.end()) return std::nullopt;
    return found->second;
}

std::size_t typingKeymapCapacity() {
    return kLastKeycode - kFirstKeycode + 1 - kNamedKeys.size();
}

bool isTypeable(char32_t character) {
    if (namedKeyOf(character)) return true;
    if (character < 0x20 || (character >= 0x7f && character < 0xa0)) return false;
    if (character >= 0xd800 && character <= 0xdfff) return false;
    return character <= 0x10ffff;
}

TypingKeymap buildTypingKeymap(const std::u32string& characters) {
    TypingKeymap keymap;
    std::string codes, symbols;
    std::uint32_t keycode = kFirstKeycode;
    auto addKey = [&](const std::string& keysym) {
        codes += "  " + keyName(keycode) + " = " + std::to_string(keycode) + ";\n";
        symbols += "  key " + keyName(keycode) + " { [ " + keysym + " ] };\n";
        return keycode++ - kEvdevOffset;
    };
    for (const NamedKeyInfo& named : kNamedKeys) keymap.namedKeys[named.key] = addKey(named.keysym);
    const std::set<char32_t> distinct(characters.begin(), characters.end());
    for (char32_t character : distinct) {
        if (namedKeyOf(character) || !isTypeable(character)) continue;
        if (keycode > kLastKeycode) break;
        keymap.characterKeys[character] = addKey(keysymName(character));
    }
    symbols += "  modifier_map Control { " +
               keyName(keymap.namedKeys[NamedKey::Control] + kEvdevOffset) + " };\n";
    symbols += "  modifier_map Shift { " +
               keyName(keymap.namedKeys[NamedKey::Shift] + kEvdevOffset) + " };\n";
    symbols += "  modifier_map Mod1 { " + keyName(keymap.namedKeys[NamedKey::Alt] + kEvdevOffset) +
               " };\n";
    keymap.text =
        "xkb_keymap {\n"
        "xkb_keycodes \"orvanta\" {\n  minimum = 8;\n  maximum = 255;\n" +
        codes +
        "};\n"
        "xkb_types \"orvanta\" { include \"complete\" };\n"
        "xkb_compatibility \"orvanta\" { include \"complete\" };\n"
        "xkb_symbols \"orvanta\" {\n" +
        symbols + "};\n};\n";
    return keymap;
}

std::vector<std::u32string> splitForKeymaps(const std::u32string& text) {
    std::vector<std::u32string> pieces;
    std::set<char32_t> inPiece;
    std::u32string piece;
    for (char32_t character : text) {
        if (!isTypeable(character)) continue;
        const bool needsKey = !namedKeyOf(character) && !inPiece.contains(character);
        if (needsKey && inPiece.size() == typingKeymapCapacity()) {
            pieces.push_back(std::move(piece));
            piece.clear();
            inPiece.clear();
        }
        if (needsKey) inPiece.insert(character);
        piece += character;
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

}  // namespace orv::desktop
