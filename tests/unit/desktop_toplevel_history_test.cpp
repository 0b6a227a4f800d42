#include <gtest/gtest.h>

#include "desktop/toplevel_history.h"

namespace orv::desktop {
namespace {

// A desktop as the compositor reports it: windows opened with a title and a
// program, then activated in the order the user clicked them.
class History : public ::testing::Test {
protected:
    void open(std::uint64_t id, const char* title, const char* appId = "") {
        history.opened(id);
        history.titled(id, title);
        history.named(id, appId);
    }
    // The compositor reports the new active window; the old one's end may
    // come before or after.
    void activate(std::uint64_t id) {
        if (const auto old = history.active()) history.activated(old->id, false);
        history.activated(id, true);
    }
    std::optional<std::uint64_t> beneath() const {
        const auto window = history.beneath();
        if (!window) return std::nullopt;
        return window->id;
    }

    ToplevelHistory history;
};

TEST_F(History, TheWindowActiveJustBeforeTheCalculatorIsBeneathIt) {
    open(1, "editor", "org.xfce.mousepad");
    open(2, "cat", "foot");
    open(3, "Orvanta");
    activate(1);
    activate(2);
    activate(3);
    EXPECT_EQ(beneath(), 2u);
    EXPECT_EQ(history.beneath()->appId, "foot");
    ASSERT_TRUE(history.activeOwn());
    EXPECT_EQ(history.activeOwn()->id, 3u);
    // Back and forth between the calculator and the editor.
    activate(1);
    activate(3);
    EXPECT_EQ(beneath(), 1u);
}

TEST_F(History, EveryWindowOfTheCalculatorIsPassedOver) {
    open(1, "editor");
    open(2, "Orvanta");          // the main window
    open(3, "Orvanta");          // the help window
    open(4, "Orvanta - notes");  // not the product's exact title: a program of its own
    activate(1);
    activate(4);
    activate(2);
    activate(3);
    activate(2);
    EXPECT_EQ(beneath(), 4u);
    activate(1);
    activate(2);
    EXPECT_EQ(beneath(), 1u);
}

TEST_F(History, AWindowNeverActiveIsNeverChosen) {
    open(1, "editor");
    open(2, "Orvanta");
    activate(2);
    // The editor was opened but the user never worked in it while the
    // calculator watched: typing there would be a guess.
    EXPECT_EQ(beneath(), std::nullopt);
    EXPECT_TRUE(history.activeOwn());
}

TEST_F(History, AClosedWindowLeavesTheHistory) {
    open(1, "editor");
    open(2, "terminal");
    open(3, "Orvanta");
    activate(1);
    activate(2);
    activate(3);
    history.closed(2);
    EXPECT_EQ(beneath(), 1u);
    history.closed(1);
    EXPECT_EQ(beneath(), std::nullopt);
}

TEST_F(History, ATitleChangeCountsFromThen) {
    open(1, "");
    open(2, "");
    activate(1);
    activate(2);
    // The calculator's window gets its title after it was first activated.
    history.titled(2, "Orvanta");
    EXPECT_EQ(beneath(), 1u);
    EXPECT_EQ(history.activeOwn()->id, 2u);
}

TEST_F(History, OnlyTheNewestActiveWindowIsActiveWhateverTheOrderOfReports) {
    open(1, "editor");
    open(2, "Orvanta");
    activate(1);
    // The calculator's activation reported before the editor's end.
    history.activated(2, true);
    EXPECT_EQ(history.active()->id, 2u);
    history.activated(1, false);
    EXPECT_EQ(history.active()->id, 2u);
    EXPECT_EQ(beneath(), 1u);
    // No window active (the desktop itself has the focus): the calculator
    // is not active, so there is nothing to come back to.
    history.activated(2, false);
    EXPECT_FALSE(history.activeOwn());
    EXPECT_EQ(beneath(), 1u);
}

}  // namespace
}  // namespace orv::desktop
