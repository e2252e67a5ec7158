// The engine on a real PulseAudio server. Needs the null sink "spk" and an
// input that carries what it plays:
//   pactl load-module module-remap-source master=spk.monitor source_name=loop
// What is played with paplay is found in what the engine records; what the
// engine plays is found on the sink's monitor, to the end; with no capture
// device opening fails at once; a source unloaded while recording stops the
// recording with an error instead of hanging.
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

namespace {
constexpr qint32 E = zarvo::ErrBase;
constexpr int Rate = 44100;
const char* const LoopLine = "pactl load-module module-remap-source master=spk.monitor source_name=loop";

QString run(const QString& program, const QStringList& args, bool* ok = nullptr,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    const bool done = p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!done)
        p.kill();
    if (ok)
        *ok = done;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

bool audioServerRunning()
{
    bool ok = false;
    run(QStringLiteral("pactl"), {QStringLiteral("info")}, &ok);
    return ok;
}

int listed(Direction d, const QByteArray& key)
{
    const QList<wave::DeviceInfo> all = wave::QtSystem().devices(d);
    for (int i = 0; i < all.size(); ++i)
        if (all[i].key == key)
            return i;
    return -1;
}

// Strength of one frequency in every step-th sample of a block (Goertzel).
double power(const QByteArray& pcm, qsizetype from, qsizetype n, int step, double freq, int rate)
{
    const double k = 2 * std::cos(2 * M_PI * freq / rate);
    double a = 0, b = 0;
    for (qsizetype i = from; i < from + n && (i + 1) * step * 2 <= pcm.size(); ++i) {
        const double c = qFromLittleEndian<qint16>(pcm.constData() + i * step * 2) + k * a - b;
        b = a;
        a = c;
    }
    return a * a + b * b - k * a * b;
}

// One character per 50 ms: 'T' where the tone stands out, '.' elsewhere.
QString timeline(const QByteArray& pcm, int channels, int rate, double tone)
{
    const qsizetype frames = pcm.size() / (2 * channels), block = rate / 20;
    QString line;
    for (qsizetype at = 0; at + block <= frames; at += block) {
        const double p = power(pcm, at, block, channels, tone, rate);
        const double other = power(pcm, at, block, channels, tone * 0.77, rate);
        line += p > 1e9 && p > 20 * other ? QLatin1Char('T') : QLatin1Char('.');
    }
    return line;
}

QByteArray toneFrames(int ms, double freq, int channels)
{
    const int frames = Rate * ms / 1000;
    QByteArray pcm(qsizetype(frames) * channels * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const auto v = qint16(8000 * std::sin(2 * M_PI * freq * i / Rate));
        for (int c = 0; c < channels; ++c)
            qToLittleEndian(v, pcm.data() + (qsizetype(i) * channels + c) * 2);
    }
    return pcm;
}

void requireOrSkip(const char* why)
{
    if (qEnvironmentVariableIsSet("PW_REQUIRE_AUDIO"))
        QFAIL(why);
    QSKIP(why);
}

// A remapped source of our own, unloaded again however the test ends.
struct OwnSource {
    QString module;
    ~OwnSource()
    {
        if (!module.isEmpty())
            run(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module});
    }
};
} // namespace

class RecorderAudioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!audioServerRunning())
            requireOrSkip("no audio server");
    }

    void recordsAPlayedTone()
    {
        const int loop = listed(Direction::In, "loop");
        if (loop < 0)
            requireOrSkip(qPrintable(QStringLiteral("no input named loop; load it with: %1").arg(LoopLine)));
        clsZarvoSound2 engine;
        QCOMPARE(engine.CaptureDevices().size(), wave::QtSystem().devices(Direction::In).size());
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
            requireOrSkip("no output named spk");
        QProcess parec;
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("-d"), QStringLiteral("spk.monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                     QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        QVERIFY(parec.waitForStarted(3000));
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
        parec.terminate();
        QVERIFY(parec.waitForFinished(3000));

        const QString line = timeline(parec.readAllStandardOutput(), 1, Rate, 1237);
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
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:%1/pulse/native").arg(runtime.path()));
        QProcess server;
        if (withServer) {
            // A private server, so the shared one is left alone.
            server.setProcessEnvironment(env);
            server.start(QStringLiteral("pulseaudio"),
                         {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                          QStringLiteral("--disallow-exit"), QStringLiteral("--load=module-native-protocol-unix"),
                          QStringLiteral("--load=module-null-sink sink_name=only norewinds=1")});
            QVERIFY(server.waitForStarted(3000));
            bool up = false;
            for (int i = 0; i < 50 && !up; ++i) {
                run(QStringLiteral("pactl"), {QStringLiteral("info")}, &up, env);
                if (!up)
                    QTest::qWait(100);
            }
            QVERIFY2(up, "the private server did not start");
        }
        bool ok = false;
        const QString said = run(QStringLiteral(PW_RECORDER_PROBE), {}, &ok, env);
        if (withServer) {
            server.terminate();
            server.waitForFinished(5000);
        }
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
        bool ok = false;
        source.module = run(QStringLiteral("pactl"),
                            {QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                             QStringLiteral("master=spk.monitor"), QStringLiteral("source_name=") + name,
                             QStringLiteral("source_properties=device.description=") + description},
                            &ok);
        QVERIFY2(ok, "could not load a remapped source");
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
        run(QStringLiteral("pactl"), {QStringLiteral("unload-module"), source.module}, &ok);
        QVERIFY(ok);
        source.module.clear();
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
