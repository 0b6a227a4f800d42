#include "desktop/calculator_entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/whole_file.h"

namespace orv::desktop {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMainGroup = "[Desktop Entry]";

std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> splitPaths(std::string_view list) {
    std::vector<std::string> paths;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string_view::npos) end = list.size();
        // Relative paths are invalid in the XDG variables and are ignored.
        if (end > start && list[start] == '/') paths.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return paths;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The key of an entry line ("Name[de]" for "Name[de]=..."); empty for
// comments, blank lines and group headers.
std::string_view lineKey(std::string_view line) {
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == '#' || text.front() == '[') return {};
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return {};
    return trimmed(text.substr(0, equals));
}

// Keys that would still start the old calculator, or that this override sets itself.
bool droppedKey(std::string_view key) {
    return key == "Exec" || key == "TryExec" || key == "DBusActivatable" || key == "Actions" ||
           key == "X-KDE-Shortcuts";
}

bool isReserved(char c) {
    return std::string_view(" \t\n\"'\\><~|&;$*?#()`").find(c) != std::string_view::npos;
}

std::string readFile(const fs::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ok = static_cast<bool>(in) || in.eof();
    return text.str();
}

// A failed write never leaves half an entry, and the name itself is
// replaced, never a file it links to. Empty on success, else the reason.
std::string writeFileAtomically(const fs::path& path, const std::string& text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error.message();
    const FileReplacement replaced = replaceFile(path, text, modeKeptOrNew(path));
    return replaced.done() ? std::string() : std::strerror(replaced.error);
}

// Whether this program wrote the file at `path` (it marks its overrides).
bool writtenByUs(const fs::path& path) {
    std::error_code error;
    if (fs::is_symlink(path, error) || !fs::is_regular_file(path, error)) return false;
    bool ok = false;
    const std::string text = readFile(path, ok);
    return ok && text.find(std::string("\n") + std::string(kOwnMark) + "\n") != std::string::npos;
}

// Keeps the user's own file (or link) under a name of its own before it is
// replaced: a second name for the same file, so its content, mode and owner
// stay exactly as they were. Empty when there was nothing to keep or it
// could not be kept (`failure` then says why).
std::string keepUsersFile(const fs::path& path, std::string& failure) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)) || writtenByUs(path)) return {};
    for (int attempt = 1; attempt < 100; ++attempt) {
        std::string saved = path.string() + std::string(kSavedSuffix);
        if (attempt > 1) saved += "." + std::to_string(attempt);
        if (::link(path.c_str(), saved.c_str()) == 0) return saved;
        if (errno != EEXIST) {
            failure = std::strerror(errno);
            return {};
        }
    }
    failure = "too many saved copies";
    return {};
}

}  // namespace

XdgDirectories xdgDirectoriesFromEnvironment() {
    XdgDirectories directories;
    directories.dataHome = environmentText("XDG_DATA_HOME");
    if (directories.dataHome.empty() || directories.dataHome.front() != '/')
        directories.dataHome = environmentText("HOME") + "/.local/share";
    directories.dataDirs = splitPaths(environmentText("XDG_DATA_DIRS"));
    if (directories.dataDirs.empty()) directories.dataDirs = {"/usr/local/share", "/usr/share"};
    return directories;
}

const std::vector<std::string_view>& calculatorEntryIds() {
    static const std::vector<std::string_view> ids = {
        "org.gnome.Calculator.desktop",  // GNOME
        "gnome-calculator.desktop",
        "org.kde.kcalc.desktop",  // KDE
        "kcalc.desktop",
        "galculator.desktop",  // Xfce and LXDE install galculator
        "mate-calc.desktop",   // MATE
        "org.mate.calc.desktop",
        "xfce4-calculator.desktop",
        "org.kde.kalk.desktop",
        "qalculate-gtk.desktop",
    };
    return ids;
}

std::string findCalculatorEntry(const XdgDirectories& directories) {
    std::vector<std::string> roots{directories.dataHome};
    roots.insert(roots.end(), directories.dataDirs.begin(), directories.dataDirs.end());
    for (const std::string& root : roots) {
        for (std::string_view id : calculatorEntryIds()) {
            const fs::path path = fs::path(root) / "applications" / id;
            std::error_code error;
            if (fs::is_regular_file(path, error)) return path.string();
        }
    }
    return {};
}

