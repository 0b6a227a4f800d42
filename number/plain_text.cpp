#include "number/plain_text.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace orv {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = lowerAscii(c);
    return lower;
}

std::optional<long long> wholeNumberValue(std::string_view text, bool plusAllowed) {
    if (plusAllowed && !text.empty() && text.front() == '+') text.remove_prefix(1);
    // from_chars takes no "+" and no blanks; its range error covers overflow.
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

Utf8Sequence utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return {1, c};
    std::size_t length = 0;
    char32_t point = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2, point = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3, point = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4, point = c & 0x07;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return {};
        point = (point << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (overlong || surrogate || point > 0x10FFFF) return {};
    return {length, point};
}

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceAt(text, at).length;
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string utf8Repaired(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceAt(text, at).length;
        if (length == 0) {
            out += kReplacement;
            ++at;
        } else {
            out += text.substr(at, length);
            at += length;
        }
    }
    return out;
}

}  // namespace orv
