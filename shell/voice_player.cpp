#include "shell/voice_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <span>

#include "engine/voice_codes.h"
#include "engine/wav_sound.h"

// The prompts are compiled into whichever target links this file; the
// explicit registration keeps them from being dropped from a static library.
static void registerPromptResources() {
    Q_INIT_RESOURCE(prompts);
}

namespace orv {

namespace {

constexpr int kSampleRate = 22050;

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The PCM bytes of one embedded prompt, empty when it is missing or not in
// the one format the output is opened for.
QByteArray loadPromptSamples(std::string_view resource) {
    QFile file(QStringLiteral(":/prompts/") + toQString(resource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const auto sound = parseWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
    if (!sound || sound->format != WavSound::kPcm || sound->channels != 1 ||
        sound->sampleRate != kSampleRate || sound->bitsPerSample != 8 || sound->samples.empty())
        return {};
    return QByteArray(reinterpret_cast<const char*>(sound->samples.data()),
                      static_cast<qsizetype>(sound->samples.size()));
}

}  // namespace

VoicePlayer::VoicePlayer(QObject* parent) : QObject(parent) {
    registerPromptResources();
    format_.setSampleRate(kSampleRate);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::UInt8);
    loadPrompts();
}

void VoicePlayer::ensureOutput() {
    if (devices_) return;
    devices_ = std::make_unique<QMediaDevices>();
    connect(devices_.get(), &QMediaDevices::audioOutputsChanged, this,
            &VoicePlayer::openDefaultOutput);
    openDefaultOutput();
}

VoicePlayer::~VoicePlayer() {
    if (sink_) sink_->stop();
}

void VoicePlayer::loadPrompts() {
    for (const VoicePrompt& prompt : voicePrompts()) {
        QByteArray samples = loadPromptSamples(prompt.resource);
        if (!samples.isEmpty()) samples_.insert(toQString(prompt.code), samples);
    }
}

void VoicePlayer::openDefaultOutput() {
    if (sink_) sink_->stop();
    sink_.reset();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // No device: stay silent rather than let the sink complain on every prompt.
    if (device.isNull()) return;
    sink_ = std::make_unique<QAudioSink>(device, format_);
}

bool VoicePlayer::hasPrompt(const QString& code) const {
    return samples_.contains(code);
}

bool VoicePlayer::hasAudioOutput() {
    ensureOutput();
    return sink_ != nullptr;
}

void VoicePlayer::splay(const QString& code) {
    const auto found = samples_.constFind(code);
    if (found == samples_.constEnd()) return;
    emit promptStarted(code);
    ensureOutput();
    if (!sink_) return;
    // Stopping discards what the previous prompt has not yet sounded: the cut.
    // A prompt that ran out is never stopped by itself, so its last buffered
    // stretch still reaches the speaker.
    sink_->stop();
    source_.close();
    source_.setData(*found);
    source_.open(QIODevice::ReadOnly);
    sink_->start(&source_);
}

}  // namespace orv
