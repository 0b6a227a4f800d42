#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <list>
#include <optional>
#include <system_error>

// Only narrow UTF-8 text is read: no wide-character converter is needed.
#define SI_NO_CONVERSION
// Debian's header keeps the member bodies behind this switch.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "files/whole_file.h"
#include "number/plain_text.h"
#include "settings/file_lock.h"
#include "settings/ini_text.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

// What errno says to the user.
WriteFailure failureOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return WriteFailure::NoPermission;
        case ENOSPC:
        case EDQUOT:
            return WriteFailure::DiskFull;
        default:
            return WriteFailure::Other;
    }
}

struct Replace {
    bool done = false;
    bool folderClosed = false;  // no new file may be made beside the old one
    WriteFailure why = WriteFailure::None;
};

Replace failedWith(int error) {
    return {false, false, failureOf(error)};
}

Replace replaceThroughTemporary(const fs::path& path, std::string_view bytes) {
    const FileReplacement replaced = replaceFile(path, bytes, modeKeptOrNew(path));
    if (replaced.done()) return {true};
    return {false, replaced.temporaryRefused, failureOf(replaced.error)};
}

// Room for the whole new text first: a full disk then fails before a single
// byte of the old file is overwritten.
bool reserve(int fd, std::size_t size, int& error) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return error = errno, false;
    if (static_cast<std::uintmax_t>(now.st_size) >= size) return true;
    error = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
    return error == 0;
}

Replace replaceInPlace(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return failedWith(errno);
    int error = 0;
    bool ok = reserve(fd, bytes.size(), error);
    if (ok) {
        ok = writeAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
             ::fsync(fd) == 0;
        if (!ok) error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    return ok ? Replace{true} : failedWith(error);
}

// A link to the settings file is kept: the file it points at is written,
// and made when the link dangles, as editors do.
fs::path resolvedPath(const std::string& path) {
    fs::path at = path;
    std::error_code error;
    for (int hops = 0; hops < 40 && fs::is_symlink(at, error); ++hops) {
        const fs::path target = fs::read_symlink(at, error);
        if (error) return path;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at.lexically_normal();
}

// Marked read-only by its owner; root may write it all the same, but would
// overrule the user's choice.
bool markedReadOnly(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    return (status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::optional<long long> integerValue(std::string_view text) {
    return wholeNumberValue(text, /*plusAllowed=*/true);
}

// The read, change and write of one key, while no other copy of the program
// may change the file.
WriteFailure writeLocked(const fs::path& path, std::string_view key, std::string_view value) {
    // Read again under the lock: another copy may have written since.
    const std::optional<std::string> old = readWholeFile(path);
    // A file we cannot read would lose its other lines.
    if (!old) return WriteFailure::Unreadable;
    if (markedReadOnly(path)) return WriteFailure::ReadOnlyFile;
    const std::string stored = escapeIniValue(value);
    const std::string bytes = setIniValue(*old, kSetupSection, key, stored);
    // A file the reader cannot see the key in (it stops at a NUL byte) would
    // lose the value silently on every write: say it failed instead.
    if (iniValue(bytes, kSetupSection, key) != stored) return WriteFailure::Other;
    // Refused rather than turning the file into one the next start would not read.
    if (bytes.size() > kSettingsFileLimit) return WriteFailure::Other;
    Replace replaced = replaceThroughTemporary(path, bytes);
    // A writable file in a folder we may not create files in (a shared
    // system folder) is still ours to rewrite.
    if (replaced.folderClosed) replaced = replaceInPlace(path, bytes);
    return replaced.done ? WriteFailure::None : replaced.why;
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
    const std::optional<std::string> bytes = readWholeFile(path_);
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

SettingsWrite SettingsFile::write(std::string_view key, std::string_view value,
                                  WriteFailure* why) const {
    WriteFailure ignored = WriteFailure::None;
    WriteFailure& failure = why ? *why : ignored;
    failure = WriteFailure::None;
    if (notOurs()) return SettingsWrite::NotOurs;
    const fs::path path = resolvedPath(path_);
    const FileLock lock(path.string(), kSettingsLockWaitMs);
    if (lock.outcome() != LockOutcome::Held) {
        failure =
            lock.outcome() == LockOutcome::Busy ? WriteFailure::Busy : failureOf(lock.openError());
        return SettingsWrite::Failed;
    }
    failure = writeLocked(path, key, value);
    return failure == WriteFailure::None ? SettingsWrite::Written : SettingsWrite::Failed;
}

}  // namespace orv
