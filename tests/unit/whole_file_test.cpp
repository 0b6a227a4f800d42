// Whole-file reading and replacing: a missing file tells itself from an
// unreadable one, and a replacement never touches what a link points at,
// never leaves a temporary file behind and gives the file the mode asked for.
#include "files/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "temp_folder.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

class Folder : public ::testing::Test {
protected:
    std::string at(const std::string& name) const { return folder_.at(name).string(); }
    static mode_t modeOf(const std::string& path) {
        struct stat status {};
        ::lstat(path.c_str(), &status);
        return status.st_mode & 07777;
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_.path()), {}));
    }

    TempFolder folder_;
};

TEST_F(Folder, ReadTellsMissingFromUnreadable) {
    EXPECT_EQ(readWholeFile(at("missing")), std::string());
    fs::create_directory(at("folder"));
    EXPECT_EQ(readWholeFile(at("folder")), std::nullopt);
    const std::string bytes("A=1\0B=2\n", 8);
    put(at("file"), bytes);
    EXPECT_EQ(readWholeFile(at("file")), bytes);
}

TEST_F(Folder, ReplaceWritesTheModeAskedAndLeavesNothingBehind) {
    put(at("state"), "old content that is longer");
    ::chmod(at("state").c_str(), 0644);
    ASSERT_TRUE(replaceFile(at("state"), "new", 0600).done());
    EXPECT_EQ(slurp(at("state")), "new");
    EXPECT_EQ(modeOf(at("state")), 0600u);
    ASSERT_TRUE(replaceFile(at("fresh"), "", 0640).done());
    EXPECT_EQ(modeOf(at("fresh")), 0640u);
    EXPECT_EQ(entries(), 2u);
}

TEST_F(Folder, ReplaceTakesTheNameNotTheLinkedFile) {
    put(at("target"), "keep me");
    fs::create_symlink(at("target"), at("link"));
    ASSERT_TRUE(replaceFile(at("link"), "mine", 0600).done());
    EXPECT_FALSE(fs::is_symlink(at("link")));
    EXPECT_EQ(slurp(at("link")), "mine");
    EXPECT_EQ(slurp(at("target")), "keep me");
}

TEST_F(Folder, FailureLeavesTheOldFileAndSaysWhy) {
    put(at("file"), "old");
    // A folder where the new file should go does not exist.
    const FileReplacement missingFolder = replaceFile(at("none/file"), "new", 0600);
    EXPECT_FALSE(missingFolder.done());
    EXPECT_EQ(missingFolder.error, ENOENT);
    // A folder in the file's place cannot be renamed over.
    fs::create_directory(at("folder"));
    const FileReplacement overFolder = replaceFile(at("folder"), "new", 0600);
    EXPECT_EQ(overFolder.error, EISDIR);
    EXPECT_TRUE(fs::is_directory(at("folder")));
    EXPECT_EQ(slurp(at("file")), "old");
    EXPECT_EQ(entries(), 2u);
}

TEST_F(Folder, ModeOfTheReplacedFileOrTheUsualOne) {
    put(at("file"), "x");
    ::chmod(at("file").c_str(), 0604);
    EXPECT_EQ(modeKeptOrNew(at("file")), 0604u);
    const mode_t mask = ::umask(022);
    EXPECT_EQ(modeKeptOrNew(at("missing")), 0644u);
    ::umask(mask);
}

}  // namespace
}  // namespace orv
