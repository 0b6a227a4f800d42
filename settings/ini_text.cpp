// Finding a key's line the way the INI reader (SimpleIni) does, so that the
// line edited is exactly the line the reader takes the value from.
#include "settings/ini_text.h"

#include <optional>

namespace orv {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string_view trimEnd(std::string_view s) {
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isSpace(char c) {
    return isBlank(c) || c == '\n' || c == '\r';
}

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// A line of the file: [begin, contentEnd) is its text, [contentEnd, end) its
// line break (CR LF, a lone LF or a lone CR, or nothing at the end).
struct Line {
    size_t begin = 0;
    size_t contentEnd = 0;
    size_t end = 0;
    bool isKey = false;
};

// Where the key lies in the file, and where a missing key would go.
struct KeyPlace {
    std::optional<Line> keyLine;
    size_t keyValueBegin = 0;
    std::optional<Line> lastLineOfSection;  // the header or last key of its last block
};

// Walks the text as the reader's parser does, character by character: it
// skips white space across lines before an entry and after a '[', and a line
// that is no entry ends where the parser gives up on it.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {
        if (text_.starts_with(kUtf8Bom)) at_ = kUtf8Bom.size();
    }

    KeyPlace find(std::string_view section, std::string_view key) {
        KeyPlace place;
        bool inSection = false;
        while (true) {
            skip(isSpace);
            if (at_ >= text_.size()) break;
            const char c = text_[at_];
            if (c == ';' || c == '#') {
                skipToLineBreak();
            } else if (c == '[') {
                const size_t headerBegin = at_;
                ++at_;
                std::optional<std::string_view> name = sectionName();
                // The reader puts the keys after a broken header into a
                // section named by the broken text: never this one.
                inSection = name && sameName(*name, section);
                if (!name) continue;
                skipToLineBreak();
                if (inSection) place.lastLineOfSection = lineEndingHere(headerBegin, false);
            } else {
                const size_t keyBegin = at_;
                while (at_ < text_.size() && text_[at_] != '=' && !isLineBreak(text_[at_])) ++at_;
                if (at_ >= text_.size() || text_[at_] != '=') continue;
                if (at_ == keyBegin) {
                    skipToLineBreak();
                    continue;
                }
                const std::string_view name = trimEnd(text_.substr(keyBegin, at_ - keyBegin));
                ++at_;
                skip(isBlank);
                const size_t valueBegin = at_;
                skipToLineBreak();
                if (!inSection) continue;
                place.lastLineOfSection = lineEndingHere(keyBegin, true);
                if (sameName(name, key)) {
                    place.keyLine = place.lastLineOfSection;
                    place.keyValueBegin = valueBegin;
                }
            }
        }
        return place;
    }

private:
    template <class Pred>
    void skip(Pred pred) {
        while (at_ < text_.size() && pred(text_[at_])) ++at_;
    }
    void skipToLineBreak() {
        while (at_ < text_.size() && !isLineBreak(text_[at_])) ++at_;
    }
    // The name up to ']' on the same line; none when the line has no ']'.
    std::optional<std::string_view> sectionName() {
        skip(isSpace);
        const size_t begin = at_;
        while (at_ < text_.size() && text_[at_] != ']' && !isLineBreak(text_[at_])) ++at_;
        if (at_ >= text_.size() || text_[at_] != ']') return std::nullopt;
        std::string_view name = text_.substr(begin, at_ - begin);
        while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
        return name;
    }
    // The line from `begin` whose text ends at the cursor.
    Line lineEndingHere(size_t begin, bool isKey) const {
        Line line{begin, at_, at_, isKey};
        if (at_ < text_.size()) {
            line.end = at_ + 1;
            if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++line.end;
        }
        return line;
    }

    std::string_view text_;
    size_t at_ = 0;
};

KeyPlace findKey(std::string_view text, std::string_view section, std::string_view key) {
    // The reader stops at a NUL byte: nothing after one is seen.
    return Scanner(text.substr(0, text.find('\0'))).find(section, key);
}

