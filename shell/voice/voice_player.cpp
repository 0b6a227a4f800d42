#include "shell/voice/voice_player.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <span>

#include "shell/widgets/qt_text.h"
#include "voice/voice_codes.h"
#include "voice/wav_sound.h"

// The prompts are compiled into whichever target links this file; the
// explicit registration keeps them from being dropped from a static library.
static void registerPromptResources() {
    Q_INIT_RESOURCE(prompts);
}

namespace orv {

namespace {

// The PCM bytes of one embedded prompt, empty when it is missing or not in
// the one format the output plays.
QByteArray loadPromptSamples(std::string_view resource) {
    QFile file(QStringLiteral(":/prompts/") + qText(resource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const auto sound = parseWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
    if (!sound || sound->format != WavSound::kPcm || sound->channels != 1 ||
        sound->sampleRate != kPromptSampleRate || sound->bitsPerSample != 8 ||
        sound->samples.empty())
        return {};
    return QByteArray(reinterpret_cast<const char*>(sound->samples.data()),
                      static_cast<qsizetype>(sound->samples.size()));
}

// The output made by the first module file that loads and has the factory;
// null when none does.
std::unique_ptr<VoiceOutput> loadOutputModule(const QStringList& paths) {
    for (const QString& path : paths) {
        if (!QFile::exists(path)) continue;
        // Deliberately never unloaded: outputs made by it may outlive this.
        QLibrary library(path);
        const auto create =
            reinterpret_cast<VoiceOutputFactory>(library.resolve(kVoiceOutputFactoryName));
        if (!create) continue;
        if (VoiceOutput* output = create()) return std::unique_ptr<VoiceOutput>(output);
    }
    return nullptr;
}

}  // namespace

VoicePlayer::VoicePlayer(QObject* parent) : VoicePlayer(voiceModulePaths(), parent) {}

VoicePlayer::VoicePlayer(QStringList modulePaths, QObject* parent)
    : QObject(parent), modulePaths_(std::move(modulePaths)) {
    registerPromptResources();
    loadPrompts();
}

VoicePlayer::~VoicePlayer() = default;

QStringList VoicePlayer::voiceModulePaths() {
    QStringList paths{QCoreApplication::applicationDirPath() +
                      QStringLiteral("/" ORVANTA_VOICE_MODULE_NAME)};
    // Installed, the module lies in the program's own library folder.
    paths << QCoreApplication::applicationDirPath() +
                 QStringLiteral("/" ORVANTA_VOICE_MODULE_INSTALLED "/" ORVANTA_VOICE_MODULE_NAME);
    // Programs run from elsewhere in the build tree, such as the tests, find
    // the module where it was built.
    const QString built = QStringLiteral(ORVANTA_VOICE_MODULE_BUILT);
    if (!paths.contains(built)) paths << built;
    return paths;
}

void VoicePlayer::loadPrompts() {
    for (const VoicePrompt& prompt : voicePrompts()) {
        QByteArray samples = loadPromptSamples(prompt.resource);
        if (!samples.isEmpty()) samples_.insert(qText(prompt.code), samples);
    }
}

void VoicePlayer::ensureOutput() {
    if (outputTried_) return;
    outputTried_ = true;
    output_ = loadOutputModule(modulePaths_);
}

bool VoicePlayer::hasPrompt(const QString& code) const {
    return samples_.contains(code);
}

bool VoicePlayer::hasOutputModule() {
    ensureOutput();
    return output_ != nullptr;
}

bool VoicePlayer::hasAudioOutput() {
    ensureOutput();
    return output_ && output_->hasDevice();
}

void VoicePlayer::splay(const QString& code) {
    const auto found = samples_.constFind(code);
    if (found == samples_.constEnd()) return;
    emit promptStarted(code);
    ensureOutput();
    if (output_) output_->play(*found);
}

}  // namespace orv
