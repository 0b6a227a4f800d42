#include "voice/voice_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(VoiceCodes, EveryKeyCodeNamesItsPrompt) {
    const struct {
        const char* code;
        const char* resource;
    } cases[] = {
        {"0", "S0"},   {"5", "S5"},   {"9", "S9"},   {".", "SP"},   {"-", "SF"},
        {"+", "SADD"}, {"_", "SSUB"}, {"*", "SSUM"}, {"/", "SDIV"}, {"=", "SDY"},
        {"c", "SC"},   {"ce", "SCE"}, {"se", "SE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto resource = orv::promptResource(c.code);
        ASSERT_TRUE(resource.has_value());
        EXPECT_EQ(*resource, c.resource);
    }
}

TEST(VoiceCodes, CodesAreWholeCaseSensitiveTexts) {
    // Read-out characters outside the table (exponent, hex digits) and
    // near-misses of the multi-letter codes play nothing.
    for (const char* code : {"", "E", "e", "A", "C", "CE", "Ce", "SE", "s", "00", "12", "c ", " c",
                             "cee", "-1", "×", "÷", "S0"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(orv::promptResource(code).has_value());
    }
}

TEST(VoiceCodes, TableHasTwentyDistinctCodesAndSounds) {
    std::set<std::string> codes, resources;
    for (const auto& prompt : orv::voicePrompts()) {
        codes.emplace(prompt.code);
        resources.emplace(prompt.resource);
        EXPECT_EQ(orv::promptResource(prompt.code), prompt.resource);
    }
    EXPECT_EQ(codes.size(), 20u);
    EXPECT_EQ(resources.size(), 20u);
}

}  // namespace
