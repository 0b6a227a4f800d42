#include "words/chinese_words.h"

#include <gtest/gtest.h>

#include <string>

#include "number/real.h"
#include "words/output_form.h"

namespace orv {
namespace {

struct WordingCase {
    const char* input;
    const char* rmb;
    const char* chinese;
};

void expectWordings(const WordingCase& c) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(DecToRmbWords(c.input), c.rmb);
    EXPECT_EQ(DecToChineseWords(c.input), c.chinese);
}

TEST(ChineseWords, WholeAmounts) {
    const WordingCase cases[] = {
        {"0", "人民币零圆整", "零"},
        {"7", "人民币柒圆整", "柒"},
        {"10", "人民币壹拾圆整", "壹拾"},
        {"101", "人民币壹佰零壹圆整", "壹佰零壹"},
        {"1010", "人民币壹仟零壹拾圆整", "壹仟零壹拾"},
        {"100000", "人民币壹拾万圆整", "壹拾万"},
        {"100000000", "人民币壹亿圆整", "壹亿"},
        {"100010000", "人民币壹亿零壹万圆整", "壹亿零壹万"},
        {"1000000000000", "人民币壹万亿圆整", "壹万亿"},
        {"123456789", "人民币壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖圆整",
         "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖"},
    };
    for (const auto& c : cases) expectWordings(c);
}

// One 零 for a run of zeros, and only when the digit to its right is not zero;
// zeros at the low end of a group write nothing.
TEST(ChineseWords, ZerosInTheMiddle) {
    const WordingCase cases[] = {
        {"1001", "人民币壹仟零壹圆整", "壹仟零壹"},
        {"100010", "人民币壹拾万零壹拾圆整", "壹拾万零壹拾"},
        {"10000001", "人民币壹仟万零壹圆整", "壹仟万零壹"},
        {"10000100", "人民币壹仟万零壹佰圆整", "壹仟万零壹佰"},
        {"10001000", "人民币壹仟万壹仟圆整", "壹仟万壹仟"},
        {"100000001", "人民币壹亿零壹圆整", "壹亿零壹"},
        {"20300", "人民币贰万零叁佰圆整", "贰万零叁佰"},
    };
    for (const auto& c : cases) expectWordings(c);
}

// Group units repeat (万, 亿, 万, 亿) up to 18 integer digits; a bare 万 is
// taken over by the 亿 two groups up, also in the highest group.
TEST(ChineseWords, HighGroups) {
    const WordingCase cases[] = {
        {"10000000000000000", "人民币壹亿亿圆整", "壹亿亿"},
        {"100000000000000000", "人民币壹拾亿亿圆整", "壹拾亿亿"},
        {"120000000000000000", "人民币壹拾贰亿亿圆整", "壹拾贰亿亿"},
        {"10000000100000000", "人民币壹亿零壹亿圆整", "壹亿零壹亿"},
        {"999999999999999999",
         "人民币玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖圆整",
         "玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖"},
    };
    for (const auto& c : cases) expectWordings(c);
}

// 角 and 分: a zero 角 writes 零 only after an integer part; a zero 分 writes
// nothing. The capital numerals put 点 where the decimals begin.
TEST(ChineseWords, JiaoAndFen) {
    const WordingCase cases[] = {
        {"10.5", "人民币壹拾圆伍角", "壹拾点伍"},
        {"123.4", "人民币壹佰贰拾叁圆肆角", "壹佰贰拾叁点肆"},
        {"12345.67", "人民币壹万贰仟叁佰肆拾伍圆陆角柒分", "壹万贰仟叁佰肆拾伍点陆柒"},
        {"10.05", "人民币壹拾圆零伍分", "壹拾点零伍"},
        {"0.5", "人民币伍角", "零点伍"},
        {"0.05", "人民币伍分", "零点零伍"},
        {"0.55", "人民币伍角伍分", "零点伍伍"},
        {"10.50", "人民币壹拾圆伍角", "壹拾点伍"},
        {"100000.01", "人民币壹拾万圆零壹分", "壹拾万点零壹"},
        {"7.00", "人民币柒圆整", "柒"},
    };
    for (const auto& c : cases) expectWordings(c);
}

// Two decimals after taking 18 significant digits, half up: 2.675 is stored
// just below itself and still rounds up.
TEST(ChineseWords, RoundingToFen) {
    const WordingCase cases[] = {
        {"0.125", "人民币壹角叁分", "零点壹叁"},
        {"2.675", "人民币贰圆陆角捌分", "贰点陆捌"},
        {"0.004", "人民币零圆整", "零"},
        {"0.005", "人民币壹分", "零点零壹"},
        {"19.995", "人民币贰拾圆整", "贰拾"},
        {"99999.999", "人民币壹拾万圆整", "壹拾万"},
        {"1.5E2", "人民币壹佰伍拾圆整", "壹佰伍拾"},
        {"1E-5", "人民币零圆整", "零"},
        {"5.", "人民币伍圆整", "伍"},
    };
    for (const auto& c : cases) expectWordings(c);
}

// A debt worded as a credit would be a wrong amount: 负 keeps the sign; an
// amount that rounds to 0.00 has none to keep.
TEST(ChineseWords, NegativeAmountsKeepTheirSign) {
    const WordingCase cases[] = {
        {"-3.5", "人民币负叁圆伍角", "负叁点伍"},
        {"-100010000", "人民币负壹亿零壹万圆整", "负壹亿零壹万"},
        {"-0.05", "人民币负伍分", "负零点零伍"},
        {"-0.004", "人民币零圆整", "零"},
    };
    for (const auto& c : cases) expectWordings(c);
}

TEST(YuanText, TwoDecimalsKeepingTheSign) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "￥12.50"},
        {"5", "￥5.00"},
        {"-3.5", "￥-3.50"},
        {"0.125", "￥0.13"},
        {"2.675", "￥2.68"},
        {"12345.678", "￥12345.68"},
        {"0", "￥0.00"},
        {"1E3", "￥1000.00"},
        {"999999999999999999", "￥999999999999999999.00"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(yuanText(input), expected) << input;
}

