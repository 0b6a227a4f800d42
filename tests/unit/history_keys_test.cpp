// The history of results in the calculator: what is recorded and how, its
// order and limit, reuse as the entry, clearing, and the one message when it
// cannot be kept beyond the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_rig.h"

namespace orv {
namespace {

using testing::ScientificRig;

std::int64_t fixedClock() {
    return 1'781'331'622;
}

std::vector<std::string> texts(const HistoryList& history) {
    std::vector<std::string> shown;
    for (size_t i = 0; i < history.size(); ++i) shown.push_back(historyText(history.newest(i)));
    return shown;
}

TEST(HistoryRecording, EachWayOfComputingRecordsItsFormulaAndResult) {
    struct Case {
        const char* keys;
        std::vector<std::string> history;  // newest first
    };
    const Case cases[] = {
        {"k1 kadd k2 ksum k3 kdy", {"1+2*3 = 7"}},
        {"k1 kdiv k3 ksum k3 kdy", {"1/3*3 = 0.999999999999999"}},
        {"k2 kycf k1 k0 kdy", {"2^10 = 1024"}},
        {"k8 kycf:r k3 kdy", {"sqrt(8,3) = 2"}},
        {"k7 kmod k3 kdy", {"7 mod 3 = 1"}},
        {"k6 kand k3 kdy", {"6 and 3 = 2"}},
        // in another base the formula line and the result are decimal
        {"dial:hex kf kadd k1 kdy", {"15+1 = 16"}},
        {"panel=2(3+4)", {"2(3+4) = 14"}},
        {"clip=12_34_56 input_hand", {"12+34+56 = 102"}},
        {"clip=(1+2)*3 paste", {"(1+2)*3 = 9"}},
        {"k1 kadd k2 kdy kadd k3 kdy", {"3+3 = 6", "1+2 = 3"}},
        // nothing worked out, a failure, a plain number pasted: nothing recorded
        {"k5 kdy", {}},
        {"k1 kdiv k0 kdy", {}},
        {"k0 kycf k1 kzf kdy", {}},
        {"clip=42 paste", {}},
        {"clip=abc input_hand", {}},
        {"panel=1+", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ScientificRig rig;
        rig.calc.setClock(fixedClock);
        rig.keys(c.keys);
        EXPECT_EQ(texts(rig.calc.history()), c.history);
        ASSERT_EQ(rig.face.storedHistory().size(), c.history.size());
        for (const HistoryEntry& stored : rig.face.storedHistory())
            EXPECT_EQ(stored.time, fixedClock());
    }
}

TEST(HistoryRecording, TheResultIsTheShownNumber) {
    ScientificRig rig;
    rig.calc.settings().precision = "2";
    rig.keys("k2 kdiv k3 kdy");
    EXPECT_EQ(texts(rig.calc.history()), std::vector<std::string>{"2/3 = 0.67"});
}

TEST(HistoryRecording, OnlyTheNewestThousandAreKept) {
    ScientificRig rig;
    for (int i = 0; i < 1005; ++i) rig.keys("c k1 kadd k1 kdy");
    EXPECT_EQ(rig.calc.history().size(), kHistoryLimit);
    // What was kept from earlier runs comes first, newest first.
    ScientificRig restarted;
    restarted.calc.restoreHistory(restarted.face.storedHistory());
    EXPECT_TRUE(restarted.calc.history().empty());
    const std::vector<HistoryEntry> earlier = {{1, "1+1", "2"}, {2, "2+2", "4"}};
    restarted.calc.restoreHistory(earlier);
    restarted.keys("k3 kadd k3 kdy");
    EXPECT_EQ(texts(restarted.calc.history()),
              (std::vector<std::string>{"3+3 = 6", "2+2 = 4", "1+1 = 2"}));
}

TEST(HistoryRecording, SwitchedOffRecordsNothing) {
    ScientificRig rig;
    rig.calc.setHistoryRecording(false);
    rig.keys("k1 kadd k2 kdy");
    EXPECT_TRUE(rig.calc.history().empty());
    EXPECT_TRUE(rig.face.storedHistory().empty());
}

TEST(HistoryReuse, AResultBecomesTheEntryInTheCurrentBase) {
    ScientificRig rig;
    rig.keys("k1 kadd k2 kdy k2 k5 kadd k5 kdy c");
    rig.keys("history:2");
    EXPECT_EQ(rig.s().entryText, "3");
    EXPECT_EQ(rig.face.display(), "3");
    // It works as a typed number: 3 * 30 = 90.
    rig.keys("ksum history:1 kdy");
    EXPECT_EQ(rig.face.display(), "90");
    EXPECT_EQ(historyText(rig.calc.history().newest(0)), "3*30 = 90");
    rig.keys("dial:hex history:1");
    EXPECT_EQ(rig.s().entryText, "5A");
    // A row that is not there changes nothing.
    rig.keys("history:9");
    EXPECT_EQ(rig.s().entryText, "5A");
}

TEST(HistoryClear, EmptiesTheListAndTheKeptFile) {
    ScientificRig rig;
    rig.keys("k1 kadd k2 kdy");
    rig.calc.clearHistory();
    EXPECT_TRUE(rig.calc.history().empty());
    EXPECT_TRUE(rig.face.storedHistory().empty());
}

TEST(HistoryTrouble, SaidOnceOnTheFormulaLineAndTheHistoryStaysInMemory) {
    for (const char* first : {"k1 kadd k2 kdy", "panel=1+2", "clip=1_2 input_hand"}) {
        SCOPED_TRACE(first);
        ScientificRig rig(true, true);  // with the voice, the read-out comes first
        rig.face.failHistoryStore(true);
        rig.keys(first);
        EXPECT_EQ(rig.face.formulaLine(), kHistoryMemoryOnlyText);
        EXPECT_EQ(rig.face.display(), "3");
        rig.keys("c k4 kadd k4 kdy");
        EXPECT_EQ(rig.face.formulaLine(), "输入:4+4 ");
        EXPECT_EQ(rig.calc.history().size(), 2u);
    }
    // A file that could not be read at start is said at once, and only then.
    ScientificRig rig;
    rig.calc.historyInMemoryOnly();
    EXPECT_EQ(rig.face.formulaLine(), kHistoryMemoryOnlyText);
    rig.face.failHistoryStore(true);
    rig.keys("k1 kadd k2 kdy");
    EXPECT_EQ(rig.face.formulaLine(), "输入:1+2 ");
}

}  // namespace
}  // namespace orv
