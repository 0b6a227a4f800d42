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

class SettingsFile {
public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // The file exists and is larger than any settings file of ours.
    bool notOurs() const;

    // One read pass; a missing, unreadable or foreign file reads as empty.
    SetupSnapshot read() const;

    // Writes one key. The new file is written beside the old one and renamed
    // over it, so a crash or a full disk never leaves half a file; only when
    // that is impossible (a folder we may not write in) is the file
    // rewritten in place. Failed only when the file could not be written.
    SettingsWrite write(std::string_view key, std::string_view value) const;

private:
    std::string path_;
};

}  // namespace orv
