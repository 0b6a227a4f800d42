#pragma once
// One result kept in the history: the formula it came from, the result as
// decimal text and when it was computed. Each entry is one line of the
// history file: the time in UTC, the formula and the result, separated by
// tabs, with backslash escapes for the bytes that would break the line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct HistoryEntry {
    std::int64_t time = 0;  // seconds since 1970-01-01 UTC
    std::string formula;
    std::string result;

    bool operator==(const HistoryEntry&) const = default;
};

// "1+2*3 = 7": how the panel and the command line show an entry.
std::string historyText(const HistoryEntry& entry);

// The time as "2026-12-13T06:27:02Z".
std::string utcTimeText(std::int64_t time);
// The inverse; nothing for any other text.
std::optional<std::int64_t> parseUtcTime(std::string_view text);

// The entry's line, without the line end.
std::string historyLine(const HistoryEntry& entry);
// The entry a line holds; nothing for a damaged line (wrong number of
// fields, a time that does not read, an unknown escape, no result, bytes
// that are not UTF-8).
std::optional<HistoryEntry> parseHistoryLine(std::string_view line);

}  // namespace orv
