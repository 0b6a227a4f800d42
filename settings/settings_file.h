#pragma once
// The settings file: one INI file, section "Setup", read afresh for every
// read pass and every single write, so nothing is cached between them.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace orv {

inline constexpr char kSettingsFileName[] = "Numbrel.ini";
inline constexpr char kSetupSection[] = "Setup";
// A larger file was not written by this program: it is neither read nor
// rewritten (a file of many megabytes would stall every write).
inline constexpr std::uintmax_t kSettingsFileLimit = 1024 * 1024;

// The "Setup" section as one read pass found it.
class SetupSnapshot {
public:
    SetupSnapshot() = default;
    explicit SetupSnapshot(std::map<std::string, std::string> values)
        : values_(std::move(values)) {}

    // The key's text; empty when it is missing.
    std::string text(std::string_view key) const;
    // Any integer other than 0 is true; a missing or non-numeric value gives `fallback`.
    bool boolean(std::string_view key, bool fallback) const;

private:
    std::map<std::string, std::string> values_;  // keys in ASCII lower case
};

enum class SettingsWrite { Written, Failed, NotOurs };

// Why a write failed, for the warning the user reads.
enum class WriteFailure {
    None,
    NoPermission,  // the folder or the file may not be written
    ReadOnlyFile,  // the file itself is marked read-only
    DiskFull,      // no room for the new file (or quota reached)
    Busy,          // another program kept the file locked
    Unreadable,    // the old file could not be read, so its other lines would be lost
    Other,
};

// How long a write waits for another copy of the program to finish its own.
inline constexpr int kSettingsLockWaitMs = 3000;

class SettingsFile {
public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // The file exists and is larger than any settings file of ours.
    bool notOurs() const;

    // One read pass; a missing, unreadable or foreign file reads as empty.
    SetupSnapshot read() const;

    // Writes one key. Copies of the program sharing the file take turns
    // through a lock file beside it, and each reads the file afresh under the
    // lock, so no change of another copy is lost. The new file is written
    // beside the old one and renamed over it, so a crash or a full disk never
    // leaves half a file; only when that is impossible (a folder we may not
    // write in) is the file rewritten in place, after the room for it was
    // reserved. A file marked read-only is left alone. Failed only when the
    // file could not be written; `why` then says what stopped it.
    SettingsWrite write(std::string_view key, std::string_view value,
                        WriteFailure* why = nullptr) const;

private:
    std::string path_;
};

}  // namespace orv
