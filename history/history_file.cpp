#include "history/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include "history/history_list.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

// The history says what was computed when: only its owner reads it.
constexpr mode_t kFileMode = 0600;

struct FileBytes {
    std::string bytes;
    bool exists = false;
};

// The whole file; nothing when it exists but cannot be read (a folder in its
// place included).
std::optional<FileBytes> readAll(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return FileBytes{};
    if (error || status.type() != fs::file_type::regular) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    FileBytes file{{}, true};
    try {
        file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return file;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool makeFolderFor(const std::string& path) {
    std::error_code error;
    const fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) return true;
    fs::create_directories(folder, error);
    return !error && fs::is_directory(folder, error);
}

// Writes `bytes` to a new file beside `path` and renames it over `path`; the
// old file stays untouched unless that succeeds.
bool replaceThroughTemporary(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    std::string temporary =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool ok = ::fchmod(fd, kFileMode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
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
    const auto file = readAll(path);
    if (!file) return HistoryRead{{}, 0, false};
    return parse(file->bytes).read;
}

HistoryRead HistoryFile::load() {
    const auto file = path_.empty() ? std::nullopt : readAll(path_);
    if (!file) {
        fail();
        return HistoryRead{{}, 0, false};
    }
    ParsedFile parsed = parse(file->bytes);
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
    const auto file = readAll(path_);
    if (!file) return fail();
    const ParsedFile parsed = parse(file->bytes);
    if (!replaceThroughTemporary(path_, fileText(parsed.read.entries))) return fail();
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
    if (!replaceThroughTemporary(path_, {})) return fail();
    lines_ = 0;
    cutLine_ = false;
    return true;
}

}  // namespace orv
