// Writes one settings key as the calculator does and says how it went, so a
// script can run the writer as another user or on a small file system.
// Usage: settings_write_probe FILE KEY VALUE; exit 0 only when written.
#include <iostream>

#include "settings/settings_file.h"

namespace {

const char* nameOf(orv::WriteFailure why) {
    switch (why) {
        case orv::WriteFailure::None:
            return "none";
        case orv::WriteFailure::NoPermission:
            return "no permission";
        case orv::WriteFailure::ReadOnlyFile:
            return "read-only file";
        case orv::WriteFailure::DiskFull:
            return "disk full";
        case orv::WriteFailure::Busy:
            return "busy";
        case orv::WriteFailure::Unreadable:
            return "unreadable";
        case orv::WriteFailure::Other:
            break;
    }
    return "other";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: settings_write_probe FILE KEY VALUE\n";
        return 2;
    }
    orv::WriteFailure why = orv::WriteFailure::None;
    const orv::SettingsWrite done = orv::SettingsFile(argv[1]).write(argv[2], argv[3], &why);
    if (done == orv::SettingsWrite::Written) {
        std::cout << "written\n";
        return 0;
    }
    std::cout << (done == orv::SettingsWrite::NotOurs ? "not ours" : "failed: ") << nameOf(why)
              << '\n';
    return 1;
}
