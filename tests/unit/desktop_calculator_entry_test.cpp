#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/calculator_entry.h"

namespace orv::desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGnomeEntry =
    "[Desktop Entry]\n"
    "Name=Calculator\n"
    "Name[zh_CN]=计算器\n"
    "Comment=Perform calculations\n"
    "Exec=gnome-calculator\n"
    "TryExec=gnome-calculator\n"
    "Icon=org.gnome.Calculator\n"
    "Type=Application\n"
    "DBusActivatable=true\n"
    "Actions=new-window;\n"
    "\n"
    "[Desktop Action new-window]\n"
    "Name=New Window\n"
    "Exec=gnome-calculator --new-window\n";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class CalculatorEntry : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("orvanta-xdg-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        dirs_.dataHome = (root_ / "home").string();
        dirs_.dataDirs = {(root_ / "local").string(), (root_ / "system").string()};
    }
    void TearDown() override {
        std::error_code error;
        fs::permissions(root_ / "home" / "applications", fs::perms::owner_all, error);
        fs::remove_all(root_, error);
    }
    fs::path home(const char* id) const { return root_ / "home" / "applications" / id; }
    fs::path system(const char* id) const { return root_ / "system" / "applications" / id; }

    fs::path root_;
    XdgDirectories dirs_;
};

TEST_F(CalculatorEntry, TheUsersOwnEntryComesBeforeTheSystemsAndDirectoriesKeepTheirOrder) {
    EXPECT_EQ(findCalculatorEntry(dirs_), "");
    writeFile(system("galculator.desktop"), "[Desktop Entry]\nName=Galculator\n");
    EXPECT_EQ(findCalculatorEntry(dirs_), system("galculator.desktop").string());
    writeFile(root_ / "local" / "applications" / "mate-calc.desktop", "[Desktop Entry]\n");
    EXPECT_EQ(findCalculatorEntry(dirs_),
              (root_ / "local" / "applications" / "mate-calc.desktop").string());
    writeFile(home("org.kde.kcalc.desktop"), "[Desktop Entry]\n");
    EXPECT_EQ(findCalculatorEntry(dirs_), home("org.kde.kcalc.desktop").string());
}

TEST_F(CalculatorEntry, OverrideKeepsNameAndIconAndStartsThisProgramWithTheHotKey) {
    writeFile(system("org.gnome.Calculator.desktop"), kGnomeEntry);
    const Replacement result = replaceSystemCalculator(dirs_, "/opt/Orvanta Apps/orvanta", true);
    ASSERT_EQ(result.outcome, ReplaceOutcome::Replaced) << result.message;
    EXPECT_EQ(result.overridePath, home("org.gnome.Calculator.desktop").string());
    EXPECT_TRUE(result.message.starts_with("替换成功!"));
    EXPECT_NE(result.message.find(result.overridePath), std::string::npos);
    EXPECT_EQ(readAll(result.overridePath),
              "[Desktop Entry]\n"
              "Name=Calculator\n"
              "Name[zh_CN]=计算器\n"
              "Comment=Perform calculations\n"
              "Icon=org.gnome.Calculator\n"
              "Type=Application\n"
              "\n"
              "Exec=\"/opt/Orvanta Apps/orvanta\"\n"
              "X-KDE-Shortcuts=Ctrl+Alt+C\n"
              "X-Orvanta-Override=true\n");
    EXPECT_EQ(result.savedPath, "");
    // The system's entry is never touched.
    EXPECT_EQ(readAll(system("org.gnome.Calculator.desktop")), kGnomeEntry);
    // A second replacement rewrites the user's entry, which now comes first.
    const Replacement again = replaceSystemCalculator(dirs_, "/usr/bin/orvanta", false);
    ASSERT_EQ(again.outcome, ReplaceOutcome::Replaced);
    EXPECT_EQ(again.entryPath, home("org.gnome.Calculator.desktop").string());
    const std::string text = readAll(again.overridePath);
    EXPECT_NE(text.find("\nExec=/usr/bin/orvanta\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Exec=\"/opt"), std::string::npos) << text;
    EXPECT_NE(again.message.find("Ctrl+Alt+C"), std::string::npos);  // set it by hand there
}

