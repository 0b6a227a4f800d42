#pragma once
// The sound device side of the spoken prompts. It lives in a module of its
// own (orvanta_audio) so that the audio stack and the many libraries it pulls
// in are only loaded once a prompt is actually played; this header is all the
// program and the module share, and it must stay free of Qt Multimedia.
#include <QByteArray>

namespace orv {

// The one format every prompt is played in: mono, unsigned 8-bit samples.
inline constexpr int kPromptSampleRate = 22050;

class VoiceOutput {
public:
    virtual ~VoiceOutput() = default;

    // Starts sounding the samples and returns at once, cutting off whatever
    // is still sounding. Without a device it does nothing.
    virtual void play(const QByteArray& samples) = 0;

    // Whether a device is there to play on.
    virtual bool hasDevice() const = 0;
};

// The module's one entry point, resolved by this name. Returns a new output
// owned by the caller, or null when it could not be made.
using VoiceOutputFactory = VoiceOutput* (*)();
inline constexpr char kVoiceOutputFactoryName[] = "orvanta_create_voice_output";

}  // namespace orv
