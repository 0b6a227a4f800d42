#include "history/history_entry.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace orv {

namespace {

constexpr char kSeparator = '\t';

std::string escaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (char c : field) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool isUtf8Text(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = sequenceLength(lead);
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        if (length > 1) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (lead == 0xE0 && second < 0xA0) return false;
            if (lead == 0xED && second >= 0xA0) return false;
            if (lead == 0xF0 && second < 0x90) return false;
            if (lead == 0xF4 && second >= 0x90) return false;
        }
        i += length;
    }
    return true;
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t tab = line.find(kSeparator); tab != std::string_view::npos;
         tab = line.find(kSeparator, start)) {
        parts.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    parts.push_back(line.substr(start));
    return parts;
}

}  // namespace

std::string historyText(const HistoryEntry& entry) {
    return entry.formula + " = " + entry.result;
}

std::string utcTimeText(std::int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm utc{};
    if (!gmtime_r(&seconds, &utc)) return "1970-01-01T00:00:00Z";
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::optional<std::int64_t> parseUtcTime(std::string_view text) {
    // Exactly the form utcTimeText writes: 20 characters, digits where digits go.
    constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != kPattern.size()) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    auto number = [text](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    std::tm utc{};
    utc.tm_year = number(0, 4) - 1900;
    utc.tm_mon = number(5, 2) - 1;
    utc.tm_mday = number(8, 2);
    utc.tm_hour = number(11, 2);
    utc.tm_min = number(14, 2);
    utc.tm_sec = number(17, 2);
    if (utc.tm_mon > 11 || utc.tm_mday < 1 || utc.tm_mday > 31 || utc.tm_hour > 23 ||
        utc.tm_min > 59 || utc.tm_sec > 59)
        return std::nullopt;
    const std::tm asRead = utc;
    const std::time_t seconds = timegm(&utc);
    // timegm normalises 31 February into March: such a date is no date.
    if (utc.tm_mday != asRead.tm_mday || utc.tm_mon != asRead.tm_mon) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

std::string historyLine(const HistoryEntry& entry) {
    return utcTimeText(entry.time) + kSeparator + escaped(entry.formula) + kSeparator +
           escaped(entry.result);
}

std::optional<HistoryEntry> parseHistoryLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!isUtf8Text(line)) return std::nullopt;
    const std::vector<std::string_view> parts = fields(line);
    if (parts.size() != 3) return std::nullopt;
    const auto time = parseUtcTime(parts[0]);
    auto formula = unescaped(parts[1]);
    auto result = unescaped(parts[2]);
    if (!time || !formula || !result || result->empty()) return std::nullopt;
    return HistoryEntry{*time, std::move(*formula), std::move(*result)};
}

}  // namespace orv
