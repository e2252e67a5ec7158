// The real sound player on a real sound server of the test's own: what it
// plays is heard on the sink's monitor, sound after sound, and a new sound
// cuts off the one playing; sounds in quick succession are each heard, and
// sound comes back after the server was away.
#include "audio_probe.h"
#include "platform/audio_out_player.h"
#include "testkit.h"

#include "platform/sound_server.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QProcess>
#include <QThread>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// Keeps every core busy while it lives, as other programs on a classroom machine do.
class BusyCores {
public:
    BusyCores()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            auto* p = new QProcess;
            p->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            p->waitForStarted(3000);
            spinners_.emplace_back(p);
        }
    }
    ~BusyCores()
    {
        for (auto& p : spinners_) {
            p->kill();
            p->waitForFinished(3000);
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> spinners_;
};

// The streams the server plays to its sinks now.
int streamsOnTheServer()
{
    QProcess p;
    p.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!p.waitForFinished(3000))
        return -1;
    return int(p.readAllStandardOutput().count('\n'));
}

} // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT
private:
    AudioTestServer server;

private slots:
    void initTestCase()
    {
        QString why;
        if (!server.start(&why))
            PW_REQUIRE_OR_SKIP(qPrintable("no sound server: " + why));
    }

    void aSecondSoundCutsTheFirst()
    {
        QTemporaryDir dir;
        const QString low = writeFile(dir, "low.wav", toneWav(3000, 440, 22050, 1));
        const QString high = writeFile(dir, "high.wav", toneWav(800, 1000, 22050, 1));
        Hum hum(dir.path());
        MonitorRecording rec;
        QVERIFY(rec.start());
        QTest::qWait(500);

        AudioOutPlayer player;
        player.play(low);
        QTest::qWait(800);
        player.play(high);
        QTest::qWait(1500);
        const QString timeline = tones::timeline(rec.stop(), {440, 1000});

        const qsizetype firstLow = timeline.indexOf('0'), firstHigh = timeline.indexOf('1');
        QVERIFY2(firstLow >= 0, qPrintable(timeline));
        QVERIFY2(firstHigh > firstLow, qPrintable(timeline));
        // The low tone had over two seconds left: none of it may follow the high one.
        QVERIFY2(timeline.indexOf('0', firstHigh) < 0, qPrintable(timeline));
        // The high tone played for its whole length, then silence.
        QVERIFY2(timeline.count('1') >= 15, qPrintable(timeline));
    }

    // A long session: sound after sound in three formats, some cut off by
    // the next, some played to their end. Every one must be heard, in order,
    // and those left alone for their whole length.
    void everySoundOfALongRunIsHeard()
    {
        QTemporaryDir dir;
        struct Format {
            int rate, channels, bits;
        };
        const Format formats[] = {{22050, 1, 16}, {44100, 2, 16}, {16000, 1, 8}};
        constexpr int Count = 24, ToneMs = 400;
        std::vector<double> frequencies;
        QStringList paths;
        for (int i = 0; i < Count; ++i) {
            frequencies.push_back(500 + 120 * i);
            const Format& f = formats[(i / 8) % 3]; // runs of one format, then a change
            paths << writeFile(dir, QStringLiteral("t%1.wav").arg(i),
                               toneWav(ToneMs, frequencies.back(), f.rate, f.channels, f.bits));
        }
        Hum hum(dir.path());
        MonitorRecording rec;
        QVERIFY(rec.start());
        QTest::qWait(500);

        AudioOutPlayer player;
        auto cutOff = [](int i) { return i % 4 == 1; };
        for (int i = 0; i < Count; ++i) {
            player.play(paths[i]);
            QTest::qWait(cutOff(i) ? 200 : ToneMs + 250);
        }
        QTest::qWait(300);
        const QString timeline = tones::timeline(rec.stop(), frequencies);

        static const char marks[] = "0123456789abcdefghijklmnopqrstuvwxyz";
        qsizetype at = 0;
        for (int i = 0; i < Count; ++i) {
            const QChar mark = QChar::fromLatin1(marks[i]);
            const qsizetype first = timeline.indexOf(mark, at);
            QVERIFY2(first >= 0, qPrintable(QStringLiteral("sound %1 not heard: %2").arg(i).arg(timeline)));
            const qsizetype heard = timeline.count(mark);
            // 400 ms are eight blocks of 50 ms; allow one at each edge.
            const int expected = cutOff(i) ? 2 : 6;
            QVERIFY2(heard >= expected, qPrintable(QStringLiteral("sound %1 heard for %2 blocks: %3")
                                                      .arg(i).arg(heard).arg(timeline)));
            at = first;
        }
    }

    // A long sound (the menu's music) is played from its file as it goes,
    // not held decoded: heard whole, in order, to its last part; played
    // again, it starts again from its beginning.
    void aLongSoundIsPlayedFromItsFile()
    {
        QTemporaryDir dir;
        // 48 kHz stereo float: 1.2 s of a low tone, then 0.6 s of a high one.
        auto low = soundfile::decode(toneWav(1200, 440, 48000, 2, 32));
        const auto high = soundfile::decode(toneWav(600, 1000, 48000, 2, 32));
        QVERIFY(low && high);
        low->data += high->data;
        QVERIFY(low->data.size() > AudioOutPlayer::StreamedAboveBytes);
        const QString path = writeFile(dir, "long.wav", soundfile::encode(*low));
        Hum hum(dir.path());
        MonitorRecording rec;
        QVERIFY(rec.start());
        QTest::qWait(500);

        AudioOutPlayer player;
        player.play(path);
        QVERIFY(player.isStreaming());
        QTest::qWait(900);
        player.play(path); // again, from its beginning
        QVERIFY(player.isStreaming());
        QTest::qWait(2300);
        QVERIFY(!player.isStreaming());
        const QString timeline = tones::timeline(rec.stop(), {440, 1000});

        // low (cut off), low for its whole length, high for its whole length, silence
        const qsizetype firstHigh = timeline.indexOf('1');
        QVERIFY2(firstHigh > 0, qPrintable(timeline));
        QVERIFY2(timeline.lastIndexOf('0') < firstHigh, qPrintable(timeline));
        QVERIFY2(timeline.left(firstHigh).count('0') >= 16 + 22, qPrintable(timeline));
        QVERIFY2(timeline.count('1') >= 10, qPrintable(timeline));
    }

    void formatsTheOutputCannotTakeAreSkipped()
    {
        soundfile::Pcm f;
        f.channels = 1;
        f.sampleRate = 22050;
        QVERIFY(AudioOutPlayer::playableAnywhere(f));
        f.sampleRate = 49; // under one frame per feed period
        QVERIFY(!AudioOutPlayer::playableAnywhere(f));
        f.sampleRate = 50;
        QVERIFY(AudioOutPlayer::playableAnywhere(f));
        f.channels = 8; // 7.1
        QVERIFY(AudioOutPlayer::playableAnywhere(f));
        f.channels = 9; // no speaker layout to map nine channels to
        QVERIFY(!AudioOutPlayer::playableAnywhere(f));
        f.channels = 0;
        QVERIFY(!AudioOutPlayer::playableAnywhere(f));

        // Played, such a file is silent and the next good one is heard.
        QTemporaryDir dir;
        const QString slow = writeFile(dir, "slow.wav", toneWav(2000, 10, 40, 1));
        const QString good = writeFile(dir, "good.wav", toneWav(500, 880, 22050, 1));
        Hum hum(dir.path());
        MonitorRecording rec;
        QVERIFY(rec.start());
        QTest::qWait(400);
        AudioOutPlayer player;
        player.play(slow);
        QVERIFY(!player.isPlaying());
        player.play(good);
        QTest::qWait(900);
        const QString timeline = tones::timeline(rec.stop(), {880});
        QVERIFY2(timeline.count('0') >= 6, qPrintable(timeline));
    }

    void unreadableFilesAreSilent()
    {
        AudioOutPlayer player;
        player.play(QStringLiteral("/nonexistent/Music.wav"));
        QVERIFY(!player.isPlaying());
        QTemporaryDir dir;
        player.play(writeFile(dir, "junk.wav", "RIFF....WAVEjunk"));
        QVERIFY(!player.isPlaying());
        // A pipe named like a recording must not block the program.
        const QString fifo = dir.filePath("pipe.wav");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QElapsedTimer t;
        t.start();
        player.play(fifo);
        QVERIFY(!player.isPlaying());
        QVERIFY(t.elapsed() < 1000);
    }

    // The computer typing its answer: a click every 300 ms (or every 100 ms),
    // also while other programs keep every core busy. Each click has a pitch
    // of its own and lasts longer than the gap at 100 ms: each must be heard,
    // in order, from its start until the next one begins. The gaps are
    // measured as they came: on a loaded machine the test's own waits run
    // late, and a click replaced at once has nothing to be heard for.
    void soundsInQuickSuccessionAreEachHeard_data()
    {
        QTest::addColumn<int>("spacingMs");
        QTest::addColumn<bool>("busy");
        QTest::newRow("every 300 ms") << 300 << false;
        QTest::newRow("every 300 ms, cores busy") << 300 << true;
        QTest::newRow("every 100 ms") << 100 << false;
        QTest::newRow("every 100 ms, cores busy") << 100 << true;
    }

    void soundsInQuickSuccessionAreEachHeard()
    {
        QFETCH(int, spacingMs);
        QFETCH(bool, busy);
        constexpr int Clicks = 20, ClickMs = 150, BlockMs = 25;
        QTemporaryDir dir;
        std::vector<double> pitches;
        QStringList clicks;
        for (int i = 0; i < Clicks; ++i) {
            pitches.push_back(600 + 100 * i);
            clicks << writeFile(dir, QStringLiteral("c%1.wav").arg(i), toneWav(ClickMs, pitches.back(), 22050, 1));
        }
        Hum hum(dir.path());
        std::optional<BusyCores> load;
        if (busy)
            load.emplace();
        MonitorRecording rec;
        QVERIFY(rec.start());
        QTest::qWait(500);

        AudioOutPlayer player;
        QElapsedTimer clock;
        clock.start();
        std::vector<qint64> playedAt;
        for (int i = 0; i < Clicks; ++i) {
            playedAt.push_back(clock.elapsed());
            player.play(clicks[i]);
            QTest::qWait(spacingMs);
        }
        playedAt.push_back(clock.elapsed() + ClickMs);
        QTest::qWait(500);
        const QString timeline = tones::timeline(rec.stop(), pitches, BlockMs);
        static const char marks[] = "0123456789abcdefghij";
        qsizetype at = 0;
        for (int i = 0; i < Clicks; ++i) {
            // All of a 150 ms click, or up to the next one; the first opens the
            // output stream, which takes some 40 ms (more on a busy machine).
            const qint64 share = std::min<qint64>(playedAt[i + 1] - playedAt[i], ClickMs);
            const qint64 least = i == 0 ? 1 : (share - 2 * BlockMs) / BlockMs;
            if (least < 1)
                continue; // replaced as soon as it began
            const QChar mark = QChar::fromLatin1(marks[i]);
            const qsizetype first = timeline.indexOf(mark, at);
            QVERIFY2(first >= 0, qPrintable(QStringLiteral("click %1 not heard: %2").arg(i).arg(timeline)));
            qsizetype end = first;
            while (end < timeline.size() && timeline[end] == mark)
                ++end;
            QVERIFY2(end - first >= least, qPrintable(QStringLiteral("click %1 heard for %2 blocks of %3: %4")
                                                          .arg(i).arg(end - first).arg(least).arg(timeline)));
            at = end;
        }
    }

    // Quiet, the player holds no stream: nothing runs while no sound plays.
    void theStreamClosesWhenQuiet()
    {
        QTemporaryDir dir;
        const QString a = writeFile(dir, "a.wav", toneWav(200, 700, 22050, 1));
        AudioOutPlayer player;
        player.play(a);
        QTest::qWait(100);
        QVERIFY(player.hasStream());
        QCOMPARE(streamsOnTheServer(), 1);
        QTest::qWait(200 + AudioOutPlayer::IdleCloseMs + 400);
        QVERIFY(!player.hasStream());
        QTRY_COMPARE(streamsOnTheServer(), 0);
        // And the next sound opens one again.
        player.play(a);
        QTest::qWait(100);
        QCOMPARE(streamsOnTheServer(), 1);
        player.stop();
        QTRY_COMPARE(streamsOnTheServer(), 0);
    }

    // The server away for longer than three seconds (Qt's own connection
    // gives up by then): the next sound once it is back is heard.
    void soundComesBackAfterTheServerWasAway()
    {
        QTemporaryDir dir;
        const QString a = writeFile(dir, "a.wav", toneWav(400, 700, 22050, 1));
        const QString b = writeFile(dir, "b.wav", toneWav(600, 1300, 22050, 1));
        AudioOutPlayer player;
        player.play(a);
        QTest::qWait(600);

        server.kill();
        QTest::qWait(1000);
        QElapsedTimer t;
        t.start();
        player.play(a); // no server: silent, and no wait
        QVERIFY(t.elapsed() < 500);
        QVERIFY(!SoundServer::instance().isReady());
        QTest::qWait(2500);
        QString why;
        QVERIFY2(server.restart(&why), qPrintable(why));
        QTRY_VERIFY_WITH_TIMEOUT(SoundServer::instance().isReady(), SoundServer::RetryMs + 2000);

        Hum hum(dir.path());
        MonitorRecording rec;
        QVERIFY(rec.start());
        QTest::qWait(400);
        player.play(b);
        QTest::qWait(1000);
        const QString timeline = tones::timeline(rec.stop(), {1300});
        QVERIFY2(timeline.count('0') >= 8, qPrintable(timeline));
    }

    // After the sound server restarts, the output reconnects and the next sound is heard.
    void theNextSoundAfterAServerRestartIsHeard()
    {
        QTemporaryDir dir;
        const QString a = writeFile(dir, "a.wav", toneWav(400, 700, 22050, 1));
        const QString b = writeFile(dir, "b.wav", toneWav(600, 1300, 22050, 1));
        AudioOutPlayer player;
        player.play(a);
        QTest::qWait(600);

        QString why;
        QVERIFY2(server.restart(&why), qPrintable(why));
        player.play(a); // while the output has not reconnected yet: silent, no hang
        QTest::qWait(SoundServer::RetryMs + 1500);

        Hum hum(dir.path());
        MonitorRecording rec;
        QVERIFY(rec.start());
        QTest::qWait(400);
        player.play(b);
        QTest::qWait(1000);
        const QString timeline = tones::timeline(rec.stop(), {1300});
        QVERIFY2(timeline.count('0') >= 8, qPrintable(timeline));
    }
};

QTEST_MAIN(SoundOutputTest)
#include "tst_sound_output.moc"
