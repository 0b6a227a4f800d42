#pragma once
// The text of an INI file, edited one key at a time: every other byte of the
// file (comments, unknown keys, blank lines, line ends, a byte order mark)
// stays exactly as it was.
#include <string>
#include <string_view>

namespace orv {

// Sets `key` in `section` to `storedValue` (already escaped) and returns the
// new text. The line edited is the one an INI reader takes the key from (the
// last of its kind in the section, matched without regard to ASCII case);
// a missing key is added at the end of the section's last block, a missing
// section at the end of the file.
std::string setIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view storedValue);

// The value of `key` in `section` as stored (still escaped); empty when
// missing.
std::string iniValue(std::string_view text, std::string_view section, std::string_view key);

// Values are kept to one line of the file and read back exactly: a backslash,
// line breaks, tabs, other control bytes and spaces at either end are written
// as backslash escapes. Anything else, UTF-8 included, is written as it is.
std::string escapeIniValue(std::string_view value);
// The inverse; a backslash that starts no known escape stands for itself, so
// a hand-written value reads as written.
std::string unescapeIniValue(std::string_view stored);

}  // namespace orv
