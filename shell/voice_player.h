#pragma once
// Plays the spoken key prompts embedded in the program (":/prompts/<name>").
#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QString>
#include <memory>

class QAudioSink;

namespace orv {

class VoicePlayer : public QObject {
    Q_OBJECT
public:
    explicit VoicePlayer(QObject* parent = nullptr);
    ~VoicePlayer() override;

    // Starts the prompt for a code and returns at once; a prompt still
    // sounding is cut off. Codes without a prompt play nothing and leave a
    // sounding prompt alone. Without an audio device nothing is heard and
    // nothing is reported.
    void splay(const QString& code);

    // Whether the code's sound was found and loaded.
    bool hasPrompt(const QString& code) const;
    // Whether an output device is there to play on (opens it when needed).
    bool hasAudioOutput();

signals:
    // A prompt began. Sent with or without an output device (without one it
    // sounds nowhere), so what the calculator says can be followed anywhere.
    void promptStarted(const QString& code);

private:
    void loadPrompts();
    void ensureOutput();
    void openDefaultOutput();

    QAudioFormat format_;
    QHash<QString, QByteArray> samples_;  // prompt code -> PCM bytes
    // Created with the first prompt: talking to the sound server costs start-up
    // time and memory that a silenced calculator never needs.
    std::unique_ptr<QMediaDevices> devices_;
    std::unique_ptr<QAudioSink> sink_;
    QBuffer source_;
};

}  // namespace orv
