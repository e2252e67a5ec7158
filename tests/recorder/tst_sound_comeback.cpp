// Sound and the voice recorder on a sound server that comes and goes: the
// program starts with none, one is started later; the microphone is taken
// away and plugged in again; the server is killed and comes back after more
// than three seconds. Each time the next sound is heard, the recorder button
// follows whether there is a microphone, and recording works again without
// restarting the program. A server of the test's own, so the process starts
// without one.
#include "audio_probe.h"
#include "core/shared.h"
#include "core/ui/windows.h"
#include "fixtures.h"
#include "games/topic/snap.h"
#include "platform/audio_out_player.h"
#include "platform/sound_server.h"
#include "recorder/voice_recorder.h"
#include "recorder/zarvo_sound.h"
#include "testkit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// pactl against the test's server; its output, trimmed; *ok whether it succeeded.
QString pactl(const QStringList& args, bool* ok = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    const bool done = p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool unloadMicrophone()
{
    const QString modules = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")});
    for (const QString& line : modules.split('\n'))
        if (line.contains(QStringLiteral("module-null-source"))) {
            bool ok = false;
            pactl({QStringLiteral("unload-module"), line.section('\t', 0, 0)}, &ok);
            return ok;
        }
    return false;
}

bool plugMicrophone()
{
    bool ok = false;
    pactl({QStringLiteral("load-module"), QStringLiteral("module-null-source"), QStringLiteral("source_name=mic")}, &ok);
    return ok;
}
} // namespace

class SoundComebackTest : public QObject {
    Q_OBJECT
private:
    AudioTestServer server;
    QTemporaryDir dir;
    QString tone;
    std::unique_ptr<TestWorld> world;
    QStringList messages;
    std::unique_ptr<AudioOutPlayer> player; // the real one (the test world installs a recording fake)

    Snap& wordViewer()
    {
        Shared& s = shared();
        s.CurrentGame = 1;
        fixture::twoPlayers();
        fixture::wordsInPlay(QStringLiteral("None"), fixture::words(QStringLiteral("WORD"), 9));
        Snap& game = Windows::get<Snap>();
        game.show();
        game.Command6->click(); // the words: the recorder button is offered here
        return game;
    }

    // A tone played now is found on the sink's monitor.
    bool toneIsHeard()
    {
        Hum hum(dir.path());
        MonitorRecording rec;
        if (!rec.start())
            return false;
        QTest::qWait(400);
        player->play(tone);
        QTest::qWait(900);
        const QString timeline = tones::timeline(rec.stop(), {1300});
        qInfo() << "heard:" << timeline;
        return timeline.count('0') >= 8;
    }

    // Records half a second and stops; true when sound arrived.
    bool records(VoiceRecorder& r)
    {
        click(r.cmdRecording);
        if (!r.IsRecording)
            return false;
        QTest::qWait(700);
        click(r.cmdRecording);
        return r.RecordedFrames > 0;
    }

private slots:
    void initTestCase()
    {
        QString why;
        if (!server.prepare(&why)) // pointed at, not started yet
            PW_REQUIRE_OR_SKIP(qPrintable("no sound server: " + why));
        tone = dir.filePath(QStringLiteral("tone.wav"));
        QFile f(tone);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(toneWav(700, 1300, 22050, 1));
        f.close();
        player = std::make_unique<AudioOutPlayer>();
    }

    void cleanupTestCase() { player.reset(); }

    void init()
    {
        world = std::make_unique<TestWorld>();
        VoiceRecorder::useSystem(nullptr); // the system's own devices
        messages.clear();
        fixture::noteMessages(*world, &messages);
    }
    void cleanup() { world.reset(); }

    void startedWithoutAServerThenOneStarts()
    {
        Snap& game = wordViewer();
        QVERIFY(!shared().RecorderAvailable);
        QVERIFY(!game.RecorderButton->isVisible());
        QElapsedTimer clock;
        clock.start();
        player->play(tone); // silent, without a wait
        QVERIFY(clock.elapsed() < 500);

        QString why;
        QVERIFY2(server.restart(&why), qPrintable(why));
        QTRY_VERIFY_WITH_TIMEOUT(SoundServer::instance().isReady(), SoundServer::RetryMs + 3000);
        QTRY_VERIFY(game.RecorderButton->isVisible());
        QVERIFY(toneIsHeard());
        click(game.RecorderButton);
        QVERIFY(records(Windows::get<VoiceRecorder>()));
        QVERIFY(messages.isEmpty());
    }

    void theMicrophoneTakenAwayAndPluggedInAgain()
    {
        QVERIFY(SoundServer::instance().isReady());
        Snap& game = wordViewer();
        QVERIFY(game.RecorderButton->isVisible());
        click(game.RecorderButton);
        VoiceRecorder& r = Windows::get<VoiceRecorder>();

        QVERIFY(unloadMicrophone());
        QTRY_VERIFY(!shared().RecorderAvailable);
        click(r.cmdRecording);
        QCOMPARE(messages, QStringList{QStringLiteral("No microphone was found.|Pindlewick")});
        QVERIFY(!r.IsRecording && !r.cmdRecording->isChecked());
        r.close(); // the game offers no recorder now
        QVERIFY(!game.RecorderButton->isVisible());

        QVERIFY(plugMicrophone());
        QTRY_VERIFY(game.RecorderButton->isVisible());
        click(game.RecorderButton);
        QVERIFY(records(Windows::get<VoiceRecorder>()));
        QCOMPARE(messages.size(), 1);
    }

    void theServerAwayForMoreThanThreeSeconds()
    {
        QVERIFY(SoundServer::instance().isReady());
        Snap& game = wordViewer();
        QVERIFY(game.RecorderButton->isVisible());
        server.kill();
        QTRY_VERIFY(!game.RecorderButton->isVisible());
        QTest::qWait(3500);
        QString why;
        QVERIFY2(server.restart(&why), qPrintable(why));
        QTRY_VERIFY_WITH_TIMEOUT(game.RecorderButton->isVisible(), SoundServer::RetryMs + 3000);
        QVERIFY(toneIsHeard());
        click(game.RecorderButton);
        QVERIFY(records(Windows::get<VoiceRecorder>()));
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(SoundComebackTest)
#include "tst_sound_comeback.moc"
