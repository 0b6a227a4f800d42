#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <set>

#include "desktop/typing_keymap.h"
#include "desktop/utf8.h"

namespace orv::desktop {
namespace {

// The layout read back the way a Wayland program reads it: by libxkbcommon.
class ReadLayout {
public:
    explicit ReadLayout(const TypingKeymap& keymap)
        : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref),
          keymap_(
              xkb_keymap_new_from_string(context_.get(), keymap.text.c_str(),
                                         XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS),
              xkb_keymap_unref) {}

    bool compiled() const { return keymap_ != nullptr; }

    // What a press of the evdev key types, with no modifier held.
    char32_t character(std::uint32_t key) const {
        std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state(xkb_state_new(keymap_.get()),
                                                                     xkb_state_unref);
        return xkb_state_key_get_utf32(state.get(), key + 8);
    }

    xkb_keysym_t keysym(std::uint32_t key) const {
        const xkb_keysym_t* syms = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(keymap_.get(), key + 8, 0, 0, &syms);
        return count == 1 ? syms[0] : XKB_KEY_NoSymbol;
    }

    std::uint32_t modifierMask(const char* name) const {
        return 1u << xkb_keymap_mod_get_index(keymap_.get(), name);
    }

private:
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context_;
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap_;
};

TEST(TypingKeymap, EveryCharacterOfTheOutputFormsTypesItself) {
    const std::u32string text = decodeUtf8("1+2*3=7 柒 人民币柒圆整 ￥7.00 -1.5E-7 (9)/4 é ü 😀");
    const TypingKeymap keymap = buildTypingKeymap(text);
    const ReadLayout layout(keymap);
    ASSERT_TRUE(layout.compiled()) << keymap.text;
    for (char32_t character : text) {
        const auto key = keymap.keyFor(character);
        ASSERT_TRUE(key) << static_cast<unsigned>(character);
        EXPECT_EQ(layout.character(*key), character) << static_cast<unsigned>(character);
    }
    // Each character on a key of its own.
    std::set<std::uint32_t> keys;
    for (const auto& [character, key] : keymap.characterKeys) keys.insert(key);
    EXPECT_EQ(keys.size(), keymap.characterKeys.size());
}

TEST(TypingKeymap, NamedKeysAndModifiersAreWhereTheChordsExpectThem) {
    const TypingKeymap keymap = buildTypingKeymap(U"a\n\t ");
    const ReadLayout layout(keymap);
    ASSERT_TRUE(layout.compiled()) << keymap.text;
    EXPECT_EQ(layout.keysym(keymap.keyFor(NamedKey::Return)), XKB_KEY_Return);
    EXPECT_EQ(layout.keysym(keymap.keyFor(NamedKey::Space)), XKB_KEY_space);
    EXPECT_EQ(layout.keysym(keymap.keyFor(NamedKey::Tab)), XKB_KEY_Tab);
    EXPECT_EQ(layout.keysym(keymap.keyFor(NamedKey::Insert)), XKB_KEY_Insert);
    EXPECT_EQ(layout.keysym(keymap.keyFor(NamedKey::V)), XKB_KEY_v);
    EXPECT_EQ(layout.keysym(keymap.keyFor(NamedKey::C)), XKB_KEY_c);
    EXPECT_EQ(layout.keysym(keymap.keyFor(NamedKey::Control)), XKB_KEY_Control_L);
    // Line feed and tab are typed with their keys.
    EXPECT_EQ(keymap.keyFor(U'\n'), keymap.keyFor(NamedKey::Return));
    EXPECT_EQ(keymap.keyFor(U'\t'), keymap.keyFor(NamedKey::Tab));
    EXPECT_EQ(layout.modifierMask(XKB_MOD_NAME_CTRL), kControlMask);
    EXPECT_EQ(layout.modifierMask(XKB_MOD_NAME_SHIFT), kShiftMask);
    EXPECT_EQ(layout.modifierMask(XKB_MOD_NAME_ALT), kAltMask);
}

TEST(TypingKeymap, ALongTextOfManyCharactersIsTypedInPiecesThatEachFitALayout) {
    std::u32string text;
    for (char32_t c = 0x4e00; c < 0x4e00 + 600; ++c) text += c;
    text += U"\x01\x7f";  // control characters cannot be typed
    text += U"一二 三";   // characters seen before, and a named key
    const auto pieces = splitForKeymaps(text);
    ASSERT_EQ(pieces.size(), 3u);
    std::u32string joined;
    for (const auto& piece : pieces) {
        joined += piece;
        const TypingKeymap keymap = buildTypingKeymap(piece);
        ASSERT_TRUE(ReadLayout(keymap).compiled());
        for (char32_t character : piece) EXPECT_TRUE(keymap.keyFor(character));
    }
    std::u32string typeable = text;
    std::erase_if(typeable, [](char32_t c) { return c == 0x01 || c == 0x7f; });
    EXPECT_EQ(joined, typeable);
    EXPECT_EQ(pieces[0].size(), typingKeymapCapacity());
}

TEST(TypingKeymap, WhatCannotBeTyped) {
    for (char32_t character :
         {U'\x00', U'\x1b', U'\x7f', U'\x85', char32_t{0xd800}, char32_t{0x110000}})
        EXPECT_FALSE(isTypeable(character)) << static_cast<unsigned>(character);
    for (char32_t character : {U'\n', U'\t', U' ', U'~', U'\xa0', U'柒', U'￥'})
        EXPECT_TRUE(isTypeable(character)) << static_cast<unsigned>(character);
}

}  // namespace
}  // namespace orv::desktop
