#pragma once
// The history kept across runs: one line per result (see history_entry.h),
// oldest first. A result is appended as one line; once the file holds twice
// the list's limit it is rewritten with the newest entries through a
// temporary file and a rename, so it never grows without end and a crash
// never leaves half a file. A damaged line is passed over, never the file.
#include <cstddef>
#include <string>
#include <vector>

#include "history/history_entry.h"
#include "history/history_list.h"

namespace orv {

struct HistoryRead {
    std::vector<HistoryEntry> entries;  // oldest first, at most kHistoryLimit
    std::size_t damagedLines = 0;
    bool readable = true;  // false: it exists but cannot be read
};

// Reads the file; a missing file reads as an empty history.
HistoryRead readHistoryFile(const std::string& path);

class HistoryFile {
public:
    explicit HistoryFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // False once the file could not be read or written: the history then
    // lives in memory only, and the file is left alone for the rest of the run.
    bool usable() const { return usable_; }

    HistoryRead load();
    // Appends one entry (creating the folder and the file when missing).
    bool append(const HistoryEntry& entry);
    // Empties the file.
    bool clear();

    // The file is rewritten once it holds this many lines.
    static constexpr std::size_t kCompactAt = 2 * kHistoryLimit;

private:
    bool compact();
    bool fail();

    std::string path_;
    std::size_t lines_ = 0;
    // The file ends in a line cut short: the next line starts on a line of its own.
    bool cutLine_ = false;
    bool usable_ = true;
};

}  // namespace orv
