#include "voice/wav_sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void appendLe(Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes chunk(const std::string& tag, const Bytes& body) {
    Bytes out(tag.begin(), tag.end());
    appendLe(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
    return out;
}

Bytes formatBody(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes body;
    appendLe(body, 1, 2);
    appendLe(body, channels, 2);
    appendLe(body, rate, 4);
    appendLe(body, rate * channels * bits / 8, 4);
    appendLe(body, channels * bits / 8, 2);
    appendLe(body, bits, 2);
    return body;
}

Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes inner{'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) inner.insert(inner.end(), c.begin(), c.end());
    Bytes out{'R', 'I', 'F', 'F'};
    appendLe(out, static_cast<std::uint32_t>(inner.size()), 4);
    out.insert(out.end(), inner.begin(), inner.end());
    return out;
}

const Bytes kSamples{128, 200, 56, 128, 129};  // odd length: the chunk gets a pad byte

TEST(WavSound, ReadsFormatAndDataPastOtherAndPaddedChunks) {
    const Bytes file = riff({chunk("LIST", {'x'}), chunk("fmt ", formatBody(1, 22050, 8)),
                             chunk("data", kSamples), chunk("note", {1, 2})});
    const auto sound = orv::parseWav(file);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->format, orv::WavSound::kPcm);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, 22050u);
    EXPECT_EQ(sound->byteRate, 22050u);
    EXPECT_EQ(sound->blockAlign, 1);
    EXPECT_EQ(sound->bitsPerSample, 8);
    EXPECT_EQ(sound->samples, kSamples);
    EXPECT_DOUBLE_EQ(sound->seconds(), 5.0 / 22050);
}

TEST(WavSound, RefusesMalformedFiles) {
    const Bytes good = riff({chunk("fmt ", formatBody(1, 22050, 8)), chunk("data", kSamples)});
    ASSERT_TRUE(orv::parseWav(good).has_value());

    Bytes wrongTag = good;
    wrongTag[8] = 'X';
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes dataOverrun = good;
    dataOverrun[good.size() - 6 - 4] = 0xff;  // data size's low byte
    Bytes sizeMismatch = good;
    sizeMismatch.push_back(0);

    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"wrong WAVE tag", wrongTag},
        {"truncated", truncated},
        {"data chunk runs past the end", dataOverrun},
        {"RIFF size disagrees", sizeMismatch},
        {"no data chunk", riff({chunk("fmt ", formatBody(1, 22050, 8))})},
        {"no fmt chunk", riff({chunk("data", kSamples)})},
        {"short fmt chunk", riff({chunk("fmt ", Bytes(14, 0)), chunk("data", kSamples)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(orv::parseWav(c.bytes).has_value());
    }
}

}  // namespace
