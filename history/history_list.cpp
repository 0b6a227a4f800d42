#include "history/history_list.h"

#include <stdexcept>

namespace orv {

void HistoryList::add(HistoryEntry entry) {
    entries_.push_back(std::move(entry));
    while (entries_.size() > kHistoryLimit) entries_.pop_front();
}

void HistoryList::assign(std::span<const HistoryEntry> oldestFirst) {
    if (oldestFirst.size() > kHistoryLimit)
        oldestFirst = oldestFirst.subspan(oldestFirst.size() - kHistoryLimit);
    entries_.assign(oldestFirst.begin(), oldestFirst.end());
}

const HistoryEntry& HistoryList::newest(std::size_t index) const {
    if (index >= entries_.size()) throw std::out_of_range("no such history entry");
    return entries_[entries_.size() - 1 - index];
}

}  // namespace orv
