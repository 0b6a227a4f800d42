// The prompt player under a test environment with no audio server: every
// prompt must still be found, and playing must neither fail nor wait.
#include "shell/voice_player.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "engine/voice_codes.h"

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Generous next to the microseconds measured; a wait on a device or on the
// end of a prompt would take hundreds of milliseconds.
constexpr qint64 kMaxSplayMs = 50;

}  // namespace

class VoicePlayerTest : public QObject {
    Q_OBJECT
private slots:
    void everyCodeHasAnEmbeddedPrompt_data();
    void everyCodeHasAnEmbeddedPrompt();
    void codesOutsideTheTableHaveNone();
    void splayReturnsAtOnceWithoutAudio();
};

void VoicePlayerTest::everyCodeHasAnEmbeddedPrompt_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("resource");
    for (const auto& prompt : orv::voicePrompts())
        QTest::newRow(prompt.resource.data())
            << toQString(prompt.code) << toQString(prompt.resource);
}

void VoicePlayerTest::everyCodeHasAnEmbeddedPrompt() {
    QFETCH(QString, code);
    QFETCH(QString, resource);
    QVERIFY2(QFile::exists(":/prompts/" + resource), qPrintable(resource + " not embedded"));
    orv::VoicePlayer player;
    QVERIFY2(player.hasPrompt(code), qPrintable(resource + " did not load"));
}

void VoicePlayerTest::codesOutsideTheTableHaveNone() {
    orv::VoicePlayer player;
    for (const QString code : {"", "E", "e", "A", "C", "CE", "SE", "S0", "00", "c ", "×"})
        QVERIFY2(!player.hasPrompt(code), qPrintable(code));
}

void VoicePlayerTest::splayReturnsAtOnceWithoutAudio() {
    orv::VoicePlayer player;
    // The test runner hides every audio server, so this is the silent path.
    QVERIFY(!player.hasAudioOutput());

    QStringList codes{"E", "", "x"};
    for (const auto& prompt : orv::voicePrompts()) codes << toQString(prompt.code);
    // Twice round, back to back: each call cuts the previous prompt.
    for (int round = 0; round < 2; ++round) {
        for (const QString& code : codes) {
            QElapsedTimer timer;
            timer.start();
            QVERIFY_THROWS_NO_EXCEPTION(player.splay(code));
            QVERIFY2(timer.elapsed() < kMaxSplayMs, qPrintable(code));
        }
    }
    // Let whatever the calls queued run; it must not fail or hang either.
    QTest::qWait(50);
}

QTEST_GUILESS_MAIN(VoicePlayerTest)
#include "voice_player_test.moc"
