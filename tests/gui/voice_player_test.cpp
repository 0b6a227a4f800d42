// The prompt player under a test environment with no audio server: every
// prompt must still be found, the sound module must load only when asked,
// and playing must neither fail nor wait, with the module or without it.
#include "shell/voice/voice_player.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "shell/widgets/qt_text.h"
#include "voice/voice_codes.h"

namespace {

// Generous next to the microseconds measured, and safe on a busy test machine;
// a wait on the end of a prompt would take its 250 ms or more.
constexpr qint64 kMaxSplayMs = 200;
// Loading the sound module with its libraries takes a few milliseconds; this
// only catches a load that waits on something, such as the sound server.
constexpr qint64 kMaxModuleLoadMs = 1000;

// Whether Qt Multimedia is mapped into this process.
bool multimediaLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

}  // namespace

class VoicePlayerTest : public QObject {
    Q_OBJECT
private slots:
    // First: once the module is in, it stays for the rest of the process.
    void multimediaWaitsForTheOutput();
    void everyCodeHasAnEmbeddedPrompt_data();
    void everyCodeHasAnEmbeddedPrompt();
    void codesOutsideTheTableHaveNone();
    void splayReturnsAtOnceWithoutAudio();
    void promptsGoOnWithoutAUsableModule_data();
    void promptsGoOnWithoutAUsableModule();
};

void VoicePlayerTest::multimediaWaitsForTheOutput() {
    QVERIFY2(!multimediaLoaded(), "linked in rather than loaded with the first prompt");
    orv::VoicePlayer player;
    QVERIFY(player.hasPrompt("5"));
    QVERIFY(!multimediaLoaded());

    QElapsedTimer timer;
    timer.start();
    QVERIFY(player.hasOutputModule());
    QVERIFY(timer.elapsed() < kMaxModuleLoadMs);
    QVERIFY(multimediaLoaded());
}

void VoicePlayerTest::everyCodeHasAnEmbeddedPrompt_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("resource");
    for (const auto& prompt : orv::voicePrompts())
        QTest::newRow(prompt.resource.data())
            << orv::qText(prompt.code) << orv::qText(prompt.resource);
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
    // The real sink from the built module; the test runner hides every audio
    // server, so this is its silent path.
    QVERIFY(player.hasOutputModule());
    QVERIFY(!player.hasAudioOutput());

    QStringList codes{"E", "", "x"};
    for (const auto& prompt : orv::voicePrompts()) codes << orv::qText(prompt.code);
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

void VoicePlayerTest::promptsGoOnWithoutAUsableModule_data() {
    QTest::addColumn<QString>("module");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/liborvanta_voice.so");
    QTest::newRow("not a library") << QStringLiteral("garbage");
    // Already loaded by this test, so loading it again has no side effects.
    QTest::newRow("no factory") << QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
                                       QStringLiteral("/libQt6Test.so.6");
}

void VoicePlayerTest::promptsGoOnWithoutAUsableModule() {
    QFETCH(QString, module);
    QTemporaryDir dir;
    if (module == QLatin1String("garbage")) {
        module = dir.filePath(QStringLiteral("liborvanta_voice.so"));
        QFile file(module);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "\x7f"
            "ELF but nothing after it");
    }
    QCOMPARE(QFile::exists(module), QTest::currentDataTag() != QLatin1String("missing"));
    orv::VoicePlayer player({module});
    QSignalSpy started(&player, &orv::VoicePlayer::promptStarted);
    QElapsedTimer timer;
    timer.start();
    player.splay("5");
    player.splay("5");
    QVERIFY(timer.elapsed() < kMaxSplayMs);
    QCOMPARE(started.count(), 2);
    QVERIFY(!player.hasOutputModule());
    QVERIFY(!player.hasAudioOutput());
}

QTEST_GUILESS_MAIN(VoicePlayerTest)
#include "voice_player_test.moc"
