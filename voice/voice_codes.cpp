#include "voice/voice_codes.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

// "-" is the minus sign of a number (also read out from results); the
// subtract key speaks "_" so that its prompt differs from the sign's.
constexpr std::array<VoicePrompt, 20> kPrompts{{
    {"0", "S0"},   {"1", "S1"},  {"2", "S2"},   {"3", "S3"},   {"4", "S4"},
    {"5", "S5"},   {"6", "S6"},  {"7", "S7"},   {"8", "S8"},   {"9", "S9"},
    {".", "SP"},   {"-", "SF"},  {"+", "SADD"}, {"_", "SSUB"}, {"*", "SSUM"},
    {"/", "SDIV"}, {"=", "SDY"}, {"c", "SC"},   {"ce", "SCE"}, {"se", "SE"},
}};

}  // namespace

std::span<const VoicePrompt> voicePrompts() {
    return kPrompts;
}

std::optional<std::string_view> promptResource(std::string_view code) {
    const auto found = std::find_if(kPrompts.begin(), kPrompts.end(),
                                    [code](const VoicePrompt& p) { return p.code == code; });
    if (found == kPrompts.end()) return std::nullopt;
    return found->resource;
}

}  // namespace orv
