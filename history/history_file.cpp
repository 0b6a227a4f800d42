#include "history/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "files/whole_file.h"
#include "history/history_list.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

// The history says what was computed when: only its owner reads it.
constexpr mode_t kFileMode = 0600;

bool makeFolderFor(const std::string& path) {
    std::error_code error;
    const fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) return true;
    fs::create_directories(folder, error);
    return !error && fs::is_directory(folder, error);
}

struct ParsedFile {
    HistoryRead read;
    std::size_t lines = 0;
    bool cutLine = false;
};

ParsedFile parse(const std::string& bytes) {
    ParsedFile parsed;
    std::vector<HistoryEntry>& entries = parsed.read.entries;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++parsed.lines;
        parsed.cutLine = end == std::string_view::npos;
        if (auto entry = parseHistoryLine(line))
            entries.push_back(std::move(*entry));
        else
            ++parsed.read.damagedLines;
    }
    if (entries.size() > kHistoryLimit)
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(
                                                             entries.size() - kHistoryLimit));
    return parsed;
}

std::string fileText(const std::vector<HistoryEntry>& entries) {
    std::string text;
    for (const HistoryEntry& entry : entries) text += historyLine(entry) + '\n';
    return text;
}

}  // namespace

HistoryRead readHistoryFile(const std::string& path) {
    const auto file = readWholeFile(path);
    if (!file) return HistoryRead{{}, 0, false};
    return parse(*file).read;
}

HistoryRead HistoryFile::load() {
    const auto file = path_.empty() ? std::nullopt : readWholeFile(path_);
    if (!file) {
        fail();
        return HistoryRead{{}, 0, false};
    }
    ParsedFile parsed = parse(*file);
    lines_ = parsed.lines;
    cutLine_ = parsed.cutLine;
    return std::move(parsed.read);
}

bool HistoryFile::fail() {
    usable_ = false;
    return false;
}

bool HistoryFile::append(const HistoryEntry& entry) {
    if (!usable_ || path_.empty()) return fail();
    if (!makeFolderFor(path_)) return fail();
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kFileMode);
    if (fd < 0) return fail();
    // One write for the whole line: a second program appending at the same
    // time cannot cut into it.
    const std::string line = (cutLine_ ? "\n" : "") + historyLine(entry) + '\n';
    const bool ok = writeAll(fd, line);
    if (::close(fd) != 0 || !ok) return fail();
    lines_ += cutLine_ ? 2 : 1;
    cutLine_ = false;
    return lines_ < kCompactAt || compact();
}

bool HistoryFile::compact() {
    // Read again: another copy of the program may have added lines meanwhile.
    const auto file = readWholeFile(path_);
    if (!file) return fail();
    const ParsedFile parsed = parse(*file);
    if (!replaceFile(path_, fileText(parsed.read.entries), kFileMode).done()) return fail();
    lines_ = parsed.read.entries.size();
    cutLine_ = false;
    return true;
}

bool HistoryFile::clear() {
    if (!usable_ || path_.empty()) return fail();
    std::error_code error;
    if (!fs::exists(path_, error) && !error) {
        lines_ = 0;
        return true;
    }
    if (!replaceFile(path_, {}, kFileMode).done()) return fail();
    lines_ = 0;
    cutLine_ = false;
    return true;
}

}  // namespace orv
