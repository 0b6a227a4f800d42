#pragma once
// The banner file's text: its first line is the idle text of the formula
// line. The desktop program and orvanta-cli read it with this one function,
// so both show the same line for the same file.
#include <string>
#include <string_view>

#include "number/plain_text.h"  // isUtf8, utf8Repaired

namespace orv {

inline constexpr char kBannerFileName[] = "Brelnum.ini";

// The first line of the file's bytes, as UTF-8, without its line end and
// without a byte order mark. Bytes that are not UTF-8 are read as GBK (files
// written by older versions); bytes that are neither become U+FFFD.
std::string bannerLineOf(std::string_view bytes);

}  // namespace orv
