// Copy and paste: the shown text goes to the clipboard whole; a number of the
// current base comes back as the entry as typed digits would make it, any
// other text is computed as the grab computes a selection.
#include <gtest/gtest.h>

#include <string>

#include "calculator_rig.h"
#include "formula/grab.h"

namespace orv {
namespace {

using testing::ScientificRig;

TEST(Copy, PutsTheWholeShownTextOnTheClipboard) {
    ScientificRig rig;
    rig.keys("k1 kdiv k3 kdy copy");
    // 17 characters: the cells show 14 of them.
    EXPECT_EQ(rig.face.clipboard(), "0.333333333333333");
    EXPECT_EQ(rig.face.display(), "0.333333333333");
    rig.keys("c copy");
    EXPECT_EQ(rig.face.clipboard(), "0.");
    // With separators the clipboard gets the text without them.
    ScientificRig separated;
    separated.calc.settings().separators = true;
    separated.keys("k1 k2 k3 k4 k5 copy");
    EXPECT_EQ(separated.face.display(), "12,345");
    EXPECT_EQ(separated.face.clipboard(), "12345");
}

TEST(Paste, ANumberOfTheBaseBecomesTheEntryAsTyped) {
    struct Case {
        const char* before;  // keys pressed first
        std::string clipboard;
        const char* entry;  // nullptr: the entry is left as it was
        const char* display;
        const char* formula;
    };
    const std::string err = kGrabErrorText;
    const Case cases[] = {
        {"", "42", "42", "42", "输入:42 "},
        {"", " 12.50\r\n", "12.50", "12.50", "输入:12.50 "},
        {"", "-0012.5", "-12.5", "-12.5", "输入:-12.5 "},
        {"", ".5", "0.5", "0.5", "输入:0.5 "},
        {"", "7.", "7.", "7.", "输入:7. "},
        {"", "-0", "0", "0", "输入:0 "},
        {"", "12345678901234", "12345678901234", "12345678901234", "输入:12345678901234 "},
        {"", "-12345678.90123", "-12345678.90123", "-12345678.9012", "输入:-12345678.90123 "},
        // longer than typing allows: refused, the display unchanged
        {"k5", "123456789012345", nullptr, "5", err.c_str()},
        {"k5", "1234567890123.4", nullptr, "5", err.c_str()},
        // after an operator the pasted number is the second operand
        {"k5 kadd", "3", "3", "3", "输入:5+3 "},
        // after equals it starts a new number
        {"k5 kadd k3 kdy", "9", "9", "9", "输入:9 "},
        // other bases: their own digits, no point, no sign
        {"dial:hex", "ff", "FF", "FF", "输入:255 "},
        {"dial:hex", "7fffffffffffff", "7FFFFFFFFFFFFF", "7FFFFFFFFFFFFF", nullptr},
        {"dial:oct", "0777", "777", "777", "输入:511 "},
        {"dial:bin", "1010", "1010", "1010", "输入:10 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " | " + c.clipboard);
        ScientificRig rig;
        rig.keys(c.before);
        const std::string entryBefore = rig.s().entryText;
        rig.face.setClipboardText(c.clipboard);
        rig.keys("paste");
        EXPECT_EQ(rig.s().entryText, c.entry ? c.entry : entryBefore);
        EXPECT_EQ(rig.face.display(), c.display);
        if (c.formula) {
            EXPECT_EQ(rig.face.formulaLine(), c.formula);
        }
        // The clipboard is read, not changed.
        EXPECT_EQ(rig.face.clipboard(), c.clipboard);
    }
}

TEST(Paste, TypedDigitsGoOnAndTheOperatorsWorkWithThePastedNumber) {
    ScientificRig rig;
    rig.keys("clip=25 paste k0 ksum k4 kdy");
    EXPECT_EQ(rig.face.display(), "1000");
    // The limit of typing with separators on is 11 characters.
    ScientificRig separated;
    separated.calc.settings().separators = true;
    separated.keys("clip=12345678901 paste");
    EXPECT_EQ(separated.s().entryText, "12345678901");
    separated.keys("c clip=123456789012 paste");
    EXPECT_EQ(separated.s().entryText, "0");
    EXPECT_EQ(separated.face.formulaLine(), kGrabErrorText);
}

TEST(Paste, AnyOtherTextIsComputedAsTheGrabComputesIt) {
    struct Case {
        const char* before;
        const char* clipboard;
        const char* display;
        const char* formula;
    };
    const Case cases[] = {
        {"", "1+2*3", "7", "输入:1+2*3"},
        {"", "(1+2)*3", "9", "输入:(1+2)*3"},
        {"", "12 34 56", "102", "输入:12+34+56"},
        {"", "1,234.50", "235.5", "输入:1+234.50"},
        {"", "合计：88元", "88", "输入:88"},
        {"", "1.5E-7", "1.5E-7", "输入:1.5E-7"},
        // not a number of the base: a hexadecimal number in decimal, a
        // decimal one in binary (the grab shows its result in decimal)
        {"", "1F", "1", "输入:1"},
        {"dial:bin", "102", "102", "输入:102"},
        // nothing usable: the error text, the display unchanged
        {"k5", "", "5", kGrabErrorText},
        {"k5", "abc", "5", kGrabErrorText},
        {"k5", " - . ", "5", kGrabErrorText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " | " + c.clipboard);
        ScientificRig rig;
        rig.keys(c.before);
        rig.face.setClipboardText(c.clipboard);
        rig.keys("paste");
        EXPECT_EQ(rig.face.display(), c.display);
        EXPECT_EQ(rig.face.formulaLine(), c.formula);
    }
}

}  // namespace
}  // namespace orv
