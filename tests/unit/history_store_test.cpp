// The history store: lines that read back exactly, newest first, at most
// 1000 entries, kept across restarts, damaged lines passed over, and a file
// that cannot be read or written leaving the history in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/state_dir.h"
#include "history/history_entry.h"
#include "history/history_file.h"
#include "history/history_list.h"
#include "temp_folder.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

class TempDir : public TempFolder {
public:
    std::string file(const std::string& name = "orvanta/history") const {
        return at(name).string();
    }
};

size_t lineCount(const std::string& path) {
    const std::string text = slurp(path);
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

HistoryEntry numbered(int i) {
    return {1'700'000'000 + i, std::to_string(i) + "+0", std::to_string(i)};
}

TEST(HistoryLine, EveryEntryReadsBackExactly) {
    const HistoryEntry entries[] = {
        {0, "1+2*3", "7"},
        {1'781'331'622, "3〔长度〕*25", "75"},
        {1'781'331'622, "a\tb\\c\nd\re", "-1.5E-7"},
        {4'102'444'799, "", "0"},  // 2099-12-31T23:59:59Z
    };
    for (const HistoryEntry& entry : entries) {
        const std::string line = historyLine(entry);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        ASSERT_EQ(parseHistoryLine(line), entry) << line;
    }
    EXPECT_EQ(historyLine({1'781'331'622, "1+2*3", "7"}), "2026-06-13T06:20:22Z\t1+2*3\t7");
    EXPECT_EQ(historyText({0, "1+2*3", "7"}), "1+2*3 = 7");
}

TEST(HistoryLine, ADamagedLineReadsAsNothing) {
    const char* damaged[] = {
        "",
        "not a history line",
        "2026-12-13T06:27:02Z\t1+2*3",            // a field missing
        "2026-12-13T06:27:02Z\t1+2*3\t7\textra",  // one too many
        "2026-12-13T06:27:02Z\t1+2*3\t",          // no result
        "2026-12-13 06:27:02\t1+2*3\t7",          // another time form
        "2026-02-31T00:00:00Z\t1+1\t2",           // no such day
        "2026-13-01T00:00:00Z\t1+1\t2",
        "2026-12-13T24:00:00Z\t1+1\t2",
        "2026-12-13T06:27:02Z\t1\\q\t1",          // an unknown escape
        "2026-12-13T06:27:02Z\t1\\\t1",           // a backslash at the end of a field
        "2026-12-13T06:27:02Z\t\xB3\xA4\t1",      // GBK bytes, not UTF-8
        "2026-12-13T06:27:02Z\t\xED\xA0\x80\t1",  // a surrogate
    };
    for (const char* line : damaged) EXPECT_FALSE(parseHistoryLine(line)) << line;
    // A line written on another system may end in a carriage return.
    EXPECT_TRUE(parseHistoryLine("2026-12-13T06:27:02Z\t1+2*3\t7\r"));
}

TEST(HistoryList, NewestFirstAndTheOldestGoBeyondTheLimit) {
    HistoryList list;
    for (int i = 1; i <= 3; ++i) list.add(numbered(i));
    EXPECT_EQ(list.newest(0), numbered(3));
    EXPECT_EQ(list.newest(2), numbered(1));
    for (int i = 4; i <= 1002; ++i) list.add(numbered(i));
    EXPECT_EQ(list.size(), kHistoryLimit);
    EXPECT_EQ(list.newest(0), numbered(1002));
    EXPECT_EQ(list.newest(kHistoryLimit - 1), numbered(3));
    EXPECT_THROW(list.newest(kHistoryLimit), std::out_of_range);

    std::vector<HistoryEntry> oldestFirst;
    for (int i = 1; i <= 1500; ++i) oldestFirst.push_back(numbered(i));
    list.assign(oldestFirst);
    EXPECT_EQ(list.size(), kHistoryLimit);
    EXPECT_EQ(list.newest(0), numbered(1500));
    EXPECT_EQ(list.newest(kHistoryLimit - 1), numbered(501));
}

TEST(HistoryFile, AppendedEntriesComeBackAfterARestartInOrder) {
    TempDir dir;
    {
        HistoryFile file(dir.file());
        const HistoryRead first = file.load();  // no file and no folder yet
        EXPECT_TRUE(first.readable);
        EXPECT_TRUE(first.entries.empty());
        for (int i = 1; i <= 3; ++i) ASSERT_TRUE(file.append(numbered(i)));
    }
    HistoryFile again(dir.file());
    const HistoryRead read = again.load();
    EXPECT_TRUE(read.readable);
    EXPECT_EQ(read.damagedLines, 0u);
    EXPECT_EQ(read.entries, (std::vector{numbered(1), numbered(2), numbered(3)}));
    EXPECT_EQ(slurp(dir.file()), historyLine(numbered(1)) + "\n" + historyLine(numbered(2)) + "\n" +
                                     historyLine(numbered(3)) + "\n");
    // Only its owner may read what was computed.
    struct stat info {};
    ASSERT_EQ(::stat(dir.file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(HistoryFile, GrowsToTwiceTheLimitThenKeepsTheNewestThousand) {
    TempDir dir;
    HistoryFile file(dir.file());
    file.load();
    for (int i = 1; i < static_cast<int>(HistoryFile::kCompactAt); ++i)
        ASSERT_TRUE(file.append(numbered(i)));
    EXPECT_EQ(lineCount(dir.file()), HistoryFile::kCompactAt - 1);
    // A restart reads only the newest thousand of them.
    const HistoryRead between = readHistoryFile(dir.file());
    ASSERT_EQ(between.entries.size(), kHistoryLimit);
    EXPECT_EQ(between.entries.front(), numbered(static_cast<int>(HistoryFile::kCompactAt) - 1000));

    ASSERT_TRUE(file.append(numbered(static_cast<int>(HistoryFile::kCompactAt))));
    EXPECT_EQ(lineCount(dir.file()), kHistoryLimit);
    const HistoryRead read = readHistoryFile(dir.file());
    ASSERT_EQ(read.entries.size(), kHistoryLimit);
    EXPECT_EQ(read.entries.front(), numbered(static_cast<int>(HistoryFile::kCompactAt) - 999));
    EXPECT_EQ(read.entries.back(), numbered(static_cast<int>(HistoryFile::kCompactAt)));
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(dir.file()).parent_path()),
                            fs::directory_iterator()),
              1);
    // Appending goes on after the rewrite.
    ASSERT_TRUE(file.append(numbered(5000)));
    EXPECT_EQ(readHistoryFile(dir.file()).entries.back(), numbered(5000));
}

TEST(HistoryFile, ADamagedLineIsPassedOverNotTheFile) {
    TempDir dir;
    // A hand edit, bytes of another encoding, and a last line cut short by a crash.
    put(dir.file(), historyLine(numbered(1)) + "\ngarbage\n" + historyLine(numbered(2)) +
                        "\n\xB3\xA4\t\t\n" + historyLine(numbered(3)) + "\n2026-12-13T06:2");
    HistoryFile file(dir.file());
    const HistoryRead read = file.load();
    EXPECT_TRUE(read.readable);
    EXPECT_EQ(read.damagedLines, 3u);
    EXPECT_EQ(read.entries, (std::vector{numbered(1), numbered(2), numbered(3)}));
    // The next entry starts a line of its own instead of joining the cut one.
    ASSERT_TRUE(file.append(numbered(4)));
    EXPECT_EQ(readHistoryFile(dir.file()).entries.back(), numbered(4));
}

TEST(HistoryFile, AFileThatCannotBeReadLeavesTheHistoryInMemory) {
    TempDir dir;
    fs::create_directories(dir.file());  // a folder where the file should be
    HistoryFile file(dir.file());
    const HistoryRead read = file.load();
    EXPECT_FALSE(read.readable);
    EXPECT_FALSE(file.usable());
    // Nothing is written into a file that could not be read.
    EXPECT_FALSE(file.append(numbered(1)));
    EXPECT_FALSE(file.clear());
    EXPECT_TRUE(fs::is_directory(dir.file()));
    EXPECT_FALSE(readHistoryFile(dir.file()).readable);
}

TEST(HistoryFile, AFileThatCannotBeWrittenFailsOnceAndStaysAlone) {
    TempDir dir;
    // A regular file where the folder should be: no folder can be made, even by root.
    put(dir.file("blocked"), "not a folder");
    const std::string path = dir.file("blocked/orvanta/history");
    HistoryFile file(path);
    EXPECT_TRUE(file.load().readable);  // nothing there is an empty history
    EXPECT_FALSE(file.append(numbered(1)));
    EXPECT_FALSE(file.usable());
    EXPECT_EQ(slurp(dir.file("blocked")), "not a folder");
}

TEST(HistoryFile, ClearingEmptiesTheFile) {
    TempDir dir;
    HistoryFile file(dir.file());
    file.load();
    ASSERT_TRUE(file.append(numbered(1)));
    ASSERT_TRUE(file.clear());
    EXPECT_EQ(slurp(dir.file()), "");
    ASSERT_TRUE(file.append(numbered(2)));
    EXPECT_EQ(readHistoryFile(dir.file()).entries, std::vector{numbered(2)});
    // Clearing when nothing was ever written makes no file.
    HistoryFile none(dir.file("other/history"));
    none.load();
    EXPECT_TRUE(none.clear());
    EXPECT_FALSE(fs::exists(dir.file("other")));
}

class StateDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_STATE_HOME", "HOME"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    }
    void TearDown() override {
        ::unsetenv("XDG_STATE_HOME");
        for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(StateDirectory, FollowsTheBaseDirectoryRules) {
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_STATE_HOME", "/var/state", 1);
    EXPECT_EQ(stateFilePath(kHistoryFileName), "/var/state/orvanta/history");
    // A relative path is ignored, as an unset one.
    ::setenv("XDG_STATE_HOME", "state", 1);
    EXPECT_EQ(stateFilePath(kHistoryFileName), "/home/someone/.local/state/orvanta/history");
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(stateFilePath(kWindowPlacesFileName),
              "/home/someone/.local/state/orvanta/window.ini");
    ::unsetenv("HOME");
    EXPECT_EQ(stateFilePath(kHistoryFileName), "");
}

}  // namespace
}  // namespace orv
