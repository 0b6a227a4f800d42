#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <optional>
#include <system_error>

// Only narrow UTF-8 text is read: no wide-character converter is needed.
#define SI_NO_CONVERSION
// Debian's header keeps the member bodies behind this switch.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "number/plain_text.h"
#include "settings/ini_text.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

// The whole file; nothing when it is missing, none when it cannot be read
// (a folder or a device in its place included).
std::optional<std::string> readAll(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return std::string();
    if (error || status.type() != fs::file_type::regular) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // The stream buffer throws for a read that fails half-way.
        return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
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

// The permissions a newly created file would get.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

enum class Replace { Done, FolderClosed, Failed };

// Writes `bytes` to a new file beside `path` and renames it over `path`; the
// old file stays untouched unless that succeeds.
Replace replaceThroughTemporary(const fs::path& path, std::string_view bytes) {
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno == EACCES || errno == EPERM ? Replace::FolderClosed : Replace::Failed;
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
    const bool ok = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return Replace::Failed;
    }
    return Replace::Done;
}

bool replaceInPlace(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// A link to the settings file is kept: the file it points at is replaced.
fs::path resolvedPath(const std::string& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    const fs::path target = fs::weakly_canonical(path, error);
    return error ? fs::path(path) : target;
}

std::optional<long long> integerValue(std::string_view text) {
    return wholeNumberValue(text, /*plusAllowed=*/true);
}

}  // namespace

std::string SetupSnapshot::text(std::string_view key) const {
    const auto found = values_.find(lowerAscii(key));
    return found == values_.end() ? std::string() : found->second;
}

bool SetupSnapshot::boolean(std::string_view key, bool fallback) const {
    const std::optional<long long> value = integerValue(text(key));
    return value ? *value != 0 : fallback;
}

bool SettingsFile::notOurs() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path_, error);
    return !error && size > kSettingsFileLimit;
}

SetupSnapshot SettingsFile::read() const {
    if (notOurs()) return {};
    const std::optional<std::string> bytes = readAll(path_);
    if (!bytes || bytes->empty()) return {};
    CSimpleIniA ini;
    if (ini.LoadData(bytes->data(), bytes->size()) < 0) return {};
    std::list<CSimpleIniA::Entry> keys;
    ini.GetAllKeys(kSetupSection, keys);
    std::map<std::string, std::string> values;
    for (const CSimpleIniA::Entry& key : keys)
        values[lowerAscii(key.pItem)] =
            unescapeIniValue(ini.GetValue(kSetupSection, key.pItem, ""));
    return SetupSnapshot(std::move(values));
}

SettingsWrite SettingsFile::write(std::string_view key, std::string_view value) const {
    if (notOurs()) return SettingsWrite::NotOurs;
    const fs::path path = resolvedPath(path_);
    const std::optional<std::string> old = readAll(path);
    // A file we cannot read would lose its other lines.
    if (!old) return SettingsWrite::Failed;
    const std::string stored = escapeIniValue(value);
    const std::string bytes = setIniValue(*old, kSetupSection, key, stored);
    // A file the reader cannot see the key in (it stops at a NUL byte) would
    // lose the value silently on every write: say it failed instead.
    if (iniValue(bytes, kSetupSection, key) != stored) return SettingsWrite::Failed;
    // Refused rather than turning the file into one the next start would not read.
    if (bytes.size() > kSettingsFileLimit) return SettingsWrite::Failed;
    switch (replaceThroughTemporary(path, bytes)) {
        case Replace::Done:
            return SettingsWrite::Written;
        case Replace::FolderClosed:
            // A writable file in a folder we may not create files in (a
            // shared system folder) is still ours to rewrite.
            return replaceInPlace(path, bytes) ? SettingsWrite::Written : SettingsWrite::Failed;
        case Replace::Failed:
            break;
    }
    return SettingsWrite::Failed;
}

}  // namespace orv
