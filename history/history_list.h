#pragma once
// The results of this run and of earlier ones, newest first, at most
// kHistoryLimit of them: a new result beyond the limit drops the oldest.
#include <cstddef>
#include <deque>
#include <span>

#include "history/history_entry.h"

namespace orv {

inline constexpr std::size_t kHistoryLimit = 1000;

class HistoryList {
public:
    void add(HistoryEntry entry);
    // Entries oldest first, as a file holds them; only the newest
    // kHistoryLimit are kept.
    void assign(std::span<const HistoryEntry> oldestFirst);
    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // 0 is the newest entry.
    const HistoryEntry& newest(std::size_t index) const;

private:
    std::deque<HistoryEntry> entries_;  // oldest first
};

}  // namespace orv
