// The settings file: one key's line changes and nothing else, any typed text
// reads back exactly, and any file content reads as a usable setting.
#include "settings/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "settings/ini_text.h"
#include "settings/setup_keys.h"
#include "temp_folder.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

class TempDir : public TempFolder {
public:
    std::filesystem::path file(const std::string& name = kSettingsFileName) const {
        return at(name);
    }
};

struct EditCase {
    const char* name;
    std::string before;
    std::string_view key;
    std::string value;
    std::string after;
};

TEST(SettingsWrite, ChangesOnlyTheKeysOwnLine) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::vector<EditCase> cases = {
        {"replaces the value, keeps the spacing",
         "; mine\n[Setup]\nDevice_sound = 1  \nDevice_point=3\n", "Device_point", "7",
         "; mine\n[Setup]\nDevice_sound = 1  \nDevice_point=7\n"},
        {"keeps a byte order mark and CR LF",
         bom + "[Setup]\r\nDevice_point=3\r\nOdd line without equals\r\n", "Device_point", "-1",
         bom + "[Setup]\r\nDevice_point=-1\r\nOdd line without equals\r\n"},
        {"matches names without regard to case", "[setup]\r\ndevice_POINT = 2\r\n", "Device_point",
         "5", "[setup]\r\ndevice_POINT = 5\r\n"},
        {"adds a missing key after the section's last key, CR LF kept",
         "[Setup]\r\nDevice_sound=1\r\n\r\n; next\r\n[Other]\r\nx=1\r\n", "Device_point", "-1",
         "[Setup]\r\nDevice_sound=1\r\nDevice_point=-1\r\n\r\n; next\r\n[Other]\r\nx=1\r\n"},
        {"edits the last of duplicated keys, the one that is read",
         "[Setup]\nDevice_point=1\n[Other]\n[Setup]\nDevice_point=2\n", "Device_point", "9",
         "[Setup]\nDevice_point=1\n[Other]\n[Setup]\nDevice_point=9\n"},
        {"adds the section at the end of a file without a last line break", "; only a comment",
         "Device_angle", "0", "; only a comment\n[Setup]\nDevice_angle=0\n"},
        {"a key of another section is left alone", "[Other]\nDevice_point=4\n", "Device_point", "6",
         "[Other]\nDevice_point=4\n[Setup]\nDevice_point=6\n"},
        {"a commented-out key is left alone", "[Setup]\n;Device_point=4\n", "Device_point", "6",
         "[Setup]\nDevice_point=6\n;Device_point=4\n"},
        {"an empty file", "", "Device_point", "", "[Setup]\nDevice_point=\n"},
    };
    for (const EditCase& c : cases) {
        TempDir dir;
        put(dir.file(), c.before);
        EXPECT_EQ(SettingsFile(dir.file()).write(c.key, c.value), SettingsWrite::Written) << c.name;
        EXPECT_EQ(slurp(dir.file()), c.after) << c.name;
        EXPECT_EQ(SettingsFile(dir.file()).read().text(c.key), c.value) << c.name;
    }
}

