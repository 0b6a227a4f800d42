#include <gtest/gtest.h>

#include <vector>

#include "desktop/clipboard_desktop.h"

namespace orv::desktop {
namespace {

// The calculator's side, recording what the backend asks of it.
class RecordingHost final : public Host {
public:
    std::optional<std::string> clipboard;
    std::optional<std::string> selection;
    std::vector<std::string> copied;
    std::vector<std::string> told;

    std::optional<std::string> clipboardText() override { return clipboard; }
    std::optional<std::string> selectionText() override { return selection; }
    bool ownsSelection() override { return false; }
    bool ownsClipboard() override { return false; }
    void setClipboardText(const std::string& text) override { copied.push_back(text); }
    void pause(int, bool) override {}
    void setKeepFormulaLine(bool) override {}
    void tell(const std::string& line) override { told.push_back(line); }
};

// A Wayland desktop that lets nobody type into other windows: the result
// is copied and the user told how to paste it, in either output mode.
TEST(ClipboardDesktop, ResultsAreCopiedAndTheUserIsToldToPaste) {
    ClipboardDesktop desktop;
    EXPECT_TRUE(desktop.unavailableReason().empty());
    EXPECT_EQ(desktop.findTargetWindow(Context{}), std::nullopt);
    for (SendMode mode : {SendMode::Characters, SendMode::Whole}) {
        RecordingHost host;
        desktop.sendToWindowBeneath(SendRequest{"人民币柒圆整", mode, true, true}, Context{}, host);
        EXPECT_EQ(host.copied, std::vector<std::string>{"人民币柒圆整"});
        EXPECT_EQ(host.told, std::vector<std::string>{"已复制，请按 Ctrl+V 粘贴"});
    }
}

TEST(ClipboardDesktop, TheGrabTakesTheSelectionElseTheCopiedText) {
    ClipboardDesktop desktop;
    RecordingHost host;
    host.selection = "12 34 56";
    host.clipboard = "99";
    EXPECT_EQ(desktop.grabFromWindowBeneath(Context{}, host).text, "12 34 56");
    host.selection = "";
    EXPECT_EQ(desktop.grabFromWindowBeneath(Context{}, host).text, "99");
    host.selection.reset();
    host.clipboard.reset();
    EXPECT_EQ(desktop.grabFromWindowBeneath(Context{}, host).text, std::nullopt);
    EXPECT_TRUE(host.copied.empty());
}

}  // namespace
}  // namespace orv::desktop
