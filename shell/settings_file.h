#pragma once
// The settings file: one INI file, section "Setup", opened afresh for every
// read pass and every single write, so nothing is cached between them.
#include <QString>

namespace orv {

inline constexpr char kSettingsFileName[] = "Numbrel.ini";

class SettingsFile {
public:
    explicit SettingsFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    // Writes one key and syncs the file; false when the file could not be written.
    bool write(const QString& key, const QString& value) const;

    // The text of a key; empty when it is missing.
    QString readText(const QString& key) const;
    // Any integer other than 0 is true; a missing or non-numeric value gives `fallback`.
    bool readBool(const QString& key, bool fallback) const;

private:
    QString path_;
};

}  // namespace orv