fs::perms modeOf(const fs::path& path) {
    return fs::symlink_status(path).permissions() & fs::perms::all;
}

// The user's own override is not ours to lose: it is kept under a second
// name (content and mode as they were), and the box says how to get it back.
TEST_F(CalculatorEntry, TheUsersOwnOverrideIsKeptBeforeItIsReplaced) {
    writeFile(system("org.gnome.Calculator.desktop"), kGnomeEntry);
    const std::string mine =
        "# my calculator, my way\n"
        "[Desktop Entry]\nName=My Calc\nExec=gnome-calculator --mode=advanced\nType=Application\n"
        "Actions=a;b;\n\n[Desktop Action a]\nName=A\nExec=x\n\n[Desktop Action b]\nName=B\n"
        "Exec=y\n";
    const fs::path override = home("org.gnome.Calculator.desktop");
    writeFile(override, mine);
    fs::permissions(override, fs::perms::owner_read | fs::perms::owner_write);

    const Replacement result = replaceSystemCalculator(dirs_, "/usr/bin/orvanta", true);
    ASSERT_EQ(result.outcome, ReplaceOutcome::Replaced) << result.message;
    EXPECT_EQ(result.savedPath, override.string() + ".orvanta-saved");
    EXPECT_EQ(readAll(result.savedPath), mine);
    EXPECT_EQ(modeOf(result.savedPath), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modeOf(override), fs::perms::owner_read | fs::perms::owner_write)
        << "the replaced file's mode is kept";
    const std::string written = readAll(override);
    EXPECT_NE(written.find("Name=My Calc\n"), std::string::npos) << written;
    EXPECT_NE(written.find("Exec=/usr/bin/orvanta\n"), std::string::npos) << written;
    EXPECT_NE(result.message.find(result.savedPath), std::string::npos) << result.message;
    EXPECT_EQ(result.message.find("删除此文件"), std::string::npos)
        << "deleting the override would not bring the user's file back";

    // The override is ours now: replacing it again keeps no second copy.
    const Replacement again = replaceSystemCalculator(dirs_, "/usr/bin/orvanta", true);
    ASSERT_EQ(again.outcome, ReplaceOutcome::Replaced) << again.message;
    EXPECT_EQ(again.savedPath, "");
    EXPECT_EQ(readAll(result.savedPath), mine);
    EXPECT_FALSE(fs::exists(override.string() + ".orvanta-saved.2"));
}

// Links are replaced, never written through: neither one planted where a
// temporary file used to be written nor the user's own linked override.
TEST_F(CalculatorEntry, LinksAreNeverWrittenThrough) {
    writeFile(system("kcalc.desktop"), "[Desktop Entry]\nName=KCalc\nExec=kcalc\n");
    const fs::path victim = root_ / "victim";
    writeFile(victim, "precious\n");
    fs::create_directories(home("").parent_path());
    fs::create_symlink(victim, home("kcalc.desktop.orvanta-new"));
    const Replacement planted = replaceSystemCalculator(dirs_, "/usr/bin/orvanta", true);
    ASSERT_EQ(planted.outcome, ReplaceOutcome::Replaced) << planted.message;
    EXPECT_EQ(readAll(victim), "precious\n");
    fs::remove(home("kcalc.desktop"));

    const fs::path kept = root_ / "dotfiles" / "kcalc.desktop";
    writeFile(kept, "[Desktop Entry]\nName=Linked KCalc\nExec=kcalc\n");
    fs::create_symlink(kept, home("kcalc.desktop"));
    const Replacement linked = replaceSystemCalculator(dirs_, "/usr/bin/orvanta", true);
    ASSERT_EQ(linked.outcome, ReplaceOutcome::Replaced) << linked.message;
    EXPECT_EQ(readAll(kept), "[Desktop Entry]\nName=Linked KCalc\nExec=kcalc\n");
    EXPECT_TRUE(fs::is_symlink(linked.savedPath)) << "the link itself is kept";
    EXPECT_EQ(fs::read_symlink(linked.savedPath), kept);
    EXPECT_FALSE(fs::is_symlink(home("kcalc.desktop")));
    EXPECT_NE(readAll(home("kcalc.desktop")).find("Name=Linked KCalc\n"), std::string::npos);
    EXPECT_NE(linked.message.find("链接"), std::string::npos) << linked.message;
}

