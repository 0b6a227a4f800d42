// The prompts' sound device: Qt Multimedia's audio sink on the default output,
// built as the loadable module orvanta_audio (see shell/voice_output.h).
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

#include "shell/voice/voice_output.h"

namespace orv {
namespace {

class AudioSinkOutput final : public VoiceOutput {
public:
    AudioSinkOutput() {
        format_.setSampleRate(kPromptSampleRate);
        format_.setChannelCount(1);
        format_.setSampleFormat(QAudioFormat::UInt8);
        // Follow the default output as devices come and go.
        QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, &devices_,
                         [this] { openDefaultOutput(); });
        openDefaultOutput();
    }

    ~AudioSinkOutput() override {
        if (sink_) sink_->stop();
    }

    void play(const QByteArray& samples) override {
        if (!sink_) return;
        // Stopping discards what the previous prompt has not yet sounded: the
        // cut. A prompt that ran out is never stopped by itself, so its last
        // buffered stretch still reaches the speaker.
        sink_->stop();
        source_.close();
        source_.setData(samples);
        source_.open(QIODevice::ReadOnly);
        sink_->start(&source_);
    }

    bool hasDevice() const override { return sink_ != nullptr; }

private:
    void openDefaultOutput() {
        if (sink_) sink_->stop();
        sink_.reset();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        // No device: stay silent rather than let the sink complain on every prompt.
        if (device.isNull()) return;
        sink_ = std::make_unique<QAudioSink>(device, format_);
    }

    QAudioFormat format_;
    QMediaDevices devices_;
    QBuffer source_;  // outlives the sink that reads it
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace
}  // namespace orv

extern "C" Q_DECL_EXPORT orv::VoiceOutput* orvanta_create_voice_output() {
    return new orv::AudioSinkOutput;
}
