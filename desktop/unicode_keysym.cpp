#include "desktop/unicode_keysym.h"

namespace orv::desktop {

namespace {

constexpr std::uint32_t kUnicodeKeysymBase = 0x01000000;

}  // namespace

std::uint32_t keysymForCharacter(char32_t c) {
    if (c == U'\n' || c == U'\r') return kKeysymReturn;
    if (c == U'\t') return kKeysymTab;
    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff)) return c;
    if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c > 0x10ffff) return 0;
    return kUnicodeKeysymBase + c;
}

}  // namespace orv::desktop
