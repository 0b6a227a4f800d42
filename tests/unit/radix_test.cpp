#include "number/radix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number/real.h"

namespace orv {
namespace {

struct ConversionCase {
    std::string input;
    std::string expected;
};

void expectConversions(std::string (*convert)(std::string_view),
                       const std::vector<ConversionCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE("input \"" + c.input + "\"");
        EXPECT_EQ(convert(c.input), c.expected);
    }
}

TEST(DecToHex, MagnitudeOfTheIntegerPart) {
    expectConversions(DecToHex, {
                                    {"255", "FF"},
                                    {"-255.9", "FF"},
                                    {"0", "0."},
                                    {"0.", "0."},
                                    {"0.5", "0"},
                                    {"26", "1A"},
                                    {"1E18", "DE0B6B3A7640000"},
                                    {"9223372036854775807", "7FFFFFFFFFFFFFFF"},
                                    {"-9223372036854775808", "8000000000000000"},
                                });
}

TEST(DecToHex, BeyondSixtyFourBitsKeepsTheLowSixtyFourBits) {
    expectConversions(DecToHex, {
                                    {"9223372036854775808", "8000000000000000"},
                                    {"18446744073709551615", "FFFFFFFFFFFFFFFF"},
                                    {"18446744073709551632", "10"},
                                    {"-36893489246930731008", "10000000000"},
                                    {"1180591620717411303424", "0"},
                                    {"1E4000", "0"},
                                });
}

TEST(DecToHex, FailsOnNonNumbers) {
    for (const char* text : {"......", "1,000", "", "FF"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DecToHex(text), CalcFailure);
    }
}

TEST(HexToDec, WeightedDigitsSummedAsValue) {
    expectConversions(HexToDec, {
                                    {"1A", "26"},
                                    {"FF", "255"},
                                    {"0.", "0."},
                                    {"0", "0."},
                                    {"", "0"},
                                    {"00", "0"},
                                    {"3FFA", "16378"},
                                    {"DE0B6B3A763FFFF", "999999999999999999"},
                                    {"7FFFFFFFFFFFFFFF", "9.22337203685478E18"},
                                    {"FFFFFFFFFFFFFFFF", "1.84467440737096E19"},
                                    // Anything but 0-9 and upper-case A-F is a zero digit.
                                    {"1a", "16"},
                                    {"G1", "1"},
                                    {"1000000000000000000", "4.72236648286965E21"},
                                });
}

TEST(OctToDec, SumWrapsInThirtyTwoBits) {
    expectConversions(OctToDec, {
                                    {"777", "511"},
                                    {"10", "8"},
                                    {"0.", "0."},
                                    {"0", "0."},
                                    {"", "0"},
                                    {"17777777777", "2147483647"},
                                    {"20000000000", "-2147483648"},
                                    {"37777777777", "-1"},
                                    {"100000000000", "0"},
                                    {"9", "9"},
                                });
}

TEST(BinToDec, SumWrapsInThirtyTwoBits) {
    expectConversions(BinToDec, {
                                    {"1111", "15"},
                                    {"101", "5"},
                                    {"", "0"},
                                    {"0.", "0."},
                                    {std::string(32, '1'), "-1"},
                                    {"1" + std::string(32, '0') + "101", "5"},
                                    {"11111111111010", "16378"},
                                });
}

TEST(SmallRadixToDec, FailsOnANonDigit) {
    for (const char* text : {"12A", "1.5", "-1", "......", " 1"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(OctToDec(text), CalcFailure);
        EXPECT_THROW(BinToDec(text), CalcFailure);
        EXPECT_EQ(decimalOf(text, Radix::Oct), std::nullopt);
        EXPECT_EQ(decimalOf(text, Radix::Bin), std::nullopt);
    }
}

TEST(DecimalOf, NothingWhereTheConversionWouldFail) {
    EXPECT_EQ(decimalOf("17", Radix::Oct), "15");
    EXPECT_EQ(decimalOf("FF", Radix::Hex), "255");
    EXPECT_EQ(decimalOf("......", Radix::Dec), "......");  // decimal texts pass unread
    // Thousands of hexadecimal digits sum beyond the extended range.
    const std::string huge(5000, 'F');
    EXPECT_EQ(decimalOf(huge, Radix::Hex), std::nullopt);
    EXPECT_THROW(HexToDec(huge), CalcFailure);
}

TEST(DecToOct, PositiveLowThirtyTwoBitsOnly) {
    expectConversions(DecToOct, {
                                    {"8", "10"},
                                    {"511", "777"},
                                    {"-8.7", "10"},
                                    {"0", "0."},
                                    {"0.", "0."},
                                    {"0.9", ""},
                                    {"2147483647", "17777777777"},
                                    {"2147483648", ""},
                                    {"4294967295", ""},
                                    {"4294967304", "10"},
                                });
}

TEST(DecToBin, PositiveLowThirtyTwoBitsOnly) {
    expectConversions(DecToBin, {
                                    {"5", "101"},
                                    {"-5", "101"},
                                    {"0", "0."},
                                    {"0.", "0."},
                                    {"0.9", ""},
                                    {"-0.5", ""},
                                    {"2147483648", ""},
                                    {"4294967301", "101"},
                                    {"18446744073709551632", "10000"},
                                    {"16378", "11111111111010"},
                                });
    EXPECT_THROW(DecToBin("......"), CalcFailure);
    EXPECT_THROW(DecToOct("......"), CalcFailure);
}

TEST(RadixDispatch, DecimalTextPassesUnchanged) {
    EXPECT_EQ(toDecimal("1.50", Radix::Dec), "1.50");
    EXPECT_EQ(fromDecimal("......", Radix::Dec), "......");
    EXPECT_EQ(toDecimal("FF", Radix::Hex), "255");
    EXPECT_EQ(toDecimal("777", Radix::Oct), "511");
    EXPECT_EQ(toDecimal("101", Radix::Bin), "5");
    EXPECT_EQ(fromDecimal("255", Radix::Hex), "FF");
    EXPECT_EQ(fromDecimal("8", Radix::Oct), "10");
    EXPECT_EQ(fromDecimal("5", Radix::Bin), "101");
}

TEST(RadixDispatch, PositiveIntegersSurviveTheRoundTrip) {
    for (const Radix radix : {Radix::Hex, Radix::Oct, Radix::Bin}) {
        for (const char* decimal : {"1", "7", "8", "255", "16378", "2147483647"}) {
            SCOPED_TRACE(decimal);
            EXPECT_EQ(toDecimal(fromDecimal(decimal, radix), radix), decimal);
        }
    }
}

}  // namespace
}  // namespace orv
