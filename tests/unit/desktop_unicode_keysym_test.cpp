#include <gtest/gtest.h>

#include "desktop/unicode_keysym.h"

namespace orv::desktop {
namespace {

// Latin-1 keysyms are the characters themselves; the rest of Unicode is
// offset; control characters have keys of their own or none.
TEST(UnicodeKeysym, CharactersMapToTheKeysymsDesktopsType) {
    const struct {
        char32_t character;
        std::uint32_t keysym;
    } cases[] = {
        {U'7', 0x37},           {U' ', 0x20},
        {U'~', 0x7e},           {U'\u00a0', 0xa0},
        {U'\u00d7', 0xd7},      {U'\u00ff', 0xff},
        {U'\u0100', 0x1000100}, {U'\u2212', 0x1002212},
        {U'柒', 0x10067d2},     {U'\U0001d70b', 0x101d70b},
        {U'\n', 0xff0d},        {U'\t', 0xff09},
        {U'\x01', 0},           {U'\x7f', 0},
        {U'\u0085', 0},         {char32_t{0x110000}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keysymForCharacter(c.character), c.keysym)
            << std::hex << static_cast<std::uint32_t>(c.character);
}

}  // namespace
}  // namespace orv::desktop
