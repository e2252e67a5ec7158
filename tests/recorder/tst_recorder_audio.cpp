// The engine on a real PulseAudio server. Needs the null sink "spk" and an
// input that carries what it plays:
//   pactl load-module module-remap-source master=spk.monitor source_name=loop
// What is played with paplay is found in what the engine records; what the
// engine plays is found on the sink's monitor, to the end; with no capture
// device opening fails at once; a source unloaded while recording stops the
// recording with an error instead of hanging.
#include "audio_probe.h"
#include "loopback.h"
#include "recorder/zarvo_sound.h"
#include "testkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

using wave::Direction;

using namespace loopback;

namespace {
constexpr qint32 E = zarvo::ErrBase;
} // namespace

class RecorderAudioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!serverRunning())
            PW_REQUIRE_OR_SKIP("no audio server");
    }

    void recordsAPlayedTone()
    {
        const int loop = listed(Direction::In, "loop");
        if (loop < 0)
            PW_REQUIRE_OR_SKIP(qPrintable(QStringLiteral("no input named loop; load it with: %1").arg(LoopLine)));
        clsZarvoSound2 engine;
        QCOMPARE(engine.CaptureDevices().size(), wave::PulseSystem().devices(Direction::In).size());
        QByteArray recorded;
        connect(&engine, &clsZarvoSound2::NewData, this,
                [&](char* data, qint64 n) { recorded.append(data, n); });
        QVERIFY(engine.InitCapture(2, Rate, 16, 13230, loop, 4));
        QVERIFY(engine.StartProcess());
        QTest::qWait(300);

        QTemporaryDir dir;
        QFile wav(dir.filePath(QStringLiteral("tone.wav")));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(tinyWav(1500, 1000));
        wav.close();
        QProcess paplay;
        paplay.start(QStringLiteral("paplay"), {QStringLiteral("-d"), QStringLiteral("spk"), wav.fileName()});
        QVERIFY(paplay.waitForStarted(3000));
        QTRY_VERIFY_WITH_TIMEOUT(paplay.state() == QProcess::NotRunning, 10000);
        QTest::qWait(400);
        QVERIFY(engine.Uninitialize());
        QVERIFY(engine.IsUnavailable() == false);

        // Whole frames only, and the end of the recording kept (not whole buffers).
        QCOMPARE(recorded.size() % 4, 0);
        QVERIFY2(recorded.size() > Rate * 4 * 2, qPrintable(QString::number(recorded.size())));
        const QString line = timeline(recorded, 2, Rate, 1000);
        QVERIFY2(line.count('T') >= 24, qPrintable(line)); // 1.5 s of tone, 30 blocks
        QVERIFY2(line.count('T') <= 32, qPrintable(line));
        QVERIFY2(!line.startsWith('T'), qPrintable(line)); // silence before it was played
    }

    void playsToTheEnd()
    {
        const int spk = listed(Direction::Out, "spk");
        if (spk < 0)
            PW_REQUIRE_OR_SKIP("no output named spk");
        loopback::MonitorRecording monitor;
        QVERIFY(monitor.start());
        QTest::qWait(300);

        // 1.5 s of an unusual tone in 0.1 s buffers; the last one half full.
        const QByteArray tone = toneFrames(1450, 1237, 2);
        qsizetype at = 0;
        clsZarvoSound2 engine;
        int drained = 0;
        connect(&engine, &clsZarvoSound2::NewData, this, [&](char* data, qint64 n) {
            const qint64 count = std::min<qint64>(n, tone.size() - at);
            if (count <= 0) {
                engine.DrainProcess();
                return;
            }
            clsZarvoSound2::CopyData(data, tone.constData() + at, count);
            at += count;
        });
        connect(&engine, &clsZarvoSound2::Drained, this, [&] { ++drained; });
        QVERIFY(engine.InitPlayback(2, Rate, 16, 4410, spk, 4));
        QVERIFY(engine.StartProcess());
        QTRY_VERIFY_WITH_TIMEOUT(drained == 1, 10000);
        QVERIFY(!engine.IsActive());
        QVERIFY(engine.Uninitialize());
        QTest::qWait(300);
        const QString line = timeline(monitor.stop(), 1, Rate, 1237);
        // All of it is heard: cutting off the queued buffers would lose up to 0.3 s (6 blocks).
        QVERIFY2(line.count('T') >= 27, qPrintable(line));
        QVERIFY2(line.count('T') <= 31, qPrintable(line));
    }

    void noCaptureDeviceFailsAtOnce_data()
    {
        QTest::addColumn<bool>("withServer");
        QTest::newRow("a server with only a sink") << true;
        QTest::newRow("no server") << false;
    }

    void noCaptureDeviceFailsAtOnce()
    {
        QFETCH(bool, withServer);
        // A private runtime folder, so the shared server is left alone.
        PrivateSoundRuntime runtime;
        QString why;
        if (withServer)
            QVERIFY2(runtime.startSinkOnly(&why), qPrintable(why));
        bool ok = false;
        const QString said = run(QStringLiteral(PW_RECORDER_PROBE), {}, &ok, runtime.env());
        QVERIFY2(ok, "the probe hung or crashed");
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("inputs=(\\d+) error=(-?\\d+) open=(\\d) ms=(\\d+)")).match(said);
        QVERIFY2(m.hasMatch(), qPrintable(said));
        QCOMPARE(m.captured(1).toInt(), 0);
        QCOMPARE(m.captured(2).toInt(), E + 0x200 + int(wave::BadDeviceId));
        QCOMPARE(m.captured(3).toInt(), 0); // not left looking open
        QVERIFY2(m.captured(4).toInt() < 3000, qPrintable(said));
    }

    void sourceUnloadedWhileRecording()
    {
        const QString id = QString::number(QCoreApplication::applicationPid());
        const QString name = QStringLiteral("pw_unplug_") + id, description = QStringLiteral("PwUnplug") + id;
        OwnSource source;
        QVERIFY2(source.load(name, description), "could not load a remapped source");
        QTRY_VERIFY_WITH_TIMEOUT(listed(Direction::In, name.toUtf8()) >= 0, 5000);

        clsZarvoSound2 engine, late;
        const int index = int(engine.CaptureDevices().indexOf(description));
        QVERIFY(index >= 0);
        QCOMPARE(late.CaptureDevices().indexOf(description), index);
        qint64 bytes = 0;
        QList<qint32> errors;
        connect(&engine, &clsZarvoSound2::NewData, this, [&](char*, qint64 n) { bytes += n; });
        connect(&engine, &clsZarvoSound2::DeviceError, this, [&](qint32 n) { errors << n; });
        QVERIFY(engine.InitCapture(2, Rate, 16, 4410, index, 4));
        QVERIFY(engine.StartProcess());
        QTRY_VERIFY_WITH_TIMEOUT(bytes > 0, 3000);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(source.unload());
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 6000);
        QCOMPARE(errors, QList<qint32>({E + 0x700 + int(wave::NoDriver)}));
        QVERIFY(!engine.IsActive());
        QVERIFY(engine.IsUnavailable());

        // Neither starting again nor opening from an older list waits on the gone device.
        clock.restart();
        QCOMPARE([&] {
            try {
                engine.StartProcess();
            } catch (const ZarvoSoundError& e) {
                return e.number();
            }
            return 0;
        }(), E + 0x500 + int(wave::NoDriver));
        QCOMPARE([&] {
            try {
                late.InitCapture(2, Rate, 16, 4410, index, 4);
            } catch (const ZarvoSoundError& e) {
                return e.number();
            }
            return 0;
        }(), E + 0x200 + int(wave::NoDriver));
        QVERIFY(!late.IsUnavailable());
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(engine.Uninitialize());
    }
};

QTEST_MAIN(RecorderAudioTest)
#include "tst_recorder_audio.moc"