std::string_view lineBreakOf(std::string_view text) {
    return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

// The reader stopped at a NUL byte inside this line; the bytes after it are
// still the line's own.
bool cutByNul(const Line& line, std::string_view text) {
    return line.end == line.contentEnd && line.end < text.size();
}

// A new key goes before a key line cut by a NUL byte, so the line stays in
// one piece. After a cut section header it could only go past the NUL, where
// the reader never looks: the caller then finds the key unwritten.
std::string besideCutLine(std::string_view text, const Line& line, std::string_view newLine,
                          std::string_view lineBreak) {
    size_t at = line.begin;
    if (!line.isKey) {
        at = text.find_first_of("\r\n", line.contentEnd);
        at = at == std::string_view::npos ? text.size() : at;
    }
    std::string result(text.substr(0, at));
    if (!line.isKey) result.append(lineBreak);
    result.append(newLine);
    if (line.isKey) result.append(lineBreak);
    result.append(text.substr(at));
    return result;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string setIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view storedValue) {
    const KeyPlace place = findKey(text, section, key);
    std::string result;
    result.reserve(text.size() + key.size() + storedValue.size() + section.size() + 8);
    if (place.keyLine) {
        result.append(text.substr(0, place.keyValueBegin));
        result.append(storedValue);
        result.append(text.substr(place.keyLine->contentEnd));
        return result;
    }
    const std::string_view lineBreak = lineBreakOf(text);
    std::string newLine = std::string(key) + "=" + std::string(storedValue);
    if (place.lastLineOfSection && cutByNul(*place.lastLineOfSection, text))
        return besideCutLine(text, *place.lastLineOfSection, newLine, lineBreak);
    if (place.lastLineOfSection) {
        const Line& after = *place.lastLineOfSection;
        result.append(text.substr(0, after.end));
        if (after.end == after.contentEnd) result.append(lineBreak);
        result.append(newLine).append(lineBreak);
        result.append(text.substr(after.end));
        return result;
    }
    const auto appended = [&](std::string_view guard) {
        std::string out(text);
        if (!out.empty() && out.back() != '\n' && out.back() != '\r') out.append(lineBreak);
        out.append(guard);
        out.append("[").append(section).append("]").append(lineBreak);
        out.append(newLine).append(lineBreak);
        return out;
    };
    result = appended("");
    // A '[' left open at the end of the file would take the new section's
    // header as its name: a comment line ends it first.
    if (iniValue(result, section, key) != storedValue)
        result = appended(std::string(";").append(lineBreak));
    return result;
}

std::string iniValue(std::string_view text, std::string_view section, std::string_view key) {
    const KeyPlace place = findKey(text, section, key);
    if (!place.keyLine) return {};
    return std::string(
        trimEnd(text.substr(place.keyValueBegin, place.keyLine->contentEnd - place.keyValueBegin)));
}

std::string escapeIniValue(std::string_view value) {
    std::string stored;
    stored.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            stored += "\\\\";
        } else if (c == '\n') {
            stored += "\\n";
        } else if (c == '\r') {
            stored += "\\r";
        } else if (c == '\t') {
            stored += "\\t";
        } else if (c == ' ' && (i == 0 || i + 1 == value.size())) {
            // The reader trims spaces around a value.
            stored += "\\s";
        } else if (byte < 0x20 || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            stored += "\\x";
            stored += kHex[byte >> 4];
            stored += kHex[byte & 0xF];
        } else {
            stored += c;
        }
    }
    return stored;
}

std::string unescapeIniValue(std::string_view stored) {
    std::string value;
    value.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        const char next = i + 1 < stored.size() ? stored[i + 1] : '\0';
        if (c != '\\') {
            value += c;
            continue;
        }
        switch (next) {
            case '\\':
                value += '\\';
                break;
            case 'n':
                value += '\n';
                break;
            case 'r':
                value += '\r';
                break;
            case 't':
                value += '\t';
                break;
            case 's':
                value += ' ';
                break;
            case 'x': {
                const int high = i + 2 < stored.size() ? hexDigit(stored[i + 2]) : -1;
                const int low = i + 3 < stored.size() ? hexDigit(stored[i + 3]) : -1;
                if (high < 0 || low < 0) {
                    value += c;
                    continue;
                }
                value += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                value += c;
                continue;
        }
        ++i;
    }
    return value;
}

}  // namespace orv
