// The plain text rules every layer shares: ASCII case, whole numbers read in
// full, and UTF-8 sequences (the banner, the settings and the typing into
// the window beneath read them alike).
#include "number/plain_text.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(PlainText, LowerAsciiLeavesEverythingButAToZAlone) {
    EXPECT_EQ(lowerAscii("Device_AutoCopyTo"), "device_autocopyto");
    EXPECT_EQ(lowerAscii("ÄÖ 汉字 [SETUP]"), "ÄÖ 汉字 [setup]");
    EXPECT_EQ(lowerAscii('@'), '@');
    EXPECT_EQ(lowerAscii('['), '[');
}

TEST(PlainText, WholeNumbersAreReadInFull) {
    struct Case {
        const char* text;
        bool plusAllowed;
        std::optional<long long> value;
    };
    const Case cases[] = {
        {"42", false, 42},
        {"-7", false, -7},
        {"+7", false, std::nullopt},
        {"+7", true, 7},
        {"", false, std::nullopt},
        {"+", true, std::nullopt},
        {" 1", false, std::nullopt},
        {"1 ", false, std::nullopt},
        {"1.0", false, std::nullopt},
        {"9223372036854775807", false, 9223372036854775807LL},
        {"9223372036854775808", false, std::nullopt},
        {"0x10", false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholeNumberValue(c.text, c.plusAllowed), c.value) << c.text;
}

TEST(PlainText, Utf8SequencesAndTheirCodePoints) {
    struct Case {
        const char* text;
        std::size_t length;
        char32_t point;
    };
    const Case cases[] = {
        {"A", 1, U'A'},
        {"\xC3\xA9", 2, U'\u00E9'},
        {"\xE6\xB1\x89", 3, U'\u6C49'},
        {"\xF0\x9F\x98\x80", 4, U'\U0001F600'},
        {"\x80", 0, 0},              // a stray continuation byte
        {"\xC0\xAF", 0, 0},          // overlong
        {"\xE0\x80\xAF", 0, 0},      // overlong
        {"\xED\xA0\x80", 0, 0},      // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},  // above U+10FFFF
        {"\xE6\xB1", 0, 0},          // cut short
    };
    for (const Case& c : cases) {
        const Utf8Sequence sequence = utf8SequenceAt(c.text, 0);
        EXPECT_EQ(sequence.length, c.length) << c.text;
        if (c.length) {
            EXPECT_EQ(sequence.point, c.point) << c.text;
        }
    }
    EXPECT_TRUE(isUtf8("plain 汉字"));
    EXPECT_EQ(utf8Repaired("a\xE6\xB1z"), "a\xEF\xBF\xBD\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace orv
