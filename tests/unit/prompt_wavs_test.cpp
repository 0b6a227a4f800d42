// Checks the committed prompt sounds against the format the player and the
// read-out timing rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "voice/voice_codes.h"
#include "voice/wav_sound.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPromptDir = fs::path(ORVANTA_SOURCE_DIR) / "resources" / "prompts";

std::optional<orv::WavSound> readPrompt(std::string_view resource) {
    std::ifstream in(kPromptDir / (std::string(resource) + ".wav"), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return orv::parseWav(bytes);
}

double peakOf(const std::vector<std::uint8_t>& samples) {
    int peak = 0;
    for (std::uint8_t s : samples) peak = std::max(peak, std::abs(int(s) - 128));
    return peak / 128.0;
}

// Longest stretch of samples stuck at either rail: the mark of clipping.
std::size_t longestRailRun(const std::vector<std::uint8_t>& samples) {
    std::size_t longest = 0, run = 0;
    for (std::uint8_t s : samples) {
        run = (s == 0 || s == 255) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

std::set<std::string> wavNamesOnDisk() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kPromptDir))
        if (entry.path().extension() == ".wav") names.insert(entry.path().stem().string());
    return names;
}

TEST(PromptWavs, TableNamesExactlyTheCommittedFiles) {
    std::set<std::string> fromTable;
    for (const auto& prompt : orv::voicePrompts()) fromTable.emplace(prompt.resource);
    EXPECT_EQ(wavNamesOnDisk(), fromTable);
}

TEST(PromptWavs, EveryPromptIsShortLoudMono8BitPcm) {
    for (const auto& prompt : orv::voicePrompts()) {
        SCOPED_TRACE(prompt.resource);
        const auto wav = readPrompt(prompt.resource);
        ASSERT_TRUE(wav.has_value()) << "not a well-formed RIFF WAVE file";
        EXPECT_EQ(wav->format, orv::WavSound::kPcm);
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->sampleRate, 22050u);
        EXPECT_EQ(wav->bitsPerSample, 8);
        EXPECT_EQ(wav->blockAlign, 1);
        EXPECT_EQ(wav->byteRate, 22050u);

        EXPECT_GE(wav->seconds(), 0.2);
        EXPECT_LE(wav->seconds(), 0.6);

        EXPECT_GE(peakOf(wav->samples), 0.5) << "too quiet";
        EXPECT_LT(longestRailRun(wav->samples), 3u) << "clipped";
    }
}

// The read-out starts a result character every 280 ms: a digit, point or
// sign that ran much longer would talk over the next one.
TEST(PromptWavs, ReadOutCharactersFitTheirSlot) {
    for (const char* code : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "-", "+"}) {
        SCOPED_TRACE(code);
        const auto wav = readPrompt(*orv::promptResource(code));
        ASSERT_TRUE(wav.has_value());
        EXPECT_LE(wav->seconds(), 0.29);
    }
}

}  // namespace
