#pragma once
// Making this program the system's calculator on a freedesktop.org desktop:
// the user's own copy of the calculator's desktop entry (which menus and
// launchers prefer to the system's) keeps the entry's name and icon but
// starts this program, and carries the Ctrl+Alt+C hot key where the desktop
// reads one from entries (KDE).
#include <string>
#include <string_view>
#include <vector>

namespace orv::desktop {

struct XdgDirectories {
    std::string dataHome;               // $XDG_DATA_HOME, default ~/.local/share
    std::vector<std::string> dataDirs;  // $XDG_DATA_DIRS, default /usr/local/share:/usr/share
};

XdgDirectories xdgDirectoriesFromEnvironment();

// The calculators' desktop entry ids, in the order they are looked for.
const std::vector<std::string_view>& calculatorEntryIds();

// The calculator's desktop entry: the first id found, in the user's data
// folder first and then in the system's in their order; empty when none is.
std::string findCalculatorEntry(const XdgDirectories& directories);

// `program` as the Exec key's value: quoted and escaped as freedesktop.org's
// desktop entry format asks when the path holds a reserved character.
std::string execValue(std::string_view program);

// The override's text: the entry's main group with Exec pointing at
// `program`, the hot key added, and whatever would still start the old
// calculator (TryExec, D-Bus activation, its actions) left out.
std::string overrideEntryText(std::string_view entry, std::string_view program);

inline constexpr std::string_view kHotKey = "Ctrl+Alt+C";
inline constexpr std::string_view kReplacedText = "替换成功!";
// The line that marks an override as this program's own: any other file in
// its place is the user's and is kept before it is replaced.
inline constexpr std::string_view kOwnMark = "X-Orvanta-Override=true";
// Appended to the name of the user's own file when it is kept.
inline constexpr std::string_view kSavedSuffix = ".orvanta-saved";

enum class ReplaceOutcome { Replaced, NoCalculator, WriteFailed };

struct Replacement {
    ReplaceOutcome outcome = ReplaceOutcome::NoCalculator;
    std::string entryPath;     // the entry found
    std::string overridePath;  // the file written (or that could not be)
    std::string savedPath;     // where the user's own file in its place was kept, if any
    std::string message;       // what the user is told
};

// Writes the override. `desktopReadsHotKeys`: the running desktop takes hot
// keys from entries; otherwise the message says the key must be set by hand.
Replacement replaceSystemCalculator(const XdgDirectories& directories, std::string_view program,
                                    bool desktopReadsHotKeys);

// Whether the desktop named by $XDG_CURRENT_DESKTOP reads X-KDE-Shortcuts.
bool desktopReadsHotKeys(std::string_view currentDesktop);

}  // namespace orv::desktop
