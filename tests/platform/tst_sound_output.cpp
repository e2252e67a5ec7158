// The real sound player on a real audio server: what it plays is heard on the
// sink's monitor, and a new sound cuts off the one playing.
#include "platform/audio_out_player.h"
#include "testkit.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {
constexpr int Rate = 16000;

bool audioServerRunning()
{
    QProcess p;
    p.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return p.waitForFinished(3000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Strength of one frequency in a block of samples (Goertzel).
double power(const std::vector<qint16>& s, std::size_t from, std::size_t n, double freq)
{
    const double k = 2 * std::cos(2 * M_PI * freq / Rate);
    double a = 0, b = 0;
    for (std::size_t i = from; i < from + n && i < s.size(); ++i) {
        const double c = s[i] + k * a - b;
        b = a;
        a = c;
    }
    return a * a + b * b - k * a * b;
}
} // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!audioServerRunning()) {
            if (qEnvironmentVariableIsSet("PW_REQUIRE_AUDIO"))
                QFAIL("no audio server, but the test run promised one");
            QSKIP("no audio server");
        }
    }

    void aSecondSoundCutsTheFirst()
    {
        QTemporaryDir dir;
        const QString low = dir.filePath("low.wav"), high = dir.filePath("high.wav");
        {
            QFile f(low);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(tinyWav(3000, 440));
        }
        {
            QFile f(high);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(tinyWav(800, 1000));
        }

        // A faint low hum keeps the sink busy, so its monitor runs in real time
        // from the start instead of waking up late on the first sound.
        const QString hum = dir.filePath("hum.wav");
        {
            QFile f(hum);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(tinyWav(8000, 150, 300));
        }
        QProcess humming;
        humming.start(QStringLiteral("paplay"), {hum});
        QVERIFY(humming.waitForStarted(3000));

        QProcess rec;
        rec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("@DEFAULT_MONITOR@"),
                                            QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                            QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--channels=1"),
                                            QStringLiteral("--latency-msec=20")});
        QVERIFY(rec.waitForStarted(3000));
        QTest::qWait(500);

        AudioOutPlayer player;
        player.play(low);
        QTest::qWait(800);
        player.play(high);
        QTest::qWait(1500);
        rec.terminate();
        QVERIFY(rec.waitForFinished(3000));
        humming.kill();
        humming.waitForFinished(3000);

        const QByteArray raw = rec.readAllStandardOutput();
        std::vector<qint16> s(raw.size() / 2);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
        QVERIFY2(s.size() > Rate, "nothing recorded from the monitor");

        // Which tone leads in each 50 ms block.
        const std::size_t block = Rate / 20;
        QString timeline;
        for (std::size_t at = 0; at + block <= s.size(); at += block) {
            const double p440 = power(s, at, block, 440), p1000 = power(s, at, block, 1000);
            const double floor = 1e9;
            timeline += p440 > floor && p440 > 4 * p1000 ? 'L' : p1000 > floor && p1000 > 4 * p440 ? 'H' : '.';
        }
        const qsizetype firstLow = timeline.indexOf('L'), firstHigh = timeline.indexOf('H');
        QVERIFY2(firstLow >= 0, qPrintable(timeline));
        QVERIFY2(firstHigh > firstLow, qPrintable(timeline));
        // The low tone had over two seconds left: none of it may follow the high one.
        QVERIFY2(timeline.indexOf('L', firstHigh) < 0, qPrintable(timeline));
        // The high tone played for about its length, then silence.
        QVERIFY2(timeline.count('H') >= 12, qPrintable(timeline));
    }

    void unreadableFilesAreSilent()
    {
        AudioOutPlayer player;
        player.play(QStringLiteral("/nonexistent/Music.wav"));
        QVERIFY(!player.isPlaying());
        QTemporaryDir dir;
        QFile junk(dir.filePath("junk.wav"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("RIFF....WAVEjunk");
        junk.close();
        player.play(junk.fileName());
        QVERIFY(!player.isPlaying());
    }
};

QTEST_MAIN(SoundOutputTest)
#include "tst_sound_output.moc"
