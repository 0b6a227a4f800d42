#pragma once
// The spoken key prompts: which embedded sound a prompt code names. The
// codes are the key and read-out characters; the resource names are the
// sound files' names (resources/prompts/<name>.wav, ":/prompts/<name>").
#include <optional>
#include <span>
#include <string_view>

namespace orv {

struct VoicePrompt {
    std::string_view code;
    std::string_view resource;
};

// Every prompt, one entry per sound.
std::span<const VoicePrompt> voicePrompts();

// The resource for a prompt code, compared as a whole text, case-sensitive;
// none for a code without a prompt (such as an exponent "E" in a read-out).
std::optional<std::string_view> promptResource(std::string_view code);

}  // namespace orv