TEST(SettingsWrite, TypedTextReadsBackExactlyAndTouchesNoOtherKey) {
    const std::string before =
        "\xEF\xBB\xBF; 设置\r\n[Setup]\r\nDevice_gs1600=1600\r\nDevice_gs_0=0\r\n"
        "Device_point=3\r\nunknown_key = kept\r\n[Other]\r\nDevice_gs_0=other\r\n";
    const std::vector<std::string> values = {
        "12.5",
        "多行\n第二行",
        "a\r\n[Setup]\r\nDevice_point=15",
        "x=y=z",
        "; not a comment",
        "# nor this",
        "[Setup]",
        "[Other]",
        "  spaces around  ",
        " ",
        "\t tab",
        "back\\slash \\n not a break \\x41 \\s",
        "\\",
        std::string("nul\0byte", 8),
        "\x01\x1F\x7F",
        "\"quoted\"",
        "<<<END",
        "税前收入 ￥1,234.56",
        std::string(200000, 'x') + "\n" + std::string(1000, '='),
    };
    for (const std::string& value : values) {
        TempDir dir;
        put(dir.file(), before);
        const SettingsFile file(dir.file());
        ASSERT_EQ(file.write(setup::kTaxDeductions, value), SettingsWrite::Written);
        const SetupSnapshot after = file.read();
        EXPECT_EQ(after.text(setup::kTaxDeductions), value);
        EXPECT_EQ(after.text(setup::kTaxBase), "1600");
        EXPECT_EQ(after.text(setup::kPrecision), "3");
        EXPECT_EQ(after.text("unknown_key"), "kept");
        std::string expected = before;
        const std::string old = "Device_gs_0=0\r\n";
        expected.replace(expected.find(old), old.size(),
                         "Device_gs_0=" + escapeIniValue(value) + "\r\n");
        EXPECT_EQ(slurp(dir.file()), expected) << "one line changed, on one line";
    }
}

TEST(SettingsWrite, EscapesOnlyWhatTheFileCannotHold) {
    EXPECT_EQ(escapeIniValue("1600"), "1600");
    EXPECT_EQ(escapeIniValue("中 文"), "中 文");
    EXPECT_EQ(escapeIniValue(" a\\b\n"), "\\sa\\\\b\\n");
    EXPECT_EQ(unescapeIniValue("C:\\dir\\x"), "C:\\dir\\x") << "hand-written backslashes";
    EXPECT_EQ(unescapeIniValue("\\x4G\\"), "\\x4G\\");
}

// Random files built from the lines INI readers stumble on: after a write the
// reader sees the new value and every other key exactly as before.
TEST(SettingsWrite, AgreesWithTheReaderOnOddFiles) {
    const std::vector<std::string> pieces = {
        "[Setup]",
        "[ setup ]",
        "[SETUP] trailing",
        "[Setup",
        "[",
        "]",
        "[Other]",
        "[]",
        "Device_point=1",
        " Device_point = 2 ",
        "DEVICE_POINT=3",
        "Device_point",
        "=4",
        "Device_sound=0",
        "Device_sound",
        "  ; comment",
        "# hash",
        "",
        "   ",
        "\t",
        "key=value",
        "Device_point=5 ; not a comment",
        "[Setup]Device_point=6",
        "x = [Setup]",
        "\xEF\xBB\xBF",
        "中文=值",
    };
    const std::vector<std::string> breaks = {"\n", "\r\n", "\r", "\n\r"};
    std::mt19937 random(20261213);
    TempDir dir;
    for (int round = 0; round < 150; ++round) {
        std::string text;
        const int lines = static_cast<int>(random() % 9);
        for (int i = 0; i < lines; ++i) {
            text += pieces[random() % pieces.size()];
            if (random() % 8 != 0) text += breaks[random() % breaks.size()];
        }
        put(dir.file(), text);
        const SettingsFile file(dir.file());
        const SetupSnapshot before = file.read();
        ASSERT_EQ(file.write(setup::kPrecision, "12"), SettingsWrite::Written) << text;
        const SetupSnapshot after = file.read();
        EXPECT_EQ(after.text(setup::kPrecision), "12") << testing::PrintToString(text);
        EXPECT_EQ(after.text(setup::kVoice), before.text(setup::kVoice))
            << testing::PrintToString(text);
        EXPECT_EQ(after.text("key"), before.text("key")) << testing::PrintToString(text);
        EXPECT_EQ(iniValue(slurp(dir.file()), kSetupSection, setup::kPrecision), "12");
    }
}

TEST(SettingsWrite, MakesTheFileWhenMissingAndKeepsALink) {
    TempDir dir;
    const SettingsFile file(dir.file());
    ASSERT_EQ(file.write(setup::kAutoCopyTo, "0"), SettingsWrite::Written);
    EXPECT_EQ(slurp(dir.file()), "[Setup]\nDevice_AutoCopyTo=0\n");

    put(dir.file("real.ini"), "[Setup]\n");
    fs::remove(dir.file());
    fs::create_symlink(dir.file("real.ini"), dir.file());
    ASSERT_EQ(file.write(setup::kVoice, "1"), SettingsWrite::Written);
    EXPECT_TRUE(fs::is_symlink(dir.file()));
    EXPECT_EQ(slurp(dir.file("real.ini")), "[Setup]\nDevice_sound=1\n");
}

