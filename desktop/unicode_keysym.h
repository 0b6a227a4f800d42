#pragma once
// The X keysyms desktops accept for typed characters (as the remote-desktop
// portal's keyboard takes them): Latin-1 as it is, everything else as a
// Unicode keysym.
#include <cstdint>

namespace orv::desktop {

inline constexpr std::uint32_t kKeysymTab = 0xff09;
inline constexpr std::uint32_t kKeysymReturn = 0xff0d;
inline constexpr std::uint32_t kKeysymSpace = 0x20;
inline constexpr std::uint32_t kKeysymAltLeft = 0xffe9;

// 0 for a control character with no key of its own.
std::uint32_t keysymForCharacter(char32_t c);

}  // namespace orv::desktop
