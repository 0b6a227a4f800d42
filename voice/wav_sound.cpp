#include "voice/wav_sound.h"

#include <algorithm>
#include <cstddef>

namespace orv {

namespace {

std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
    return value;
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::equal(tag, tag + 4, bytes.begin() + at);
}

constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kRiffHeader = 12;
constexpr std::uint32_t kMinFormatSize = 16;

void readFormat(std::span<const std::uint8_t> body, WavSound& sound) {
    sound.format = littleEndian(body, 0, 2);
    sound.channels = littleEndian(body, 2, 2);
    sound.sampleRate = littleEndian(body, 4, 4);
    sound.byteRate = littleEndian(body, 8, 4);
    sound.blockAlign = littleEndian(body, 12, 2);
    sound.bitsPerSample = littleEndian(body, 14, 2);
}

}  // namespace

double WavSound::seconds() const {
    if (byteRate == 0) return 0;
    return static_cast<double>(samples.size()) / byteRate;
}

std::optional<WavSound> parseWav(std::span<const std::uint8_t> bytes) {
    if (!tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return std::nullopt;
    if (std::size_t{littleEndian(bytes, 4, 4)} + kChunkHeader != bytes.size()) return std::nullopt;

    WavSound sound;
    bool haveFormat = false, haveData = false;
    std::size_t at = kRiffHeader;
    while (at + kChunkHeader <= bytes.size()) {
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t start = at + kChunkHeader;
        if (size > bytes.size() - start) return std::nullopt;
        const auto body = bytes.subspan(start, size);
        if (tagAt(bytes, at, "fmt ")) {
            if (size < kMinFormatSize) return std::nullopt;
            readFormat(body, sound);
            haveFormat = true;
        } else if (tagAt(bytes, at, "data")) {
            sound.samples.assign(body.begin(), body.end());
            haveData = true;
        }
        at = start + size + (size & 1);  // chunks are padded to an even length
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return sound;
}

}  // namespace orv
