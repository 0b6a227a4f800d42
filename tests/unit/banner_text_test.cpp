// The banner file's first line, read the same by the desktop program and
// orvanta-cli, and the UTF-8 repair the JSON lines rely on.
#include "settings/banner_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

struct BannerCase {
    const char* name;
    std::string bytes;
    std::string line;
};

TEST(BannerText, FirstLineAsUtf8WhateverTheFileWasWrittenIn) {
    const BannerCase cases[] = {
        {"CR LF lines", "first\r\nsecond\r\n", "first"},
        {"no line end", "only", "only"},
        {"empty file", "", ""},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF\xE6\xAC\xA2\n", "欢"},
        {"GBK", "\xBB\xB6\xD3\xAD\xCA\xB9\xD3\xC3\r\nsecond", "欢迎使用"},
        {"neither UTF-8 nor GBK", "a\xFF\xFE\n", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a GBK trail byte cut off", "ok\xBB", "ok\xEF\xBF\xBD"},
    };
    for (const BannerCase& c : cases) {
        const std::string line = bannerLineOf(c.bytes);
        EXPECT_EQ(line, c.line) << c.name;
        EXPECT_TRUE(isUtf8(line)) << c.name;
    }
}

TEST(Utf8, RepairReplacesEachByteThatStartsNoSequence) {
    EXPECT_EQ(utf8Repaired("plain 汉字"), "plain 汉字");
    // A lone continuation byte, an overlong "/", a surrogate, a cut sequence.
    EXPECT_EQ(utf8Repaired("\x80"), "\xEF\xBF\xBD");
    EXPECT_FALSE(isUtf8("\xC0\xAF"));
    EXPECT_FALSE(isUtf8("\xED\xA0\x80"));
    EXPECT_EQ(utf8Repaired("\xE6\xAC"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(isUtf8(utf8Repaired("\xC0\xAF\xED\xA0\x80\xF5\xFF")));
}

}  // namespace
}  // namespace orv
