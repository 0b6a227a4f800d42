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

#include "engine/voice_codes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPromptDir = fs::path(ORVANTA_SOURCE_DIR) / "resources" / "prompts";

struct Wav {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::uint8_t> samples;
};

std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
    return v;
}

bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + at);
}

// Walks the RIFF chunks; fails (nullopt) on any header that a strict
// reader would refuse.
std::optional<Wav> parseWav(const std::vector<std::uint8_t>& b) {
    if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return std::nullopt;
    if (le(b, 4, 4) + 8 != b.size()) return std::nullopt;
    Wav wav;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) return std::nullopt;
        if (tagAt(b, at, "fmt ")) {
            if (size < 16) return std::nullopt;
            wav.format = le(b, body, 2);
            wav.channels = le(b, body + 2, 2);
            wav.sampleRate = le(b, body + 4, 4);
            wav.byteRate = le(b, body + 8, 4);
            wav.blockAlign = le(b, body + 12, 2);
            wav.bitsPerSample = le(b, body + 14, 2);
            haveFormat = true;
        } else if (tagAt(b, at, "data")) {
            wav.samples.assign(b.begin() + body, b.begin() + body + size);
            haveData = true;
        }
        at = body + size + (size & 1);  // chunks are padded to even length
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wav;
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
        const std::string name(prompt.resource);
        SCOPED_TRACE(name);
        const auto wav = parseWav(readBytes(kPromptDir / (name + ".wav")));
        ASSERT_TRUE(wav.has_value()) << "not a well-formed RIFF WAVE file";
        EXPECT_EQ(wav->format, 1) << "not PCM";
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->sampleRate, 22050u);
        EXPECT_EQ(wav->bitsPerSample, 8);
        EXPECT_EQ(wav->blockAlign, 1);
        EXPECT_EQ(wav->byteRate, 22050u);

        const double seconds = double(wav->samples.size()) / 22050.0;
        EXPECT_GE(seconds, 0.2);
        EXPECT_LE(seconds, 0.6);

        const double peak = peakOf(wav->samples);
        EXPECT_GE(peak, 0.5) << "too quiet";
        EXPECT_LT(longestRailRun(wav->samples), 3u) << "clipped";
    }
}

// The read-out plays a result character every 280 ms: a digit, point or sign
// that ran much longer would talk over the next one.
TEST(PromptWavs, ReadOutCharactersFitTheirSlot) {
    for (const char* code : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "-", "+"}) {
        SCOPED_TRACE(code);
        const std::string name(*orv::promptResource(code));
        const auto wav = parseWav(readBytes(kPromptDir / (name + ".wav")));
        ASSERT_TRUE(wav.has_value());
        EXPECT_LE(double(wav->samples.size()) / 22050.0, 0.29);
    }
}

}  // namespace