TEST_F(CalculatorEntry, NothingFoundOrNothingWrittenIsNeverReportedAsSuccess) {
    const Replacement none = replaceSystemCalculator(dirs_, "/usr/bin/orvanta", true);
    EXPECT_EQ(none.outcome, ReplaceOutcome::NoCalculator);
    EXPECT_FALSE(none.message.starts_with("替换成功!"));
    EXPECT_FALSE(fs::exists(root_ / "home"));

    writeFile(system("kcalc.desktop"), "[Desktop Entry]\nName=KCalc\nExec=kcalc\n");
    // The user's applications folder cannot be made: a file is in its place.
    writeFile(root_ / "home" / "applications", "not a folder");
    const Replacement blocked = replaceSystemCalculator(dirs_, "/usr/bin/orvanta", true);
    EXPECT_EQ(blocked.outcome, ReplaceOutcome::WriteFailed);
    EXPECT_TRUE(blocked.message.starts_with("替换失败!")) << blocked.message;
    EXPECT_NE(blocked.message.find(blocked.overridePath), std::string::npos);
}

TEST_F(CalculatorEntry, AReadOnlyApplicationsFolderGivesTheFailureMessage) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    writeFile(system("kcalc.desktop"), "[Desktop Entry]\nName=KCalc\nExec=kcalc\n");
    fs::create_directories(root_ / "home" / "applications");
    fs::permissions(root_ / "home" / "applications", fs::perms::owner_read | fs::perms::owner_exec);
    const Replacement result = replaceSystemCalculator(dirs_, "/usr/bin/orvanta", true);
    EXPECT_EQ(result.outcome, ReplaceOutcome::WriteFailed);
    EXPECT_FALSE(fs::exists(home("kcalc.desktop")));
}

// The same failure where permissions cannot stop the writer (the superuser):
// a plain file stands where the applications folder should be.
TEST_F(CalculatorEntry, AnApplicationsFolderThatCannotBeMadeGivesTheFailureMessage) {
    writeFile(system("kcalc.desktop"), "[Desktop Entry]\nName=KCalc\nExec=kcalc\n");
    writeFile(root_ / "home" / "applications", "not a folder\n");
    const Replacement result = replaceSystemCalculator(dirs_, "/usr/bin/orvanta", true);
    EXPECT_EQ(result.outcome, ReplaceOutcome::WriteFailed);
    EXPECT_TRUE(fs::is_regular_file(root_ / "home" / "applications"));
}

TEST(ExecValue, QuotesAndEscapesAsDesktopEntriesRequire) {
    struct Case {
        const char* program;
        const char* value;
    };
    const Case cases[] = {
        {"/usr/bin/orvanta", "/usr/bin/orvanta"},
        {"/opt/My Apps/orvanta", "\"/opt/My Apps/orvanta\""},
        {"/tmp/a\"b$c`d", "\"/tmp/a\\\\\"b\\\\$c\\\\`d\""},
        {"/tmp/back\\slash", "\"/tmp/back\\\\\\\\slash\""},
        {"/tmp/100%/orvanta", "/tmp/100%%/orvanta"},
        {"/tmp/计算器/orvanta", "/tmp/计算器/orvanta"},
    };
    for (const Case& c : cases) EXPECT_EQ(execValue(c.program), c.value) << c.program;
}

TEST(HotKeys, OnlyKdeReadsThemFromEntries) {
    EXPECT_TRUE(desktopReadsHotKeys("KDE"));
    EXPECT_TRUE(desktopReadsHotKeys("foo:KDE"));
    EXPECT_FALSE(desktopReadsHotKeys("ubuntu:GNOME"));
    EXPECT_FALSE(desktopReadsHotKeys(""));
    EXPECT_FALSE(desktopReadsHotKeys("KDEx"));
}

}  // namespace
}  // namespace orv::desktop