// Nothing beyond 18 integer digits has a wording, and a text that is not a
// number has none either: the caller sends the Arabic text instead.
TEST(ChineseWords, UnwordableInputsFail) {
    const char* inputs[] = {"1E18",
                            "-1E18",
                            "1000000000000000000",
                            "999999999999999999.99",
                            "1.5E300",
                            "1E5000",
                            "......",
                            "",
                            "abc",
                            "1,234",
                            "FF"};
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        EXPECT_EQ(DecToRmbWords(input), std::nullopt);
        EXPECT_EQ(DecToChineseWords(input), std::nullopt);
        EXPECT_EQ(yuanText(input), std::nullopt);
    }
}

TEST(OutputForm, ComposesTheChosenForm) {
    EXPECT_EQ(composeOutputText(OutputForm::N8, "12,345.67", "12345.67"), "12,345.67");
    EXPECT_EQ(composeOutputText(OutputForm::N15, "12,345.67", "12345.67"),
              "壹万贰仟叁佰肆拾伍点陆柒");
    EXPECT_EQ(composeOutputText(OutputForm::N4, "12,345.67", "12345.67"),
              "人民币壹万贰仟叁佰肆拾伍圆陆角柒分");
    EXPECT_EQ(composeOutputText(OutputForm::N5, "12,345.67", "12345.67"), "￥12345.67");
    // The worded forms start from the text before precision rounding.
    EXPECT_EQ(composeOutputText(OutputForm::N4, "3", "2.5"), "人民币贰圆伍角");
    // A negative result keeps its sign in every form sent to the window beneath.
    EXPECT_EQ(composeOutputText(OutputForm::N15, "-3.5", "-3.5"), "负叁点伍");
    EXPECT_EQ(composeOutputText(OutputForm::N4, "-3.5", "-3.5"), "人民币负叁圆伍角");
    EXPECT_EQ(composeOutputText(OutputForm::N5, "-3.5", "-3.5"), "￥-3.50");
}

TEST(OutputForm, FallsBackToTheArabicText) {
    const OutputForm worded[] = {OutputForm::N15, OutputForm::N4, OutputForm::N5};
    for (OutputForm form : worded) {
        SCOPED_TRACE(std::string(menuItemName(form)));
        EXPECT_EQ(composeOutputText(form, "......", "......"), "......");
        EXPECT_EQ(composeOutputText(form, "1.5E20", "1.5E20"), "1.5E20");
        EXPECT_EQ(composeOutputText(form, "1,000,000,000,000,000,000", "1000000000000000000"),
                  "1,000,000,000,000,000,000");
    }
}

TEST(OutputForm, MenuItemNames) {
    const OutputForm forms[] = {OutputForm::N8, OutputForm::N15, OutputForm::N4, OutputForm::N5};
    for (OutputForm form : forms) EXPECT_EQ(outputFormNamed(menuItemName(form)), form);
    EXPECT_EQ(menuItemName(OutputForm::N15), "N15");
    EXPECT_EQ(menuCaption(OutputForm::N4), "人民币中文大写形式");
    EXPECT_EQ(outputFormNamed("N3"), std::nullopt);
    EXPECT_EQ(kInitialOutputForm, OutputForm::N8);
}

}  // namespace
}  // namespace orv
