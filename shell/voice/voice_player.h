#pragma once
// Plays the spoken key prompts embedded in the program (":/prompts/<name>").
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "shell/voice/voice_output.h"

namespace orv {

class VoicePlayer : public QObject {
    Q_OBJECT
public:
    // Plays through the orvanta_audio module found among voiceModulePaths().
    explicit VoicePlayer(QObject* parent = nullptr);
    // Plays through the first of these module files that loads.
    explicit VoicePlayer(QStringList modulePaths, QObject* parent = nullptr);
    ~VoicePlayer() override;

    // Where the sound module is looked for: beside the program first.
    static QStringList voiceModulePaths();

    // Starts the prompt for a code and returns at once; a prompt still
    // sounding is cut off. Codes without a prompt play nothing and leave a
    // sounding prompt alone. Without an audio device or without the sound
    // module nothing is heard and nothing is reported.
    void splay(const QString& code);

    // Whether the code's sound was found and loaded.
    bool hasPrompt(const QString& code) const;
    // Whether the sound module is loaded (loads it when needed).
    bool hasOutputModule();
    // Whether an output device is there to play on (opens it when needed).
    bool hasAudioOutput();

signals:
    // A prompt began. Sent with or without an output device (without one it
    // sounds nowhere), so what the calculator says can be followed anywhere.
    void promptStarted(const QString& code);

private:
    void loadPrompts();
    void ensureOutput();

    QStringList modulePaths_;
    QHash<QString, QByteArray> samples_;  // prompt code -> PCM bytes
    // Made with the first prompt: the audio stack costs start-up time and
    // memory that a silenced calculator never needs. Its module is never
    // unloaded, so the output's own code is there to destroy it.
    bool outputTried_ = false;
    std::unique_ptr<VoiceOutput> output_;
};

}  // namespace orv
