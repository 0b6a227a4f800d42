#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/portal_desktop.h"

extern char** environ;

namespace orv::desktop {
namespace {

namespace fs = std::filesystem;

// The calculator's side, recording what the backend asks of it.
class RecordingHost final : public Host {
public:
    std::vector<std::string> copied;
    std::vector<std::string> told;

    std::optional<std::string> clipboardText() override { return std::nullopt; }
    std::optional<std::string> selectionText() override { return std::nullopt; }
    bool ownsSelection() override { return false; }
    bool ownsClipboard() override { return false; }
    void setClipboardText(const std::string& text) override { copied.push_back(text); }
    void pause(int, bool) override {}
    void setKeepFormulaLine(bool) override {}
    void tell(const std::string& line) override { told.push_back(line); }
};

pid_t spawn(const std::vector<std::string>& arguments, int stdoutFd = -1) {
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    pid_t pid = -1;
    const int r = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return r == 0 ? pid : -1;
}

void stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

std::vector<std::string> lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Alt+Tab through the portal's keyboard: to the window beneath and back.
const std::vector<std::string> kAltTab{"key 0xffe9 1", "key 0xff09 1", "key 0xff09 0",
                                       "key 0xffe9 0"};

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A private session bus with nothing on it but, when asked, a fake portal
// whose user answers as told; the kept token lives in a folder of its own.
class PortalDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvanta-portal-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        const fs::path config = dir_ / "bus.conf";
        std::ofstream(config) << "<busconfig><type>session</type>"
                                 "<listen>unix:dir="
                              << dir_.string()
                              << "</listen><policy context=\"default\">"
                                 "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                                 "</policy></busconfig>";
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        bus_ = spawn(
            {"dbus-daemon", "--config-file=" + config.string(), "--nofork", "--print-address=1"},
            out[1]);
        close(out[1]);
        ASSERT_GT(bus_, 0) << "dbus-daemon (scripts/deps test) could not start";
        std::string address;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') address += c;
        close(out[0]);
        ASSERT_FALSE(address.empty());
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
        tokenFile_ = dir_ / "state" / "orvanta" / "remote-desktop-token";
    }

    void TearDown() override {
        stop(portal_);
        stop(bus_);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    void startPortal(const std::string& answer) {
        // Debian's interpreter: python3-dbus and python3-gi are installed for it.
        portal_ = spawn({"/usr/bin/python3",
                         ORVANTA_SOURCE_DIR "/tests/portal/fake_remote_desktop_portal.py", answer,
                         log().string()});
        ASSERT_GT(portal_, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (lines(log()).empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(lines(log()), std::vector<std::string>{"ready"})
            << "the fake portal (python3-dbus, python3-gi) did not start";
    }

    fs::path log() const { return dir_ / "portal.log"; }

    // The portal's calls after it got ready.
    std::vector<std::string> calls() const {
        auto all = lines(log());
        if (!all.empty()) all.erase(all.begin());
        return all;
    }

    std::string keptToken() const {
        const auto kept = lines(tokenFile_);
        return kept.empty() ? std::string() : kept.front();
    }

    PortalDesktop desktop() const { return PortalDesktop(RestoreTokenStore(tokenFile_)); }

    fs::path dir_;
    fs::path tokenFile_;
    pid_t bus_ = -1;
    pid_t portal_ = -1;
};

TEST_F(PortalDesktopTest, TheUserIsAskedOnceThenResultsAreTypedBetweenAltTabs) {
    startPortal("grant");
    PortalDesktop portal = desktop();
    RecordingHost host;
    portal.sendToWindowBeneath(SendRequest{"7", SendMode::Characters, true, true}, Context{}, host);
    portal.sendToWindowBeneath(SendRequest{"柒", SendMode::Characters, false, false}, Context{},
                               host);
    const std::vector<std::string> asked{
        "CreateSession", "SelectDevices types=1 persist_mode=2 restore_token=-", "Start asked"};
    EXPECT_EQ(calls(), concat({asked,
                               kAltTab,
                               {"key 0x37 1", "key 0x37 0", "key 0x20 1", "key 0x20 0",
                                "key 0xff0d 1", "key 0xff0d 0"},
                               kAltTab,
                               kAltTab,
                               {"key 0x10067d2 1", "key 0x10067d2 0"},
                               kAltTab}));
    EXPECT_TRUE(host.copied.empty());
    EXPECT_TRUE(host.told.empty());
    // The grant is a credential: the user's alone.
    EXPECT_EQ(keptToken(), "token-1");
    struct stat info {};
    ASSERT_EQ(stat(tokenFile_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(PortalDesktopTest, TheNextRunRestoresTheKeptGrantWithoutAsking) {
    startPortal("grant");
    RecordingHost host;
    {
        PortalDesktop first = desktop();
        first.sendToWindowBeneath(SendRequest{"7", SendMode::Characters, false, false}, Context{},
                                  host);
    }
    ASSERT_EQ(keptToken(), "token-1");
    const auto firstRun = calls().size();
    PortalDesktop second = desktop();
    second.sendToWindowBeneath(SendRequest{"7", SendMode::Whole, false, false}, Context{}, host);
    const auto all = calls();
    ASSERT_GT(all.size(), firstRun);
    EXPECT_EQ(all[firstRun - 1], "Close");
    EXPECT_EQ(std::vector<std::string>(all.begin() + firstRun, all.begin() + firstRun + 3),
              (std::vector<std::string>{
                  "CreateSession", "SelectDevices types=1 persist_mode=2 restore_token=token-1",
                  "Start restored"}));
    EXPECT_EQ(keptToken(), "token-2");
    // Whole mode leaves the typed result on the clipboard too.
    EXPECT_EQ(host.copied, std::vector<std::string>{"7"});
    EXPECT_TRUE(host.told.empty());
}

TEST_F(PortalDesktopTest, ARefusalCopiesTheResultsAndSaysSo) {
    startPortal("refuse");
    fs::create_directories(tokenFile_.parent_path());
    std::ofstream(tokenFile_) << "revoked\n";
    PortalDesktop portal = desktop();
    RecordingHost host;
    for (SendMode mode : {SendMode::Characters, SendMode::Whole})
        portal.sendToWindowBeneath(SendRequest{"7", mode, true, true}, Context{}, host);
    EXPECT_EQ(calls(),
              (std::vector<std::string>{
                  "CreateSession", "SelectDevices types=1 persist_mode=2 restore_token=revoked",
                  "Start asked", "Close"}));
    EXPECT_EQ(host.copied, (std::vector<std::string>{"7", "7"}));
    EXPECT_EQ(host.told, std::vector<std::string>(2, "未获准输入，已复制，请按 Ctrl+V 粘贴"));
    EXPECT_FALSE(fs::exists(tokenFile_));
}

TEST_F(PortalDesktopTest, WithoutAPortalResultsAreCopied) {
    PortalDesktop portal = desktop();
    RecordingHost host;
    portal.sendToWindowBeneath(SendRequest{"7", SendMode::Characters, true, true}, Context{}, host);
    EXPECT_EQ(host.copied, std::vector<std::string>{"7"});
    EXPECT_EQ(host.told, std::vector<std::string>{"已复制，请按 Ctrl+V 粘贴"});
    EXPECT_FALSE(fs::exists(tokenFile_));
}

}  // namespace
}  // namespace orv::desktop
