#include "headless/number_argument.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace orv {
namespace {

TEST(WholeNumberArgument, OnlyAWholeDecimalNumberInRangeIsRead) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"0", 0},    {"7", 7},     {"-1", -1},  {"118", 118}, {"007", 7},          {"", {}},
        {"-", {}},   {"+5", {}},   {" 5", {}},  {"5 ", {}},   {"1abc", {}},        {"1.5", {}},
        {"1e1", {}}, {"0x10", {}}, {"119", {}}, {"-2", {}},   {"99999999999", {}}, {"１", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholeNumberArgument(c.text, -1, 118), c.value) << '"' << c.text << '"';
}

TEST(WholeNumberArgument, TheTypesLimitsAreReadAndOneBeyondIsNot) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(wholeNumberArgument(std::to_string(kMax), kMin, kMax), kMax);
    EXPECT_EQ(wholeNumberArgument(std::to_string(kMin), kMin, kMax), kMin);
    EXPECT_EQ(wholeNumberArgument(std::to_string(kMax + 1LL), kMin, kMax), std::nullopt);
    EXPECT_EQ(wholeNumberArgument(std::to_string(kMin - 1LL), kMin, kMax), std::nullopt);
}

TEST(NumberPairArgument, BothHalvesAreCheckedWholeNumbers) {
    using Pair = std::pair<int, int>;
    EXPECT_EQ(numberPairArgument("9,45", ',', -100, 100), Pair(9, 45));
    EXPECT_EQ(numberPairArgument("-1,-1", ',', -100, 100), Pair(-1, -1));
    for (const char* bad :
         {"", ",", "9,", ",45", "9", "9;45", "9,45,1", "9,45x", "1e2,3", "99999999999,-1", "101,0"})
        EXPECT_EQ(numberPairArgument(bad, ',', -100, 100), std::nullopt) << bad;
}

}  // namespace
}  // namespace orv