std::string execValue(std::string_view program) {
    bool quote = false;
    for (char c : program) quote = quote || isReserved(c);
    std::string argument;
    if (quote) argument += '"';
    for (char c : program) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) argument += '\\';
        argument += c;
        if (c == '%') argument += '%';  // a field code otherwise
    }
    if (quote) argument += '"';
    // The key's value is a string, whose own escapes come on top.
    std::string value;
    for (char c : argument) {
        switch (c) {
            case '\\':
                value += "\\\\";
                break;
            case '\n':
                value += "\\n";
                break;
            case '\t':
                value += "\\t";
                break;
            case '\r':
                value += "\\r";
                break;
            default:
                value += c;
        }
    }
    return value;
}

std::string overrideEntryText(std::string_view entry, std::string_view program) {
    std::string text;
    bool inMain = false;
    bool sawMain = false;
    auto finishMain = [&] {
        text += "Exec=" + execValue(program) + "\n";
        text += "X-KDE-Shortcuts=" + std::string(kHotKey) + "\n";
        text += std::string(kOwnMark) + "\n";
    };
    size_t start = 0;
    while (start < entry.size()) {
        size_t end = entry.find('\n', start);
        if (end == std::string_view::npos) end = entry.size();
        const std::string_view line = entry.substr(start, end - start);
        start = end + 1;
        const std::string_view bare = trimmed(line);
        if (!bare.empty() && bare.front() == '[') {
            if (inMain) finishMain();
            inMain = bare == kMainGroup && !sawMain;
            sawMain = sawMain || inMain;
            if (inMain) text += std::string(kMainGroup) + "\n";
            continue;
        }
        // Only the main group is kept: the others are the old program's actions.
        if (!inMain) continue;
        if (droppedKey(lineKey(line))) continue;
        text += std::string(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line) + "\n";
    }
    if (inMain) finishMain();
    if (!sawMain) {
        text = std::string(kMainGroup) + "\nType=Application\nName=Orvanta\n" + text;
        finishMain();
    }
    return text;
}

bool desktopReadsHotKeys(std::string_view currentDesktop) {
    // $XDG_CURRENT_DESKTOP is a colon-separated list such as "KDE" or "ubuntu:GNOME".
    size_t start = 0;
    while (start <= currentDesktop.size()) {
        size_t end = currentDesktop.find(':', start);
        if (end == std::string_view::npos) end = currentDesktop.size();
        if (currentDesktop.substr(start, end - start) == "KDE") return true;
        start = end + 1;
    }
    return false;
}

Replacement replaceSystemCalculator(const XdgDirectories& directories, std::string_view program,
                                    bool desktopReadsHotKeys) {
    Replacement result;
    result.entryPath = findCalculatorEntry(directories);
    if (result.entryPath.empty()) {
        result.outcome = ReplaceOutcome::NoCalculator;
        result.message = "没有找到系统自带计算器的桌面启动项, 未作替换.";
        return result;
    }
    const fs::path entryPath(result.entryPath);
    const fs::path overridePath =
        fs::path(directories.dataHome) / "applications" / entryPath.filename();
    result.overridePath = overridePath.string();
    bool readOk = false;
    const std::string entry = readFile(entryPath, readOk);
    std::string failure = readOk ? std::string() : "无法读取 " + result.entryPath;
    std::error_code linkError;
    const bool wasLink = fs::is_symlink(overridePath, linkError);
    if (failure.empty()) result.savedPath = keepUsersFile(overridePath, failure);
    if (failure.empty())
        failure = writeFileAtomically(overridePath, overrideEntryText(entry, program));
    if (!failure.empty()) {
        // The user's file is still in place: the second name is not needed.
        if (!result.savedPath.empty()) ::unlink(result.savedPath.c_str());
        result.savedPath.clear();
        result.outcome = ReplaceOutcome::WriteFailed;
        result.message = "替换失败! 无法写入 " + result.overridePath + " (" + failure + ")";
        return result;
    }
    result.outcome = ReplaceOutcome::Replaced;
    result.message = std::string(kReplacedText) + "\n\n已写入 " + result.overridePath;
    if (result.savedPath.empty()) {
        result.message += "\n(删除此文件即可恢复系统自带的计算器)";
    } else {
        result.message += std::string("\n原有的") + (wasLink ? "链接" : "文件") +
                          "不是本程序写的, 已保存为 " + result.savedPath + "\n(要恢复它, 把 " +
                          result.savedPath + " 改名为 " + result.overridePath + ")";
    }
    if (!desktopReadsHotKeys)
        result.message += "\n\n当前桌面不从启动项读取快捷键, 请在系统的键盘设置中把 " +
                          std::string(kHotKey) + " 指定给它.";
    return result;
}

}  // namespace orv::desktop
