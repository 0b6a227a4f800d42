#pragma once
// Code points of a UTF-8 text; a byte that starts no valid sequence stands
// for U+FFFD, so a broken text still types something for every fault.
#include <string>
#include <string_view>

namespace orv::desktop {

std::u32string decodeUtf8(std::string_view text);

}  // namespace orv::desktop
