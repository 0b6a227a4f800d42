// The voice key on the real window, offscreen: it switches the lamp, the
// calculator's voice and the saved setting together, and a silenced
// calculator hands no prompt to the player.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "program_rig.h"
#include "shell/voice/voice_player.h"

using namespace orv;

namespace {

// The program with a record of the prompts its player starts.
struct Program : testing::ProgramRig {
    using ProgramRig::ProgramRig;
    std::unique_ptr<QSignalSpy> prompts;

    CalculatorWindow& start() {
        prompts.reset();
        CalculatorWindow& window = ProgramRig::start();
        auto* player = window.findChild<VoicePlayer*>();
        if (player) prompts = std::make_unique<QSignalSpy>(player, &VoicePlayer::promptStarted);
        return window;
    }

    bool lampShown() const { return ProgramRig::lampShown("sound_on"); }
    bool voiceOn() const { return calc().state().voiceOn; }

    // The prompts started since the last call.
    QStringList takePrompts() {
        QStringList codes;
        for (const QList<QVariant>& call : *prompts) codes << call.at(0).toString();
        prompts->clear();
        return codes;
    }
};

const QByteArray kVoiceOn = "[Setup]\nDevice_sound=1\n";

}  // namespace

class VoiceKeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void playerAnnouncesOnlyCodesWithAPrompt();
    void voiceKeyTogglesLampVoiceAndSetting();
    void onlyTheLeftButtonToggles();
    void voiceOffPlaysNoPrompt();
    void equalsReadsOutThroughThePlayer();
    void voiceOffSurvivesARestart();
};

void VoiceKeyTest::playerAnnouncesOnlyCodesWithAPrompt() {
    VoicePlayer player;
    QSignalSpy started(&player, &VoicePlayer::promptStarted);
    for (const QString code : {"5", "E", "se", ",", "ce", "SE"}) player.splay(code);
    QCOMPARE(started.count(), 3);
    QCOMPARE(started.at(0).at(0).toString(), QStringLiteral("5"));
    QCOMPARE(started.at(1).at(0).toString(), QStringLiteral("se"));
    QCOMPARE(started.at(2).at(0).toString(), QStringLiteral("ce"));
}

void VoiceKeyTest::voiceKeyTogglesLampVoiceAndSetting() {
    Program program(kVoiceOn);
    program.start();
    QVERIFY(program.prompts);
    QVERIFY(program.lampShown() && program.voiceOn());

    program.click("voice");
    QVERIFY(!program.lampShown());
    QVERIFY(!program.voiceOn());
    QCOMPARE(program.savedSetup("Device_sound"), QStringLiteral("0"));

    program.click("voice");
    QVERIFY(program.lampShown());
    QVERIFY(program.voiceOn());
    QCOMPARE(program.savedSetup("Device_sound"), QStringLiteral("1"));
    // The voice key itself says nothing either way.
    QVERIFY(program.takePrompts().isEmpty());
}

void VoiceKeyTest::onlyTheLeftButtonToggles() {
    Program program(kVoiceOn);
    program.start();
    program.click("voice", Qt::RightButton);
    program.click("voice", Qt::MiddleButton);
    QVERIFY(program.lampShown() && program.voiceOn());
    QCOMPARE(program.savedSetup("Device_sound"), QStringLiteral("1"));
}

void VoiceKeyTest::voiceOffPlaysNoPrompt() {
    Program program(kVoiceOn);
    CalculatorWindow& window = program.start();
    QVERIFY(program.prompts);
    program.click("k5");
    QCOMPARE(program.takePrompts(), QStringList{"5"});

    program.click("voice");
    // Digits, an operator, an error, the clear keys, the keyboard and equals.
    program.clicks({"k6", "kadd", "k2", "kzf"});
    program.click("kpf", Qt::RightButton);  // the root of -2 fails
    program.clicks({"c", "kp", "k1", "ksub", "ce", "k9"});
    QTest::keyClick(&window, Qt::Key_7);
    QElapsedTimer equals;
    equals.start();
    program.click("kdy");
    QVERIFY2(equals.elapsed() < 400, "equals waited for a read-out");
    QVERIFY(program.takePrompts().isEmpty());

    program.click("voice");
    program.click("k8");
    QCOMPARE(program.takePrompts(), QStringList{"8"});
}

void VoiceKeyTest::equalsReadsOutThroughThePlayer() {
    Program program(kVoiceOn);
    program.start();
    QVERIFY(program.prompts);
    program.clicks({"k9", "ksub", "k1", "k2", "kp", "k5", "kdy"});
    const QStringList expected{"9", "_", "1", "2", ".", "5", "=", "-", "3", ".", "5"};
    QCOMPARE(program.takePrompts(), expected);
}

void VoiceKeyTest::voiceOffSurvivesARestart() {
    Program program(kVoiceOn);
    program.start();
    program.click("voice");
    program.stop();

    program.start();
    QVERIFY(program.prompts);
    QVERIFY(!program.lampShown());
    QVERIFY(!program.voiceOn());
    program.click("k3");
    QVERIFY(program.takePrompts().isEmpty());
}

QTEST_MAIN(VoiceKeyTest)
#include "voice_key_test.moc"
