#pragma once
// Reads a RIFF WAVE file held in memory: its PCM format and sample bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orv {

struct WavSound {
    static constexpr std::uint16_t kPcm = 1;

    std::uint16_t format = 0;  // kPcm for plain PCM
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::uint8_t> samples;  // the data chunk as stored

    double seconds() const;
};

// None for anything a strict reader would refuse: wrong tags, a size field
// that disagrees with the bytes, a chunk running past the end, no "fmt " or
// no "data" chunk.
std::optional<WavSound> parseWav(std::span<const std::uint8_t> bytes);

}  // namespace orv