TEST(SettingsWrite, ReportsFailureOnlyWhenTheFileCouldNotBeWritten) {
    TempDir dir;
    put(dir.file("plain"), "not a folder");
    EXPECT_EQ(SettingsFile(dir.file("plain") / kSettingsFileName).write(setup::kVoice, "1"),
              SettingsWrite::Failed);

    put(dir.file(), "[Setup]\nDevice_gs_0=1\n");
    const std::string tooLong(kSettingsFileLimit, 'x');
    EXPECT_EQ(SettingsFile(dir.file()).write(setup::kTaxDeductions, tooLong),
              SettingsWrite::Failed);
    EXPECT_EQ(slurp(dir.file()), "[Setup]\nDevice_gs_0=1\n") << "the old file stays";
    for (const auto& entry : fs::directory_iterator(dir.file().parent_path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "no temporary left";
}

// Found by fuzzing: the reader stops at a NUL byte, so a key written after
// one was reported as saved yet never read back.
TEST(SettingsWrite, AFileTheReaderCannotSeeTheKeyInIsLeftAndTheWriteFails) {
    TempDir dir;
    const std::string hidden("\0\0[Setup]\nDevice_point=3\n", 25);
    put(dir.file(), hidden);
    const SettingsFile file(dir.file());
    EXPECT_EQ(file.write(setup::kPrecision, "-1"), SettingsWrite::Failed);
    EXPECT_EQ(slurp(dir.file()), hidden);

    const std::string late("[Setup]\nDevice_point=3\n\0tail", 28);
    put(dir.file(), late);
    EXPECT_EQ(file.write(setup::kPrecision, "-1"), SettingsWrite::Written);
    EXPECT_EQ(file.read().text(setup::kPrecision), "-1");
}

// Two copies of the program changing their own keys at the same moment:
// each read-change-rename waits for the other's, so none is lost.
TEST(SettingsWrite, TwoProcessesWritingAtOnceLoseNothing) {
    TempDir dir;
    put(dir.file(), "; two writers\n[Setup]\n");
    constexpr int kKeysEach = 200;
    const auto writer = [&](char name) {
        const SettingsFile file(dir.file());
        int failed = 0;
        for (int i = 0; i < kKeysEach; ++i)
            failed += file.write(std::string(1, name) + std::to_string(i), std::to_string(i)) !=
                      SettingsWrite::Written;
        return failed;
    };
    std::vector<pid_t> children;
    for (char name : {'A', 'B'}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) ::_exit(writer(name));
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "every write reported written";
    }
    const SetupSnapshot after = SettingsFile(dir.file()).read();
    int kept = 0;
    for (char name : {'A', 'B'})
        for (int i = 0; i < kKeysEach; ++i)
            kept += after.text(std::string(1, name) + std::to_string(i)) == std::to_string(i);
    EXPECT_EQ(kept, 2 * kKeysEach);
    EXPECT_TRUE(slurp(dir.file()).starts_with("; two writers\n[Setup]\n"));
}

TEST(SettingsWrite, ALockHeldTooLongIsAFailureNamedAsSuch) {
    TempDir dir;
    put(dir.file(), "[Setup]\nDevice_sound=1\n");
    const int held = ::open((dir.file().string() + ".lock").c_str(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    WriteFailure why = WriteFailure::None;
    EXPECT_EQ(SettingsFile(dir.file()).write(setup::kVoice, "0", &why), SettingsWrite::Failed);
    EXPECT_EQ(why, WriteFailure::Busy);
    ::close(held);
    EXPECT_EQ(SettingsFile(dir.file()).write(setup::kVoice, "0", &why), SettingsWrite::Written);
    EXPECT_EQ(why, WriteFailure::None);
    EXPECT_EQ(slurp(dir.file()), "[Setup]\nDevice_sound=0\n");
}

// The owner's read-only mark is respected even by root, who could write anyway.
TEST(SettingsWrite, AFileMarkedReadOnlyIsLeftAsItIs) {
    TempDir dir;
    put(dir.file(), "[Setup]\nDevice_sound=1\n");
    fs::permissions(dir.file(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    WriteFailure why = WriteFailure::None;
    EXPECT_EQ(SettingsFile(dir.file()).write(setup::kVoice, "0", &why), SettingsWrite::Failed);
    EXPECT_EQ(why, WriteFailure::ReadOnlyFile);
    EXPECT_EQ(slurp(dir.file()), "[Setup]\nDevice_sound=1\n");
    EXPECT_EQ(fs::status(dir.file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST(SettingsWrite, ALinkToAFileNotYetMadeMakesThatFile) {
    TempDir dir;
    fs::create_directory(dir.file("kept"));
    fs::create_symlink("kept/real.ini", dir.file());
    ASSERT_EQ(SettingsFile(dir.file()).write(setup::kVoice, "0"), SettingsWrite::Written);
    EXPECT_TRUE(fs::is_symlink(dir.file()));
    EXPECT_EQ(slurp(dir.file("kept") / "real.ini"), "[Setup]\nDevice_sound=0\n");

    // A link into a folder that does not exist is a failure, and the link stays.
    fs::remove(dir.file());
    fs::create_symlink("missing/real.ini", dir.file());
    EXPECT_EQ(SettingsFile(dir.file()).write(setup::kVoice, "0"), SettingsWrite::Failed);
    EXPECT_TRUE(fs::is_symlink(dir.file()));
}

// The reader stops at a NUL byte; the bytes after it on the same line are
// still that line's, and a new key never splits them off.
TEST(SettingsWrite, ALineWithANulByteStaysInOnePiece) {
    TempDir dir;
    const SettingsFile file(dir.file());
    put(dir.file(), std::string("[Setup]\nA=1\0B=2\nC=3\n", 20));
    ASSERT_EQ(file.write(setup::kVoice, "0"), SettingsWrite::Written);
    EXPECT_EQ(slurp(dir.file()), std::string("[Setup]\nDevice_sound=0\nA=1\0B=2\nC=3\n", 35));
    EXPECT_EQ(file.read().text(setup::kVoice), "0");

    const std::string cutHeader("[Setup]\0x\nA=1\n", 14);
    put(dir.file(), cutHeader);
    EXPECT_EQ(file.write(setup::kVoice, "0"), SettingsWrite::Failed);
    EXPECT_EQ(slurp(dir.file()), cutHeader);
}

TEST(SettingsFile, AFolderInPlaceOfTheFileReadsAsDefaultsAndRefusesWrites) {
    TempDir dir;
    fs::create_directory(dir.file());
    const SettingsFile file(dir.file());
    EXPECT_EQ(file.read().text(setup::kVoice), "");
    EXPECT_TRUE(setup::readSetup(file.read()).voice);
    EXPECT_EQ(file.write(setup::kVoice, "0"), SettingsWrite::Failed);
    EXPECT_TRUE(fs::is_directory(dir.file()));
}

TEST(SettingsFile, AFileOverOneMegabyteIsNeitherReadNorRewritten) {
    TempDir dir;
    std::string big = "[Setup]\nDevice_sound=0\n";
    big.resize(kSettingsFileLimit + 1, ';');
    put(dir.file(), big);
    const SettingsFile file(dir.file());
    EXPECT_TRUE(file.notOurs());
    EXPECT_EQ(file.read().text(setup::kVoice), "");
    EXPECT_TRUE(setup::readSetup(file.read()).voice);
    EXPECT_EQ(file.write(setup::kVoice, "1"), SettingsWrite::NotOurs);
    EXPECT_EQ(slurp(dir.file()), big);
}

struct ReadCase {
    const char* file;
    setup::SetupValues expected;
};

TEST(SetupKeys, EveryValueReadsAsAUsableSetting) {
    using setup::SetupValues;
    const SetupValues defaults;
    auto with = [&](auto change) {
        SetupValues v = defaults;
        change(v);
        return v;
    };
    const std::vector<ReadCase> cases = {
        {"", defaults},
        {"[Setup]\nDevice_sound=\nDevice_angle=abc\nDevice_1000=\n", defaults},
        {"[Setup]\r\nDevice_sound=0\r\nDevice_angle=0\r\nDevice_1000=2\r\n",
         with([](SetupValues& v) { v.voice = false, v.degrees = false, v.separators = true; })},
        {"\xEF\xBB\xBF[Setup]\nDevice_find_windows=0\nDevice_input_bds=-3\n",
         with([](SetupValues& v) { v.ignoreTopmost = false, v.withFormula = true; })},
        {"[Setup]\nDevice_input_space=1\nDevice_input_enter=1\nDevice_input_clip=1\n"
         "Device_input_autoclip=1\n",
         with([](SetupValues& v) {
             v.endWithSpace = v.pressEnter = v.copyOutput = v.copyShown = true;
         })},
        {"[Setup]\nDevice_sound=99999999999999999999\nDevice_angle=1.5\n", defaults},
        {"[Setup]\nDevice_point=99\n", with([](SetupValues& v) { v.precision = "-1"; })},
        {"[Setup]\nDevice_point=abc\n", with([](SetupValues& v) { v.precision = "-1"; })},
        {"[Setup]\nDevice_point=-2\n", with([](SetupValues& v) { v.precision = "-1"; })},
        {"[Setup]\nDevice_point=7\n", with([](SetupValues& v) { v.precision = "7"; })},
        {"[Setup]\nDevice_point= 15 \n", with([](SetupValues& v) { v.precision = "15"; })},
        {"[Setup]\nDevice_capture=7\nDevice_output_type=3\n", defaults},
        {"[Setup]\nDevice_capture=4\nDevice_output_type=2\n",
         with([](SetupValues& v) { v.capture = 4, v.outputType = 2; })},
        {"[Setup]\nDevice_capture=02\n", defaults},
        {"[Setup]\nDevice_AutoCopyTo=yes\nDevice_gs1600=abc\nDevice_gs_0=12.5\n",
         with([](SetupValues& v) {
             v.autoCopyTo = "yes", v.taxBase = "abc", v.taxDeductions = "12.5";
         })},
    };
    TempDir dir;
    for (const ReadCase& c : cases) {
        put(dir.file(), c.file);
        const SetupValues v = setup::readSetup(SettingsFile(dir.file()).read());
        const SetupValues& e = c.expected;
        const std::string where = testing::PrintToString(std::string(c.file));
        EXPECT_EQ(v.autoCopyTo, e.autoCopyTo) << where;
        EXPECT_EQ(v.separators, e.separators) << where;
        EXPECT_EQ(v.withFormula, e.withFormula) << where;
        EXPECT_EQ(v.endWithSpace, e.endWithSpace) << where;
        EXPECT_EQ(v.pressEnter, e.pressEnter) << where;
        EXPECT_EQ(v.copyOutput, e.copyOutput) << where;
        EXPECT_EQ(v.copyShown, e.copyShown) << where;
        EXPECT_EQ(v.ignoreTopmost, e.ignoreTopmost) << where;
        EXPECT_EQ(v.voice, e.voice) << where;
        EXPECT_EQ(v.degrees, e.degrees) << where;
        EXPECT_EQ(v.taxBase, e.taxBase) << where;
        EXPECT_EQ(v.taxDeductions, e.taxDeductions) << where;
        EXPECT_EQ(v.capture, e.capture) << where;
        EXPECT_EQ(v.outputType, e.outputType) << where;
        EXPECT_EQ(v.precision, e.precision) << where;
    }
}

}  // namespace
}  // namespace orv
