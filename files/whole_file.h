#pragma once
// Reading and writing the program's own small files (settings, history,
// state, desktop entries) whole: a reader that tells a missing file from an
// unreadable one, and a writer that replaces a file so that a crash, a full
// disk or a second copy of the program never leaves half of it.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The whole file: empty when it does not exist, nothing when it exists but
// cannot be read (a folder or a device in its place included).
std::optional<std::string> readWholeFile(const std::string& path);

// Every byte to `fd`, through interrupted and partial writes.
bool writeAll(int fd, std::string_view bytes);

// The permissions of the regular file at `path`, else those a newly created
// file gets under the current umask.
mode_t modeKeptOrNew(const std::string& path);

struct FileReplacement {
    int error = 0;                  // errno of the step that failed; 0 when replaced
    bool temporaryRefused = false;  // the folder takes no new file beside the old one
    bool done() const { return error == 0; }
};

// Writes `bytes` with `mode` to a new file of its own name beside `path`
// (nothing planted under a fixed name is followed), flushes it to the disk and
// renames it over `path`. The name itself is replaced, never a file it links
// to; the old file stays untouched unless all of that succeeds.
FileReplacement replaceFile(const std::string& path, std::string_view bytes, mode_t mode);

}  // namespace orv
