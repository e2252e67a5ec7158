// The real sound player on a real sound server of the test's own: what it
// plays is heard on the sink's monitor, sound after sound, and a new sound
// cuts off the one playing.
#include "audio_probe.h"
#include "platform/audio_out_player.h"
#include "testkit.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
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

    void formatsTheOutputCannotTakeAreSkipped()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QVERIFY(!device.isNull());
        QAudioFormat f;
        f.setSampleFormat(QAudioFormat::Int16);
        f.setChannelCount(1);
        f.setSampleRate(22050);
        QVERIFY(AudioOutPlayer::playable(f, device));
        f.setSampleRate(49); // under one frame per feed period: the output would divide by zero
        QVERIFY(!AudioOutPlayer::playable(f, device));
        f.setSampleRate(50);
        QVERIFY(AudioOutPlayer::playable(f, device));
        f.setChannelCount(9); // no speaker layout to map nine channels to
        QVERIFY(!AudioOutPlayer::playable(f, device));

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

    // After the sound server restarts, the output reconnects (Qt retries
    // three seconds after losing it) and the next sound is heard.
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
        QTest::qWait(3500);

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
