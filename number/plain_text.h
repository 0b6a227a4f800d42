#pragma once
// Plain text handling every layer needs and none should write again: ASCII
// case, whole numbers read in full, and UTF-8 sequences. At the bottom of the
// layers so the settings, the desktop and the command line share one reading.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

char lowerAscii(char c);
std::string lowerAscii(std::string_view text);

// The whole number the text holds in full: an optional "-" (and "+" when
// `plusAllowed`) and decimal digits, nothing else, not even blanks; nothing
// when it does not fit a long long.
std::optional<long long> wholeNumberValue(std::string_view text, bool plusAllowed = false);

// One well-formed UTF-8 sequence: no stray continuation byte, no overlong
// form, no surrogate, nothing above U+10FFFF.
struct Utf8Sequence {
    std::size_t length = 0;  // 0: no well-formed sequence starts here
    char32_t point = 0;
};
Utf8Sequence utf8SequenceAt(std::string_view text, std::size_t at);

// Whether `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);

// `text` with every byte that starts no well-formed UTF-8 sequence replaced
// by U+FFFD.
std::string utf8Repaired(std::string_view text);

}  // namespace orv
